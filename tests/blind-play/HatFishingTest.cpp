// The hat fishing.
#include "ScreenPixels.h"
#include "anims/controls/Anchors.h"
#include "anims/registry/TextureTable.h"
#include "app/DevAttributes.h"
#include "blind-play/ScreenPixels.h"
#include "blind-play/SolvedWords.h"
#include "core2/Container.h"
#include "core2/Label.h"
#include "core2/Sprite.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/minigames/HatFishingCore.h"
#include "support/BoardLooks.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"
#include "support/ScreenRunTest.h"

#include <algorithm>
#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

using namespace Minigames;

// The hat fishing as the README plays it: the pointer held on the hat, the click when the swaying
// cross lies on it; the catch is seen: the player says so and the hat hangs where the throw landed.
namespace {

using testsupport::Middle;

class HatFishingRunTest : public testsupport::DevRouteTest {
protected:
    static bool ShowsText(const Core::THolder<Core::CComponent>& part, const std::wstring& text)
    {
        if (auto label = Core::DynamicCast<Core::CLabel>(part); label && label->GetText() == text &&
                                                                testsupport::PixelCheck::Shown(*label) &&
                                                                label->GetWorldAlpha() > 0.5f)
            return true;
        if (auto container = Core::DynamicCast<Core::CContainer>(part))
            for (const auto& child : container->GetChildren())
                if (ShowsText(child, text)) return true;
        return false;
    }
    static Core::THolder<Core::CSprite> FirstSprite(const Core::THolder<Core::CComponent>& part)
    {
        if (auto sprite = Core::DynamicCast<Core::CSprite>(part)) return sprite;
        if (auto container = Core::DynamicCast<Core::CContainer>(part))
            for (const auto& child : container->GetChildren())
                if (auto sprite = FirstSprite(child)) return sprite;
        return {};
    }
};

TEST_F(HatFishingRunTest, ACatchIsSeen)
{
    auto core = Core::DynamicCast<CHatFishingCore>(StartPuzzle("hatfishing-devdone-0"));
    ASSERT_TRUE(core);
    // The pointer held still on the hat while the cross sways about it; the click when the cross's
    // middle passes over the hat's.
    const Core::Vector2 pointer = Middle(*core->Hat());
    bool on = false;
    for (int i = 0; i < 4000 && !on; ++i) {
        Pointer(pointer.x, pointer.y, 1);
        const Core::Vector2 off = Middle(*core->Hat()) - Middle(*core->CrossTarget());
        on = i > 20 && std::fabs(off.x) < 12 && std::fabs(off.y) < 10;
    }
    ASSERT_TRUE(on);
    const auto screen = DevScreen(); // the screen may give way to the next one as the puzzle ends
    ASSERT_TRUE(screen);
    const Core::Vector2 cross = Middle(*core->CrossTarget());
    Click(pointer.x, pointer.y);
    RunFrames(2);
    EXPECT_TRUE(core->Caught()) << "no catch";
    const std::wstring caught = Core::GetText(L"hatfishing_caught", L"TEXTS");
    ASSERT_NE(caught, L"TEXTS.hatfishing_caught") << "no words for the catch";
    bool said = false;
    for (int i = 0; i < 20 && !said; ++i) {
        said = ShowsText(Core::THolder<Core::CComponent>(screen), caught);
        if (!said) RunFrames(1);
    }
    EXPECT_TRUE(said) << "the catch is not told on the screen";
    const Core::Vector2 hung = Middle(*core->Hat());
    EXPECT_LT(std::hypot(hung.x - cross.x, hung.y - cross.y), 20.0f) << "the hat does not hang where the throw landed";
}

// A catch ends the puzzle at once, without "Solved!": the catch's remark is what tells it; the rod's
// name reads too: its picture is made in the shape it is drawn in, so its letters are not squashed.
TEST_F(HatFishingRunTest, TheCatchIsToldWithoutSolvedAndTheRodReads)
{
    auto core = Core::DynamicCast<CHatFishingCore>(StartPuzzle("hatfishing-devdone-0"));
    ASSERT_TRUE(core);
    blindplay::GameScreenSize(*engine);
    const auto screen = DevScreen();
    ASSERT_TRUE(screen);
    const Core::Vector2 pointer = Middle(*core->Hat());
    for (int i = 0; i < 4000 && !core->Caught(); ++i) {
        Pointer(pointer.x, pointer.y, 1);
        const Core::Vector2 off = Middle(*core->Hat()) - Middle(*core->CrossTarget());
        if (i > 20 && std::fabs(off.x) < 12 && std::fabs(off.y) < 10) Click(pointer.x, pointer.y);
    }
    ASSERT_TRUE(core->Caught());
    const std::wstring caught = Core::GetText(L"hatfishing_caught", L"TEXTS");
    ASSERT_TRUE(RunUntil([&] { return ShowsText(Core::THolder<Core::CComponent>(screen), caught); }, 40))
        << "the catch is not told";
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "hat-caught");
    EXPECT_FALSE(core->HasWinBanner()) << "the catch ran a win instead of ending the puzzle";
    // The rod's picture is drawn at the shape its placeholder was made in (within a tenth), so the
    // name written across it keeps its letters' shape.
    const auto rod = FirstSprite(core->FishingRod());
    ASSERT_TRUE(rod);
    const Core::Rect drawn = rod->GetLocalBounds();
    const float drawnShape = (drawn.right - drawn.left) / (drawn.bottom - drawn.top);
    const auto& entry = Anims::GetTextureEntryData(Anims::TextureId::Minigames_HatFishing_hatfishingrod);
    const float madeShape = (entry.right - entry.left) / (entry.bottom - entry.top);
    EXPECT_NEAR(drawnShape / madeShape, 1.0f, 0.1f)
        << "the rod's picture is squashed to " << drawnShape / madeShape << " of its width";
}

} // namespace

