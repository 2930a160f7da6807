// The door handle: the scatter, picking and dropping screws, the screwdriver, the win, the reset,
// saving, validation and the checklist.
#include "families/minigames/CounterfeitDoorPieces.h"
#include "game/minigames/DoorHandleCore.h"
#include "support/minigame/MinigameChecklist.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Minigames;
using namespace State;

namespace {

using namespace testsupport::minigame;
using Core::Vector2;

// The same index joins the two tables: screw i rests at kPlaces[i] while loose, and kHoles[i] is
// the one hole it can be tightened in. Both are relative to the middle of the board.
const Vector2 kPlaces[] = {{132, -29}, {-6, -33}, {291, -28}, {211, -30}, {-71, -34}, {71, -33}};
const Vector2 kHoles[] = {{-194, -167}, {-70, -212}, {51, -173}, {-193, 168}, {-68, 215}, {51, 175}};

// Six loose screws at their places (already shown once), or not placed yet.
DoorHandleLevelState LooseLevel(bool placed = true)
{
    // State 0 is loose, 1 set in a hole and 2 tightened; hole -1 means none. Screws at (0, 0)
    // count as not placed yet, which makes the core scatter them on entry.
    DoorHandleLevelState level;
    for (const Vector2& at : kPlaces)
        level.screws.push_back({.state = 0,
                                .hole = -1,
                                .x = placed ? static_cast<int>(at.x) : 0,
                                .y = placed ? static_cast<int>(at.y) : 0});
    return level;
}

class DoorChecklist : public MinigameChecklist {
public:
    // The cast throws if another minigame is hosted. The reference ends with Unhost.
    CDoorHandleCore& Door() { return dynamic_cast<CDoorHandleCore&>(*Core()); }
    CHandleScrew& Screw(int i) { return *Door().Screws()[static_cast<std::size_t>(i)]; }

    // The screen point at the centre of a screw's picture.
    Vector2 PartAt(int i, CHandleScrew::Part& (CHandleScrew::*get)(CHandleScrew::Part&))
    {
        // The getter passed in chooses the picture and fills the handle. A picture's position is
        // relative to its screw, so both are added to the origin.
        CHandleScrew::Part part;
        (Screw(i).*get)(part);
        return kOrigin + Screw(i).GetPosition() + part->GetPosition();
    }
    Vector2 LooseAt(int i) { return PartAt(i, &CHandleScrew::GetScrew0); }
    // A set screw's head shows over its hole, the screw's own place; its picture lies off it.
    Vector2 SetAt(int i) { return kOrigin + Screw(i).GetPosition(); }

    // Picks screw i (loose or set) and releases it with the screw's position at `to`.
    void DragTo(int i, Vector2 to)
    {
        // A set screw answers at its hole, a loose one at its picture, which lies off the screw's
        // own position. A tightened screw is not meant to be dragged with this.
        const Vector2 from = Screw(i).state == 1 ? SetAt(i) : LooseAt(i);
        Move(from);
        Press(from);
        // The offset is set by the press and must be read after it. Adding it puts the screw, and
        // not the pointer, at the wanted position.
        const Vector2 pointer = kOrigin + to + Door().GrabOffset();
        Move((from + pointer) * 0.5f);
        Move(pointer);
        Release(pointer);
        // Long enough for the screw to settle in a hole or fly home, so that the next drag finds
        // the board free.
        Wait(0.35f);
    }

    // Tightens screw i with the screwdriver under the pointer; the core's answer.
    int Tighten(int i)
    {
        // UseItem works on whatever lies under the pointer, so the pointer has to be moved there
        // first.
        Move(SetAt(i));
        const int answer = Door().UseItem("screwdriver");
        Wait(0.35f);
        return answer;
    }

    std::string Screws()
    {
        // One entry per screw, such as "0:-1@132,-29 " for a loose one. Positions are cut to whole
        // numbers as saving does it, so the text is the same before and after a save.
        std::string text;
        for (const auto& screw : Door().Screws())
            text += std::to_string(screw->state) + ":" + std::to_string(screw->hole) + "@" +
                    std::to_string(static_cast<int>(screw->GetPosition().x)) + "," +
                    std::to_string(static_cast<int>(screw->GetPosition().y)) + " ";
        return text;
    }

