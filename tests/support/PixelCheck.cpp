/*
 * Judges from the quads recorded for one frame whether the parts of a screen can be seen, are
 * covered, or are cut by the screen's edge. Building the check matches each quad to a drawable of
 * the device's layers or overlay by place and alpha, so it has to happen while the scene still
 * stands as it was drawn. Later questions go through those owners: a part counts as drawing a quad
 * when the quad's owner is the part or lies below it in the component tree. Quads keep their
 * drawing order, so a higher index lies on top. The checks return their complaints as text, and an
 * empty list means nothing was found.
 */
#include "support/PixelCheck.h"
#include "core2/Container.h"
#include "core2/Device.h"
#include "core2/DrawableBase.h"
#include "core2/Label.h"
#include "core2/Matrix3x3.h"
#include "core2/Scene.h"
#include "core2/StringUtils.h"
#include "core2/UI/ScreenBase.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace testsupport {

namespace {

constexpr int kSamples = 7; // points per side of a part's bounds
// In screen pixels. SameCorners uses it on each axis, while InsideCorners first turns it into a
// fraction of the drawable's side.
constexpr float kCornerSlack = 1.0f;

// The order matters: p[1] and p[3] must be the neighbours of p[0], because InsideCorners takes its
// two edges from them.
struct Corners {
    Core::Vector2 p[4];
};

Corners CornersOf(Core::CComponent& drawable)
{
    // A component's local square is one unit wide and centred on the origin; size, place and turn
    // all come from the world matrix.
    static const Core::Vector2 unit[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    Corners corners;
    for (int i = 0; i < 4; ++i)
        Core::TransformPoint(corners.p[i], unit[i], drawable.GetWorldMatrix());
    return corners;
}

// The quad's vertices are the drawable's corners, in any order (a mirrored sprite turns them).
bool SameCorners(const EngineQuad& quad, const Corners& corners)
{
    // Each axis is compared alone: a vertex at (100.8, 50) matches a corner at (100, 50), one at
    // (101.5, 50) does not.
    for (const EngineVertex& v : quad.v) {
        bool found = false;
        for (const Core::Vector2& c : corners.p)
            found = found || (std::fabs(v.x - c.x) <= kCornerSlack && std::fabs(v.y - c.y) <= kCornerSlack);
        if (!found) return false;
    }
    return true;
}

// Every vertex of the quad inside the drawable's corners: a drawable that draws part of its
// square (a gauge's fill, a trimmed frame) draws a smaller quad.
bool InsideCorners(const EngineQuad& quad, const Corners& c)
{
    // Edges from corner 0 along the width and the height, so that the test also holds for a turned
    // drawable, where a plain rectangle would not.
    const float e1x = c.p[1].x - c.p[0].x, e1y = c.p[1].y - c.p[0].y, e2x = c.p[3].x - c.p[0].x,
                e2y = c.p[3].y - c.p[0].y;
    // The signed area spanned by the two edges. A drawable scaled to nothing holds no quad, and
    // leaving here also keeps the divisions below from dividing by zero.
    const float det = e1x * e2y - e1y * e2x;
    if (std::fabs(det) < 1e-6f) return false;
    // One pixel as a share of each edge: on a drawable 200 wide it is 0.005, so s may run from
    // -0.005 to 1.005.
    const float slackS = kCornerSlack / std::sqrt(e1x * e1x + e1y * e1y),
                slackT = kCornerSlack / std::sqrt(e2x * e2x + e2y * e2y);
    for (const EngineVertex& v : quad.v) {
        const float dx = v.x - c.p[0].x, dy = v.y - c.p[0].y;
        // Solves d = s * e1 + t * e2. With corner 0 at (100, 50) and a size of 200 x 100, the
        // vertex (150, 125) gives d = (50, 75), det = 20000, s = 5000 / 20000 = 0.25 and t = 15000
        // / 20000 = 0.75.
        const float s = (dx * e2y - dy * e2x) / det, t = (e1x * dy - e1y * dx) / det;
        if (s < -slackS || s > 1 + slackS || t < -slackT || t > 1 + slackT) return false;
    }
    return true;
}

// Climbs from the part through its parents; a part is within itself.
bool Within(const Core::CComponent* part, const Core::CComponent* root)
{
    for (const Core::CComponent* c = part; c; c = Core::ParentContainerOf(*c).Get())
        if (c == root) return true;
    return false;
}

// The mean of the four vertices, which is the middle of a turned or mirrored quad too, whatever
// order its vertices come in.
Core::Vector2 CentreOf(const EngineQuad& quad)
{
    Core::Vector2 centre(0, 0);
    for (const auto& v : quad.v)
        centre = Core::Vector2(centre.x + v.x / 4, centre.y + v.y / 4);
    return centre;
}

std::string Point(const Core::Vector2& p)
{
    char text[48];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)", static_cast<double>(p.x), static_cast<double>(p.y));
    return text;
}

// Adds each shown control before its own children. A hidden one is dropped with everything below
// it, and the control the walk starts from is not added itself.
void CollectControls(const Core::THolder<Core::UI::CControlBase>& control,
                     std::vector<Core::THolder<Core::UI::CControlBase>>& out)
{
    for (const auto& child : control->GetControls()) {
        if (!child || !PixelCheck::Shown(*child)) continue;
        out.push_back(child);
        CollectControls(child, out);
    }
}

// Stops at a label, so the children of a label are not searched; a label without words is left
// out, having nothing that could be cut.
void CollectTexts(const Core::THolder<Core::CComponent>& part, std::vector<Core::THolder<Core::CLabel>>& out)
{
    auto container = Core::DynamicCast<Core::CContainer>(part);
    if (!container || !PixelCheck::Shown(*container)) return;
    if (auto label = Core::DynamicCast<Core::CLabel>(part)) {
        if (!label->GetText().empty()) out.push_back(label);
        return;
    }
    for (const auto& child : container->GetChildren())
        CollectTexts(child, out);
}

} // namespace