// The hat fishing made fair to time: with the pointer held on the hat, each pass of the swaying cross
// over the catch window lasts long enough for a click; the window is drawn round the hat; and a catch
// ends the puzzle at once, recorded once, and its remark tells it while the puzzle fades out.
namespace {

using Core::Vector2;
constexpr float kFrameSeconds = 0.05f;

class HatCatchWindowRunTest : public testsupport::DevRouteTest {
protected:
    void Open()
    {
        ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "hatfishing-devdone-0"));
        ASSERT_TRUE(core->Hat() && core->CrossTarget());
    }
    Core::THolder<CHatFishingCore> core;
};

TEST_F(HatCatchWindowRunTest, EachPassOverTheHatLastsLongEnoughToClick)
{
    Open();
    const Vector2 hat = testsupport::Middle(*core->Hat());
    std::vector<float> passes;
    float inside = 0;
    for (int i = 0; i < 300; ++i) { // 15 s with the pointer held on the hat
        Pointer(hat.x, hat.y, 1);
        if (core->InCatchWindow(testsupport::Middle(*core->CrossTarget()))) {
            inside += kFrameSeconds;
        } else if (inside > 0) {
            passes.push_back(inside);
            inside = 0;
        }
    }
    ASSERT_GE(passes.size(), 3u) << "the cross seldom passes the hat";
    std::sort(passes.begin(), passes.end());
    const float median = passes[passes.size() / 2];
    EXPECT_GE(median, 0.6f) << "a pass over the hat lasts " << median << " s";
}

TEST_F(HatCatchWindowRunTest, TheCatchWindowIsDrawnRoundTheHat)
{
    Open();
    core->HoldSway({0, 0});
    Pointer(150, 650, 30); // the cross well away from the hat
    const Core::Rect hat = core->Hat()->GetBounds();
    const Core::Rect window = core->CatchWindow();
    ASSERT_GT(window.Width(), hat.Width() + 20) << "the catch window is no wider than the hat";
    blindplay::GameScreenSize(*engine);
    const blindplay::ScreenPixels screen(*engine, [&] { RunFrames(1); });
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "hat-catch-window");
    const int midY = static_cast<int>((hat.top + hat.bottom) / 2);
    const int inMargin = static_cast<int>(hat.left - CHatFishingCore::kCatchMargin / 2);
    const int outside = static_cast<int>(window.left - 30);
    const float within = screen.At(inMargin, midY).Brightness();
    const float ground = screen.At(outside, midY).Brightness();
    EXPECT_GT(within - ground, 25.0f) << "the window round the hat is not told from the ground";
}