    CDoorHandleCore& Enter(const DoorHandleLevelState& level)
    {
        Levels(&GameStateRecord::doorhandleLevels, {level});
        Record("doorhandle").level = 0;
        Host("doorhandle");
        Door().Init(); // as the host does when it adds the core as a control
        Wait(0.9f);
        Core()->FrameAnim()->SetAlpha(1);
        // A level with unplaced screws starts its scatter after the entry, and input stays blocked
        // until it is over. Levels with placed screws skip this wait.
        if (Door().IsBusy()) Wait(0.7f); // the scatter
        return Door();
    }
};

class DoorHandle : public DoorChecklist {};

TEST_F(DoorHandle, AFirstStartScattersTheScrewsAndTakesInputOnlyAfterTheFlight)
{
    Levels(&GameStateRecord::doorhandleLevels, {LooseLevel(false)});
    Record("doorhandle").level = 0;
    Host("doorhandle");
    CDoorHandleCore& core = Door();
    core.Init();
    EXPECT_TRUE(core.ScatterPending());
    // Until the flight begins the screws wait far off to the left, out of view.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Screw(i).GetPosition().x, -1000);
    Wait(0.75f + 2 * kFrame);
    EXPECT_TRUE(core.IsBusy());
    // The flight has just begun: the screws start small and grow to full size on the way.
    EXPECT_LT(Screw(0).GetScale().x, 0.4f);
    // By now the screws are at their places and at full size, yet input stays blocked a little
    // longer than the flight itself; it is free after the further 0.1 s.
    Wait(0.7f);
    EXPECT_TRUE(core.IsBusy()); // 0.75 s after the flight began
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(Screw(i).GetPosition().x, kPlaces[i].x);
        EXPECT_FLOAT_EQ(Screw(i).GetPosition().y, kPlaces[i].y);
        EXPECT_FLOAT_EQ(Screw(i).GetScale().x, 1);
    }
    Wait(0.1f);
    EXPECT_FALSE(core.IsBusy());
}

TEST_F(DoorHandle, AHoleTakesAScrewStrictlyWithin50Pixels)
{
    for (const auto& [distance, takes] : {std::pair{50.0f, false}, std::pair{49.5f, true}}) {
        SCOPED_TRACE(distance);
        CDoorHandleCore& core = Enter(LooseLevel());
        const int in = PlayCount("minigames\\Screw_in"), out = PlayCount("minigames\\Screw_out");
        // The drop lies straight below hole 4, whose neighbours are more than 100 pixels away, so
        // no other hole can take the screw. At exactly 50 pixels it is refused and goes home.
        DragTo(2, kHoles[4] + Vector2{0, distance});
        EXPECT_EQ(Screw(2).state, takes ? 1 : 0);
        EXPECT_EQ(Screw(2).hole, takes ? 4 : -1);
        // The core keeps the link in both directions: the screw knows its hole and the hole its
        // owner. Both sides have to change together.
        EXPECT_EQ(core.HoleOwner()[4], takes ? 2 : -1);
        const Vector2 at = takes ? kHoles[4] : kPlaces[2];
        EXPECT_FLOAT_EQ(Screw(2).GetPosition().x, at.x);
        EXPECT_FLOAT_EQ(Screw(2).GetPosition().y, at.y);
        EXPECT_EQ(PlayCount("minigames\\Screw_in") - in, takes ? 1 : 0);
        EXPECT_EQ(PlayCount("minigames\\Screw_out") - out, takes ? 0 : 1);
        EXPECT_FALSE(core.IsBusy());
        Unhost();
    }
}

TEST_F(DoorHandle, TwoFreeHolesInReachGiveTheLowerOne)
{
    CDoorHandleCore& core = Enter(LooseLevel());
    // Moves hole 4 to 40 pixels beside hole 3. A drop halfway is then 20 pixels from each, and the
    // tie goes to the lower index.
    core.Board()->GetEmptyPlaces()[4]->SetPosition(kHoles[3] + Vector2{40, 0});
    DragTo(0, kHoles[3] + Vector2{20, 0});
    EXPECT_EQ(Screw(0).hole, 3);
    // A taken hole is passed over.
    DragTo(1, kHoles[3] + Vector2{20, 0});
    EXPECT_EQ(Screw(1).hole, 4);
}