std::vector<platform::RecordedQuad> FrameQuads(platform::HeadlessEngine& engine, const std::function<void()>& draw)
{
    // The engine's record grows from frame to frame, so the count before drawing marks where this
    // frame starts: with 120 quads before and 150 after, 120 to 149 are looked at. The draw must
    // therefore only add to the record, not empty it. Quads drawn into a render target are
    // dropped, since their coordinates are not the screen's.
    const size_t before = engine.Quads().size();
    draw();
    std::vector<platform::RecordedQuad> quads;
    for (size_t i = before; i < engine.Quads().size(); ++i)
        if (engine.Quads()[i].target == 0) quads.push_back(engine.Quads()[i]);
    return quads;
}

void DrawFrameWithPixels(platform::HeadlessEngine& engine, const std::function<void()>& draw)
{
    // Only this setting is put back as it was; drawing pixels ends switched off, whatever it was
    // before the call.
    const bool screenPixels = engine.ScreenPixels();
    engine.SetDrawPixels(true);
    engine.SetScreenPixels(true);
    draw();
    engine.SetScreenPixels(screenPixels);
    engine.SetDrawPixels(false);
}

// The frame has to be drawn with pixels on before the back buffer is saved. The result is that of
// the save.
bool SaveFramePng(platform::HeadlessEngine& engine, const std::function<void()>& draw, const std::string& path)
{
    DrawFrameWithPixels(engine, draw);
    return engine.SaveTexturePng(engine.BackBuffer(), path);
}

void SaveFramePngIfAsked(platform::HeadlessEngine& engine, const std::function<void()>& draw, const std::string& name)
{
    // Without the variable the frame is not drawn at all, so a test must not count on this call to
    // advance anything. The result of the save is dropped.
    if (const char* dir = std::getenv("QUENLITH_SCREEN_PNGS"))
        SaveFramePng(engine, draw, std::string(dir) + "/" + name + ".png");
}

