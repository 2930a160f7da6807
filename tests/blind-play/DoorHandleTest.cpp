// The door handle.
#include "ScreenPixels.h"
#include "app/DevAttributes.h"
#include "blind-play/DoorHandleRoute.h"
#include "blind-play/RemarkRunTest.h"
#include "core2/Label.h"
#include "core2/TextTable.h"
#include "families/minigames/CounterfeitDoorPieces.h"
#include "game/minigames/ChosenFrame.h"
#include "game/minigames/DoorHandleCore.h"
#include "game/scene/CollectItemStrategy.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include "game/scene/InventoryStrategy.h"
#include "game/scene/MinigameStrategy.h"
#include "state/ProfileManager.h"
#include "support/BoardLooks.h"
#include "support/DevRouteTest.h"
#include "support/DoorHandleLevels.h"
#include "support/PixelCheck.h"
#include "support/ScreenRunTest.h"

#include <array>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace Minigames;
using namespace State;

namespace {

// The walk over the handle's screws, one by one: `set` puts screw i in its own hole (none: the
// screws already lie there), `tighten` turns it there. Each screw is checked after each step, and
// the handle ends solved. Screw by screw, each is set and tightened before the next; else all are
// set, then all tightened.
struct ScrewWalk {
    std::function<void(std::size_t)> set;
    std::function<void(std::size_t)> tighten;
    bool screwByScrew = false;
};

void WalkTheScrews(CDoorHandleCore& core, const ScrewWalk& walk)
{
    const auto set = [&](std::size_t i) {
        if (!walk.set) return;
        walk.set(i);
        if (testing::Test::HasFatalFailure()) return;
        EXPECT_EQ(core.Screws()[i]->state, 1) << "screw " << i << " is not set in its hole";
        EXPECT_EQ(core.Screws()[i]->hole, static_cast<std::int32_t>(i)) << i;
    };
    const auto tighten = [&](std::size_t i) {
        walk.tighten(i);
        EXPECT_EQ(core.Screws()[i]->state, 2) << "screw " << i << " is not tightened";
        EXPECT_EQ(core.Screws()[i]->hole, static_cast<std::int32_t>(i)) << i;
    };
    const std::size_t screws = core.Screws().size();
    for (std::size_t i = 0; i < screws && !testing::Test::HasFatalFailure(); ++i) {
        set(i);
        if (walk.screwByScrew && !testing::Test::HasFatalFailure()) tighten(i);
    }
    for (std::size_t i = 0; i < screws && !walk.screwByScrew && !testing::Test::HasFatalFailure(); ++i)
        tighten(i);
    if (!testing::Test::HasFatalFailure()) EXPECT_TRUE(core.IsSolved());
}

} // namespace

// The door handle with the screwdriver taken from the inventory row, played by clicks only: a click
// lifts a loose screw and a click on a hole sets it there (the tool stays in hand), a click on a set
// screw tightens it in its own hole and pops it out of another's with a line that says so. The
// screwdriver is drawn beside the pointer, not over the screw or hole just clicked.
namespace {

using Core::Vector2;

class DoorHandleClickToSetRunTest : public blindplay::DoorHandleInRoomRun {};

struct SetCase {
    const char* name;
    std::size_t hole; // the hole screw 0 is clicked into
};

class DoorHandleClickToSetCaseTest : public DoorHandleClickToSetRunTest, public testing::WithParamInterface<SetCase> {};

TEST_P(DoorHandleClickToSetCaseTest, AClickedScrewIsSetByAClickOnAHoleAndTightenedOrPoppedByTheNext)
{
    const SetCase c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Open());
    auto& screw = *core->Screws()[0];
    ClickAt(LooseAt(0));
    RunFrames(4);
    ASSERT_TRUE(core->Carrying()) << "a click does not lift the screw";
    ClickAt(Hole(c.hole));
    RunFrames(12);
    EXPECT_FALSE(core->Carrying());
    EXPECT_EQ(screw.state, 1) << "the screw is not set by the click on the hole";
    EXPECT_EQ(screw.hole, static_cast<std::int32_t>(c.hole));
    EXPECT_EQ(room->GetPlayer()->GetHeldItem(), "screwdriver") << "the screwdriver left the hand";
    ClickAt(Hole(c.hole));
    RunFrames(20);
    const bool own = c.hole == 0;
    EXPECT_EQ(screw.state, own ? 2 : 0);
    EXPECT_EQ(screw.hole, own ? 0 : -1);
    if (!own) EXPECT_EQ(Said(*room), Core::GetTextByKey(L"Texts.doorhandle_wrong_hole")) << "the pop-out says nothing";
}