TEST_F(DoorHandle, AClickCarriesTheScrewUntilTheNextPress)
{
    CDoorHandleCore& core = Enter(LooseLevel());
    // A press and release on the spot does not drop the screw. It stays in the hand and follows
    // the pointer until the next press.
    Click(LooseAt(5));
    EXPECT_TRUE(core.Carrying());
    EXPECT_TRUE(core.Dragged());
    const Vector2 grab = core.GrabOffset();
    // Aims 10 pixels beside the hole to show that the screw follows the pointer exactly and is
    // drawn into the hole only when it is put down.
    const Vector2 pointer = kOrigin + kHoles[5] + grab + Vector2{10, 0};
    Move(pointer);
    Move(pointer);
    EXPECT_FLOAT_EQ(Screw(5).GetPosition().x, kHoles[5].x + 10);
    Click(pointer);
    Wait(0.35f);
    EXPECT_FALSE(core.Carrying());
    EXPECT_EQ(Screw(5).state, 1);
    EXPECT_EQ(Screw(5).hole, 5);
}

TEST_F(DoorHandle, ASetScrewIsPulledOutByAPressButNotWithAnItemInHand)
{
    CDoorHandleCore& core = Enter(LooseLevel());
    DragTo(3, kHoles[3]);
    ASSERT_EQ(Screw(3).state, 1);
    // With an item in hand a press on a set screw must not pull it out, because the item is meant
    // to be used on it.
    Player().SetHeldItem("screwdriver");
    Press(SetAt(3));
    EXPECT_FALSE(core.Dragged());
    Release(SetAt(3));
    EXPECT_EQ(Screw(3).state, 1);
    Player().SetHeldItem("");
    // No hole is near this point, so the pulled screw returns to its own place and the hole is
    // free again.
    DragTo(3, {300, 250});
    EXPECT_EQ(Screw(3).state, 0);
    EXPECT_EQ(core.HoleOwner()[3], -1);
    EXPECT_FLOAT_EQ(Screw(3).GetPosition().x, kPlaces[3].x);
}

TEST_F(DoorHandle, TheScrewdriverTightensOwnHolesAndTheSixthWins)
{
    CDoorHandleCore& core = Enter(LooseLevel());
    for (int i = 0; i < 6; ++i)
        DragTo(i, kHoles[i]);
    EXPECT_EQ(core.UseItem("key"), 0);
    Move(kOrigin + Vector2{300, 250});
    EXPECT_EQ(core.UseItem("screwdriver"), 0); // nothing under the pointer
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Tighten(i), 2) << i;
    Move(SetAt(5));
    // The sixth screw is tightened and still the answer is 0, the same as for a wrong item or an
    // empty spot. Whether it worked can be told from the state alone. Tighten() is not used here
    // because its wait would run past the win.
    EXPECT_EQ(core.UseItem("screwdriver"), 0);
    EXPECT_EQ(Screw(5).state, 2);
    // The banner comes about 0.3 s after the last turn: not yet at 0.28 s, but there at 0.33 s.
    Wait(0.28f);
    EXPECT_FALSE(core.HasWinBanner());
    Wait(0.05f);
    EXPECT_TRUE(core.HasWinBanner());
    EXPECT_TRUE(core.IsSolved());
    EXPECT_TRUE(core.IsBusy());
}

