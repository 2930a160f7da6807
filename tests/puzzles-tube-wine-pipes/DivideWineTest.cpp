// Dividing the wine: its board, selecting and pouring, the hover glow, the win and the checklist.
#include "families/minigames/PuzzleBoards.h"
#include "families/minigames/PuzzleLayouts.h"
#include "game/minigames/DivideWineCore.h"
#include "game/minigames/GameRand.h"
#include "support/minigame/MinigameChecklist.h"
#include <gtest/gtest.h>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace Minigames;
using namespace State;

namespace {

using namespace testsupport::minigame;
using Core::Vector2;

// The bottles' mask centres (the board lies at the layout's origin).
const Vector2 kBottleAt[] = {kOrigin + Vector2{-124, 7}, kOrigin + Vector2{64, 82}, kOrigin + Vector2{195, 82}};
// This point lies 176 units left of the first bottle's centre and stands for "no bottle": moving
// there ends the hover, and clicking there drops the selection.
const Vector2 kBesideBottles = kOrigin + Vector2{-300, 100};
// Each pair is {from, to}. From 800 the seven pours give 350, 323, 620, 602, 152, 143 and 440.
// TheDemoLevelIsSolvedByItsPourList compares this list with the demo's file, so the two must
// change together.
const std::vector<std::pair<int, int>> kSolution = {{0, 1}, {1, 2}, {2, 0}, {1, 2}, {0, 1}, {1, 2}, {2, 0}};

class WineChecklist : public MinigameChecklist {
public:
    // The cast is to a reference, so a hosted core of another type throws std::bad_cast at once
    // instead of handing the test a null pointer.
    CDivideWineCore& Wine() { return dynamic_cast<CDivideWineCore&>(*Core()); }

    // One digit per bottle is enough because the largest bottle holds 8, so "503" reads as 5, 0
    // and 3.
    std::string Amounts()
    {
        const auto& a = Wine().Amounts();
        return std::to_string(a[0]) + std::to_string(a[1]) + std::to_string(a[2]);
    }

    // The level list and the record's index are set before Host, which opens the level from them.
    // The default level is an unsolved one, which starts at 800. Tests that enter more than once
    // call Unhost between rounds and take the new reference each time.
    CDivideWineCore& Enter(DivideWineLevelState level = {})
    {
        Levels(&GameStateRecord::dividewineLevels, {level});
        Record("dividewine").level = 0;
        Host("dividewine");
        Wait(0.9f);
        // The entry remark leaves the frame to the host, which shows it once the remark closes.
        Core()->FrameAnim()->SetAlpha(1);
        return Wine();
    }

    void ClickBottle(int b) { Click(kBottleAt[b]); }
    // The wait outlasts the pour's fades of up to half a second. Without it the source would still
    // be selected, and the next call's first click would count as another target instead of a new
    // source.
    void PourAndWait(int from, int to)
    {
        ClickBottle(from);
        ClickBottle(to);
        Wait(0.6f);
    }

    float Alpha(CDivideWineAnim::PartMap& map, const std::string& name) { return map.at(name)->GetAlpha(); }

