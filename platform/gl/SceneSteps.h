#pragma once
// The quads and clears of the scene being drawn, kept until the scene ends or something needs them
// drawn sooner. The renderer then knows the whole scene when it draws it: what a later opaque quad
// covers is left out, and a screen scene that repeats the last one shown need not be drawn again.
#include "platform/gl/EngineTexture.h"
#include "platform/EngineInterface.h"
#include "platform/QuadCover.h"
#include "platform/SoftwareRaster.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform::gl {

class GlTexture;

struct SceneStep {
    EngineQuad quad;
    UvMap map;
    GlTexture* source = nullptr; // null: a clear of the clip
    PixelRect clip;              // game pixels
    int addressU = AddressWrap;
    int addressV = AddressWrap;
    bool opaqueTexels = false;
    std::uint32_t colour = 0; // of a clear

    // Draws the same as the other step, given the same textures.
    bool Repeats(const SceneStep& other) const;
};

class SceneSteps {
public:
    void Add(const SceneStep& step) { m_steps.push_back(step); }
    bool AllDrawn() const { return m_drawn == m_steps.size(); }
    // The steps not drawn yet, and their plan, one fate per step (a clear's is Blended), pieces by
    // step; every step Blended and whole when cover planning is off.
    std::span<const SceneStep> Rest() const;
    const CoverPlan& PlanRest(bool planning, bool exactClips);
    void RestDrawn() { m_drawn = m_steps.size(); }

    // The steps of the scene that ends repeat those of the last scene kept, one by one.
    bool RepeatsLast() const;
    // The screen scene ended and was shown: kept as the last one, or forgotten with it.
    void EndShown(bool keep);
    // The scene ended without being shown (a target's, or a repeat): the last one stays.
    void Drop();
    // No scene is kept: the next one is drawn whatever it holds.
    void ForgetLast() { m_lastKept = false; }

private:
    std::vector<SceneStep> m_steps;
    std::size_t m_drawn = 0;
    std::vector<SceneStep> m_last;
    bool m_lastKept = false;
    std::vector<CoverQuad> m_cover;
    std::vector<std::size_t> m_coverSteps; // the step of each quad planned
    CoverPlan m_coverPlan;
    CoverPlan m_plan;
};

} // namespace platform::gl