// The owners are counted from the member, because the parameter has been moved from by then. This
// needs m_quads to be declared before m_owners in the class, as members are initialised in that
// order.
PixelCheck::PixelCheck(const platform::HeadlessEngine& engine, std::vector<platform::RecordedQuad> quads)
    : m_engine(engine), m_quads(std::move(quads)), m_owners(m_quads.size())
{
    FindOwners();
}

// The drawables render in their layers' order, so each quad is looked for from the last match on.
void PixelCheck::FindOwners()
{
    // These lists, with corners, alphas and drewItsSquare below, run in parallel: one index means
    // the same drawable in all of them.
    std::vector<Core::CComponent*> drawables;
    std::vector<bool> pointer;
    Core::CDevice& device = Core::CDevice::Instance();
    auto add = [&](const Core::THolder<Core::CScene>& scene, bool isPointer) {
        if (!scene || !scene->IsEnabled()) return;
        for (const auto& drawable : scene->GetDrawables()) {
            drawables.push_back(drawable.Get());
            pointer.push_back(isPointer);
        }
    };
    for (const auto& layer : device.GetLayers())
        add(layer, false);
    // The overlay comes after the layers, and its drawables are marked as the pointer, whose quads
    // the checks do not count as covering anything.
    add(device.GetOverlay(), true);
    std::vector<Corners> corners;
    std::vector<unsigned> alphas;
    for (Core::CComponent* d : drawables) {
        corners.push_back(CornersOf(*d));
        // The alpha as the byte a vertex colour carries, rounded: 0.5 gives 127.5 + 0.5 = 128.
        alphas.push_back(static_cast<unsigned>(std::clamp(d->GetWorldAlpha(), 0.0f, 1.0f) * 255.0f + 0.5f));
    }
    // Pictures stacked in one place (a puzzle's hidden alternatives) tell apart by their alpha.
    auto sameAlpha = [&](size_t i, size_t j) {
        // The larger minus the smaller, since these are unsigned. Two steps are allowed for
        // rounding: 126 matches 128, 125 does not.
        const unsigned a = m_quads[i].quad.v[0].col >> 24;
        return (a > alphas[j] ? a - alphas[j] : alphas[j] - a) <= 2;
    };
    // A drawable whose own square one quad already was: a picture of the same size and place drawn
    // next is another drawable, not it again.
    std::vector<bool> drewItsSquare(drawables.size(), false);
    // Stays on the last match instead of moving past it, so that a drawable which draws several
    // quads in a row can be matched again.
    size_t next = 0;
    for (size_t i = 0; i < m_quads.size(); ++i) {
        // The same corners and alpha, then the same corners, from the last match on and then
        // anywhere; only then a drawable holding the quad (a board's overlay holds every drop
        // drawn on the board).
        struct Pass {
            int kind;
            bool fromLast;
        };
        // A match of corners anywhere goes before mere holding. If the last match was drawable 5
        // and drawable 3 has the quad's exact corners, the third pass finds it before the fifth
        // could give the quad to a larger drawable 6 around it.
        static constexpr Pass kPasses[] = {{0, true}, {1, true}, {0, false}, {1, false}, {2, true}, {2, false}};
        for (const Pass& pass : kPasses) {
            if (m_owners[i].owner) break;
            for (size_t j = pass.fromLast ? next : 0; j < drawables.size(); ++j) {
                const int kind = pass.kind;
                const bool match =
                    kind == 0   ? !drewItsSquare[j] && SameCorners(m_quads[i].quad, corners[j]) && sameAlpha(i, j)
                    : kind == 1 ? !drewItsSquare[j] && SameCorners(m_quads[i].quad, corners[j])
                                : InsideCorners(m_quads[i].quad, corners[j]);
                if (match) {
                    // Only a match of corners uses up the square; a drawable that merely holds
                    // quads may go on to take more.
                    drewItsSquare[j] = drewItsSquare[j] || kind < 2;
                    m_owners[i].owner = drawables[j];
                    m_owners[i].pointer = pointer[j];
                    // A match found before the last one moves the start back too. A quad that
                    // nothing matches keeps no owner: it can still cover a part but belongs to
                    // none.
                    next = j;
                    break;
                }
            }
        }
    }
}