    // The one wine picture shown per bottle is its amount's (none when empty).
    void ExpectAmountsShown()
    {
        // The alphas are compared exactly, so call this once the fades have ended. Counting starts
        // at 1 because an empty bottle has no picture of its own: at amount 0 each picture of that
        // bottle must be at 0.
        CDivideWineCore& core = Wine();
        for (int b = 0; b < 3; ++b)
            for (int n = 1; n <= core.Capacities()[static_cast<std::size_t>(b)]; ++n)
                EXPECT_EQ(Alpha(core.Board()->GetWineLevels(), CDivideWineCore::WineName(b, n)),
                          n == core.Amounts()[static_cast<std::size_t>(b)] ? 1.0f : 0.0f)
                    << CDivideWineCore::WineName(b, n);
    }
};

class DivideWine : public WineChecklist {};

// The board is built here without a core, so these are the values it has before any game rule
// touches it. The six maps hold 3 + 3 + 3 + 16 + 3 + 3 = 31 parts, and the two other children are
// the tempComponent ones.
TEST(WineBoard, HoldsSixMapsOverItsThirtyThreeRows)
{
    auto board = Anims::CWineGame::Create();
    const auto& children = board->GetChildren();
    ASSERT_EQ(children.size(), 33u);
    EXPECT_EQ(children[0]->GetName(), L"tempComponent0");
    EXPECT_EQ(children[3]->GetName(), L"tempComponent3");
    EXPECT_EQ(children[32]->GetName(), L"mask2");
    const struct {
        CDivideWineAnim::PartMap& map;
        std::size_t size;
        const char* first;
    } maps[] = {
        {board->GetBottleNumbers(), 3, "bottleNumbers0"},
        {board->GetBottleGlows(), 3, "bottleGlow0"},
        {board->GetGlasses(), 3, "glass0"},
        {board->GetWineLevels(), 16, "wine0_1"},
        {board->GetCaustics(), 3, "caustic0"},
        {board->GetMasks(), 3, "mask0"},
    };
    // The first key is taken from begin(), so the check also relies on the map's order: "wine0_1"
    // has to come before the other wine names.
    for (const auto& m : maps) {
        EXPECT_EQ(m.map.size(), m.size) << m.first;
        EXPECT_EQ(m.map.begin()->first, m.first);
    }
    // The names run from 1 to each bottle's capacity, 8 + 5 + 3 = 16 in total. The checks
    // therefore probe just outside and just inside the ends: no wine0_0, but wine0_8, and wine2_3
    // but no wine2_4.
    auto& wine = board->GetWineLevels();
    EXPECT_EQ(wine.find("wine0_0"), wine.end());
    EXPECT_NE(wine.find("wine0_8"), wine.end());
    EXPECT_NE(wine.find("wine2_3"), wine.end());
    EXPECT_EQ(wine.find("wine2_4"), wine.end());
    EXPECT_EQ(wine.at("wine1_3")->GetLayer(), 0);
    EXPECT_EQ(wine.at("wine0_8")->GetScale().y, 216);
    for (std::size_t slot = 0; slot < 31; ++slot)
        EXPECT_TRUE(board->GetKept(slot)) << slot;
    // A new board shows the wine pictures of all amounts at once. Hiding those that don't match is
    // left to the core, which ExpectAmountsShown checks after Enter.
    for (const auto& [name, part] : wine)
        EXPECT_EQ(part->GetAlpha(), 1.0f) << name;
    // The first caustic alone is lit, which fits the start at 800, where the other two bottles are
    // empty.
    EXPECT_EQ(board->GetCaustics().at("caustic0")->GetAlpha(), 1.0f);
    EXPECT_EQ(board->GetCaustics().at("caustic1")->GetAlpha(), 0.0f);
    EXPECT_EQ(board->GetCaustics().at("caustic2")->GetAlpha(), 0.0f);
    EXPECT_EQ(board->GetMasks().at("mask0")->GetLayer(), -1);
    board->Remove(false);
}

TEST_F(DivideWine, TheLayoutHoldsTheBoardAndItsMasksHitByAlphaAndByBox)
{
    CDivideWineCore& core = Enter();
    ASSERT_EQ(core.GetChildMap().size(), 1u);
    const auto& board = core.GetChildMap().at("WineGame");
    EXPECT_EQ(board->GetLayer(), 802);
    EXPECT_EQ(board->GetPosition().x, 0);
    // Just inside each mask's top-left corner: the first mask's picture is clear there.
    auto& masks = core.Board()->GetMasks();
    // The probe is at (-185, -212) from the origin. It misses although it is inside the mask's
    // box, while the same kind of corner point hits on the two other masks, for example (24, -43)
    // on mask1.
    EXPECT_FALSE(masks.at("mask0")->HitTest(kOrigin + Vector2{-124 - 61, 7 - 219}));
    EXPECT_TRUE(masks.at("mask0")->HitTest(kBottleAt[0]));
    EXPECT_TRUE(masks.at("mask1")->HitTest(kOrigin + Vector2{64 - 40, 82 - 125}));
    EXPECT_TRUE(masks.at("mask2")->HitTest(kOrigin + Vector2{195 - 40, 82 - 125}));
}

TEST_F(DivideWine, StartsFullAndEmptyEmpty)
{
    CDivideWineCore& core = Enter();
    EXPECT_EQ(Amounts(), "800");
    // A level still to be solved must not be busy after the entry, or it would take no clicks; a
    // solved one stays busy.
    EXPECT_FALSE(core.IsBusy());
    ExpectAmountsShown();
    for (int b = 0; b < 3; ++b)
        EXPECT_EQ(Alpha(core.Board()->GetBottleGlows(), "bottleGlow" + std::to_string(b)), 0.0f);
    const auto* remark = Recorder().Last(ISpy::PlayerRemark);
    ASSERT_TRUE(remark);
    EXPECT_EQ(remark->data.Text, "dividewine_entry");
}

TEST_F(DivideWine, PouringFromAnEmptyBottleChangesNothingSaysWhyAndKeepsTheSelection)
{
    CDivideWineCore& core = Enter();
    // Bottle 1 is empty at 800 but can still be chosen. The refusal comes with the second click,
    // when there is nothing to pour.
    ClickBottle(1);
    ClickBottle(0);
    // A real pour would have cleared the selection to -1 by now, so finding 1 afterwards shows
    // that no pour was started.
    Wait(0.6f);
    EXPECT_EQ(Amounts(), "800");
    EXPECT_EQ(core.Selected(), 1);
    EXPECT_EQ(PlayCount("minigames\\wine_move"), 0);
    const auto* remark = Recorder().Last(ISpy::PlayerRemark);
    ASSERT_TRUE(remark);
    EXPECT_EQ(remark->data.Text, "dividewine_empty");
}

// The first case moves min(8, 3) = 3 and gives 503; the second moves min(8, 5) = 5 and gives 350.
// In the last case the second pour has min(5, 0) = 0 to move, so it is refused and bottle 0 stays
// selected.
TEST_F(DivideWine, APourMovesTheSmallerOfTheSourceAndTheFreeRoom)
{
    const struct {
        std::vector<std::pair<int, int>> pours;
        const char* amounts;
        float caustics[3];
        int selected;
    } cases[] = {
        {{{0, 2}}, "503", {1, 0, 1}, -1},
        {{{0, 1}}, "350", {1, 1, 0}, -1},
        {{{0, 1}, {0, 2}}, "053", {0, 1, 1}, -1}, // emptied: its caustic fades, no level shows
        {{{0, 2}, {0, 2}}, "503", {1, 0, 1}, 0},  // into a full bottle: nothing, the source stays chosen
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amounts);
        // Each case starts again from 800 on a newly hosted core, so no amount or selection
        // carries over from the case before.
        CDivideWineCore& core = Enter();
        for (const auto& [from, to] : c.pours)
            PourAndWait(from, to);
        EXPECT_EQ(Amounts(), c.amounts);
        ExpectAmountsShown();
        for (int b = 0; b < 3; ++b)
            EXPECT_FLOAT_EQ(Alpha(core.Board()->GetCaustics(), "caustic" + std::to_string(b)), c.caustics[b]) << b;
        EXPECT_EQ(core.Selected(), c.selected);
        Unhost();
    }
}

