#pragma once
// A horizontal sine wave drawn as a thick textured line: one point per pixel across, one quad per
// segment. The owner sets the wave, advances its phase with time and rebuilds it every frame. The
// points are screen pixels: of the component's own transform only the alpha applies.
#include "core2/DrawableBase.h"
#include "core2/Holder.h"
#include "core2/TextureResource.h"
#include "core2/Vector2.h"
#include "platform/EngineInterface.h"
#include <cstdint>
#include <vector>

namespace Minigames {

class CPolyLineSequencer : public Core::CDrawableBase {
public:
    static Core::THolder<CPolyLineSequencer> Create(std::uint32_t color, float x, float y);

    void SetPhaseOffset(float degrees);
    void Advance(float dt);
    void BuildWave();

    void Render() override;
    Core::THolder<Core::CComponent> Clone() override;

    // The quads of the last Render.
    const std::vector<EngineQuad>& GetQuads() const { return m_quads; }

    std::vector<Core::Vector2> points;
    std::uint32_t lineColor = 0xFFFFFFFFu;
    float lineWidth = 0.0f;
    float phaseDegrees = 0.0f;
    float phaseOffset = 0.0f;
    float runningPhase = 0.0f;
    float phaseStep = 0.0f;
    std::int32_t pointCount = 0;
    float amplitude = 0.0f;
    float originX = 0.0f;
    float originY = 0.0f;
    std::int32_t phaseSpeed = 0;
    Core::THolder<Core::CTextureResource> lineTexture;

private:
    void BuildQuads();

    std::vector<EngineQuad> m_quads;
};

} // namespace Minigames
