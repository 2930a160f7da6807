// What every puzzle's screen shares: its entry line, Skip, bar, remarks and win.
#include "RoomPuzzleRun.h"
#include "anims/controls/Anchors.h"
#include "app/DevAttributes.h"
#include "blind-play/ScreenPixels.h"
#include "core2/Animation.h"
#include "core2/Container.h"
#include "core2/Label.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "families/minigames/CounterfeitDoorPieces.h"
#include "game/minigames/CoinPuzzleCore.h"
#include "game/minigames/DoorHandleCore.h"
#include "game/minigames/FindTheCounterfeitCore.h"
#include "game/minigames/MiniGameCoreBase.h"
#include "game/minigames/RushHourCore.h"
#include "game/minigames/SlidePuzzleCore.h"
#include "game/minigames/TrunkLockPuzzleCore.h"
#include "game/minigames/TubePuzzleCore.h"
#include "game/scene/InventoryStrategy.h"
#include "game/scene/MinigameStrategy.h"
#include "game/scene/SceneRecords.h"
#include "platform/EngineKeys.h"
#include "support/BoardLooks.h"
#include "support/DemoLists.h"
#include "support/DevRouteTest.h"
#include "support/DoorHandleLevels.h"
#include "support/PixelCheck.h"
#include "support/PuzzleParts.h"
#include "support/ScreenRunTest.h"
#include "support/ShownWords.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Minigames;
using testing::IsEmpty;

// While a puzzle's entry line is read its buttons are not yet in, so a player who wants out sees no
// Exit: Escape cuts the line short, the buttons come at once, and Escape again leaves as Exit does.
// The matches keep their Exit shut: there Escape brings the buttons and leaves nothing. Pressed late
// in the line, or as the frame has begun to fade in under it, Escape still only brings the buttons.
namespace {

using FrameState = Minigames::CMiniGameCoreBase::FrameState;

struct EntryCase {
    const char* startText;
    const wchar_t* line;
    bool exitShut;
    // How far into the line, by its shown frames, the late press comes.
    float lateShare;
};

class EntryLineEscapeRunTest : public testsupport::DevRouteTest, public testing::WithParamInterface<EntryCase> {
protected:
    float LineShown() const
    {
        return testsupport::ShownWordsAlpha(Core::THolder<Core::CComponent>(Top()),
                                            Core::GetTextByKey(GetParam().line));
    }
    // The frames the line's bubble stays for, from its first shown frame (frames of 0.05 s).
    int LineFrames() const
    {
        const auto bubble = Bubble(Core::THolder<Core::CComponent>(Top()), Core::GetTextByKey(GetParam().line));
        return bubble ? static_cast<int>(bubble->GetLength() / bubble->GetSpeed() / 0.05f) : 0;
    }
    static Core::THolder<Core::CAnimation> Bubble(const Core::THolder<Core::CComponent>& part,
                                                  const std::wstring& words)
    {
        if (const auto label = Core::DynamicCast<Core::CLabel>(part))
            return label->GetText() == words ? Core::DynamicCast<Core::CAnimation>(label->GetParent()) : nullptr;
        if (const auto container = Core::DynamicCast<Core::CContainer>(part))
            for (const auto& child : container->GetChildren())
                if (const auto found = Bubble(child, words)) return found;
        return nullptr;
    }
    // The case's puzzle on the developer route, run until its entry line shows above `shown`.
    void OpenToLine(Core::THolder<Minigames::CMiniGameCoreBase>& core, float shown)
    {
        DevAttributes()["DevMinigame"] = GetParam().startText;
        core = RunToPuzzle();
        ASSERT_TRUE(core) << GetParam().startText;
        ASSERT_TRUE(RunUntil([&] { return LineShown() > shown; }, 200)) << "the entry line never showed";
    }
    // After Escape pressed over the line: the line is gone, the buttons are in and the puzzle still
    // open; a second Escape leaves as Exit does, or, where Exit is shut, leaves nothing.
    void ExpectButtonsThenEscapeLeaves(const Core::THolder<Minigames::CMiniGameCoreBase>& core)
    {
        RunFrames(20);
        ASSERT_TRUE(DevScreen()) << "Escape left the puzzle while its line still showed";
        EXPECT_LT(LineShown(), 0.05f) << "the line still shows after Escape";
        EXPECT_EQ(core->GetFrameState(), FrameState::In) << "the puzzle's buttons did not come";
        if (GetParam().exitShut) {
            EXPECT_FALSE(core->ShownWayOut());
            PressKey(KeyEscape);
            RunFrames(20);
            EXPECT_TRUE(DevScreen()) << "Escape left a puzzle whose Exit is shut";
            return;
        }
        ASSERT_TRUE(core->ShownWayOut()) << "no Exit shows after Escape";
        PressKey(KeyEscape);
        EXPECT_TRUE(RunUntil([] { return !DevScreen(); }, 200)) << "Escape again does not leave";
        EXPECT_FALSE(core->IsSolved());
    }
};

TEST_P(EntryLineEscapeRunTest, EscapeCutsTheLineAndBringsTheWayOut)
{
    Core::THolder<Minigames::CMiniGameCoreBase> core;
    ASSERT_NO_FATAL_FAILURE(OpenToLine(core, 0.9f));
    ASSERT_EQ(core->GetFrameState(), FrameState::Out);
    ASSERT_FALSE(core->ShownWayOut());
    PressKey(KeyEscape);
    // Well before the line would have gone by itself (five seconds and more).
    ExpectButtonsThenEscapeLeaves(core);
}

TEST_P(EntryLineEscapeRunTest, EscapeLateInTheLineStillCutsIt)
{
    Core::THolder<Minigames::CMiniGameCoreBase> core;
    ASSERT_NO_FATAL_FAILURE(OpenToLine(core, 0.0f));
    const int frames = LineFrames();
    ASSERT_GT(frames, 0) << "no bubble holds the line";
    RunFrames(static_cast<int>(frames * GetParam().lateShare));
    ASSERT_GT(LineShown(), 0.9f) << "the line is already going";
    ASSERT_FALSE(core->ShownWayOut());
    PressKey(KeyEscape);
    ExpectButtonsThenEscapeLeaves(core);
}

// Once the line has been read the frame fades in: a press before it is all in brings it, as a press
// over the line does, and does not take the faint Exit's action.
TEST_P(EntryLineEscapeRunTest, EscapeAsTheFrameFadesInOnlyBringsIt)
{
    Core::THolder<Minigames::CMiniGameCoreBase> core;
    ASSERT_NO_FATAL_FAILURE(OpenToLine(core, 0.9f));
    ASSERT_TRUE(RunUntil([&] { return core->GetFrameState() != FrameState::Out; }, 400)) << "the frame never came";
    ASSERT_EQ(core->GetFrameState(), FrameState::ComingIn) << "the frame came in at once";
    PressKey(KeyEscape);
    ExpectButtonsThenEscapeLeaves(core);
}

INSTANTIATE_TEST_SUITE_P(
    Puzzles, EntryLineEscapeRunTest,
    testing::Values(EntryCase{"tubepuzzle-devdone-0", L"Texts.tubepuzzle_entry", false, 0.7f},
                    EntryCase{"pipespuzzle-devdone-0", L"Texts.pipespuzzle_hint_0", false, 0.5f},
                    EntryCase{"dividewine-devdone-0", L"Texts.dividewine_entry", false, 0.7f},
                    EntryCase{"pianolockpuzzle-devdone-0", L"Texts.pianolockpuzzle_entry", false, 0.7f},
                    EntryCase{"trunklockpuzzle-devdone-0", L"Texts.trunklockpuzzle_entry", false, 0.6f},
                    EntryCase{"slidepuzzle-devdone-0", L"Texts.slidepuzzle_entry", false, 0.6f},
                    EntryCase{"matchstickpuzzle-devdone-0", L"Texts.matchstickpuzzle_entry", true, 0.7f}),
    [](const testing::TestParamInfo<EntryCase>& info) {
        const std::string text = info.param.startText;
        return text.substr(0, text.find('-'));
    });

} // namespace