TEST_F(HatCatchWindowRunTest, ACatchEndsThePuzzleAtOnceAndIsTold)
{
    Open();
    const Vector2 hat = testsupport::Middle(*core->Hat());
    core->HoldSway({0, 0});
    core->SetAim(hat);
    Pointer(hat.x, hat.y, 2);
    const auto screen = DevScreen();
    ASSERT_TRUE(screen);
    Click(hat.x, hat.y);
    ASSERT_TRUE(core->Caught());
    EXPECT_EQ(Count("minigame finished: devdone"), 1) << "the catch did not end the puzzle at once";
    EXPECT_FALSE(core->HasWinBanner()) << "the catch ran a win";
    const std::wstring caught = Core::GetText(L"hatfishing_caught", L"TEXTS");
    bool told = false;
    for (int i = 0; i < 14 && !told; ++i) {
        RunFrames(1);
        told = bool(testsupport::PixelCheck::ShownLabel(Core::THolder<Core::CComponent>(screen),
                                                        [&](const std::wstring& text) { return text == caught; }));
    }
    EXPECT_TRUE(told) << "the catch is not told while the puzzle fades";
    RunFrames(40);
    EXPECT_TRUE(core->IsClosed()) << "the caught puzzle stays open";
    EXPECT_EQ(Count("minigame finished: devdone"), 1) << "the catch was recorded twice";
}

} // namespace

// The hat fishing as a player chases the hat: the cross trails the pointer, so a click made with the
// cross drawn over the hat while the pointer has already moved on still catches; and a throw that
// misses says so on the screen. At a low frame rate the sway still goes from place to place.
namespace {

using Core::Vector2;

class HatCrossCatchRunTest : public testsupport::DevRouteTest {
protected:
    void Open()
    {
        ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "hatfishing-devdone-0"));
        ASSERT_TRUE(core->Hat() && core->CrossTarget());
        // The sway held still, so that where the cross stands depends on the pointer alone.
        core->HoldSway({0, 0});
    }
    bool CrossOnHat() const
    {
        const Vector2 cross = testsupport::Middle(*core->CrossTarget());
        const Core::Rect hat = core->Hat()->GetBounds();
        return cross.x > hat.left && cross.x < hat.right && cross.y > hat.top && cross.y < hat.bottom;
    }
    Core::THolder<CHatFishingCore> core;
};

TEST_F(HatCrossCatchRunTest, AClickWithTheCrossOverTheHatCatchesWhileThePointerMovesOn)
{
    Open();
    const Vector2 hat = testsupport::Middle(*core->Hat());
    core->SetAim(hat);
    Pointer(hat.x, hat.y, 1);
    ASSERT_TRUE(CrossOnHat());
    // The pointer has swept on below the hat; the cross, trailing it, is still drawn on the hat.
    const Vector2 on = hat + Vector2{0, 90};
    Pointer(on.x, on.y, 1, true);
    ASSERT_TRUE(core->Caught() || CrossOnHat());
    Pointer(on.x, on.y, 1, false, true);
    EXPECT_TRUE(core->Caught()) << "a click with the cross drawn on the hat missed";
    for (int i = 0; i < 100 && !Logged("minigame finished: devdone"); ++i)
        RunFrames(1);
    EXPECT_TRUE(Logged("minigame finished: devdone"));
}

TEST_F(HatCrossCatchRunTest, AMissIsToldOnTheScreen)
{
    Open();
    const std::wstring missed = Core::GetText(L"hatfishing_missed", L"TEXTS");
    ASSERT_NE(missed, L"TEXTS.hatfishing_missed") << "no words for a miss";
    Pointer(150, 650, 40);
    ASSERT_FALSE(CrossOnHat());
    const auto screen = DevScreen();
    ASSERT_TRUE(screen);
    Click(150, 650);
    EXPECT_FALSE(core->Caught());
    bool said = false;
    for (int i = 0; i < 20 && !said; ++i) {
        said = bool(testsupport::PixelCheck::ShownLabel(Core::THolder<Core::CComponent>(screen),
                                                        [&](const std::wstring& text) { return text == missed; }));
        if (!said) RunFrames(1);
    }
    EXPECT_TRUE(said) << "a miss is not told on the screen";
}

