// The pipes and valves: the three boards, the flow, turning valves, stuck valves and broken pipes,
// the overheat undo, the steam that holds the win, the saved valves and the checklist.
#include "families/minigames/PuzzleBoards.h"
#include "core2/MP_Manager.h"
#include "game/minigames/PipeMiniGameCore.h"
#include "support/EffectsHidden.h"
#include "support/minigame/MinigameChecklist.h"
#include <gtest/gtest.h>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

using namespace Minigames;
using namespace State;

namespace {

using namespace testsupport::minigame;
using Core::Vector2;

// Nodes are numbered from 0, with the sources first and the outlets last: kNet0 has 17 nodes,
// source 0 and outlets 12 to 16. The lists closed, steam and stuck hold node numbers.
struct Net {
    int n, sources, outlets, minFilled;
    std::vector<std::vector<int>> links; // by node; missing: none
    std::vector<int> closed;
    std::vector<int> steam, stuck;
};

// Valves are open unless listed in closed. Steam and stuck numbers are copied without a range
// check, which lets AnUnusableRecordGivesWayToTheNewGamesLevel build broken records with it.
PipeMiniGameLevelState PipesLevel(const Net& net)
{
    PipeMiniGameLevelState level;
    level.sourceCount = net.sources;
    level.outletCount = net.outlets;
    level.minFilledOutlets = net.minFilled;
    level.steamNodes = net.steam;
    level.stuckValves = net.stuck;
    for (int i = 0; i < net.n; ++i) {
        PipeValveState valve;
        // The links may be shorter than the node count: kNet0 lists 12 nodes, and nodes 12 to 16
        // keep an empty list.
        if (static_cast<std::size_t>(i) < net.links.size()) valve.links = net.links[static_cast<std::size_t>(i)];
        valve.open = std::find(net.closed.begin(), net.closed.end(), i) == net.closed.end() ? 1 : 0;
        level.valves.push_back(valve);
    }
    return level;
}

// The demo's level 0: 0 -> 1 -> 2, 3; 2 -> 5, 10; 3 -> 4 -> 7 (stuck) -> 16 (broken outlet); 5 -> 9, 6;
// 6 -> 11 -> 15; 8 -> 14; 9 -> 8, 13; 10 -> 12. Valve 6 starts closed; four outlets must fill.
const Net kNet0{17,  1,    5,  4, {{1}, {2, 3}, {5, 10}, {4}, {7}, {9, 6}, {11}, {16}, {14}, {8, 13}, {12}, {15}},
                {6}, {16}, {7}};

// The valve centres of level 0 (the board lies at the core's origin).
const Vector2 kValves0[] = {{-187, 163},  {-125, 161},    {-69, 102},   {129, 161},       {168, 80},     {9, 55},
                            {120, 7},     {168, -50},     {32, -54},    {-47, -54},       {-154, -54},   {129, -109},
                            {-153, -170}, {-67, -169.5f}, {9, -170.5f}, {87.5f, -171.5f}, {169.5f, -169}};

// The helpers turn the board's state into strings and drive it by clicks, for both the single
// tests and the checklist row.
class PipesChecklist : public MinigameChecklist {
public:
    CPipeMiniGameCore& Pipes() { return dynamic_cast<CPipeMiniGameCore&>(*Core()); }

    // Character i is node i, so a whole flow can be compared in one line and a mismatch shows
    // which node differs.
    std::string Filled()
    {
        std::string text;
        for (const auto& node : Pipes().Nodes())
            text += node->filled ? '1' : '0';
        return text;
    }
    // This is the valve setting, not the water: a valve can be open and dry, as valve 11 is in
    // kNet0 while valve 6 is closed.
    std::string Open()
    {
        std::string text;
        for (const auto& node : Pipes().Nodes())
            text += node->open ? '1' : '0';
        return text;
    }

