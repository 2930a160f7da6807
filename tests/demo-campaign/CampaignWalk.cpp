#include "CampaignWalk.h"
#include "families/insets/InsetPuzzles.h"
#include "game/minigames/MailSortingCore.h"
#include "game/minigames/RALettersCore.h"
#include "game/minigames/TubePuzzleCore.h"
#include "support/DemoLists.h"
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
    return true;
}

bool CampaignWalk::OpenCrateAndSolve(const CGameScreen& room)
{
    return SolvePuzzle(room, "it_crate", "tubepuzzle", [&](CMiniGameCoreBase&, Vector2 origin) {
        PuzzleClick({origin.x - 254 + 477, origin.y - 178}, "tube 4's upper strip");
    });
}

void CampaignWalk::SwapLetters(CMiniGameCoreBase& puzzle, Vector2 origin)
{
    auto& core = dynamic_cast<CRALettersCore&>(puzzle);
    for (std::int32_t slot : testsupport::DemoList("raletters-level0-clicks.txt")) {
        const auto& picture = core.Tiles().at(static_cast<std::size_t>(slot))->picture;
        PuzzleClick(SeenPoint(picture, origin + picture->GetPosition()), "letter " + std::to_string(slot));
    }
    RunFrames(10);
}

void CampaignWalk::SortMail(CMiniGameCoreBase& puzzle, Vector2 origin)
{
    auto& core = dynamic_cast<CMailSortingCore&>(puzzle);
    const auto cells = testsupport::DemoList("mailsorting-level0-clicks.txt");
    for (std::size_t k = 0; k + 1 < cells.size(); k += 2) {
        const auto& picture =
            core.Items().at(static_cast<std::size_t>(cells[k])).at(static_cast<std::size_t>(cells[k + 1]))->picture;
        PuzzleClick(origin + picture->GetPosition() + picture->GetChildren().front()->GetPosition(),
                    "letter at " + std::to_string(cells[k]) + ", " + std::to_string(cells[k + 1]));
    }
    RunFrames(10);
}

} // namespace campaigntest