// Once solved, the "Solved!" line of the trunk lock, the coin row, the door handle and the counterfeit
// lies clear of the board's pieces (and the trunk's disc): the end shows without hiding the answer.
namespace {

using Core::Vector2;

class WinLineClearTest : public testsupport::DevRouteTest {
protected:
    void Carry(Vector2 from, Vector2 to)
    {
        Pointer(from.x, from.y, 2);
        Pointer(from.x, from.y, 1, true);
        for (int i = 1; i <= 8; ++i)
            Pointer(from.x + (to.x - from.x) * i / 8, from.y + (to.y - from.y) * i / 8, 1);
        RunFrames(50);
        Pointer(to.x, to.y, 6, false, true);
    }

    void Solve(CTrunkLockPuzzleCore& core)
    {
        ASSERT_TRUE(RunUntil([&] { return !core.IsBusy(); }, 200));
        const auto place = [](std::int32_t k) {
            return testsupport::kScreenCentre + CTrunkLockPuzzleCore::PlacePosition(k);
        };
        const Vector2 leaning = place(0) + (place(9) - place(0)) * 0.3f;
        Pointer(leaning.x, leaning.y, 3);
        Click(leaning.x, leaning.y);
        RunFrames(6);
        Pointer(place(9).x, place(9).y, 3);
        Click(place(9).x, place(9).y);
    }