    CPipeMiniGameCore& Enter(const PipeMiniGameLevelState& level, int index = 0)
    {
        // The list is filled with index + 1 copies of the level so that the index is valid: index
        // 5 needs six entries.
        Levels(&GameStateRecord::pipespuzzleLevels,
               std::vector<PipeMiniGameLevelState>(static_cast<std::size_t>(index) + 1, level));
        Record("pipespuzzle").level = index;
        Host("pipespuzzle");
        Wait(0.9f);
        // The entry remark leaves the frame to the host, which shows it once the remark closes.
        Core()->FrameAnim()->SetAlpha(1);
        return Pipes();
    }

    // A press on valve i of the board, then its 0.5 s turn.
    void Turn(int i, const Vector2* centres = kValves0)
    {
        Click(kOrigin + centres[i]);
        // The wait is longer than the turn because presses are ignored while a valve is moving. A
        // turn that overheats is still turning back when this returns.
        Wait(0.6f);
    }

    std::string LastRemark()
    {
        const auto* remark = Recorder().Last(ISpy::PlayerRemark);
        // Without any remark the result is an empty text, so a comparison fails cleanly instead of
        // reading through a null pointer.
        return remark ? remark->data.Text : "";
    }

    // Looping channels of the sound whose path holds `name` that still play.
    int LoopsPlaying(const std::string& name)
    {
        int count = 0;
        const auto& samples = Sound().Samples();
        for (const auto& [id, channel] : Sound().Channels()) {
            // Sample numbers start at 1. A channel with sample 0 gives -1, which becomes a huge
            // unsigned index and is dropped by the range check below.
            const auto index = static_cast<std::size_t>(channel.sample - 1);
            if (channel.loop && channel.playing && index < samples.size() &&
                samples[index].find(name) != std::string::npos)
                ++count;
        }
        return count;
    }
};

class PipesPuzzle : public PipesChecklist {};

// The child counts add up from the parts: 17 valves + 17 waters + 1 steam anchor + 2 unnamed rows
// = 37, then 18 + 18 + 1 + 3 = 40 and 19 + 19 + 2 + 2 = 42.
TEST(PipeBoards, EachLevelHoldsItsValvesWatersAndSteamAnchors)
{
    const struct {
        Core::THolder<CPipeLevel> board;
        std::size_t children, valves, steams;
        std::vector<std::size_t> unnamedSteps;
        const wchar_t* broken;
        const Anims::Look* look;
    } cases[] = {
        {CPipeMiniGameCore::MakeLevel(0), 37, 17, 1, {32, 34}, L"Valve7", &Anims::kPipeLevel0Look},
        {CPipeMiniGameCore::MakeLevel(1), 40, 18, 1, {0, 36, 39}, L"Valve3", &Anims::kPipeLevel1Look},
        {CPipeMiniGameCore::MakeLevel(2), 42, 19, 2, {33, 39}, nullptr, &Anims::kPipeLevel2Look},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.valves);
        CPipeLevel& board = *c.board;
        EXPECT_EQ(board.GetChildren().size(), c.children);
        EXPECT_EQ(board.GetValves().size(), c.valves);
        EXPECT_EQ(board.GetWaters().size(), c.valves);
        EXPECT_EQ(board.GetSteams().size(), c.steams);
        // The number in an unnamed child's name is its place among the children, so inserting a
        // row in the look shifts these names and the steps listed here.
        for (std::size_t step : c.unnamedSteps)
            EXPECT_EQ(board.GetChildren()[step]->GetName(), L"tempComponent" + std::to_wstring(step));
        for (std::size_t i = 0; i < c.valves; ++i) {
            const auto& valve = board.GetValves().at("Valve" + std::to_string(i));
            const auto& water = board.GetWaters().at("Water" + std::to_string(i));
            // A small drop sits on its valve's hub, one layer above it.
            if (water->GetScale().x == 12) {
                EXPECT_NEAR(water->GetPosition().x, valve->GetPosition().x, 1.0f) << i;
                EXPECT_NEAR(water->GetPosition().y, valve->GetPosition().y, 1.0f) << i;
                EXPECT_EQ(water->GetLayer(), valve->GetLayer() + 1) << i;
            }
            // The source and outlet areas are invisible.
            if (valve->GetLayer() == 0) {
                EXPECT_EQ(valve->GetAlpha(), 0.0f) << i;
            }
        }
        // Rows and children share the same order, so the index of a row with the broken valve
        // texture also finds the child built from it.
        const Anims::Look& look = *c.look;
        std::vector<std::wstring> broken;
        for (std::int32_t step = 0; step < look.count; ++step)
            if (look.rows[step].texture == Anims::TextureId::Minigames_PipesPuzzle_ValveBroken)
                broken.push_back(board.GetChildren()[static_cast<std::size_t>(step)]->GetName());
        // A null name stands for a board without such a picture, so the expected list is then
        // empty.
        EXPECT_EQ(broken, c.broken ? std::vector<std::wstring>{c.broken} : std::vector<std::wstring>{});
        board.Remove(false);
    }
}

