// The puzzles in the running program through the developer route ("DevMinigame"), headless over
// the build's demo content: solved by scripted mouse input, the solve logs the completion event.
#include "state/ProfileManager.h"
#include "game/minigames/CryptographicSequencerCore.h"
#include "game/minigames/FirstAidFitPuzzleCore.h"
#include "game/minigames/HatFishingCore.h"
#include "support/DevRouteTest.h"
#include <algorithm>
#include <cmath>
#include <functional>

using namespace Minigames;
using namespace State;

namespace {

using Core::Vector2;

// The middle of the 1024 x 768 screen. Piece positions count from here, so adding it turns one
// into a pointer position.
const Vector2 kCentre{512, 384};

class RadioHatAidRoute : public testsupport::DevRouteTest {
protected:
    // Press and release mark single moments: a drag is one call with press, then calls with
    // neither flag while the pointer moves, then one with release.
    void Input(Vector2 at, bool press, bool release) { Pointer(at.x, at.y, 1, press, release); }
    // Presses beside a screen point, circles it clockwise in 5 degree steps until `done`, releases.
    void Circle(Vector2 centre, const std::function<bool()>& done)
    {
        float degrees = 2.5f;
        auto at = [&] {
            const float a = degrees * 3.1415927f / 180;
            return centre + Vector2{std::cos(a) * 40, std::sin(a) * 40};
        };
        Input(at(), true, false);
        // The limit of 400 steps is 2000 degrees, over five full turns, so a wheel that never
        // matches fails the caller's check instead of hanging. `done` is asked before each step,
        // so a wheel already on its value is not turned.
        for (int i = 0; i < 400 && !done(); ++i) {
            degrees += 5;
            Input(at(), false, false);
        }
        Input(at(), false, true);
    }
};

TEST_F(RadioHatAidRoute, TheRadioIsTunedWheelByWheelToTheSos)
{
    auto core = Core::DynamicCast<CCryptographicSequencerCore>(StartPuzzle("cryptographicsequenser-devdone-0"));
    ASSERT_TRUE(core);
    RunFrames(40);
    ASSERT_FALSE(core->IsBusy());
    ASSERT_EQ(core->Wheels().size(), 3u);
    for (std::size_t w = 0; w < 3; ++w) {
        // m20 and m21 are the translation of the world matrix, here the wheel's centre on the
        // screen, which Circle needs as its middle.
        const Core::Matrix3x3& m = core->Wheels()[w]->GetWorldMatrix();
        Circle({m.m20, m.m21}, [&] { return core->PlayerValues()[w] == core->TargetValues()[w]; });
        EXPECT_EQ(core->PlayerValues()[w], core->TargetValues()[w]) << w;
    }
    EXPECT_TRUE(core->IsSolved());
    EXPECT_TRUE(core->HasWinBanner());
    EXPECT_EQ(core->PlayerWave()->GetAlpha(), 0.0f);
    FinishThroughTheWinExit();
    EXPECT_TRUE(Logged("minigame finished: devdone"));
    // Reading the profile shows that the win was stored there and not only logged.
    EXPECT_EQ(CProfileManager::Instance().GetCurrentProfile().gameState.cryptographicsequenserLevels.at(0).solved, 1);
}

TEST_F(RadioHatAidRoute, TheHatIsCaughtByAThrowAtItsCentreMinusTheSway)
{
    auto core = Core::DynamicCast<CHatFishingCore>(StartPuzzle("hatfishing-devdone-0"));
    ASSERT_TRUE(core);
    RunFrames(40);
    ASSERT_FALSE(core->IsBusy());
    ASSERT_TRUE(core->Hat());
    EXPECT_TRUE(engine->System_GetStateBool(HideMouse));
    const Core::Matrix3x3& m = core->Hat()->GetWorldMatrix();
    // Drift() is taken off the hat's centre in advance, so that the sway added to the pointer
    // brings the throw back onto the hat.
    const Vector2 at = Vector2{m.m20, m.m21} - core->Drift();
    Input(at, true, false);
    EXPECT_TRUE(core->Caught());
    EXPECT_FALSE(core->HasWinBanner());
    // This puzzle shows no win banner and closes by itself, so the test polls for the log line and
    // then for the screen to go, each with a frame limit.
    for (int i = 0; i < 100 && !Logged("minigame finished: devdone"); ++i)
        RunFrames(1);
    EXPECT_TRUE(Logged("minigame finished: devdone"));
    for (int i = 0; i < 200 && DevScreen(); ++i)
        RunFrames(1);
    EXPECT_FALSE(DevScreen());
    EXPECT_TRUE(core->IsClosed());
}

TEST_F(RadioHatAidRoute, TheLoosePieceIsDraggedOntoItsPointAndTheKitWins)
{
    auto core = Core::DynamicCast<CFirstAidFitPuzzleCore>(StartPuzzle("firstaidfitpuzzle-devdone-0"));
    ASSERT_TRUE(core);
    RunFrames(40);
    ASSERT_FALSE(core->IsBusy());
    ASSERT_EQ(core->RecordOrder().size(), 6u);
    // The search takes the first piece not yet placed; the end check below must come before it is
    // dereferenced.
    const auto loose =
        std::find_if(core->RecordOrder().begin(), core->RecordOrder().end(), [](const auto& p) { return !p->placed; });
    ASSERT_NE(loose, core->RecordOrder().end());
    // The one free cell of the demo board: column 0, row 3.
    const Vector2 target = core->SnapPoints()[0][3];
    const Vector2 from = kCentre + (*loose)->piece->GetPosition();
    // The pointer takes the piece at its own position and covers the way in four equal steps, so
    // the last move already stands on the target before the release.
    Input(from, true, false);
    for (int i = 1; i <= 4; ++i)
        Input(from + (kCentre + target - from) * (static_cast<float>(i) / 4), false, false);
    Input(kCentre + target, false, true);
    EXPECT_TRUE((*loose)->placed);
    EXPECT_FALSE(core->IsSolved());
    // Placing the last piece does not win at once; these frames let the short delay before the win
    // run out.
    RunFrames(10);
    EXPECT_TRUE(core->IsSolved());
    EXPECT_TRUE(core->HasWinBanner());
    FinishThroughTheWinExit();
    EXPECT_TRUE(Logged("minigame finished: devdone"));
}

} // namespace
