// A Skip pressed ends the puzzle at once: the puzzle fades out over 0.7 s, and "Solved!" must read
// through that fade, standing whole from the press rather than fading in while the puzzle goes.
// Its own brightness is the puzzle's: the words fade with the puzzle and no later.
#include "core2/KeyedMap.h"
#include "core2/TextTable.h"
#include "game/minigames/MiniGameCoreBase.h"
#include "state/ProfileManager.h"
#include "support/DevRouteTest.h"
#include "support/BoardLooks.h"
#include "support/RoomPuzzleRun.h"
#include "support/ShownWords.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr float kSkipButtonX = 323.0f;
constexpr float kSkipButtonY = 42.0f;
constexpr int kFadeFrames = 14; // the puzzle's 0.7 s fade out, at 0.05 s a frame

float SolvedShown(const Core::THolder<Core::CComponent>& screen)
{
    return testsupport::ShownWordsAlpha(screen, Core::GetText(L"WinAnim", L"UI"));
}

// The Skip charged as the puzzle opens: the same kind of puzzle was played last, its charge spent.
void ChargeSkip(State::GameStateRecord& state, const std::string& key)
{
    state.lastMinigame = key;
    Core::InsertKeyed(state.minigames, key).skipSeconds = 0;
}

// From the press through the puzzle's fade: "Solved!" shows at least as plainly as the puzzle does.
template <class Run>
void ExpectSolvedWholeThroughTheFade(Run& run, Minigames::CMiniGameCoreBase& core)
{
    for (int frame = 0; frame < kFadeFrames && core.GetWorldAlpha() > 0.05f; ++frame) {
        const float solved = SolvedShown(Core::THolder<Core::CComponent>(run.TopScreen())),
                    puzzle = core.GetWorldAlpha();
        if (solved < puzzle * 0.95f) {
            ADD_FAILURE() << "\"Solved!\" at " << solved << " under a puzzle at " << puzzle << ", " << frame
                          << " frames into its fade";
            return;
        }
        run.Frames(1);
    }
}

class SkipSolvedReadsAtOnceRunTest : public testsupport::DevRouteTest, public testing::WithParamInterface<const char*> {
public:
    static Core::THolder<Core::UI::CScreenBase> TopScreen() { return Top(); }
    void Frames(int count) { RunFrames(count); }

protected:
    static float SolvedShown() { return ::SolvedShown(Core::THolder<Core::CComponent>(Top())); }
};

TEST_P(SkipSolvedReadsAtOnceRunTest, SolvedStandsWholeAsThePuzzleFades)
{
    const std::string startText = GetParam();
    const std::string key = startText.substr(0, startText.find('-'));
    // The same kind of puzzle played last with its Skip charged: the Skip takes a press at once.
    const auto core = StartPuzzle(
        startText, [&] { ChargeSkip(State::CProfileManager::Instance().GetCurrentProfile().gameState, key); });
    ASSERT_TRUE(core);
    ASSERT_TRUE(
        RunUntil([&] { return core->SkipButton() && core->SkipButton()->IsEnabled() && !core->OpeningUnderway(); }));
    RunFrames(10);
    ASSERT_EQ(SolvedShown(), 0.0f);
    Click(kSkipButtonX, kSkipButtonY);
    ASSERT_TRUE(RunUntil([&] { return SolvedShown() > 0.0f; }, 4)) << "no \"Solved!\" after the skip";
    ASSERT_TRUE(core->Skipped());
    ExpectSolvedWholeThroughTheFade(*this, *core);
}

INSTANTIATE_TEST_SUITE_P(Puzzles, SkipSolvedReadsAtOnceRunTest,
                         testing::Values("mailsorting-devdone-1", "coinpuzzle-devdone-0", "matchstickpuzzle-devdone-0",
                                         "dividewine-devdone-0"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('-'));
                         });

// In a room the puzzle fades out over the room the same way: the professor's tube lock, skipped.
class SkipSolvedReadsAtOnceInARoomRunTest : public blindplay::RoomPuzzleRun {
public:
    static Core::THolder<Core::UI::CScreenBase> TopScreen() { return Top(); }
    void Frames(int count) { RunFrames(count); }
};

TEST_F(SkipSolvedReadsAtOnceInARoomRunTest, SolvedStandsWholeAsThePuzzleFadesOverTheRoom)
{
    StartSeasonedPlayer();
    Profile().location = "ProfessorsRoom";
    Profile().chapter = 0;
    Profile().showTutorials = 0;
    Profile().scenes["ProfessorsRoom_0"].stateChanged = 0;
    ChargeSkip(Profile().gameState, "tubepuzzle");
    const Core::THolder<Screens::CGameScreen> room = EnterRoom();
    ASSERT_TRUE(room);
    ClickObject(*room, "it_crate");
    const auto core = ShownPuzzle(*room);
    ASSERT_TRUE(core) << "the tube lock did not open from the crate";
    ASSERT_TRUE(core->SkipButton() && core->SkipButton()->IsEnabled());
    ClickAt(testsupport::Middle(*core->SkipButton()));
    ASSERT_TRUE(RunUntil([&] { return SolvedShown(Core::THolder<Core::CComponent>(Top())) > 0.0f; }, 4))
        << "no \"Solved!\" after the skip";
    ExpectSolvedWholeThroughTheFade(*this, *core);
}

} // namespace