INSTANTIATE_TEST_SUITE_P(Holes, DoorHandleClickToSetCaseTest,
                         testing::Values(SetCase{"ItsOwnHole", 0}, SetCase{"AnotherScrewsHole", 4}),
                         [](const testing::TestParamInfo<SetCase>& info) { return info.param.name; });

TEST_F(DoorHandleClickToSetRunTest, TheScrewdriverInHandLeavesTheClickedScrewInSight)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    const auto collect = Strategy<ISpy::CCollectItemStrategy>(*room);
    ASSERT_TRUE(collect && collect->GetCursorContainer());
    for (std::size_t i : {std::size_t{1}, std::size_t{3}}) {
        const Vector2 at = LooseAt(i);
        ClickAt(at);
        RunFrames(2);
        SavePngIfAsked("door-handle-clicked-screw-" + std::to_string(i));
        const auto picture = collect->GetCursorContainer()->GetPicture();
        ASSERT_TRUE(picture && testsupport::PixelCheck::Shown(*picture)) << "the screwdriver is not shown";
        const Core::Rect b = picture->GetBounds();
        // The screw clicked, round the pointer, stays clear of the picture.
        EXPECT_TRUE(b.left >= at.x + 1 || b.right <= at.x - 1 || b.top >= at.y + 1 || b.bottom <= at.y - 1)
            << "screw " << i << " at (" << at.x << ", " << at.y << ") is under the screwdriver's picture (" << b.left
            << ".." << b.right << ", " << b.top << ".." << b.bottom << ")";
        // And the picture goes with the pointer, its corner at it.
        EXPECT_LT(std::hypot(b.left - at.x, b.top - at.y), 8.0f) << "the screwdriver is not at the pointer";
        ClickAt(at); // set down again
        RunFrames(12);
    }
}

} // namespace

// The door handle played as the README says: a click on the screwdriver in the inventory row puts it
// in hand inside the puzzle (the row's press and release are not the puzzle's click), and a screw
// lifted by a click is set down by the next click, wherever that is.
namespace {

using Core::Vector2;

class DoorHandleRowTest : public blindplay::ScrewdriverFromRowRun {};

TEST_F(DoorHandleRowTest, TheScrewdriverClickedInTheRowStaysInHandAndTightensEachScrew)
{
    StartSeasonedPlayer();
    SceneState& roomState = Profile().scenes["ProfessorsRoom_0"];
    roomState.stateChanged = 0;
    roomState.stateName.clear();
    Profile().inventory["screwdriver"].count = 1;
    Profile().gameState.doorhandleLevels = {testsupport::ScrewsInTheirHoles()};
    const Core::THolder<Screens::CGameScreen> room = PressPlay();
    ASSERT_TRUE(room && PressThroughRoomDialogs(*room));
    const auto core = StartPuzzle<CDoorHandleCore>(*room, "doorhandle-rowdone-0");
    ASSERT_TRUE(core);
    RunFrames(40);
    ASSERT_NO_FATAL_FAILURE(TakeScrewdriver(*room, 10));
    EXPECT_EQ(room->GetPlayer()->GetHeldItem(), "screwdriver");
    // The level's screws lie in their holes: each click tightens one.
    WalkTheScrews(*core, {{}, [&](std::size_t i) {
                              ClickAt(testsupport::kScreenCentre + core->Screws()[i]->GetPosition());
                              RunFrames(8);
                          }});
}

class DoorHandleClickTest : public testsupport::DevRouteTest {
protected:
    void Open()
    {
        ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "doorhandle-devdone-0")); // the entry and the scatter
    }
    Vector2 Loose(std::size_t i)
    {
        CHandleScrew& screw = *core->Screws()[i];
        CHandleScrew::Part loose;
        screw.GetScrew0(loose);
        return testsupport::kScreenCentre + screw.GetPosition() + loose->GetPosition();
    }
    Core::THolder<CDoorHandleCore> core;
};

// Where the second click lands, from the point the screw was lifted at.
struct DropCase {
    const char* name;
    bool onItsHole;
    Vector2 nudge;
};

class DoorHandleClickDropTest : public DoorHandleClickTest, public testing::WithParamInterface<DropCase> {};