TEST_F(DivideWine, AThirdBottleClickedDuringAPourPoursAgainFromTheSameSource)
{
    CDivideWineCore& core = Enter();
    // ClickBottle is used without the wait of PourAndWait, because the third click has to arrive
    // while the first pour is still fading.
    ClickBottle(0);
    ClickBottle(1);
    EXPECT_EQ(Amounts(), "350");
    EXPECT_EQ(core.Selected(), 0); // until the pour's last fade ends
    // Bottle 0 has 3 left and bottle 2 has room for 3, so this single click empties the source:
    // 350 becomes 053. Amounts change at the click and the pictures follow later.
    ClickBottle(2);
    EXPECT_EQ(Amounts(), "053");
    EXPECT_EQ(PlayCount("minigames\\wine_move"), 2);
    Wait(0.6f);
    EXPECT_EQ(core.Selected(), -1);
    // Two pours overlapped here, so the count must come back to zero after both have ended, not
    // just after the first.
    EXPECT_EQ(core.PendingPours(), 0);
    ExpectAmountsShown();
    EXPECT_FLOAT_EQ(Alpha(core.Board()->GetCaustics(), "caustic0"), 0.0f);
}

TEST_F(DivideWine, ClickingTheSelectedBottleOrBesideUnselects)
{
    for (const Vector2 second : {kBottleAt[2], kBesideBottles}) {
        CDivideWineCore& core = Enter();
        ClickBottle(2);
        EXPECT_EQ(core.Selected(), 2);
        // The pointer leaves the bottle first, so the full light measured below comes from the
        // selection and not from hovering.
        Move(kBesideBottles);
        Wait(0.4f);
        EXPECT_FLOAT_EQ(Alpha(core.Board()->GetBottleGlows(), "bottleGlow2"), 1.0f);
        EXPECT_FLOAT_EQ(Alpha(core.Board()->GetBottleNumbers(), "bottleNumbers2"), 1.0f);
        Click(second);
        // In the first round the click leaves the pointer on bottle 2, which would keep the faint
        // hover glow. Moving away lets the glow drop to 0.
        Move(kBesideBottles);
        Wait(0.4f);
        EXPECT_EQ(core.Selected(), -1);
        EXPECT_FLOAT_EQ(Alpha(core.Board()->GetBottleGlows(), "bottleGlow2"), 0.0f);
        EXPECT_FLOAT_EQ(Alpha(core.Board()->GetBottleNumbers(), "bottleNumbers2"), 0.0f);
        Unhost();
    }
}

