/*
 * Steps gather in m_steps, with m_drawn marking how many at the front are drawn already. PlanRest
 * passes the quads past that mark to PlanCover and turns its answers back into step indices.
 * EndShown and Drop both empty the list, so RepeatsLast has to be asked before them.
 */
#include "platform/gl/SceneSteps.h"

#include <algorithm>
#include <cstring>

namespace platform::gl {

bool SceneStep::Repeats(const SceneStep& other) const
{
    // The quad record has no padding: its bytes are its values.
    static_assert(sizeof(EngineQuad) == 4 * sizeof(EngineVertex) + sizeof(HTEXTURE) + 2 * sizeof(std::int32_t));
    return source == other.source && clip.x == other.clip.x && clip.y == other.clip.y && clip.w == other.clip.w &&
           clip.h == other.clip.h && addressU == other.addressU && addressV == other.addressV &&
           colour == other.colour && std::memcmp(&quad, &other.quad, sizeof quad) == 0;
}

std::span<const SceneStep> SceneSteps::Rest() const { return std::span<const SceneStep>(m_steps).subspan(m_drawn); }

const CoverPlan& SceneSteps::PlanRest(bool planning, bool exactClips)
{
    const std::span<const SceneStep> rest = Rest();
    m_plan.fates.assign(rest.size(), QuadFate::Blended);
    m_plan.pieces.clear();
    if (!planning) return m_plan;
    m_cover.clear();
    m_coverSteps.clear();
    for (std::size_t i = 0; i < rest.size(); ++i) {
        // Clears are not planned, so cover indices and step indices part: for a quad, a clear and
        // a quad, m_coverSteps is 0, 2, and cover fate 1 goes to step 2, counted from the first
        // undrawn step.
        if (rest[i].source) {
            m_cover.push_back({&rest[i].quad, rest[i].clip, rest[i].opaqueTexels});
            m_coverSteps.push_back(i);
        }
    }
    PlanCover(m_cover, exactClips, m_coverPlan);
    for (std::size_t k = 0; k < m_cover.size(); ++k)
        m_plan.fates[m_coverSteps[k]] = m_coverPlan.fates[k];
    for (const ClipPiece& piece : m_coverPlan.pieces)
        m_plan.pieces.push_back({m_coverSteps[piece.quad], piece.clip});
    return m_plan;
}

bool SceneSteps::RepeatsLast() const
{
    return m_lastKept && m_steps.size() == m_last.size() &&
           std::equal(m_steps.begin(), m_steps.end(), m_last.begin(),
                      [](const SceneStep& a, const SceneStep& b) { return a.Repeats(b); });
}

void SceneSteps::EndShown(bool keep)
{
    m_lastKept = keep;
    // The swap hands the older scene's storage to m_steps, which Drop then clears for reuse.
    if (keep) m_steps.swap(m_last);
    Drop();
}

void SceneSteps::Drop()
{
    m_steps.clear();
    m_drawn = 0;
}

} // namespace platform::gl