TEST(PipeBoards, LevelTwosFirstSteamAnchorIsMirrored)
{
    auto board = CPipeMiniGameCore::MakeLevel(2);
    EXPECT_EQ(board->GetSteams().at("Steam0")->GetScale().x, -1);
    EXPECT_EQ(board->GetSteams().at("Steam1")->GetScale().x, 1);
    board->Remove(false);
}

TEST_F(PipesPuzzle, WaterRunsThroughOpenValvesFromTheSource)
{
    CPipeMiniGameCore& core = Enter(PipesLevel(kNet0));
    EXPECT_EQ(core.LevelLayout()->GetValves().size(), 17u);
    EXPECT_EQ(core.LevelLayout()->GetLayer(), 801);
    EXPECT_EQ(LastRemark(), "pipespuzzle_hint_0");
    // Valve 6 is closed, so outlet 15 stays dry; 0 -> 1 -> 3 -> 4 -> 7 -> 16: the broken outlet steams.
    EXPECT_EQ(Filled(), "11111101111011101");
    // SteamFed follows from outlet 16 being filled, as it is the one steam node of kNet0.
    EXPECT_TRUE(core.SteamFed());
    EXPECT_FLOAT_EQ(core.Valves()[6]->GetAngle(), CPipeMiniGameCore::kClosedAngle);
    EXPECT_FLOAT_EQ(core.Valves()[3]->GetAngle(), 0);
    // Node 0 is left out here; ASourceValveTurnsWithoutWaterAndNodeZeroIsNeverSaved looks at its
    // water. The exact comparison works because Enter has waited past the fades.
    for (int i = 1; i < 17; ++i)
        EXPECT_EQ(core.Waters()[static_cast<std::size_t>(i)]->GetAlpha(),
                  core.Nodes()[static_cast<std::size_t>(i)]->filled ? 1.0f : 0.0f)
            << i;
}

TEST_F(PipesPuzzle, SteamHoldsTheWinUntilItsLastFeedingValveCloses)
{
    CPipeMiniGameCore& core = Enter(PipesLevel(kNet0));
    // Opening valve 6 fills 11 and then outlet 15, so five outlets are filled where four are
    // enough. The steam from outlet 16 is then the one thing holding back the win.
    Turn(6);
    EXPECT_EQ(Filled(), "11111111111111111");
    EXPECT_EQ(core.FilledOutlets(), 5);
    EXPECT_FALSE(core.IsSolved());
    EXPECT_FALSE(core.IsBusy());
    EXPECT_FLOAT_EQ(core.Waters()[12]->GetAlpha(), 1.0f);
    // Closing valve 4 cuts 4 -> 7 -> 16. Outlets 12 to 15 stay filled, exactly the four needed. A
    // plain Click is used so that the state during the turn can be seen.
    Click(kOrigin + kValves0[4]);
    EXPECT_TRUE(core.IsBusy());
    EXPECT_FALSE(core.SteamFed()); // the water changes at once, the win waits for the turn
    EXPECT_FALSE(core.IsSolved());
    Wait(0.6f);
    EXPECT_TRUE(core.IsSolved());
    EXPECT_TRUE(core.HasWinBanner());
    EXPECT_EQ(PlayCount("minigames\\puzzle_correct"), 1);
    EXPECT_EQ(ProfileState().pipespuzzleLevels[0].solved, 1);
}