// A pointed bottle glows faintly: the full light is the chosen bottle's.
TEST_F(DivideWine, HoverGlowsTheBottleUnderThePointer)
{
    CDivideWineCore& core = Enter();
    Move(kBottleAt[1]);
    Wait(0.35f);
    EXPECT_EQ(core.Hovered(), 1);
    EXPECT_FLOAT_EQ(Alpha(core.Board()->GetBottleGlows(), "bottleGlow1"), CDivideWineCore::kPointedGlow);
    // The pointer jumps straight from one bottle to the other, so one glow has to fade out while
    // the other fades in.
    Move(kBottleAt[0]);
    Wait(0.35f);
    EXPECT_EQ(core.Hovered(), 0);
    EXPECT_FLOAT_EQ(Alpha(core.Board()->GetBottleGlows(), "bottleGlow1"), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(core.Board()->GetBottleGlows(), "bottleGlow0"), CDivideWineCore::kPointedGlow);
    Move(kBesideBottles);
    Wait(0.35f);
    EXPECT_EQ(core.Hovered(), -1);
    EXPECT_FLOAT_EQ(Alpha(core.Board()->GetBottleGlows(), "bottleGlow0"), 0.0f);
}

TEST_F(DivideWine, AfterAnyClicksAndHalfASecondEachAmountShows)
{
    // Seeding before each round makes its clicks repeatable, and the trace names the seed to rerun
    // after a failure.
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        SeedGameRand(seed);
        CDivideWineCore& core = Enter();
        for (int i = 0; i < 40 && !core.IsSolved(); ++i) {
            // Picks 0 to 2 are the bottles, 3 is the empty spot and 4 the Reset button, so resets
            // also land in the middle of pours. The round ends early on a win.
            const int pick = GameRand() % 5;
            const Vector2 at = pick < 3 ? kBottleAt[pick] : pick == 3 ? kBesideBottles : ResetButtonAt();
            Move(at);
            Press(at);
            Release(at);
            if (GameRand() % 2) Wait(0.2f);
        }
        // The last click may have been on Reset, so the button's click delay is added to the half
        // second of fades, with two frames to spare.
        Wait(Core::UI::CButton::kClickDelay + 0.5f + 2 * kFrame);
        ExpectAmountsShown();
        EXPECT_EQ(core.PendingPours(), 0);
        Unhost();
    }
}

TEST_F(DivideWine, TheLastPourWinsAfterItsFades)
{
    CDivideWineCore& core = Enter();
    // The loop stops one pour short, at 143. The last pour is clicked by hand so that the state
    // between the click and the win can be checked.
    for (std::size_t i = 0; i + 1 < kSolution.size(); ++i)
        PourAndWait(kSolution[i].first, kSolution[i].second);
    EXPECT_EQ(Amounts(), "143");
    ClickBottle(2);
    ClickBottle(0);
    EXPECT_EQ(Amounts(), "440");
    // The amounts are already 440, but the win waits until the fades of this pour have ended.
    EXPECT_FALSE(core.IsSolved());
    Wait(0.5f);
    EXPECT_TRUE(core.IsSolved());
    EXPECT_TRUE(core.HasWinBanner());
    // The profile has the level as solved as soon as the win is there, without leaving the puzzle
    // first.
    EXPECT_EQ(ProfileState().dividewineLevels[0].solved, 1);
    EXPECT_EQ(PlayCount("minigames\\wine_move"), 7);
}