bool PixelCheck::Contains(const platform::RecordedQuad& recorded, const Core::Vector2& p, float& s, float& t) const
{
    // A clip without width or height counts as no clip. The far edges are outside: a clip from x =
    // 100, 50 wide, holds 149.9 but not 150.
    const platform::PixelRect& clip = recorded.clip;
    if (clip.w > 0 && clip.h > 0 && (p.x < clip.x || p.y < clip.y || p.x >= clip.x + clip.w || p.y >= clip.y + clip.h))
        return false;
    const EngineVertex* v = recorded.quad.v;
    const float e1x = v[1].x - v[0].x, e1y = v[1].y - v[0].y, e2x = v[3].x - v[0].x, e2y = v[3].y - v[0].y;
    const float det = e1x * e2y - e1y * e2x;
    if (std::fabs(det) < 1e-6f) return false;
    const float dx = p.x - v[0].x, dy = p.y - v[0].y;
    // The point's place in the quad, s from vertex 0 to 1 and t from vertex 0 to 3, which AlphaAt
    // needs to find the texel. Both are left unwritten when the clip or a flat quad ends the test
    // earlier.
    s = (dx * e2y - dy * e2x) / det;
    t = (e1x * dy - e1y * dx) / det;
    return s >= 0 && s <= 1 && t >= 0 && t <= 1;
}

unsigned PixelCheck::AlphaAt(const platform::RecordedQuad& recorded, float s, float t) const
{
    const EngineQuad& q = recorded.quad;
    const platform::CpuTexture* texture = m_engine.FindTexture(q.tex);
    if (!texture || texture->width <= 0 || texture->height <= 0) return 0; // a quad without a texture draws nothing
    // Blends the texture coordinates along the same two edges, so a mirrored quad or one showing
    // part of a texture reads the right texel.
    const float u = q.v[0].tx + s * (q.v[1].tx - q.v[0].tx) + t * (q.v[3].tx - q.v[0].tx);
    const float w = q.v[0].ty + s * (q.v[1].ty - q.v[0].ty) + t * (q.v[3].ty - q.v[0].ty);
    // At the far edge u = 1 on a texture 64 wide gives 64, one past the last column; the clamp
    // brings it back to 63.
    const int x = std::clamp(static_cast<int>(u * texture->width), 0, texture->width - 1);
    const int y = std::clamp(static_cast<int>(w * texture->height), 0, texture->height - 1);
    const unsigned texel = texture->pixels[static_cast<size_t>(y) * texture->width + x] >> 24;
    // The texel's alpha scaled by the first vertex's: 200 under a vertex alpha of 128 gives 25600
    // / 255 = 100.
    return texel * (q.v[0].col >> 24) / 255;
}

PixelCheck::Cover PixelCheck::TopAt(const Core::CComponent& part, const Core::Vector2& p, size_t& index) const
{
    // From the topmost quad down. The index is tested before it is lowered, so quad 0 is still
    // visited and the unsigned count does not wrap.
    for (size_t i = m_quads.size(); i-- > 0;) {
        float s = 0, t = 0;
        if (!Contains(m_quads[i], p, s, t) || m_owners[i].pointer) continue;
        // The part's own quad answers at any alpha, while another's must be opaque at the point to
        // end the search. On None the index is left as it came.
        if (m_owners[i].owner && Within(m_owners[i].owner, &part)) {
            index = i;
            return Cover::Own;
        }
        // Additive light brightens what lies under it and does not hide it.
        const bool additive = m_quads[i].quad.blendDst == 1;
        if (!additive && AlphaAt(m_quads[i], s, t) >= kOpaque) {
            index = i;
            return Cover::Foreign;
        }
    }
    return Cover::None;
}

