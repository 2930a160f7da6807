#include "support/minigame/MinigameHarness.h"
#include "anims/registry/Folders.h"
#include "anims/registry/TextureTable.h"
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include "core2/Delegate.h"
#include "core2/GameSound.h"
#include "core2/InputManager.h"
#include "core2/UI/Button.h"
#include "game/minigames/GameRand.h"
#include "game/minigames/PipeMiniGameCore.h"
#include <stdexcept>

using namespace Minigames;
using namespace State;

namespace testsupport::minigame {

const std::vector<std::string> kMinigameKeys = {"coinpuzzle",         "cryptographicsequenser",
                                                "dividewine",         "doorhandle",
                                                "findthecounterfeit", "firstaidfitpuzzle",
                                                "hatfishing",         "mailsorting",
                                                "matchstickpuzzle",   "photopuzzle",
                                                "pianolockpuzzle",    "pipespuzzle",
                                                "raletters",          "rushhourpuzzle",
                                                "slidepuzzle",        "trunklockpuzzle",
                                                "tubepuzzle"};

namespace {

template <class F>
void ForEachLevelVector(GameStateRecord& s, F f)
{
    f(s.coinpuzzleLevels), f(s.cryptographicsequenserLevels), f(s.dividewineLevels), f(s.doorhandleLevels);
    f(s.findthecounterfeitLevels), f(s.firstaidfitpuzzleLevels), f(s.mailsortingLevels);
    f(s.matchstickpuzzleLevels), f(s.photopuzzleLevels), f(s.pianolockpuzzleLevels), f(s.pipespuzzleLevels);
    f(s.ralettersLevels), f(s.rushhourpuzzleLevels), f(s.slidepuzzleLevels), f(s.trunklockpuzzleLevels);
    f(s.tubepuzzleLevels);
}

} // namespace

void MinigameTest::FillAllLevels(int count)
{
    for (GameStateRecord* state : {&ProfileState(), &NewGameState()}) {
        ForEachLevelVector(*state, [count](auto& levels) { levels.assign(static_cast<std::size_t>(count), {}); });
        // A coin level needs coins on its arc to be usable: two, the one to be turned.
        for (CoinPuzzleLevelState& level : state->coinpuzzleLevels)
            level.coins = {{.homeSlot = 0, .targetBit = 0, .slot = 0, .kind = 1},
                           {.homeSlot = 1, .targetBit = 1, .slot = 1, .kind = 0}};
        // A tube level has its five rows (the first below 0: shuffled at entry).
        for (TubePuzzleLevelState& level : state->tubepuzzleLevels)
            level.columnRows = {-1, 0, 0, 0, 0};
        // A pipes level has a valve per node of its board.
        for (std::size_t i = 0; i < state->pipespuzzleLevels.size(); ++i)
            state->pipespuzzleLevels[i].valves.resize(
                static_cast<std::size_t>(CPipeMiniGameCore::NodesOfLevel(static_cast<std::int32_t>(i))));
        // A piano level needs its 48 buttons, each a known key picture.
        for (PianoLevelState& level : state->pianolockpuzzleLevels)
            level.points.assign(48, {"pianobutton", 2});
        // The counterfeit needs its fourteen places and twelve coins (here all on the first place),
        // the door handle its six screws (not placed yet).
        for (FindTheCounterfeitLevelState& level : state->findthecounterfeitLevels) {
            level.placeStates.assign(14, {});
            level.placeStates[0] = {.coinCount = 12, .x = 85, .y = 150};
        }
        for (DoorHandleLevelState& level : state->doorhandleLevels)
            level.screws.assign(6, {.hole = -1});
        // A slide level is playing its 3 x 3 board, solved but for the last slide; a trunk level has
        // its coins there, one coin short of the solution.
        for (SlidePuzzleLevelState& level : state->slidepuzzleLevels)
            level = {.holeColumn = 2,
                     .holeRow = 1,
                     .cells = {0, 1, 2, 3, 4, 5, 6, -666, 7},
                     .picturePrefix = "slide",
                     .mode = 3};
        for (TrunkLockPuzzleLevelState& level : state->trunklockpuzzleLevels) {
            level.coinStates.assign(12, {.place = -666});
            for (std::int32_t k = 0; k < 10; ++k)
                level.coinStates[static_cast<std::size_t>(k)] = {.place = k,
                                                                 .kind = static_cast<std::uint8_t>(k == 0 ? 0 : 1)};
            level.coinStates[6].place = -666; // the coin of place 5 belongs there
            level.coinsArrived = 1;
        }
        // Rush hour: the target ship one cell below the top row of a 3 x 3 grid; the photo jigsaw:
        // one loose piece (a demo piece, so its mask exists).
        for (RushHourLevelState& level : state->rushhourpuzzleLevels)
            level = {.rows = 3,
                     .pieces = {{.name = "ship2up", .length = 2, .column = 1, .row = 1, .direction = -1}},
                     .columns = 3};
        for (PhotoLevelState& level : state->photopuzzleLevels)
            level = {.pictureHeight = 384,
                     .pieceStates = {{.height = 192, .name = "photo2_0", .width = 285}},
                     .pictureWidth = 570};
        // Mail not arranged yet (shuffled at entry); a two-letter word with its letters swapped; a
        // matchstick board one move (slot 3 to 0) from its figure.
        for (MailSortingLevelState& level : state->mailsortingLevels)
            level.items.assign(25, {.homeColumn = -1});
        for (RALettersLevelState& level : state->ralettersLevels)
            level = {.tiles = {{L"A", L"B", -100, 0}, {L"B", L"A", 100, 0}}, .word = L"BA"};
        for (MatchstickLevelState& level : state->matchstickpuzzleLevels)
            level.placements = {
                {.slot = 7, .direction = -1}, {.slot = 6, .direction = 1}, {.slot = 3, .direction = -1}};
        // The first-aid kit: a board of two cells and one loose one-cell piece beside it.
        for (FirstAidLevelState& level : state->firstaidfitpuzzleLevels) {
            level.columns = 2;
            level.rows = 1;
            level.cells = {-1, -1};
            level.pieces = {{.cells = {0}, .name = "FirstAidFitPipe1", .id = 1, .x = 430, .y = 0}};
        }
    }
}

void MinigameTest::ClearAllLevels() { FillAllLevels(0); }

void MinigameTest::OnFinish(int result)
{
    m_finishes.push_back(result);
    m_savedAtFinish.push_back(m_core ? Record(m_core->GameKey()).skipSeconds : 0.0f);
}

void MinigameTest::SetUp()
{
    SceneTest::SetUp();
    Anims::InitTextureResources();
    SeedGameRand(scene::kRandomSeed);
    Scenario().Location("Deck", 0).Scene("Deck_0", 0);
    Folder("Deck_0").Write();
    StartPlayer("Deck_0");
    // The frame's pictures (and so the buttons' hit areas) come from the build's demo content.
    UseContentRoot(std::string(QUENLITH_BINARY_DIR) + "/content");
}

void MinigameTest::TearDown()
{
    Unhost();
    SceneTest::TearDown();
}

MinigameRecord& MinigameTest::Record(const std::string& key)
{
    return Core::InsertKeyed(ProfileState().minigames, key);
}

GameStateRecord& MinigameTest::ProfileState() { return CProfileManager::Instance().GetCurrentProfile().gameState; }

GameStateRecord& MinigameTest::NewGameState() { return CGameData::Instance().newGameState; }

CMiniGameCoreBase& MinigameTest::Host(const std::string& key)
{
    return Host(key, [&key] { return Anims::MinigamesList::TryCreate<CMiniGameCoreBase>(key); });
}

CMiniGameCoreBase& MinigameTest::Host(const std::string& key,
                                      const std::function<Core::THolder<CMiniGameCoreBase>()>& make)
{
    Unhost();
    ProfileState().lastMinigame = key;
    m_core = make();
    EXPECT_TRUE(m_core) << key;
    if (!m_core) throw std::runtime_error("no mini-game " + key);
    m_core->SetHost(&Player());
    m_core->SetPositionXY(kOrigin.x, kOrigin.y);
    m_core->Finished().Add(Core::MakeDelegate(this, &MinigameTest::OnFinish));
    return *m_core;
}

void MinigameTest::Unhost()
{
    if (!m_core) return;
    Core::THolder<CMiniGameCoreBase> core = std::move(m_core);
    core->Finished().Clear();
    core->Remove(false);
}

void MinigameTest::Frame(const testsupport::Step& step, float dt)
{
    m_pointer = {step.x, step.y};
    AdvanceWithInput(step);
    const Core::Vector2 mouse = Core::Input::GetInputManager().GetMousePosition();
    if (m_core) {
        Core::THolder<CMiniGameCoreBase> core = m_core;
        core->ProcessMouse(mouse);
        core->Tick(dt);
    }
    Player().Update(dt);
    Core::GetGameSound().UpdateActions(dt);
}

void MinigameTest::Wait(float seconds, float dt)
{
    for (float t = 0; t < seconds - dt * 0.5f; t += dt)
        Frame({m_pointer.x, m_pointer.y}, dt);
}

void MinigameTest::Move(Core::Vector2 at) { Frame({at.x, at.y}); }

void MinigameTest::Press(Core::Vector2 at) { Frame({at.x, at.y, true}); }

void MinigameTest::Release(Core::Vector2 at) { Frame({at.x, at.y, false, true}); }

void MinigameTest::Click(Core::Vector2 at)
{
    Move(at);
    Press(at);
    Release(at);
    // A button raises its click a moment after the release.
    Wait(Core::UI::CButton::kClickDelay + 2 * kFrame);
}

void MinigameTest::Drag(Core::Vector2 from, Core::Vector2 to, int moves)
{
    Move(from);
    Press(from);
    for (int i = 1; i <= moves; ++i) {
        const float t = static_cast<float>(i) / moves;
        Move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    Release(to);
}

void MinigameTest::LostRelease()
{
    Move({-200, -200});
    Release({-200, -200});
}

int MinigameTest::PlayCount(const std::string& sound)
{
    int count = 0;
    const auto& samples = Sound().Samples();
    for (const auto& [id, channel] : Sound().Channels()) {
        const auto index = static_cast<std::size_t>(channel.sample - 1);
        if (index < samples.size() && samples[index].find(sound) != std::string::npos) ++count;
    }
    return count;
}

} // namespace testsupport::minigame