// At 20 frames a second a frame's sway step is wider than the stop window round a sway target: the
// sway must still reach each target and go on to the next, not hang shaking round one of them.
TEST_F(HatCrossCatchRunTest, TheSwayGoesOnAtTwentyFramesASecond)
{
    core = Core::DynamicCast<CHatFishingCore>(StartPuzzle("hatfishing-devdone-0"));
    ASSERT_TRUE(core);
    const Vector2 hat = testsupport::Middle(*core->Hat());
    std::vector<Vector2> targets;
    Vector2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (int i = 0; i < 400; ++i) { // 20 s
        Pointer(hat.x, hat.y, 1);
        if (targets.empty() || targets.back() != core->DriftTarget()) targets.push_back(core->DriftTarget());
        if (i < 300) continue;
        const Vector2 cross = testsupport::Middle(*core->CrossTarget());
        low = {std::min(low.x, cross.x), std::min(low.y, cross.y)};
        high = {std::max(high.x, cross.x), std::max(high.y, cross.y)};
    }
    EXPECT_GE(targets.size(), 10u) << "the sway hangs round one place";
    EXPECT_GT(std::max(high.x - low.x, high.y - low.y), 50.0f) << "the cross stood still over the last 5 s";
}

} // namespace

// The hat caught on the well deck ends the puzzle at once (no "Solved!", no Continue), and the program
// closed at the catch or while the puzzle fades out keeps it. At the next start the room opens without the hat puzzle, the hat is
// gone from the room as its catch takes it.
namespace {

using Minigames::CHatFishingCore;

constexpr const char* kRoom = "ForecastleWellDeck";
constexpr const char* kScene = "ForecastleWellDeck_4";

struct CloseCase {
    const char* name;
    int framesAfterCatch; // how long after the catch the window closes
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

const CloseCase kCloses[] = {
    {"AtTheCatch", 1},
    {"WhileItFades", 8},
};

class HatKeptAfterCloseRunTest : public gamescreentest::ScreenRunTest, public testing::WithParamInterface<CloseCase> {
protected:
    // The well deck with its hat, the hat puzzle opened from it as a player opens it.
    Core::THolder<CHatFishingCore> OpenTheHat()
    {
        StartSeasonedPlayer();
        Profile().location = kRoom;
        Profile().chapter = 4;
        room = PressPlay();
        if (!room || !PressThroughRoomDialogs(*room)) return {};
        ClickObject(*room, "it_hat");
        const auto host = Strategy<ISpy::CMinigameStrategy>(*room);
        if (!host || !RunUntil([&] { return bool(host->GetCore()); })) return {};
        const auto core = Core::DynamicCast<CHatFishingCore>(host->GetCore());
        // Until the hat takes throws.
        RunUntil([&] { return core->Hat() && !core->IsBusy() && core->Hat()->GetWorldAlpha() >= 0.95f; }, 200);
        return core;
    }

    // A throw with the cross held on the hat.
    void Catch(CHatFishingCore& core)
    {
        const Core::Rect b = core.Hat()->GetBounds();
        const Core::Vector2 hat{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
        core.HoldSway({0, 0});
        core.SetAim(hat);
        Pointer(hat.x, hat.y, 2);
        ClickAt(hat);
    }

    Core::THolder<Screens::CGameScreen> room;
};

TEST_P(HatKeptAfterCloseRunTest, TheCatchIsKeptAtTheNextStart)
{
    const auto core = OpenTheHat();
    ASSERT_TRUE(core) << "the hat puzzle did not open from the well deck";
    Catch(*core);
    ASSERT_TRUE(core->Caught());
    RunFrames(GetParam().framesAfterCatch);
    ASSERT_FALSE(core->WinBanner()) << "the catch ran a win instead of ending the puzzle";

    RestartEngine(); // the window closed: the profiles are saved as on any close
    StartProgram();
    EXPECT_EQ(Profile().gameState.minigameOpen, 0) << "the hat puzzle is to open again";
    const auto again = PressPlay();
    ASSERT_TRUE(again);
    RunFrames(40);
    const auto host = Strategy<ISpy::CMinigameStrategy>(*again);
    ASSERT_TRUE(host);
    EXPECT_FALSE(host->GetCore()) << "the hat puzzle opened again, unsolved";
    const State::ObjectState& hat = Profile().scenes[kScene].objects["it_hat"];
    EXPECT_EQ(hat.present, 0) << "the caught hat is back in the room";
}

INSTANTIATE_TEST_SUITE_P(Closes, HatKeptAfterCloseRunTest, testing::ValuesIn(kCloses),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