bool PixelCheck::OpaqueAt(const Core::Vector2& p) const
{
    // Whose quad it is does not matter here, and one opaque quad is enough, so the order of the
    // walk has no bearing.
    for (size_t i = 0; i < m_quads.size(); ++i) {
        float s = 0, t = 0;
        if (!m_owners[i].pointer && m_quads[i].quad.blendDst != 1 && Contains(m_quads[i], p, s, t) &&
            AlphaAt(m_quads[i], s, t) >= kOpaque)
            return true;
    }
    return false;
}

bool PixelCheck::DrawsAny(const Core::CComponent& part) const
{
    // Asks only for a quad that is not fully faded; it may be covered or off the screen.
    for (size_t i = 0; i < m_quads.size(); ++i)
        if (m_owners[i].owner && Within(m_owners[i].owner, &part) && (m_quads[i].quad.v[0].col >> 24) > 0) return true;
    return false;
}

std::string PixelCheck::Describe(size_t index) const
{
    const EngineQuad& q = m_quads[index].quad;
    const Core::Vector2 centre = CentreOf(q);
    const Core::CComponent* owner = m_owners[index].owner;
    return "the quad of " + (owner ? PathOf(*owner) : std::string("an unknown drawable")) + " (texture " +
           std::to_string(q.tex) + ", centre " + Point(centre) + ")";
}

std::vector<std::string> PixelCheck::CheckVisible(const std::string& name, const Core::THolder<Core::CComponent>& part,
                                                  std::function<bool(const Core::Vector2&)> hits)
{
    // Without a test of its own the part's hit test decides, so only points that answer a press
    // are looked at.
    if (!hits) hits = [&](const Core::Vector2& p) { return part->HitTest(p); };
    const Core::Rect bounds = part->GetBounds();
    std::string covered;
    for (int row = 0; row < kSamples; ++row)
        for (int column = 0; column < kSamples; ++column) {
            // Points in the middle of their cells, which keeps them off the edges: bounds from 100
            // to 170 are sampled at 105, 115 and so on to 165.
            const Core::Vector2 p(bounds.left + (column + 0.5f) * (bounds.right - bounds.left) / kSamples,
                                  bounds.top + (row + 0.5f) * (bounds.bottom - bounds.top) / kSamples);
            if (!hits(p)) continue;
            size_t index = 0;
            const Cover cover = TopAt(*part, p, index);
            // One visible point settles it, even when covered points were met before; the first of
            // those is reported only if no sample shows the part.
            if (cover == Cover::Own) return {};
            if (cover == Cover::Foreign && covered.empty())
                covered =
                    name + " cannot be seen where it answers a press " + Point(p) + ": covered by " + Describe(index);
        }
    // Also reached when no sample answers a press or nothing was drawn there, which is no
    // complaint.
    if (covered.empty()) return {};
    return {covered};
}

bool PixelCheck::ShowsAt(const Core::CComponent& part, const Core::Vector2& p) const
{
    size_t index = 0;
    return TopAt(part, p, index) == Cover::Own;
}

std::string PixelCheck::ShownAt(const Core::Vector2& p) const
{
    // Topmost first, so the quad described is the one that hides the rest at this point.
    for (size_t i = m_quads.size(); i-- > 0;) {
        float s = 0, t = 0;
        if (Contains(m_quads[i], p, s, t) && !m_owners[i].pointer && m_quads[i].quad.blendDst != 1 &&
            AlphaAt(m_quads[i], s, t) >= kOpaque)
            return Describe(i);
    }
    return "nothing";
}

std::vector<std::string> PixelCheck::CheckUncovered(const std::string& name,
                                                    const Core::THolder<Core::CComponent>& part) const
{
    for (size_t i = 0; i < m_quads.size(); ++i) {
        if (!m_owners[i].owner || !Within(m_owners[i].owner, part.Get()) || (m_quads[i].quad.v[0].col >> 24) == 0)
            continue;
        const Core::Vector2 centre = CentreOf(m_quads[i].quad);
        // Only quads drawn later can cover this one, and only its centre is tested, so something
        // lying over just a corner is not reported. The part's own later quads are no cover.
        for (size_t j = i + 1; j < m_quads.size(); ++j) {
            float s = 0, t = 0;
            if (m_owners[j].pointer || (m_owners[j].owner && Within(m_owners[j].owner, part.Get())) ||
                m_quads[j].quad.blendDst == 1 || !Contains(m_quads[j], centre, s, t) ||
                AlphaAt(m_quads[j], s, t) < kOpaque)
                continue;
            return {name + " is covered at " + Point(centre) + " by " + Describe(j)};
        }
    }
    return {};
}

