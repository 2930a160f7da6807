#include "CampaignWalk.h"
#include "CampaignLooks.h"
#include "families/insets/InsetPuzzles.h"
#include "game/minigames/TubePuzzleCore.h"
#include "support/DemoLists.h"
#include "support/RouteRecorder.h"
#include "support/scene/DialDrag.h"

using namespace ISpy;
using namespace Minigames;
using namespace Screens;

namespace campaigntest {

// The opening cut scene skipped, the opening dialog and the help page, the door to the
// hidden-object level and its finds, the key taken and used on the box, the wooden panel's
// blueprints, the map they bring, the safe's dial and the crate's tube lock, then the door once
// more, out of the prologue.
Core::THolder<CGameScreen> CampaignWalk::PlayPrologue()
{
    if (!ClickNamed(L"ButtonPlay")) return nullptr;
    THolder<CGameScreen> room = NextRoom(nullptr);
    if (!room || room->GetPlayer()->GetSceneName() != "ProfessorsRoom_0") return nullptr;
    EXPECT_FALSE(room->HudPart(L"MapButton")->IsVisible());
    ClickAt(LayerCentre("ProfessorsRoom_0", "it_door"));

    const THolder<CGameScreen> level = NextRoom(room);
    if (!level || level->GetPlayer()->GetSceneName() != "ProfessorsRoom_HO_0") return nullptr;
    FindEverything(*level);

    room = NextRoom(level);
    if (!room || room->GetPlayer()->GetSceneName() != "ProfessorsRoom_0") return nullptr;
    RunFrames(20);
    ClickAt(LayerCentre("ProfessorsRoom_0", "it_key"));
    RunFrames(60);
    UseItem(*room, "key", "it_box");

    const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
    if (!inset || !inset->GetInset()) return nullptr;
    met.insert("InsetsAnim/" + inset->GetInsetName());
    CheckPixels("inset " + inset->GetInsetName());
    const auto part = [&](const std::string& name) {
        return Centre(*inset->GetInset()->GetNamedChildren().find(name)->second);
    };
    ClickAt(part("woodenpanel"));
    RunFrames(10);
    ClickAt(part("blueprints"));
    RunUntil([&] { return !inset->GetInset(); }, 60);
    RunFrames(40);
    EXPECT_TRUE(Profile().inventory.contains("blueprints"));
    EXPECT_EQ(Profile().chapter, 0);
    room = OpenPrologueMap(room);
    if (!room) return nullptr;
    // The safe's coin and the crate's tube lock, each once.
    EXPECT_TRUE(OpenSafeAndTurn(*room));
    EXPECT_TRUE(OpenCrateAndSolve(*room));
    EXPECT_EQ(Profile().inventory.contains("coin") ? Profile().inventory.at("coin").count : 0, 1);
    ClickAt(LayerCentre("ProfessorsRoom_0", "it_door")); // out to the ship
    return NextRoom(room);
}

// The blueprints bring the ship's map; in the prologue its only room is the professor's, open and
// lit as the player's own, and a click on it brings the player back to the room as it was left.
Core::THolder<CGameScreen> CampaignWalk::OpenPrologueMap(const THolder<CGameScreen>& room)
{
    RunFrames(20);
    PressThrough(*room);
    TravelTo(*room, "ProfessorsRoom");
    EXPECT_TRUE(met.contains("Chapters/chapter0"));
    THolder<CGameScreen> back = NextRoom(room);
    if (!back || back->GetPlayer()->GetSceneName() != "ProfessorsRoom_0") return nullptr;
    EXPECT_TRUE(Profile().inventory.contains("blueprints"));
    EXPECT_EQ(ObjectOf("ProfessorsRoom_0", "it_key").present, 0) << "the key stays taken";
    return back;
}

bool CampaignWalk::OpenSafeAndTurn(const CGameScreen& room)
{
    ClickObject(room, "it_safe");
    const auto inset = Strategy<ISpy::CInsetStrategy>(room);
    RunFrames(20); // the fade-in and the dial's set-up
    if (!inset->GetInset()) return false;
    met.insert("InsetsAnim/" + inset->GetInsetName());
    CheckPixels("inset " + inset->GetInsetName());
    const auto dial = Core::DynamicCast<Anims::CSafeLockAnim>(inset->GetHelperSpecial());
    CSafeLock::PartHolder lock;
    if (!dial || !dial->GetLock(lock)) return false;
    const auto frame = [&](const testsupport::Step& step) { Pointer(step.x, step.y, 1, step.press, step.release); };
    testsupport::scene::DragDial(lock->LocalToWorld({0, 0}), {-0.8f, 4.968f, -4.58f}, frame);
    RunUntil([&] { return !inset->GetInset(); }, 60);
    RunFrames(40);
    testsupport::RouteMark("after puzzle safe");
    return true;
}

bool CampaignWalk::SolvePuzzle(const CGameScreen& room, const char* object, const std::string& puzzle,
                               const std::function<void(CMiniGameCoreBase&, Vector2)>& solve)
{
    ClickObject(room, object);
    const auto host = Strategy<ISpy::CMinigameStrategy>(room);
    RunFrames(30);
    const THolder<CMiniGameCoreBase> core = host->GetCore();
    if (!core) return false;
    met.insert("MinigamesList/" + puzzle);
    CheckPixels("puzzle " + puzzle);
    m_puzzle = core;
    m_puzzleKey = puzzle;
    CheckSight(puzzle + " as it opens");
    const Vector2 origin = core->LocalToWorld({0, 0});
    if (core->OpenedSolved())
        openedSolved.insert(puzzle);
    else
        solve(*core, origin);
    RunFrames(30);
    EXPECT_TRUE(core->IsSolved()) << puzzle << " is not solved by the run's moves";
    m_puzzle = nullptr;
    ClickAt(origin.x, origin.y - 342); // the win exit
    RunUntil([&] { return !host->GetCore(); }, 80);
    RunFrames(10);
    testsupport::RouteMark("after puzzle " + puzzle);
    return true;
}

bool CampaignWalk::OpenCrateAndSolve(const CGameScreen& room)
{
    return SolvePuzzle(room, "it_crate", "tubepuzzle", [&](CMiniGameCoreBase&, Vector2 origin) {
        PuzzleClick({origin.x - 254 + 477, origin.y - 178}, "tube 4's upper strip");
    });
}

void CampaignWalk::SwapLetters(CMiniGameCoreBase&, Vector2 origin)
{
    // The tiles: the upright card-sized pictures on the board; the two right-hand ones swap.
    auto tiles = OpaqueShapes(testsupport::DrawnFrame(*engine, [&] { RunFrames(1); }), [&](const Shape& s) {
        return s.height > s.width && s.width > 60 && s.width < 130 && s.height < 160 &&
               std::fabs(s.at.y - origin.y) < 200;
    });
    std::sort(tiles.begin(), tiles.end(), [](const Shape& a, const Shape& b) { return a.at.x > b.at.x; });
    ASSERT_GE(tiles.size(), 2u) << "the letter tiles";
    PuzzleClick(tiles[1].at, "the second tile from the right");
    PuzzleClick(tiles[0].at, "the right-hand tile");
    RunFrames(10);
}

void CampaignWalk::SortMail(CMiniGameCoreBase&, Vector2 origin)
{
    // The letters: the pictures in the rack's cells; the two leftmost of the top row swap.
    auto letters = OpaqueShapes(testsupport::DrawnFrame(*engine, [&] { RunFrames(1); }), [&](const Shape& s) {
        return s.width > 30 && s.width < 110 && s.height > 30 && s.height < 110 && std::fabs(s.at.x - origin.x) < 330 &&
               std::fabs(s.at.y - origin.y) < 250;
    });
    ASSERT_GE(letters.size(), 4u) << "the letters in the rack";
    const float top = std::min_element(letters.begin(), letters.end(), [](const Shape& a, const Shape& b) {
                          return a.at.y < b.at.y;
                      })->at.y;
    std::erase_if(letters, [&](const Shape& s) { return s.at.y > top + 30; });
    std::sort(letters.begin(), letters.end(), [](const Shape& a, const Shape& b) { return a.at.x < b.at.x; });
    ASSERT_GE(letters.size(), 2u) << "the top row";
    PuzzleClick(letters[0].at, "the top row's first letter");
    PuzzleClick(letters[1].at, "the top row's second letter");
    RunFrames(10);
}

} // namespace campaigntest