TEST_F(PipesPuzzle, TooFewFilledOutletsTurnTheValveBack)
{
    CPipeMiniGameCore& core = Enter(PipesLevel(kNet0));
    // Valve 1 feeds everything behind the source, so closing it leaves no outlet filled, below the
    // minimum of four.
    Click(kOrigin + kValves0[1]);
    EXPECT_EQ(Open().substr(0, 3), "101");
    // The first turn takes 0.5 s, so at 0.6 s the check has been made and the valve is already on
    // its way back. The second wait covers that return.
    Wait(0.6f);
    EXPECT_EQ(LastRemark(), "PipesOverheat");
    EXPECT_EQ(core.LastValve(), 1);
    EXPECT_TRUE(core.IsBusy()); // turning back
    Wait(0.6f);
    EXPECT_FALSE(core.IsBusy());
    EXPECT_EQ(Open().substr(0, 3), "111");
    EXPECT_FLOAT_EQ(core.Valves()[1]->GetAngle(), 0);
    EXPECT_EQ(Filled(), "11111101111011101");
    // One sound for the turn and one for the turn back.
    EXPECT_EQ(PlayCount("minigames\\pipes_valve"), 2);
}

TEST_F(PipesPuzzle, TheTurnBackIsNotTurnedBackAgain)
{
    // Too few outlets before the turn as after it: the valve turns back once and the board is free.
    Net net = kNet0;
    // The start has four filled outlets, already below five. Closing valve 10 dries outlet 12 and
    // leaves three, and turning back restores four, which is still too few.
    net.minFilled = 5;
    CPipeMiniGameCore& core = Enter(PipesLevel(net));
    Click(kOrigin + kValves0[10]);
    // This covers both turns of 0.5 s with time to spare. If the return were checked like a
    // player's turn, the valve would turn again and a third sound would be counted.
    Wait(1.3f);
    EXPECT_FALSE(core.IsBusy());
    EXPECT_TRUE(core.Nodes()[10]->open);
    EXPECT_EQ(PlayCount("minigames\\pipes_valve"), 2);
    // Opening valve 6 brings the fifth outlet, so this turn meets the minimum and stays. It also
    // shows that the board accepts presses again.
    Turn(6);
    EXPECT_TRUE(core.Nodes()[6]->open);
}

TEST_F(PipesPuzzle, TheWaterLoopsWhileTheBoardIsOpenAndTheSteamWhileItBlows)
{
    CPipeMiniGameCore& core = Enter(PipesLevel(kNet0));
    EXPECT_EQ(LoopsPlaying("minigames\\pipes_water"), 1);
    ASSERT_TRUE(core.SteamFed());
    EXPECT_EQ(LoopsPlaying("minigames\\pipes_steam"), 1);
    Turn(6);
    EXPECT_EQ(LoopsPlaying("minigames\\pipes_steam"), 1); // still fed through valve 4
    Turn(4);
    ASSERT_TRUE(core.IsSolved());
    // The steam's loop is given time to end after the win; the water's loop goes on until the
    // board is left.
    Wait(0.6f);
    EXPECT_EQ(LoopsPlaying("minigames\\pipes_steam"), 0);
    EXPECT_EQ(LoopsPlaying("minigames\\pipes_water"), 1);
    Unhost();
    Wait(0.6f);
    EXPECT_EQ(LoopsPlaying("minigames\\pipes_water"), 0);
}