std::vector<std::string> PixelCheck::CheckApart(const std::string& nameA, const Core::THolder<Core::CComponent>& a,
                                                const std::string& nameB,
                                                const Core::THolder<Core::CComponent>& b) const
{
    for (size_t i = 0; i < m_quads.size(); ++i) {
        if (!m_owners[i].owner || !Within(m_owners[i].owner, a.Get())) continue;
        const Core::Vector2 centre = CentreOf(m_quads[i].quad);
        // Looks at b's quads on both sides of i, since overlap does not depend on which was drawn
        // first. Only the centres of a's quads are tried, so the smaller part is best given as a.
        for (size_t j = 0; j < m_quads.size(); ++j) {
            float s = 0, t = 0;
            if (m_owners[j].owner && Within(m_owners[j].owner, b.Get()) && Contains(m_quads[j], centre, s, t) &&
                AlphaAt(m_quads[j], s, t) >= kOpaque)
                return {nameA + " and " + nameB + " overlap at " + Point(centre)};
        }
    }
    return {};
}

std::vector<std::string> PixelCheck::CheckInside(const std::string& name, const Core::THolder<Core::CComponent>& part)
{
    const Core::Rect b = part->GetBounds();
    // Bounds turned inside out enclose nothing and so cannot lie outside.
    if (b.right < b.left || b.bottom < b.top) return {};
    constexpr float slack = 1.0f;
    // The whole part must fit, give or take a pixel: a left edge at -1 passes, at -2 it does not.
    if (b.left >= -slack && b.top >= -slack && b.right <= kScreenWidth + slack && b.bottom <= kScreenHeight + slack)
        return {};
    char text[128];
    std::snprintf(text, sizeof text, " lies outside the screen: %.0f..%.0f x %.0f..%.0f", static_cast<double>(b.left),
                  static_cast<double>(b.right), static_cast<double>(b.top), static_cast<double>(b.bottom));
    return {name + text};
}

std::vector<std::string> PixelCheck::CheckTextInside(const std::string& name,
                                                     const Core::THolder<Core::CComponent>& text) const
{
    constexpr float slack = 1.0f;
    for (size_t i = 0; i < m_quads.size(); ++i) {
        if (!m_owners[i].owner || !Within(m_owners[i].owner, text.Get())) continue;
        const platform::PixelRect& clip = m_quads[i].clip;
        // A clip as large as the screen is not a window of its own, so a text running past it is
        // still cut by the screen.
        const bool narrowed = clip.w > 0 && clip.h > 0 && (clip.w < kScreenWidth || clip.h < kScreenHeight);
        bool inClip = true, onScreen = true;
        for (const auto& v : m_quads[i].quad.v) {
            // Needs all four vertices inside; a single one beyond the clip marks the quad as cut
            // by its window.
            inClip = inClip && v.x >= clip.x - slack && v.y >= clip.y - slack && v.x <= clip.x + clip.w + slack &&
                     v.y <= clip.y + clip.h + slack;
            onScreen = onScreen && v.x >= -slack && v.y >= -slack && v.x <= kScreenWidth + slack &&
                       v.y <= kScreenHeight + slack;
        }
        // A text scrolled out of a window that clips it is not cut by the screen.
        if (!onScreen && !(narrowed && !inClip))
            return {name + " is cut by the screen's edge at " +
                    Point(Core::Vector2(m_quads[i].quad.v[0].x, m_quads[i].quad.v[0].y))};
    }
    return {};
}

