/*
 * Computes a sine wave as a row of points and draws it as a strip of quads, one between each two
 * neighbours. The phase is the sum of an offset set from outside and a running part that grows
 * with time. Changes to either show only after BuildWave has made the points again, while the
 * quads are rebuilt from the points at each Render.
 */
#include "game/minigames/PolyLineSequencer.h"
#include "anims/registry/TextureTable.h"
#include "core2/Device.h"
#include "core2/Sheet.h"
#include "core2/TextureResource.h"
#include <cmath>

namespace Minigames {

namespace {

constexpr float kLineWidth = 4.0f;
constexpr float kDegreesToRadians = 6.2831855f * 0.0027777778f;
// The segment's normal is its direction turned by a quarter turn.
constexpr double kQuarterTurn = 1.5707963705062866;
// The engine draws this pair as alpha blending.
constexpr std::int32_t kBlendSrc = 1;
constexpr std::int32_t kBlendDst = 9;

// One step toward the range only; a value further out stays out.
float WrapDegrees(float degrees)
{
    if (degrees > 360.0f) degrees -= 360.0f;
    if (degrees < -360.0f) degrees += 360.0f;
    return degrees;
}

} // namespace

Core::THolder<CPolyLineSequencer> CPolyLineSequencer::Create(std::uint32_t color, float x, float y)
{
    Core::THolder<CPolyLineSequencer> line = Core::Make<CPolyLineSequencer>();
    line->lineColor = color;
    line->lineWidth = kLineWidth;
    line->originX = x;
    line->originY = y;
    line->lineTexture = Anims::GetTextureEntry(Anims::TextureId::Minigames_CryptographicSequenser_ropesegment);
    return line;
}

// The running phase is kept, so changing the offset shifts a moving wave without restarting it.
void CPolyLineSequencer::SetPhaseOffset(float degrees)
{
    phaseOffset = degrees;
    phaseDegrees = WrapDegrees(degrees + runningPhase);
}

// The speed is in degrees per unit of dt: a speed of 90 and a dt of 0.5 add 45 degrees.
void CPolyLineSequencer::Advance(float dt)
{
    runningPhase = WrapDegrees(runningPhase + static_cast<float>(phaseSpeed) * dt);
    phaseDegrees = WrapDegrees(phaseOffset + runningPhase);
}

void CPolyLineSequencer::BuildWave()
{
    points.clear();
    // Only the starting phase is in degrees. phaseStep is added as it is and so has to be in
    // radians.
    float a = phaseDegrees * kDegreesToRadians;
    for (std::int32_t i = 0; i < pointCount; ++i) {
        points.push_back({static_cast<float>(i) + originX, std::sin(a) * amplitude + originY});
        a += phaseStep;
    }
}

void CPolyLineSequencer::BuildQuads()
{
    m_quads.clear();
    // The old quads are already gone here, so a line with fewer than two points draws nothing.
    if (points.size() < 2) return;
    const float alpha = HasParent() ? GetWorldAlpha() : GetAlpha();
    // The component's alpha replaces the one in lineColor: 0.5 gives 127, or 0x7F, in the top
    // byte.
    const auto alphaByte = static_cast<std::uint32_t>(static_cast<std::int32_t>(alpha * 255.0f)) & 0xFFu;
    const std::uint32_t color = (alphaByte << 24) | (lineColor & 0x00FFFFFFu);
    HTEXTURE texture = 0;
    if (lineTexture && lineTexture->GetSheet()) texture = lineTexture->GetSheet()->GetTexture();
    const float c = static_cast<float>(std::cos(kQuarterTurn));
    const float s = static_cast<float>(std::sin(kQuarterTurn));
    const float half = lineWidth * 0.5f;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Core::Vector2 p0 = points[i];
        const Core::Vector2 p1 = points[i + 1];
        const float length = std::hypot(p1.x - p0.x, p1.y - p0.y);
        // Two equal points give a zero normal and a quad without area instead of a division by
        // zero.
        const float ux = length > 0 ? (p1.x - p0.x) / length * half : 0.0f;
        const float uy = length > 0 ? (p1.y - p0.y) / length * half : 0.0f;
        // For a segment running right at width 4, u is (2, 0) and the normal about (0, 2), so the
        // quad reaches 2 pixels to either side.
        const Core::Vector2 n{ux * c - uy * s, ux * s + uy * c};
        EngineQuad quad;
        quad.v[0] = {p0.x + n.x, p0.y + n.y, 0.5f, color, 0, 0};
        quad.v[1] = {p0.x - n.x, p0.y - n.y, 0.5f, color, 1, 0};
        quad.v[2] = {p1.x - n.x, p1.y - n.y, 0.5f, color, 1, 1};
        quad.v[3] = {p1.x + n.x, p1.y + n.y, 0.5f, color, 0, 1};
        quad.tex = texture;
        quad.blendSrc = kBlendSrc;
        quad.blendDst = kBlendDst;
        m_quads.push_back(quad);
    }
}

void CPolyLineSequencer::Render()
{
    // Quads are built before the engine is looked up, so GetQuads is up to date even when there is
    // none to draw with.
    BuildQuads();
    EngineInterface* engine = Core::CDevice::Instance().GetEngine();
    if (!engine) return;
    for (const EngineQuad& quad : m_quads)
        engine->Gfx_RenderQuad(&quad);
}

Core::THolder<Core::CComponent> CPolyLineSequencer::Clone()
{
    Core::THolder<CPolyLineSequencer> copy = Core::Make<CPolyLineSequencer>();
    copy->CopyTransform(*this);
    copy->lineColor = lineColor;
    copy->SetVisible(IsVisible());
    copy->SetLayer(GetLayer());
    copy->SetScene(GetScene());
    return copy;
}

} // namespace Minigames