// Valve 7 is stuck, 16 is the broken outlet, and 14 and 13 are plain outlets, which repeat the
// level's hint. None of the four may change the setting or make the board busy.
TEST_F(PipesPuzzle, StuckValvesOutletsAndBrokenPipesAnswerWithoutTurning)
{
    const struct {
        int valve;
        const char* remark;
        int stuckSounds;
    } cases[] = {
        {7, "ValveStuck", 1}, {16, "BrokenPipe", 0}, {14, "pipespuzzle_hint_0", 0}, {13, "pipespuzzle_hint_0", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.valve);
        CPipeMiniGameCore& core = Enter(PipesLevel(kNet0));
        const std::string open = Open();
        // Sounds are counted as a difference, so plays from earlier rounds of the loop don't
        // matter.
        const int stuckSounds = PlayCount("minigames\\pipes_valve_b");
        Click(kOrigin + kValves0[c.valve]);
        EXPECT_EQ(LastRemark(), c.remark);
        EXPECT_EQ(PlayCount("minigames\\pipes_valve_b") - stuckSounds, c.stuckSounds);
        EXPECT_EQ(Open(), open);
        EXPECT_FALSE(core.IsBusy());
        Unhost();
    }
}

TEST_F(PipesPuzzle, TwoBrokenPipesAnswerBrokenPipe2)
{
    Net net = kNet0;
    // Level index 2 opens the board with 19 valves and two steam anchors, so the net needs 19
    // nodes and may name two broken outlets.
    net.n = 19;
    net.steam = {16, 15};
    Enter(PipesLevel(net), 2);
    // This board has its own layout: node 15 lies here and not at the place kValves0 gives for
    // level 0.
    const Vector2 outlet15{6.5f, -169};
    Click(kOrigin + outlet15);
    EXPECT_EQ(LastRemark(), "BrokenPipe2");
}

TEST_F(PipesPuzzle, ASourceValveTurnsWithoutWaterAndNodeZeroIsNeverSaved)
{
    CPipeMiniGameCore& core = Enter(PipesLevel(kNet0));
    const std::string filled = Filled();
    // Closing the source changes its open flag but not the flow, so the four outlets stay filled
    // and no turn back follows.
    Turn(0);
    EXPECT_FALSE(core.Nodes()[0]->open);
    EXPECT_EQ(Filled(), filled);
    EXPECT_FLOAT_EQ(core.Waters()[0]->GetAlpha(), 1.0f);
    Turn(6);
    Click(ExitButtonAt());
    const auto& saved = ProfileState().pipespuzzleLevels[0].valves;
    // Node 0 was closed on the board, yet its saved flag is still 1, while the turn of valve 6 did
    // reach the profile.
    EXPECT_EQ(saved[0].open, 1);
    EXPECT_EQ(saved[6].open, 1);
}

TEST_F(PipesPuzzle, APressWhileAValveTurnsIsIgnored)
{
    CPipeMiniGameCore& core = Enter(PipesLevel(kNet0));
    Click(kOrigin + kValves0[6]);
    // This press comes during the 0.5 s turn of valve 6. It must be dropped and not queued, so
    // valve 10 is still open afterwards.
    Click(kOrigin + kValves0[10]);
    EXPECT_TRUE(core.Nodes()[10]->open);
    Wait(0.6f);
    EXPECT_FALSE(core.IsBusy());
}

TEST_F(PipesPuzzle, ResetTurnsEveryValveBackWithACheckEach)
{
    CPipeMiniGameCore& core = Enter(PipesLevel(kNet0));
    Turn(6);
    // With valve 6 open, closing valve 10 dries outlet 12 but leaves 13 to 16, so the minimum of
    // four holds and the turn stands.
    Turn(10);
    EXPECT_EQ(Open().substr(0, 11), "11111111110");
    Click(ResetButtonAt());
    // Both valves are back in the level's setting at once, and so is the water. The pictures turn
    // afterwards, which is why the angles are read after a wait.
    EXPECT_EQ(Open().substr(0, 11), "11111101111");
    EXPECT_EQ(Filled(), "11111101111011101");
    Wait(0.6f);
    EXPECT_FLOAT_EQ(core.Valves()[6]->GetAngle(), CPipeMiniGameCore::kClosedAngle);
    EXPECT_FLOAT_EQ(core.Valves()[10]->GetAngle(), 0);
    EXPECT_FALSE(core.IsSolved());
    EXPECT_EQ(ProfileState().pipespuzzleLevels[0].valves[6].open, 0);
}