TEST_P(DoorHandleClickDropTest, AClickLiftsAScrewAndTheNextClickSetsItDown)
{
    const DropCase c = GetParam();
    Open();
    const Vector2 from = Loose(0);
    Click(from.x, from.y);
    RunFrames(2);
    ASSERT_TRUE(core->Carrying());
    const Vector2 hole = from + core->Board()->GetEmptyPlaces()[0]->GetPosition() - core->Screws()[0]->GetPosition();
    const Vector2 to = (c.onItsHole ? hole : from) + c.nudge;
    Pointer(to.x, to.y, 4);
    Click(to.x, to.y);
    RunFrames(10);
    EXPECT_FALSE(core->Carrying());
    EXPECT_FALSE(core->Dragged());
    EXPECT_EQ(core->Screws()[0]->hole, c.onItsHole ? 0 : -1);
}

INSTANTIATE_TEST_SUITE_P(Drops, DoorHandleClickDropTest,
                         testing::Values(DropCase{"WhereItWasLifted", false, {0, 0}},
                                         DropCase{"ThreePixelsOn", false, {3, 0}}, DropCase{"OnItsHole", true, {0, 0}}),
                         [](const testing::TestParamInfo<DropCase>& info) { return info.param.name; });

} // namespace

// A loose screw of the door handle lifted by a click (not dragged) waits for the click that sets it
// down: while it waits it is framed as chosen, bright round its picture on the screen, and the frame
// goes once the screw is set down.
namespace {

using Core::Vector2;

class DoorHandleChosenMarkRunTest : public testsupport::DevRouteTest, public testing::WithParamInterface<std::size_t> {
protected:
    void SetUp() override
    {
        DevRouteTest::SetUp();
        blindplay::GameScreenSize(*engine);
    }
    // Just outside the screw's picture on its left, top and right (the pointer stands on its middle,
    // its arrow running down to the right below it).
    std::array<Vector2, 3> Beside(std::size_t i)
    {
        CHandleScrew::Part loose;
        core->Screws()[i]->GetScrew0(loose);
        const Core::Rect b = loose->GetBounds();
        const float midX = (b.left + b.right) / 2, midY = (b.top + b.bottom) / 2;
        constexpr float out = CChosenFrame::kMargin + CChosenFrame::kThickness / 2;
        return {Vector2{b.left - out, midY}, Vector2{midX, b.top - out}, Vector2{b.right + out, midY}};
    }
    std::array<float, 3> BrightnessAt(const std::array<Vector2, 3>& points)
    {
        const blindplay::ScreenPixels screen(*engine, [&] { RunFrames(1); });
        std::array<float, 3> out{};
        for (std::size_t k = 0; k < points.size(); ++k)
            out[k] = screen.At(static_cast<int>(points[k].x), static_cast<int>(points[k].y)).Brightness();
        return out;
    }
    Core::THolder<CDoorHandleCore> core;
};

TEST_P(DoorHandleChosenMarkRunTest, AClickedScrewIsFramedUntilItIsSetDown)
{
    const std::size_t i = GetParam();
    core = Core::DynamicCast<CDoorHandleCore>(StartPuzzle("doorhandle-devdone-0"));
    ASSERT_TRUE(core);
    ASSERT_TRUE(RunUntil([&] { return !core->IsBusy() && !core->ScatterPending(); }, 400));
    ASSERT_EQ(core->Screws()[i]->state, 0) << "screw " << i << " is not loose";
    const Vector2 at = blindplay::LooseScrewAt(*core, i);
    Pointer(at.x, at.y, 5);
    const auto points = Beside(i);
    const auto before = BrightnessAt(points);
    Click(at.x, at.y);
    RunFrames(5);
    ASSERT_TRUE(core->Carrying()) << "the click did not lift screw " << i;
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "doorhandle-chosen-" + std::to_string(i));
    const auto chosen = BrightnessAt(Beside(i));
    for (std::size_t k = 0; k < points.size(); ++k)
        EXPECT_GT(chosen[k], before[k] + 60) << "no chosen mark beside screw " << i << " (side " << k << ")";
    // Set down on a hole: the mark goes.
    const Vector2 hole = blindplay::HoleAt(*core, i);
    Pointer(hole.x, hole.y, 5);
    Click(hole.x, hole.y);
    RunFrames(30);
    ASSERT_FALSE(core->Carrying());
    const auto after = BrightnessAt(points);
    for (std::size_t k = 0; k < points.size(); ++k)
        EXPECT_LT(after[k], before[k] + 20) << "a mark stays where screw " << i << " lay (side " << k << ")";
}