    void Solve(CCoinPuzzleCore& core)
    {
        RunFrames(40); // the entry
        const auto pair = [&](std::int32_t k) {
            return testsupport::kScreenCentre + (CCoinPuzzleCore::SlotPosition(k, core.SlotCount()) +
                                                 CCoinPuzzleCore::SlotPosition(k + 1, core.SlotCount())) *
                                                    0.5f;
        };
        const auto moves = testsupport::DemoList("coinpuzzle-level0-moves.txt");
        for (std::size_t k = 0; k + 1 < moves.size(); k += 2) {
            Carry(pair(moves[k]), pair(moves[k + 1]));
            RunFrames(10);
        }
    }

    void Solve(CDoorHandleCore& core)
    {
        RunFrames(40); // the entry
        for (const auto& screw : core.Screws()) {
            const Vector2 at = testsupport::kScreenCentre + screw->GetPosition();
            Click(at.x, at.y);
            RunFrames(8);
        }
    }

    void Solve(CFindTheCounterfeitCore& core)
    {
        RunFrames(40); // the entry
        const auto fake = core.FindCounterfeit();
        ASSERT_TRUE(fake);
        CScalesAnim::Part cup;
        core.Scales()->GetCupPlace(cup);
        Drag(testsupport::kScreenCentre + fake->Position(), testsupport::kScreenCentre + cup->GetPosition());
    }

    void ExpectLineClear(CMiniGameCoreBase& core, const std::string& name)
    {
        RunFrames(40); // the banner comes in
        ASSERT_TRUE(core.HasWinBanner()) << name;
        Core::THolder<Core::CLabel> label;
        ASSERT_TRUE(core.WinBanner()->GetLabel(label));
        testsupport::PixelCheck check(*engine, NextFrameQuads());
        std::vector<std::string> faults;
        std::vector<testsupport::PuzzlePart> pieces = testsupport::PuzzleParts(core);
        if (auto* trunk = dynamic_cast<CTrunkLockPuzzleCore*>(&core))
            pieces.push_back({"disc", Core::THolder<Core::CComponent>(trunk->Disc()), {}});
        for (const auto& piece : pieces)
            for (auto fault :
                 check.CheckApart("the win line", Core::THolder<Core::CComponent>(label), piece.name, piece.part))
                faults.push_back(fault);
        EXPECT_THAT(faults, testing::IsEmpty()) << name;
        SavePngIfAsked("won-" + name);
    }

    // The puzzle's demo level opened on the developer route, solved, and its win line checked.
    template <class T>
    void Win(const std::string& puzzle, const std::string& name, const std::function<void()>& prepare = {})
    {
        auto core = Core::DynamicCast<T>(StartPuzzle(puzzle + "-devdone-0", prepare));
        ASSERT_TRUE(core) << name;
        Solve(*core);
        ExpectLineClear(*core, name);
    }
};

TEST_F(WinLineClearTest, TrunkLock) { Win<CTrunkLockPuzzleCore>("trunklockpuzzle", "trunklock"); }

TEST_F(WinLineClearTest, CoinRow) { Win<CCoinPuzzleCore>("coinpuzzle", "coinrow"); }

TEST_F(WinLineClearTest, DoorHandle)
{
    DevAttributes()["DevHeldItem"] = "screwdriver";
    Win<CDoorHandleCore>("doorhandle", "doorhandle", testsupport::SaveScrewsSetInTheirHoles);
}

TEST_F(WinLineClearTest, Counterfeit) { Win<CFindTheCounterfeitCore>("findthecounterfeit", "counterfeit"); }

} // namespace

// A room's puzzle won, and the program closed while "Solved!" still shows, before Continue: at the
// next start the win still reaches the room. The puzzle comes back solved, as it was left, and its
// Continue takes the puzzle's object out of the room, as a Continue pressed before the close would.
namespace {

using Core::Vector2;
using Minigames::CMiniGameCoreBase;

class PuzzleWonThenClosedRunTest;
using Win = void (PuzzleWonThenClosedRunTest::*)(CMiniGameCoreBase&);

struct WonCase {
    const char* name;
    const char* location;
    std::int32_t chapter;
    const char* scene;
    const char* object;
    Win win;
};

class PuzzleWonThenClosedRunTest : public blindplay::RoomPuzzleRun, public testing::WithParamInterface<WonCase> {
public:
    // The last tube's upper strip: the demo level's last move.
    void TurnLastTube(CMiniGameCoreBase& puzzle)
    {
        auto& core = dynamic_cast<Minigames::CTubePuzzleCore&>(puzzle);
        const auto& strips = core.TubeBoard()->GetUpperSides();
        const auto strip = strips.find(Minigames::CTubePuzzleCore::CellName(core.ColumnRows()[4], 4, "u"));
        ASSERT_NE(strip, strips.end()) << "no upper strip on the last tube";
        ClickAt(testsupport::Middle(*strip->second));
    }