TEST_F(DivideWine, ASolvedLevelOpensAtFourFourAndTakesNoClicks)
{
    CDivideWineCore& core = Enter({.solved = 1});
    EXPECT_EQ(Amounts(), "440");
    EXPECT_TRUE(core.IsBusy());
    ExpectAmountsShown();
    // On an open level this pour would move min(4, 3) = 3 and give 143, so unchanged amounts show
    // that the clicks were ignored.
    PourAndWait(0, 2);
    EXPECT_EQ(Amounts(), "440");
    EXPECT_EQ(core.Selected(), -1);
}

TEST_F(DivideWine, ResetGoesBackToEightNothingNothing)
{
    CDivideWineCore& core = Enter();
    // The two pours lead to 323, so every bottle holds wine and has to change back.
    PourAndWait(0, 1);
    PourAndWait(1, 2);
    // No wait follows: once Click returns, the amounts, pictures and caustics must already be
    // those of the start.
    Click(ResetButtonAt());
    EXPECT_EQ(Amounts(), "800");
    EXPECT_FALSE(core.IsBusy());
    ExpectAmountsShown();
    // The glow beside a bottle is the light its wine casts: the emptied bottles lose theirs.
    EXPECT_FLOAT_EQ(Alpha(core.Board()->GetCaustics(), "caustic0"), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(core.Board()->GetCaustics(), "caustic1"), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(core.Board()->GetCaustics(), "caustic2"), 0.0f);
    Click(ExitButtonAt());
    EXPECT_EQ(ProfileState().dividewineLevels[0].solved, 0);
}

std::vector<std::pair<int, int>> DemoPours()
{
    // A file that can't be opened gives an empty list, which then fails the comparison with
    // kSolution.
    std::ifstream file(std::string(QUENLITH_SOURCE_DIR) + "/tools/content/demo/dividewine-level0-pours.txt");
    std::vector<std::pair<int, int>> pours;
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line);
        int from = 0, to = 0;
        // Blank lines, lines starting with # and lines without two numbers are skipped; "0 1"
        // becomes the pair {0, 1}.
        if (line.empty() || line[0] == '#' || !(words >> from >> to)) continue;
        pours.emplace_back(from, to);
    }
    return pours;
}

TEST_F(DivideWine, TheDemoLevelIsSolvedByItsPourList)
{
    ASSERT_TRUE(UseDemoContent());
    ASSERT_EQ(NewGameState().dividewineLevels.size(), 2u);
    const auto pours = DemoPours();
    EXPECT_EQ(pours, kSolution);
    CDivideWineCore& core = Enter(NewGameState().dividewineLevels[0]);
    // These are the amounts after each pour, looked up by the pour's index, so a longer pour list
    // needs a longer table.
    const char* expected[] = {"350", "323", "620", "602", "152", "143", "440"};
    for (std::size_t i = 0; i < pours.size(); ++i) {
        // Checked before each pour, so a win that comes too early, before 440, is noticed.
        EXPECT_FALSE(core.IsSolved());
        PourAndWait(pours[i].first, pours[i].second);
        EXPECT_EQ(Amounts(), expected[i]);
    }
    EXPECT_TRUE(core.IsSolved());
    Wait(0.9f);
    Click(WinExitButtonAt());
    EXPECT_EQ(Finishes(), std::vector<int>{1});
}

void SolveWine(MinigameChecklist& test)
{
    // static_cast does no check at run time. It holds because this function is given to
    // WineChecklistRow alone, which derives from WineChecklist.
    auto& wine = static_cast<WineChecklist&>(test);
    for (const auto& [from, to] : kSolution)
        wine.PourAndWait(from, to);
}

std::string WineArrangement(MinigameChecklist& test) { return static_cast<WineChecklist&>(test).Amounts(); }

class WineChecklistRow : public WineChecklist, public ::testing::WithParamInterface<ChecklistRow> {};

TEST_P(WineChecklistRow, Passes) { RunChecklist(GetParam()); }

// The row hands the shared checklist the key, a way to solve the level and a text of its state to
// compare. It sets no levels function.
INSTANTIATE_TEST_SUITE_P(Wine, WineChecklistRow,
                         ::testing::Values(ChecklistRow{.key = "dividewine",
                                                        .solve = SolveWine,
                                                        .arrangement = WineArrangement,
                                                        .entryRemark = "dividewine_entry",
                                                        .levels = nullptr}));

} // namespace