TEST_F(DoorHandle, TheScrewdriverInAWrongHolePopsTheScrewHome)
{
    CDoorHandleCore& core = Enter(LooseLevel());
    DragTo(0, kHoles[1]);
    ASSERT_EQ(core.HoleOwner()[1], 0);
    const int out = PlayCount("minigames\\Screw_out");
    // The answer is 2 here as well, although nothing was tightened: it says that the screwdriver
    // had an effect. The screw leaves the hole it does not belong to.
    EXPECT_EQ(Tighten(0), 2);
    EXPECT_EQ(Screw(0).state, 0);
    EXPECT_EQ(Screw(0).hole, -1);
    EXPECT_EQ(core.HoleOwner()[1], -1);
    EXPECT_FLOAT_EQ(Screw(0).GetPosition().x, kPlaces[0].x);
    EXPECT_EQ(PlayCount("minigames\\Screw_out") - out, 1);
    EXPECT_FALSE(core.IsBusy());
    Click(ExitButtonAt());
    // The hole must be released in the save too, or the next entry would find a loose screw in a
    // hole and refuse the record.
    EXPECT_EQ(ProfileState().doorhandleLevels[0].screws[0].hole, -1);
}

TEST_F(DoorHandle, SavedPositionsAreTruncatedAndTheLeadingFieldsKept)
{
    DoorHandleLevelState level = LooseLevel();
    // These fields have no part in the play that this test sees, but they must come through
    // loading and saving unchanged.
    level.screws[1].reserved0 = 7;
    level.screws[1].reservedFlag = 1;
    CDoorHandleCore& core = Enter(level);
    Screw(1).SetPositionXY(12.7f, -3.9f);
    Click(ExitButtonAt());
    const DoorHandleLevelState& saved = ProfileState().doorhandleLevels[0];
    // Cut towards zero: 12.7 becomes 12 and -3.9 becomes -3.
    EXPECT_EQ(saved.screws[1].x, 12);
    EXPECT_EQ(saved.screws[1].y, -3);
    EXPECT_EQ(saved.screws[1].reserved0, 7);
    EXPECT_EQ(saved.screws[1].reservedFlag, 1);
    // LooseLevel leaves the count unset, so the save must have written it.
    EXPECT_EQ(saved.screwCount, 6);
    EXPECT_FALSE(core.IsSolved());
}

TEST_F(DoorHandle, ResetSendsEveryScrewHome)
{
    CDoorHandleCore& core = Enter(LooseLevel());
    // Leaves one screw tightened in its own hole, one set in a wrong hole and four loose, so the
    // reset meets every state.
    DragTo(0, kHoles[0]);
    DragTo(1, kHoles[2]);
    Tighten(0);
    const int out = PlayCount("minigames\\Screw_out");
    Click(ResetButtonAt());
    Wait(0.4f);
    EXPECT_FALSE(core.IsBusy());
    // Six sounds: the four screws that were already at home play theirs too.
    EXPECT_EQ(PlayCount("minigames\\Screw_out") - out, 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Screw(i).state, 0);
        EXPECT_EQ(Screw(i).hole, -1);
        EXPECT_EQ(core.HoleOwner()[static_cast<std::size_t>(i)], -1);
        EXPECT_FLOAT_EQ(Screw(i).GetPosition().x, kPlaces[i].x);
        // The state alone is not enough. The loose picture must be visible again and the tightened
        // one hidden, or the screw tightened above would still look fixed.
        CHandleScrew::Part loose, tight;
        Screw(i).GetScrew0(loose);
        Screw(i).GetScrew2(tight);
        EXPECT_FLOAT_EQ(loose->GetAlpha(), 1);
        EXPECT_FLOAT_EQ(tight->GetAlpha(), 0);
    }
}

