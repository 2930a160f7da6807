// A puzzle's "Solved!" stands at the screen's foot, over whatever lies there: a room's floor, a
// puzzle's ground, the bar. Its light words must read over the palest of them: over the professor's
// pale yellow room they once stood at about 1.1 : 1. Measured in the drawn frame: each pixel the
// words change, against the same pixel drawn without them.
#include "anims/controls/Anchors.h"
#include "core2/Label.h"
#include "core2/TextTable.h"
#include "game/minigames/MiniGameCoreBase.h"
#include "support/DevRouteTest.h"
#include "support/RoomPuzzleRun.h"
#include "support/ScreenPixels.h"
#include "support/ShownWords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// What a reader needs of light words on a ground, as the common rule for text has it.
constexpr float kReadableContrast = 4.5f;

float Luminance(const blindplay::Colour& c)
{
    const auto linear = [](float v) {
        v /= 255.0f;
        return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

// The contrast of the words with what lies under them: over the pixels the words change, the value
// three quarters of them reach (their soft edges left below it). 1 when the words change nothing.
float WordsContrast(platform::HeadlessEngine& engine, const Minigames::CMiniGameCoreBase& core,
                    const std::function<void()>& frame)
{
    Core::THolder<Core::CLabel> label;
    if (!core.WinBanner() || !core.WinBanner()->GetLabel(label)) return 0;
    const blindplay::ScreenPixels shown(engine, frame);
    label->SetVisible(false);
    const blindplay::ScreenPixels under(engine, frame);
    label->SetVisible(true);
    const Core::Rect box = label->GetBounds();
    std::vector<float> ratios;
    for (int y = static_cast<int>(box.top); y < static_cast<int>(box.bottom); ++y)
        for (int x = static_cast<int>(box.left); x < static_cast<int>(box.right); ++x) {
            const blindplay::Colour a = shown.At(x, y), b = under.At(x, y);
            if (std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) < 6) continue;
            const float la = Luminance(a), lb = Luminance(b);
            ratios.push_back((std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f));
        }
    if (ratios.size() < 20) return 1;
    std::sort(ratios.begin(), ratios.end());
    return ratios[ratios.size() / 4];
}

// The banner once its words have grown in whole.
template <class Run>
bool BannerInFull(Run& run, const Minigames::CMiniGameCoreBase& core)
{
    Core::THolder<Core::CLabel> label;
    return run.Until(
        [&] { return core.WinBanner() && core.WinBanner()->GetLabel(label) && label->GetWorldAlpha() >= 0.99f; });
}

class SolvedReadsInARoomRunTest : public blindplay::RoomPuzzleRun {
public:
    bool Until(const std::function<bool()>& done) { return RunUntil(done, 60); }
};

// The professor's tube lock, solved over his pale yellow room.
TEST_F(SolvedReadsInARoomRunTest, SolvedReadsOverTheProfessorsPaleRoom)
{
    Core::THolder<Screens::CGameScreen> room;
    const auto core = OpenCratesTubeLock(room);
    ASSERT_TRUE(room);
    ASSERT_TRUE(core) << "the tube lock did not open from the crate";
    core->Win();
    ASSERT_TRUE(BannerInFull(*this, *core)) << "no \"Solved!\"";
    const float contrast = WordsContrast(*engine, *core, [&] { RunFrames(1); });
    SavePngIfAsked("solved-professors-room");
    EXPECT_GE(contrast, kReadableContrast) << "\"Solved!\" over the professor's room";
}

class SolvedReadsOnAPuzzleRunTest : public testsupport::DevRouteTest, public testing::WithParamInterface<const char*> {
public:
    bool Until(const std::function<bool()>& done) { return RunUntil(done, 60); }
};

TEST_P(SolvedReadsOnAPuzzleRunTest, SolvedReadsOverThePuzzlesGround)
{
    blindplay::GameScreenSize(*engine);
    const auto core = StartPuzzle(GetParam());
    ASSERT_TRUE(core);
    RunFrames(20);
    core->Win();
    ASSERT_TRUE(BannerInFull(*this, *core)) << "no \"Solved!\"";
    const float contrast = WordsContrast(*engine, *core, [&] { RunFrames(1); });
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, std::string("solved-") + GetParam());
    EXPECT_GE(contrast, kReadableContrast) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Puzzles, SolvedReadsOnAPuzzleRunTest,
                         testing::Values("photopuzzle-devdone-0", "coinpuzzle-devdone-0", "pianolockpuzzle-devdone-0"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             const std::string name = info.param;
                             return name.substr(0, name.find('-'));
                         });

} // namespace