std::vector<std::string> PixelCheck::CheckOnScreen(const std::string& name, const Core::THolder<Core::CComponent>& part)
{
    const Core::Rect b = part->GetBounds();
    // Milder than CheckInside: any overlap with the screen will do. Bounds from -50 to 10 across
    // pass, from -50 to 0 they do not.
    if (b.right < b.left || b.bottom < b.top ||
        (b.right > 0 && b.bottom > 0 && b.left < kScreenWidth && b.top < kScreenHeight))
        return {};
    return {name + " stands off the screen, its centre at " +
            Point(Core::Vector2((b.left + b.right) / 2, (b.top + b.bottom) / 2))};
}

std::vector<std::string> PixelCheck::CheckScreen(const Core::THolder<Core::UI::CScreenBase>& screen)
{
    std::vector<std::string> faults;
    if (!screen) return {"no screen"};
    // A check over no quads, or over textures without pixels, would pass whatever is drawn.
    if (m_quads.empty()) return {"no quads were recorded for the frame"};
    if (std::none_of(m_quads.begin(), m_quads.end(), [&](const platform::RecordedQuad& q) {
            const platform::CpuTexture* t = m_engine.FindTexture(q.quad.tex);
            return t && !t->pixels.empty();
        }))
        return {"the engine holds no texture pixels: the check cannot tell opaque from see-through"};
    // The screen itself is not in this list, only the shown controls below it.
    std::vector<Core::THolder<Core::UI::CControlBase>> controls;
    CollectControls(Core::THolder<Core::UI::CControlBase>(screen), controls);
    auto add = [&](std::vector<std::string> more) { faults.insert(faults.end(), more.begin(), more.end()); };
    for (const auto& control : controls) {
        const std::string name = PathOf(*control);
        add(CheckOnScreen(name, control));
        // An area that draws nothing of its own (a journal page's turning area over the page's
        // picture) is seen through what lies under it.
        if (control->IsEnabled() && DrawsAny(*control)) add(CheckVisible(name, control));
    }
    std::vector<Core::THolder<Core::CLabel>> texts;
    CollectTexts(Core::THolder<Core::CComponent>(screen), texts);
    for (const auto& text : texts)
        add(CheckTextInside(PathOf(*text) + " \"" + Core::WideToUtf8(text->GetText()) + "\"",
                            Core::THolder<Core::CComponent>(text)));
    return faults;
}

std::string PixelCheck::PathOf(const Core::CComponent& component)
{
    std::string path;
    // Climbs from the component to the root and puts each name in front, so the path reads from
    // the root down; a nameless step shows as a question mark.
    for (const Core::CComponent* c = &component; c; c = Core::ParentContainerOf(*c).Get()) {
        const std::string name = c->GetName().empty() ? std::string("?") : Core::WideToUtf8(c->GetName());
        path = path.empty() ? name : name + "/" + path;
    }
    return path;
}

bool PixelCheck::Shown(Core::CComponent& component)
{
    // One hidden ancestor hides the component, whatever its own flag says. The alpha test then
    // drops what has faded out almost wholly.
    for (const Core::CComponent* c = &component; c; c = Core::ParentContainerOf(*c).Get())
        if (!c->IsVisible()) return false;
    return component.GetWorldAlpha() > 0.01f;
}

Core::THolder<Core::CLabel> PixelCheck::ShownLabel(const Core::THolder<Core::CComponent>& part,
                                                   const std::function<bool(const std::wstring&)>& wanted)
{
    // Asks for more than Shown does: a label still fading in at 0.5 is passed over.
    if (auto label = Core::DynamicCast<Core::CLabel>(part);
        label && wanted(label->GetText()) && Shown(*label) && label->GetWorldAlpha() > 0.9f)
        return label;
    // Depth first, so the first match in child order is returned. Hidden containers are walked
    // too, but their labels fail Shown.
    if (auto container = Core::DynamicCast<Core::CContainer>(part))
        for (const auto& child : container->GetChildren())
            if (auto found = ShownLabel(child, wanted)) return found;
    return nullptr;
}

} // namespace testsupport