    // The marked ship dragged one cell up, into the top row: it sails out.
    void SailShipOut(CMiniGameCoreBase& puzzle)
    {
        auto& core = dynamic_cast<Minigames::CRushHourCore&>(puzzle);
        const auto look = Core::DynamicCast<Core::CContainer>(core.Pieces().at(0)->look);
        ASSERT_TRUE(look);
        const Vector2 from = testsupport::Middle(*look->GetChildren().at(1)); // "ship" over its "shadow"
        const Vector2 to = from + Vector2{0, -70};
        Pointer(from.x, from.y, 2);
        Pointer(from.x, from.y, 1, true);
        for (int i = 1; i <= 4; ++i) {
            const Vector2 at = from + (to - from) * (static_cast<float>(i) / 4);
            Pointer(at.x, at.y, 1);
        }
        Pointer(to.x, to.y, 1, false, true);
    }

protected:
    const State::ObjectState& ObjectOfTheRoom()
    {
        return Profile().scenes[GetParam().scene].objects[GetParam().object];
    }
};

const WonCase kWins[] = {
    {"TubeLock", "ProfessorsRoom", 0, "ProfessorsRoom_0", "it_crate", &PuzzleWonThenClosedRunTest::TurnLastTube},
    {"TrunkLock", "ThirdClassCabin", 2, "ThirdClassCabin_2", "it_trunklock", &PuzzleWonThenClosedRunTest::LiftTopCoin},
    {"Ships", "WheelhouseBridge", 3, "WheelhouseBridge_3", "it_rushhour", &PuzzleWonThenClosedRunTest::SailShipOut},
};

TEST_P(PuzzleWonThenClosedRunTest, TheWinReachesTheRoomAtTheNextStart)
{
    StartSeasonedPlayer();
    Profile().location = GetParam().location;
    Profile().chapter = GetParam().chapter;
    // No tutorial and no opening event of the room stands between the player and the object.
    Profile().showTutorials = 0;
    Profile().scenes[GetParam().scene].stateChanged = 0;
    Core::THolder<Screens::CGameScreen> room = EnterRoom();
    ASSERT_TRUE(room);
    ClickObject(*room, GetParam().object);
    Core::THolder<CMiniGameCoreBase> core = ShownPuzzle(*room);
    ASSERT_TRUE(core) << "the puzzle did not open from its object";
    ASSERT_FALSE(core->OpenedSolved());
    (this->*GetParam().win)(*core);
    RunFrames(40);
    ASSERT_TRUE(core->IsSolved()) << "the puzzle is not won";
    ASSERT_TRUE(core->HasWinBanner()) << "no \"Solved!\"";
    ASSERT_FALSE(core->IsClosed()) << "the puzzle closed by itself";
    core = nullptr;
    room = nullptr;

    RestartEngine(); // the window closed before Continue: the profiles are saved as on any close
    StartProgram();
    room = EnterRoom();
    ASSERT_TRUE(room);
    const auto host = Strategy<ISpy::CMinigameStrategy>(*room);
    ASSERT_TRUE(host);
    // Back as it was left, solved, with Continue: Continue closes it.
    core = ShownPuzzle(*room);
    ASSERT_TRUE(core) << "the puzzle left showing did not come back";
    ASSERT_TRUE(core->IsSolved()) << "the puzzle came back unsolved";
    ASSERT_TRUE(core->WinExitButton());
    ClickAt(testsupport::Middle(*core->WinExitButton()));
    ASSERT_TRUE(RunUntil([&] { return !host->GetCore(); }, 120)) << "Continue did not close the puzzle";
    RunFrames(20);
    EXPECT_EQ(ObjectOfTheRoom().present, 0) << "the won puzzle's object stays in the room: its win was lost";
}

INSTANTIATE_TEST_SUITE_P(Puzzles, PuzzleWonThenClosedRunTest, testing::ValuesIn(kWins),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

// The trunk lock in the third-class cabin pays once across a close: closed while its Continue
// fades it out, it does not come back at the next start; opened again once solved (its object brought
// back) and left showing at a close, its Continue at the next start pays nothing more.
namespace {

using Minigames::CMiniGameCoreBase;

constexpr const char* kCabin = "ThirdClassCabin_2";
constexpr const char* kLock = "it_trunklock";
constexpr const char* kStart = "trunklockpuzzle-trunklock_open-0";

class PuzzlePaysOnceAfterCloseRunTest : public blindplay::RoomPuzzleRun {
protected:
    Core::THolder<Screens::CGameScreen> EnterCabin()
    {
        const Core::THolder<Screens::CGameScreen> cabin = EnterRoom();
        if (!cabin) return {};
        host = Strategy<ISpy::CMinigameStrategy>(*cabin);
        return cabin;
    }

    // The lock shown, once it takes play or shows solved; null when none came.
    Core::THolder<CMiniGameCoreBase> ShownLock() { return ShownPuzzle(host); }

    // The lock opened from the cabin by a new player and won: the top coin to the free place.
    Core::THolder<CMiniGameCoreBase> WinTheLock()
    {
        StartSeasonedPlayer();
        Profile().location = "ThirdClassCabin";
        Profile().chapter = 2;
        Profile().showTutorials = 0;
        const auto cabin = EnterCabin();
        if (!cabin) return {};
        ClickObject(*cabin, kLock);
        const auto core = ShownLock();
        if (!core) return {};
        LiftTopCoin(*core);
        RunFrames(40);
        return core;
    }

    void PressContinue(CMiniGameCoreBase& core) { ClickAt(testsupport::Middle(*core.WinExitButton())); }

    // The window closed and the game started again, into the cabin.
    Core::THolder<Screens::CGameScreen> Restart()
    {
        host = nullptr;
        RestartEngine();
        StartProgram();
        return EnterCabin();
    }

    const State::ObjectState& Lock() { return Profile().scenes[kCabin].objects[kLock]; }

    Core::THolder<ISpy::CMinigameStrategy> host;
};

TEST_F(PuzzlePaysOnceAfterCloseRunTest, ClosedAsItsContinueFadesItDoesNotComeBack)
{
    auto core = WinTheLock();
    ASSERT_TRUE(core && core->IsSolved()) << "the lock is not won";
    PressContinue(*core);
    RunFrames(3);
    ASSERT_TRUE(host->GetCore()) << "the lock is already gone: no fade to close in";
    core = nullptr;
    EXPECT_EQ(Lock().present, 0);

    ASSERT_TRUE(Restart());
    RunFrames(60);
    EXPECT_FALSE(host->GetCore()) << "the lock closed by its Continue came back";
    EXPECT_EQ(Lock().present, 0);
}

TEST_F(PuzzlePaysOnceAfterCloseRunTest, OpenedAgainSolvedAndLeftShowingItPaysNothingMore)
{
    auto core = WinTheLock();
    ASSERT_TRUE(core && core->IsSolved()) << "the lock is not won";
    PressContinue(*core);
    ASSERT_TRUE(RunUntil([&] { return !host->GetCore(); }, 120));
    core = nullptr;
    ASSERT_EQ(Lock().present, 0);
    // Brought back, as another script might, and opened again: solved, with only its Continue.
    const auto cabin = TopAs<Screens::CGameScreen>();
    ISpy::WriteObjectState(*cabin->GetPlayer()->GetSceneState(), kLock).present = 1;
    cabin->GetPlayer()->SendValue(ISpy::StartMinigame, ISpy::CScreenValueData(std::string(kStart)));
    core = ShownLock();
    ASSERT_TRUE(core && core->OpenedSolved());
    core = nullptr;

    ASSERT_TRUE(Restart());
    core = ShownLock();
    ASSERT_TRUE(core && core->OpenedSolved()) << "the lock left showing did not come back";
    PressContinue(*core);
    ASSERT_TRUE(RunUntil([&] { return !host->GetCore(); }, 120));
    RunFrames(20);
    EXPECT_EQ(Lock().present, 1) << "the solved lock paid again";
}

} // namespace

// Every puzzle opened on the developer route says first what it wants: its entry line shows in the
// remark bubble, whole on the screen, readable (nothing opaque over it) and, but for the puzzles that
// open with their hint line (the first-aid kit, the pipes), not the hint line.
namespace {

class PuzzleEntryLineRunTest : public testsupport::DevRouteTest, public testing::WithParamInterface<const char*> {
protected:
    // The words of the puzzle's entry line; empty when they are not written.
    static std::wstring EntryText(const std::string& id)
    {
        const std::wstring wide = Core::WideCopy(id), text = Core::GetText(wide, L"TEXTS");
        return id.empty() || text == L"TEXTS." + wide ? std::wstring() : text;
    }
};

TEST_P(PuzzleEntryLineRunTest, TheEntryLineIsShownAndReadable)
{
    DevAttributes()["DevMinigame"] = GetParam();
    Core::THolder<CMiniGameCoreBase> core = RunToPuzzle();
    ASSERT_TRUE(core);
    const std::string id = core->EntryLine();
    const std::wstring line = EntryText(id);
    ASSERT_FALSE(line.empty()) << "no entry line written for " << core->GameKey();
    const bool opensWithHint = core->GameKey() == "firstaidfitpuzzle" || core->GameKey() == "pipespuzzle";
    if (opensWithHint)
        EXPECT_EQ(id, core->GameKey() + "_hint_" + std::to_string(core->LevelIndex()));
    else
        EXPECT_NE(line, Core::GetText(Core::WideCopy(core->GameKey() + "_hint_0"), L"TEXTS"))
            << "the hint, not an entry";
    Core::THolder<Core::CLabel> shown;
    for (int i = 0; i < 200 && !shown; ++i) {
        RunFrames(1);
        shown = testsupport::PixelCheck::ShownLabel(Core::THolder<Core::CComponent>(Top()),
                                                    [&](const std::wstring& text) { return text == line; });
    }
    ASSERT_TRUE(shown) << Core::WideToUtf8(line);
    const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
    testsupport::PixelCheck check(*engine, quads);
    EXPECT_THAT(check.CheckTextInside("entry line", Core::THolder<Core::CComponent>(shown)), testing::IsEmpty());
    EXPECT_THAT(check.CheckUncovered("entry line", Core::THolder<Core::CComponent>(shown)), testing::IsEmpty());
    // Every line of it within the bubble's bar: a line hanging below the bar is cut off by its edge.
    const auto bubble = Core::DynamicCast<Core::CContainer>(shown->GetParent());
    ASSERT_TRUE(bubble);
    const auto bar = bubble->FindChild(L"tempComponent0");
    ASSERT_TRUE(bar && shown->GetTextBlock());
    const Core::Rect words = shown->GetTextBlock()->GetBounds(), box = bar->GetBounds();
    EXPECT_GE(words.top, box.top - 1) << Core::WideToUtf8(line);
    EXPECT_LE(words.bottom, box.bottom + 1) << Core::WideToUtf8(line);
    EXPECT_GE(words.left, box.left - 1) << Core::WideToUtf8(line);
    EXPECT_LE(words.right, box.right + 1) << Core::WideToUtf8(line);
}

INSTANTIATE_TEST_SUITE_P(AllPuzzles, PuzzleEntryLineRunTest,
                         testing::Values("tubepuzzle-devdone-0", "dividewine-devdone-0", "coinpuzzle-devdone-0",
                                         "pianolockpuzzle-devdone-0", "pipespuzzle-devdone-0", "slidepuzzle-devdone-0",
                                         "trunklockpuzzle-devdone-0", "rushhourpuzzle-devdone-0",
                                         "photopuzzle-devdone-0", "cryptographicsequenser-devdone-0",
                                         "hatfishing-devdone-0", "firstaidfitpuzzle-devdone-0", "mailsorting-devdone-0",
                                         "raletters-devdone-0", "matchstickpuzzle-devdone-0",
                                         "findthecounterfeit-devdone-0", "doorhandle-devdone-0"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             const std::string name = info.param;
                             return name.substr(0, name.find('-'));
                         });

} // namespace

// A puzzle's entry line, as it shows on the screen, tells the end the player works towards, not
// only the moves: which places must end alike and which do not count.
namespace {

struct GoalCase {
    const char* startText;
    std::vector<std::wstring> words; // each of them in the shown line
};

class EntryLineGoalRunTest : public testsupport::DevRouteTest, public testing::WithParamInterface<GoalCase> {};

TEST_P(EntryLineGoalRunTest, TheShownEntryLineTellsTheEnd)
{
    const GoalCase& c = GetParam();
    DevAttributes()["DevMinigame"] = c.startText;
    const auto core = RunToPuzzle();
    ASSERT_TRUE(core) << c.startText;
    const std::wstring written = Core::GetText(Core::WideCopy(core->EntryLine()), L"TEXTS");
    Core::THolder<Core::CLabel> shown;
    for (int i = 0; i < 200 && !shown; ++i) {
        RunFrames(1);
        shown =
            testsupport::PixelCheck::ShownLabel(Core::THolder<Core::CComponent>(Top()), [&](const std::wstring& text) {
                return !text.empty() && text == written;
            });
    }
    ASSERT_TRUE(shown) << "the entry line never showed";
    const std::wstring line = shown->GetText();
    for (const std::wstring& word : c.words)
        EXPECT_NE(line.find(word), std::wstring::npos)
            << "the line does not say \"" << Core::WideToUtf8(word) << "\": " << Core::WideToUtf8(line);
}

INSTANTIATE_TEST_SUITE_P(
    Puzzles, EntryLineGoalRunTest,
    testing::Values(GoalCase{"trunklockpuzzle-devdone-0", {L"left", L"right", L"one kind", L"top and bottom"}},
                    GoalCase{"pianolockpuzzle-devdone-0", {L"left ring tan", L"right ring pink", L"do not count"}},
                    GoalCase{"pianolockpuzzle-devdone-1", {L"left ring tan", L"right ring pink", L"do not count"}}),
    [](const testing::TestParamInfo<GoalCase>& info) {
        const std::string text = info.param.startText;
        return text.substr(0, text.find('-')) + "_" + text.substr(text.rfind('-') + 1);
    });

} // namespace

// A puzzle opened in a room over the raised inventory row: the row drops once the puzzle's pieces
// have come in, so that it lies over no part of the puzzle, and the win's "Solved!" covers no item
// of the row, even when the pointer raises the row again at the screen's foot.
namespace {

using Core::THolder;

class PuzzleRowDropsTest : public gamescreentest::ScreenRunTest {
protected:
    static bool RowDown(const ISpy::CInventoryStrategy& inventory)
    {
        const auto& roller = inventory.GetRoller();
        return !roller->IsOpening() && roller->GetPanelTime() <= 0.0f;
    }
};

TEST_F(PuzzleRowDropsTest, TheRowDropsOverThePuzzleAndSolvedCoversNoItem)
{
    StartSeasonedPlayer();
    Profile().location = "FirstClassStaircase";
    Profile().chapter = 3;
    for (const char* item : {"coin", "screwdriver", "crowbar"}) // the row holds things
        Profile().inventory[item].count = 1;
    const auto room = PressPlay();
    ASSERT_TRUE(room && PressThroughRoomDialogs(*room));
    const auto tiles = room->GetPlayer()->FindGameObject("it_slide");
    ASSERT_TRUE(tiles);
    const Core::Rect b = tiles->GetBounds();
    ClickAt({(b.left + b.right) / 2, (b.top + b.bottom) / 2});
    const auto host = Strategy<ISpy::CMinigameStrategy>(*room);
    ASSERT_TRUE(RunUntil([&] { return bool(host->GetCore()); }));
    const auto core = Core::DynamicCast<CSlidePuzzleCore>(host->GetCore());
    ASSERT_TRUE(core);
    ASSERT_TRUE(RunUntil([&] { return core->FrameAnim()->GetWorldAlpha() >= 1.0f && !core->IsBusy(); }, 400));
    RunFrames(30);
    const auto inventory = Strategy<ISpy::CInventoryStrategy>(*room);
    ASSERT_TRUE(inventory);
    EXPECT_TRUE(RowDown(*inventory)) << "the inventory row stays raised over the puzzle";
    SavePngIfAsked("slide-open-row");
    const std::pair<int, int> clicks[] = {{2, 1}, {2, 0}, {1, 0}, {1, 1}, {1, 2}, {2, 2}};
    for (auto [c, r] : clicks) {
        ClickAt(testsupport::kScreenCentre + core->CellPosition(c, r));
        RunFrames(12);
    }
    ASSERT_TRUE(RunUntil([&] { return core->HasWinBanner(); }, 100));
    Pointer(512, 760, 40); // the pointer at the screen's foot raises the row
    THolder<Core::CLabel> words;
    ASSERT_TRUE(core->WinBanner()->GetLabel(words));
    const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
    testsupport::PixelCheck check(*engine, quads);
    ASSERT_FALSE(inventory->GetController()->GetItems().empty());
    for (const auto& item : inventory->GetController()->GetItems())
        EXPECT_THAT(
            check.CheckApart("Solved!", THolder<Core::CComponent>(words), "row item", THolder<Core::CComponent>(item)),
            testing::IsEmpty());
    SavePngIfAsked("slide-solved-row");
}

} // namespace

// A remark shown while a puzzle is open (a hint line, a refusal) stands clear of the puzzle's Skip,
// Reset and Exit buttons: each shows whole while the bubble is read.
namespace {

class RemarkKeepsPuzzleBarTest : public testsupport::DevRouteTest {};

TEST_F(RemarkKeepsPuzzleBarTest, TheButtonsShowWhileARemarkShows)
{
    const struct {
        const char* start;
        const char* remark;
    } cases[] = {
        {"tubepuzzle-devdone-0", "tubepuzzle_hint_0"},
        {"coinpuzzle-devdone-0", "coinpuzzle_hint_0"},
        {"dividewine-devdone-0", "dividewine_hint_0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        const auto core = StartPuzzle(c.start);
        ASSERT_TRUE(core);
        RunFrames(40); // the entry line gone, the frame in
        const auto screen = DevScreen();
        ASSERT_TRUE(screen);
        screen->GetPlayer()->Remark(c.remark);
        RunFrames(20); // the bubble's fade-in
        engine->System_SetStateInt(ScreenWidth, 1024);
        engine->System_SetStateInt(ScreenHeight, 768);
        const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
        testsupport::PixelCheck check(*engine, quads);
        testsupport::SaveFrameIfAsked(
            *engine, [&] { RunFrames(1); }, std::string("remark-bar-") + c.start);
        for (const auto* button : {&core->SkipButton(), &core->ResetButton(), &core->ExitButton()}) {
            ASSERT_TRUE(*button);
            EXPECT_THAT(check.CheckVisible("button", Core::THolder<Core::CComponent>(*button)), IsEmpty());
        }
        TearDown();
        SetUp();
    }
}

} // namespace

// A puzzle's Skip, once charged, shows at once what it did: "Solved!" comes over the board as the
// bar's buttons go, and is seen while the puzzle fades out at once, over 0.7 s.
namespace {

constexpr float kSkipX = 323.0f;
constexpr float kBarY = 42.0f;
constexpr int kChargeFrames = 820; // a little over 40 s

class PuzzleSkipShowsTheEndRunTest : public testsupport::DevRouteTest, public testing::WithParamInterface<const char*> {
protected:
    static float SolvedShown()
    {
        return testsupport::ShownWordsAlpha(Core::THolder<Core::CComponent>(Top()), Core::GetText(L"WinAnim", L"UI"));
    }
};

TEST_P(PuzzleSkipShowsTheEndRunTest, SkipShowsSolvedAtOnceAndFadesOutAtOnce)
{
    const auto core = StartPuzzle(GetParam());
    ASSERT_TRUE(core);
    RunFrames(kChargeFrames);
    ASSERT_TRUE(core->SkipButton()->IsEnabled());
    ASSERT_EQ(SolvedShown(), 0.0f);
    Click(kSkipX, kBarY);
    RunFrames(2);
    EXPECT_GT(SolvedShown(), 0.0f) << "the skip shows nothing at once";
    // The fade starts at once: 0.3 s on, "Solved!" still shows, the puzzle already paler.
    RunFrames(4);
    EXPECT_GT(SolvedShown(), 0.2f) << "the skip's \"Solved!\" went at once";
    EXPECT_LT(core->GetWorldAlpha(), 0.8f) << "the skipped puzzle waits before it fades";
    // Faded out and taken away 0.7 s after the skip (a frame's slack).
    RunFrames(10);
    EXPECT_TRUE(core->IsClosed()) << "the skipped puzzle held its end before fading";
    for (int i = 0; i < 200 && DevScreen(); ++i)
        RunFrames(1);
    EXPECT_FALSE(DevScreen()) << "the skipped puzzle does not close";
    EXPECT_TRUE(Logged("minigame finished: devdone"));
}

INSTANTIATE_TEST_SUITE_P(Puzzles, PuzzleSkipShowsTheEndRunTest,
                         testing::Values("cryptographicsequenser-devdone-0", "coinpuzzle-devdone-0",
                                         "pipespuzzle-devdone-0", "doorhandle-devdone-0"));

} // namespace

// A puzzle's Skip reads only once it can be pressed: for the first 40 s the button takes no click and
// its word is not shown over the shrinking recharge bar; once charged, the word shows and a press
// skips the puzzle.
namespace {

class PuzzleSkipChargeTest : public testsupport::DevRouteTest, public testing::WithParamInterface<const char*> {};

TEST_P(PuzzleSkipChargeTest, SkipReadsOnlyOnceCharged)
{
    const auto core = StartPuzzle(GetParam());
    ASSERT_TRUE(core);
    ASSERT_TRUE(core->SkipButton());
    EXPECT_FALSE(core->SkipButton()->IsEnabled());
    EXPECT_FALSE(SkipWordShows(*core)) << "Skip reads at once, before it can be pressed";
    RunFrames(800); // 40 s
    EXPECT_TRUE(core->SkipButton()->IsEnabled());
    EXPECT_TRUE(SkipWordShows(*core)) << "Skip does not read once charged";
}

INSTANTIATE_TEST_SUITE_P(Puzzles, PuzzleSkipChargeTest,
                         testing::Values("pipespuzzle-devdone-0", "coinpuzzle-devdone-0", "rushhourpuzzle-devdone-0"));

} // namespace

// In the game, a remark shown while a puzzle is open (a refusal, a hint line) stands clear of the
// puzzle's Skip, Reset and Exit buttons: each shows whole while the bubble is read.
namespace {

class RemarkClearOfPuzzleBarRunTest : public gamescreentest::ScreenRunTest {};

TEST_F(RemarkClearOfPuzzleBarRunTest, TheButtonsShowWhileARemarkShows)
{
    const auto room = PlayRoom("FirstClassParlorSuite", 5);
    ASSERT_TRUE(room);
    const auto core = StartPuzzle(*room, "photopuzzle-photo_whole-0");
    ASSERT_TRUE(core);
    RunFrames(120); // the entry line has been read
    room->GetPlayer()->Remark("incorrectspot");
    RunFrames(20);
    const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
    testsupport::PixelCheck check(*engine, quads);
    SavePngIfAsked("remark-over-puzzle");
    for (const auto* button : {&core->SkipButton(), &core->ResetButton(), &core->ExitButton()}) {
        ASSERT_TRUE(*button);
        EXPECT_THAT(check.CheckVisible("button", Core::THolder<Core::CComponent>(*button)), testing::IsEmpty());
    }
}

} // namespace