TEST_F(PipesPuzzle, ALevelAboveOneOpensLevelTwosBoard)
{
    Net net = kNet0;
    net.n = 19;
    // Index 5 takes the board of level 2, but the hint's name still uses the index itself, as the
    // last check shows.
    CPipeMiniGameCore& core = Enter(PipesLevel(net), 5);
    EXPECT_TRUE(dynamic_cast<Anims::CPipeLevel2*>(core.LevelLayout().Get()));
    EXPECT_EQ(core.Valves().size(), 19u);
    EXPECT_EQ(core.SteamPositions().size(), 2u);
    EXPECT_EQ(core.SteamScales()[0].x, -1);
    EXPECT_EQ(LastRemark(), "pipespuzzle_hint_5");
}

TEST_F(PipesPuzzle, WithoutTheSteamEmitterOnlyThePictureOfTheSteamIsMissing)
{
    // The guard has to live for the whole test, because the emitter is looked up while the board
    // is entered.
    const testsupport::EffectsHidden hidden; // what a program run in this process loaded
    ASSERT_FALSE(MP_Manager::GetInstance().FindEmitterByName("PipeSteam"));
    CPipeMiniGameCore& core = Enter(PipesLevel(kNet0));
    ASSERT_TRUE(core.SteamFed());
    // The list keeps one entry per steam anchor even without an emitter, so code that goes through
    // it must expect null entries.
    ASSERT_EQ(core.SteamEmitters().size(), 1u);
    EXPECT_FALSE(core.SteamEmitters()[0]);
    Turn(6);
    Turn(4);
    EXPECT_TRUE(core.IsSolved());
}

TEST_F(PipesPuzzle, AnUnusableRecordGivesWayToTheNewGamesLevel)
{
    // Board 0 has 17 valves, so valid nodes are 0 to 16, and it has one steam anchor. Each case
    // breaks one rule: for example 10 sources + 8 outlets = 18, more than 17 nodes. The last case
    // needs a check that doesn't add the counts as 32-bit ints, since that sum would overflow.
    const struct {
        const char* name;
        Net net;
    } cases[] = {
        {"a valve too few", {16, 1, 5, 3, {{1}}, {}, {}, {}}},
        {"a link beyond the nodes", {17, 1, 5, 3, {{1, 17}}, {}, {}, {}}},
        {"a broken pipe beyond the nodes", {17, 1, 5, 3, {{1}}, {}, {17}, {}}},
        {"a stuck valve beyond the nodes", {17, 1, 5, 3, {{1}}, {}, {}, {-1}}},
        {"two broken pipes on one steam anchor", {17, 1, 5, 3, {{1}}, {}, {15, 16}, {}}},
        {"more sources and outlets than nodes", {17, 10, 8, 3, {{1}}, {}, {}, {}}},
        {"counts whose sum passes the int limit",
         {17, std::numeric_limits<std::int32_t>::max(), 5, 3, {{1}}, {}, {}, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // First the profile's record is bad and the new game's is good: the level must open with
        // the 17 nodes of the new game's record and take clicks.
        NewGameState().pipespuzzleLevels = {PipesLevel(kNet0)};
        ProfileState().pipespuzzleLevels = {PipesLevel(c.net)};
        Record("pipespuzzle").level = 0;
        Host("pipespuzzle");
        EXPECT_FALSE(Core()->IsBusy());
        EXPECT_EQ(Pipes().Nodes().size(), 17u);
        Unhost();
        // Now both records are bad, so there is nothing to fall back on. The board stays busy
        // without nodes, which keeps clicks away from an empty net.
        NewGameState().pipespuzzleLevels = {PipesLevel(c.net)};
        ProfileState().pipespuzzleLevels = {PipesLevel(c.net)};
        Host("pipespuzzle");
        EXPECT_TRUE(Core()->IsBusy());
        EXPECT_TRUE(Pipes().Nodes().empty());
        Unhost();
    }
}

// The demo's click lists: per level, the valves pressed in turn.
std::vector<std::vector<int>> DemoClicks()
{
    // A missing file gives an empty list, which the size check in the test below reports.
    std::ifstream file(std::string(QUENLITH_SOURCE_DIR) + "/tools/content/demo/pipespuzzle-clicks.txt");
    std::vector<std::vector<int>> levels;
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line);
        int level = 0;
        if (line.empty() || line[0] == '#' || !(words >> level)) continue;
        // Resizing can also shrink the list, so the file's lines must come in rising order of
        // level: a line for level 0 after one for level 2 would drop the later levels.
        levels.resize(static_cast<std::size_t>(level) + 1);
        // The numbers after the level are read until none is left: "2 5 7" adds valves 5 and 7 to
        // level 2.
        for (int valve = 0; words >> valve;)
            levels[static_cast<std::size_t>(level)].push_back(valve);
    }
    return levels;
}