INSTANTIATE_TEST_SUITE_P(Screws, DoorHandleChosenMarkRunTest, testing::Values(0u, 3u));

} // namespace

// The door handle opened directly with the screwdriver in hand, as the README's developer route
// has it: the screwdriver shows on the pointer, loose screws are still set into their holes with it
// in hand, and each screw set in its hole is tightened by a click. A level ended by Skip opens again
// with its screws tightened under the "Well done", not loose.
namespace {

using Core::Vector2;

class DoorHandleToolInHandTest : public blindplay::DoorHandleDevRouteTest {
protected:
    // Where screw i stands, whatever its state.
    Vector2 ScrewAt(std::size_t i) const { return testsupport::kScreenCentre + core->Screws()[i]->GetPosition(); }
};

// How the walk over the screws gives its presses with the screwdriver in hand: each screw dragged
// into its hole, then each tightened by a click with the pointer resting on it first; or, screw by
// screw, by clicks that come with no pointer move before them (a driven pointer jumps and clicks at
// once), each press picking the screw or hole under its own position, so that a screw is lifted and
// set as if the pointer had rested there first.
struct WalkCase {
    const char* name;
    bool jumpClicks;
};

class DoorHandleScrewWalkTest : public DoorHandleToolInHandTest, public testing::WithParamInterface<WalkCase> {
protected:
    // A press and release where the pointer lands in the press's own frame: no move came before.
    void JumpClick(const Vector2& at)
    {
        Pointer(at.x, at.y, 1, true);
        Pointer(at.x, at.y, 1, false, true);
    }
    ScrewWalk Dragged()
    {
        return {[&](std::size_t i) {
                    const Vector2 from = LooseAt(i);
                    const Vector2 grip = from - testsupport::kScreenCentre - core->Screws()[i]->GetPosition();
                    Drag(from, Hole(i) + grip);
                    RunFrames(10);
                },
                [&](std::size_t i) {
                    const Vector2 at = ScrewAt(i);
                    Pointer(at.x, at.y, 2);
                    Click(at.x, at.y);
                    RunFrames(10);
                }};
    }
    ScrewWalk Jumped()
    {
        return {[&](std::size_t i) {
                    JumpClick(LooseAt(i));
                    RunFrames(4);
                    EXPECT_TRUE(core->Carrying())
                        << "screw " << i << " is not lifted by a click with no move before it";
                    JumpClick(Hole(i));
                    ASSERT_TRUE(RunUntil([&] { return !core->IsBusy(); }, 100));
                },
                [&](std::size_t i) {
                    JumpClick(Hole(i));
                    RunFrames(20);
                    Pointer(40, 40, 2);
                },
                true};
    }
};

TEST_P(DoorHandleScrewWalkTest, EachScrewIsSetAndTightenedWithTheScrewdriverInHand)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_FALSE(core->IsBusy());
    const auto screen = DevScreen();
    ASSERT_TRUE(screen);
    Pointer(300, 600, 2);
    const auto picture = screen->GetHeldPicture();
    ASSERT_TRUE(picture && picture->GetPicture()) << "the screwdriver in hand is not shown";
    EXPECT_TRUE(testsupport::PixelCheck::Shown(*picture->GetPicture()));
    EXPECT_LT(std::hypot(picture->GetPosition().x - 300, picture->GetPosition().y - 600), 1.0f)
        << "the screwdriver does not go with the pointer";
    if (GetParam().jumpClicks) Pointer(40, 40, 4);
    WalkTheScrews(*core, GetParam().jumpClicks ? Jumped() : Dragged());
}

INSTANTIATE_TEST_SUITE_P(Walks, DoorHandleScrewWalkTest,
                         testing::Values(WalkCase{"DraggedThenClicked", false},
                                         WalkCase{"ClickedWithNoMoveBefore", true}),
                         [](const testing::TestParamInfo<WalkCase>& info) { return info.param.name; });