TEST_F(DoorHandle, AnUnusableRecordGivesWayToTheNewGamesLevel)
{
    const auto with = [](auto change) {
        DoorHandleLevelState level = LooseLevel();
        change(level);
        return level;
    };
    const struct {
        const char* name;
        DoorHandleLevelState level;
    } cases[] = {
        {"five screws", with([](DoorHandleLevelState& l) { l.screws.pop_back(); })},
        {"state 3", with([](DoorHandleLevelState& l) { l.screws[0].state = 3; })},
        {"hole 6", with([](DoorHandleLevelState& l) { l.screws[0] = {.state = 1, .hole = 6, .x = 1, .y = 1}; })},
        {"a hole twice", with([](DoorHandleLevelState& l) {
             l.screws[0] = {.state = 1, .hole = 2, .x = 1, .y = 1};
             l.screws[1] = {.state = 2, .hole = 2, .x = 1, .y = 1};
         })},
        {"a loose screw in a hole", with([](DoorHandleLevelState& l) { l.screws[0].hole = 0; })},
        {"a set screw in no hole", with([](DoorHandleLevelState& l) { l.screws[0].state = 1; })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewGameState().doorhandleLevels = {LooseLevel()};
        ProfileState().doorhandleLevels = {c.level};
        Record("doorhandle").level = 0;
        Host("doorhandle");
        EXPECT_FALSE(Core()->IsBusy());
        EXPECT_EQ(Door().Screws().size(), 6u);
        Unhost(); // it saves into its record
        // The save at the end of the first half has replaced the bad record, so both are set
        // again. With no usable level the core has no screws and stays busy.
        NewGameState().doorhandleLevels = {c.level};
        ProfileState().doorhandleLevels = {c.level};
        Host("doorhandle");
        EXPECT_TRUE(Core()->IsBusy());
        EXPECT_TRUE(Door().Screws().empty());
        Unhost();
    }
}

// The demo game's levels: the first not placed yet, the second half done.
TEST_F(DoorHandle, TheDemoLevelsAreSolvedByScrewingEachIntoItsOwnHole)
{
    ASSERT_TRUE(UseDemoContent());
    const std::vector<DoorHandleLevelState> levels = NewGameState().doorhandleLevels;
    ASSERT_EQ(levels.size(), 2u);
    CDoorHandleCore& core = Enter(levels[1]);
    // Screws 0 to 2 start in their own holes and already tightened, which is why three more turns
    // win and the last of them answers 0.
    EXPECT_EQ(core.HoleOwner(), (std::vector<std::int32_t>{0, 1, 2, -1, -1, -1}));
    for (int i = 3; i < 6; ++i)
        DragTo(i, kHoles[i]);
    EXPECT_EQ(Tighten(3), 2);
    EXPECT_EQ(Tighten(4), 2);
    EXPECT_EQ(Tighten(5), 0);
    EXPECT_TRUE(core.IsSolved());
    Unhost();
    // The first level has unplaced screws, so Enter also waits for the scatter before the drags
    // begin.
    Enter(levels[0]);
    for (int i = 0; i < 6; ++i)
        DragTo(i, kHoles[i]);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Tighten(i), i < 5 ? 2 : 0);
    EXPECT_TRUE(Core()->IsSolved());
    Wait(0.9f);
    Click(WinExitButtonAt());
    Click(WinExitButtonAt());
    // One finish for two clicks. The level solved first adds none, because it was closed without
    // its win exit.
    EXPECT_EQ(Finishes(), std::vector<int>{1});
}

void SolveDoor(MinigameChecklist& test)
{
    auto& door = static_cast<DoorChecklist&>(test);
    // Needs six loose screws at the start. Each goes into the hole with its own index, since the
    // screwdriver would throw it out of another one, and the last turn in the second loop wins.
    for (int i = 0; i < 6; ++i)
        door.DragTo(i, kHoles[i]);
    for (int i = 0; i < 6; ++i)
        door.Tighten(i);
}

std::string DoorArrangement(MinigameChecklist& test) { return static_cast<DoorChecklist&>(test).Screws(); }

// Uses placed screws, so no scatter delays the checklist.
void DoorLevels(MinigameChecklist& test) { test.Levels(&GameStateRecord::doorhandleLevels, {LooseLevel()}); }

// A class of its own, because parameterised tests cannot share a suite with the plain ones of
// DoorHandle.
class DoorChecklistRow : public DoorChecklist, public ::testing::WithParamInterface<ChecklistRow> {};

TEST_P(DoorChecklistRow, Passes) { RunChecklist(GetParam()); }

// The checklist calls these functions with its general fixture. They cast it to DoorChecklist, so
// the row is valid for this suite only.
INSTANTIATE_TEST_SUITE_P(Door, DoorChecklistRow,
                         ::testing::Values(ChecklistRow{.key = "doorhandle",
                                                        .solve = SolveDoor,
                                                        .arrangement = DoorArrangement,
                                                        .entryRemark = "doorhandle_entry",
                                                        .levels = DoorLevels}));

} // namespace