TEST_F(PipesPuzzle, TheDemoLevelsAreSolvedByTheirClickLists)
{
    ASSERT_TRUE(UseDemoContent());
    const std::vector<PipeMiniGameLevelState> levels = NewGameState().pipespuzzleLevels;
    ASSERT_EQ(levels.size(), 3u);
    const auto clicks = DemoClicks();
    ASSERT_EQ(clicks.size(), 3u);
    for (std::size_t level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        // The demo's levels have 17, 18 and 19 valves, matching the three boards.
        EXPECT_EQ(levels[level].valves.size(), 17u + level);
        Levels(&GameStateRecord::pipespuzzleLevels, levels);
        Record("pipespuzzle").level = static_cast<std::int32_t>(level);
        CPipeMiniGameCore& core = dynamic_cast<CPipeMiniGameCore&>(Host("pipespuzzle"));
        Wait(0.9f);
        core.FrameAnim()->SetAlpha(1);
        for (int valve : clicks[level]) {
            EXPECT_FALSE(core.IsSolved());
            // The centre is read from the open board, because kValves0 covers level 0 alone.
            const auto centre = core.Valves()[static_cast<std::size_t>(valve)]->GetPosition();
            Click(kOrigin + centre);
            Wait(0.6f);
            // An overheat would undo the click, so each step of the list has to keep enough
            // outlets filled.
            EXPECT_NE(LastRemark(), "PipesOverheat");
        }
        EXPECT_TRUE(core.IsSolved());
        Wait(0.9f);
        // Finishes are collected across the loop, so they are cleared before the exit click to
        // leave just this level's result.
        ClearFinishes();
        Click(WinExitButtonAt());
        EXPECT_EQ(Finishes(), std::vector<int>{1});
        Unhost();
    }
}

void SolvePipes(MinigameChecklist& test)
{
    auto& pipes = static_cast<PipesChecklist&>(test);
    // The order matters. With valve 6 still closed, closing valve 4 would leave outlets 12, 13 and
    // 14, three where four are needed, and the valve would turn back.
    pipes.Turn(6);
    pipes.Turn(4);
}

// The open valves are compared and not the water, since they are what the player sets and the
// profile saves.
std::string PipesArrangement(MinigameChecklist& test) { return static_cast<PipesChecklist&>(test).Open(); }

// The checklist is given kNet0 because the presses in SolvePipes and the centres in kValves0 fit
// that net.
void PipesLevels(MinigameChecklist& test) { test.Levels(&GameStateRecord::pipespuzzleLevels, {PipesLevel(kNet0)}); }

class PipesChecklistRow : public PipesChecklist, public ::testing::WithParamInterface<ChecklistRow> {};

TEST_P(PipesChecklistRow, Passes) { RunChecklist(GetParam()); }

// The entry remark ends in 0 because the hint is named after the level index, and PipesLevels
// provides a single level.
INSTANTIATE_TEST_SUITE_P(Pipes, PipesChecklistRow,
                         ::testing::Values(ChecklistRow{.key = "pipespuzzle",
                                                        .solve = SolvePipes,
                                                        .arrangement = PipesArrangement,
                                                        .entryRemark = "pipespuzzle_hint_0",
                                                        .levels = PipesLevels}));

} // namespace