TEST_F(DoorHandleToolInHandTest, ALevelEndedBySkipOpensWithItsScrewsTightened)
{
    ASSERT_NO_FATAL_FAILURE(Open([] {
        // What Skip leaves: the level marked solved over the board as it was, screws loose.
        State::DoorHandleLevelState level = testsupport::ScrewsInTheirHoles(0);
        for (State::DoorHandleScrewState& screw : level.screws) {
            screw.hole = -1;
            screw.x += 300;
        }
        level.solved = 1;
        State::CProfileManager::Instance().GetCurrentProfile().gameState.doorhandleLevels = {level};
    }));
    const auto quads = NextFrameQuads();
    testsupport::PixelCheck check(*engine, quads);
    for (std::size_t i = 0; i < core->Screws().size(); ++i) {
        CHandleScrew& screw = *core->Screws()[i];
        EXPECT_EQ(screw.state, 2) << i;
        CHandleScrew::Part tight, loose;
        screw.GetScrew2(tight);
        screw.GetScrew0(loose);
        ASSERT_TRUE(tight && loose);
        EXPECT_GT(tight->GetWorldAlpha(), 0.9f) << "screw " << i << " is not shown tightened";
        EXPECT_LT(loose->GetWorldAlpha(), 0.1f) << "screw " << i << " is shown loose";
        const Vector2 at = ScrewAt(i);
        EXPECT_LT(std::hypot(at.x - Hole(i).x, at.y - Hole(i).y), 1.0f) << "screw " << i << " is not in its hole";
        EXPECT_TRUE(check.ShowsAt(*tight, at)) << "screw " << i << " is not drawn in its hole: " << check.ShownAt(at);
    }
}

} // namespace

// The door handle with the screwdriver in hand: its picture hangs below right of the pointer, and
// the names written by the holes ("No.1" and so on), the pointed hole's first, still read: none of
// their letters is drawn over while the pointer rests on a hole's middle.
namespace {

using Core::Vector2;

constexpr int kAround = 70;        // how far round the hole its name is looked for
constexpr float kHoleDisc = 26.0f; // the hole and its ring, left out
constexpr float kLetter = 150.0f;  // the name's light letters on the dark plate
constexpr float kChanged = 40.0f;  // a letter pixel drawn over

class DoorHandleHoleNameSightTest : public testsupport::DevRouteTest, public testing::WithParamInterface<std::size_t> {
protected:
    void Open()
    {
        DevAttributes()["DevHeldItem"] = "screwdriver";
        core = Core::DynamicCast<CDoorHandleCore>(StartPuzzle("doorhandle-devdone-0"));
        ASSERT_TRUE(core);
        RunFrames(40); // the entry and the scatter
        blindplay::GameScreenSize(*engine);
    }
    Vector2 Hole(std::size_t j) const
    {
        return testsupport::kScreenCentre + core->Board()->GetEmptyPlaces()[j]->GetPosition();
    }
    Core::THolder<CDoorHandleCore> core;
};

TEST_P(DoorHandleHoleNameSightTest, TheNameOfThePointedHoleIsNotCovered)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    const std::size_t j = GetParam();
    const Vector2 hole = Hole(j);
    Pointer(512, 740, 2); // the screwdriver below the board
    const blindplay::ScreenPixels away(*engine, [&] { RunFrames(1); });
    // Each hole's letters: light pixels round it, nearer to it than to any other hole.
    std::vector<std::pair<int, int>> letters;
    const std::size_t holes = core->Board()->GetEmptyPlaces().size();
    for (std::size_t k = 0; k < holes; ++k) {
        const Vector2 h = Hole(k);
        std::size_t own = 0;
        for (int y = static_cast<int>(h.y) - kAround; y <= static_cast<int>(h.y) + kAround; ++y)
            for (int x = static_cast<int>(h.x) - kAround; x <= static_cast<int>(h.x) + kAround; ++x) {
                const float d = std::hypot(x - h.x, y - h.y);
                bool nearest = true;
                for (std::size_t o = 0; o < holes; ++o)
                    if (o != k && std::hypot(x - Hole(o).x, y - Hole(o).y) < d) nearest = false;
                if (!nearest || d <= kHoleDisc || away.At(x, y).Brightness() <= kLetter) continue;
                letters.emplace_back(x, y);
                ++own;
            }
        ASSERT_GT(own, 20u) << "no name written by hole " << k;
    }
    Pointer(hole.x, hole.y, 2);
    const blindplay::ScreenPixels pointed(*engine, [&] { RunFrames(1); });
    std::size_t covered = 0;
    for (const auto& [x, y] : letters) {
        const blindplay::Colour a = away.At(x, y), b = pointed.At(x, y);
        if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > kChanged) ++covered;
    }
    EXPECT_EQ(covered, 0u) << covered << " of the " << letters.size()
                           << " letter pixels of the holes' names are drawn over with the pointer on hole " << j;
}

INSTANTIATE_TEST_SUITE_P(EachHole, DoorHandleHoleNameSightTest, testing::Values(0u, 1u, 2u, 3u, 4u, 5u));

} // namespace
