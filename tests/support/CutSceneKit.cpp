/*
 * Compares a component's position, scale, angle and alpha with the values a test expects, and
 * surrounds each test with a headless engine over the built demo content. The warm-up queue and
 * the animation updaters are reached through static calls and not held by the fixture, so
 * tear-down empties both while the engine still stands.
 */
#include "support/CutSceneKit.h"
#include "anims/registry/TextureTable.h"
#include "core2/AnimationUpdater.h"
#include "core2/UI/WarmUpQueue.h"
#include <cmath>
#include <filesystem>

namespace cutscenetest {

Values Alpha(float a) { return {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, a}; }
Values At(float x, float y) { return {x, y, std::nullopt, std::nullopt, std::nullopt, std::nullopt}; }

std::vector<std::string> Mismatches(const Core::CComponent& child, const Values& want)
{
    const auto p = child.GetPosition();
    const auto s = child.GetScale();
    const float got[6] = {p.x, p.y, s.x, s.y, child.GetAngle(), child.GetAlpha()};
    static const char* names[6] = {"x", "y", "width", "height", "angle", "alpha"};
    std::vector<std::string> out;
    for (int i = 0; i < 6; ++i) {
        if (!want[i]) continue;
        // The margin is 1e-4 for wanted values up to 1 in size and grows with them above that: 200
        // allows 0.02. NaN needs its own test, since comparing with it gives false and it would
        // pass as a match.
        if (std::isnan(got[i]) || std::fabs(got[i] - *want[i]) > 1e-4f * std::max(1.0f, std::fabs(*want[i])))
            out.push_back(std::string(names[i]) + " " + std::to_string(got[i]) + " not " + std::to_string(*want[i]));
    }
    return out;
}

void CutSceneTest::SetUp()
{
    const std::string content = std::string(QUENLITH_BINARY_DIR) + "/content";
    ASSERT_TRUE(std::filesystem::exists(content + "/images")) << "build the demo content first";
    scope = std::make_unique<testsupport::HeadlessEngineScope>(1024, 768, content);
    Anims::InitTextureResources();
    Core::AnimationUpdater::Clear();
}

void CutSceneTest::TearDown()
{
    while (!WarmUpQueue::Instance().IsEmpty())
        WarmUpQueue::Instance().ProcessOne();
    Core::AnimationUpdater::Clear();
    scope.reset();
}

} // namespace cutscenetest
