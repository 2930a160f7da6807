// A puzzle solved in a room takes its object out of the room, as the walkthrough tells it: its
// completion event hides the object and makes it inert, and the profile keeps it hidden across a
// restart.
#include "support/CampaignKit.h"
#include "core2/StringUtils.h"
#include "game/scene/SceneRecords.h"

using namespace Screens;
using namespace State;

namespace {

using Core::THolder;

// A kind-15 action's name: "puzzle-event-level".
std::string CompletionEvent(const std::string& start)
{
    const std::vector<std::string> parts = Core::Split(start, "-", -1);
    // The name must split into exactly three parts: "crate-crate_open-0" gives "crate_open", and
    // any other count of parts gives an empty name.
    return parts.size() == 3 ? parts[1] : std::string();
}

// Collects the two effects over the whole event, so their order does not matter: one kind 9 action
// is enough alone, while a kind 2 needs a kind 7 beside it.
bool HidesAndStills(const GroupDef& event, const std::string& object)
{
    bool hides = false, stills = false;
    for (const GroupItem& action : event.items) {
        // Only an action that sets this very object to 0 counts; a kind 2 action with another
        // value does not hide it.
        if (action.name != object || action.value != 0) continue;
        hides = hides || action.kind == 2 || action.kind == 9;
        stills = stills || action.kind == 7 || action.kind == 9;
    }
    return hides && stills;
}

class SolvedPuzzlesTest : public campaigntest::CampaignRunTest {};

// The group that holds a kind 15 action is keyed by the object that starts the puzzle, so that
// same key is the object the completion event has to take away.
TEST_F(SolvedPuzzlesTest, EveryRoomPuzzlesCompletionHidesItsObject)
{
    StartProgram();
    int puzzles = 0;
    for (const auto& [key, scene] : CGameData::Instance().scenes)
        for (const auto& [object, event] : scene.groups)
            for (const GroupItem& action : event.items) {
                if (action.kind != 15) continue;
                ++puzzles;
                const std::string done = CompletionEvent(action.name);
                SCOPED_TRACE(key + ": " + object + " starts " + action.name);
                // The lookup below needs this key, so a missing event ends the test here.
                ASSERT_TRUE(scene.groups.contains(done));
                EXPECT_TRUE(HidesAndStills(scene.groups.at(done), object))
                    << "\"" << done << "\" leaves " << object << " in the room";
            }
    // Without a floor the test would pass on game data in which the loops find no puzzle.
    EXPECT_GE(puzzles, 18) << "the crate, the letters, the sorting rack and the rooms' puzzles";
}

TEST_F(SolvedPuzzlesTest, TheSolvedCrateIsGoneFromTheRoomAlsoAfterARestart)
{
    StartSeasonedPlayer();
    THolder<CGameScreen> room = EnterRoom();
    ASSERT_TRUE(room && room->GetPlayer());
    const auto crate = room->GetPlayer()->FindGameObject("it_crate");
    ASSERT_TRUE(crate && crate->IsVisible());
    // The completion event is sent straight to the room's player, so the puzzle itself is not
    // played here.
    room->GetPlayer()->SendValue(ISpy::ScriptEvent, ISpy::CScreenValueData(std::string("crate_open")));
    RunFrames(20);
    EXPECT_FALSE(crate->IsVisible()) << "the solved crate stays drawn";
    // The profile's record is checked apart from the drawn object, as the record is what the
    // restarted room has to go by.
    const ObjectState& state = ObjectOf("ProfessorsRoom_0", "it_crate");
    EXPECT_EQ(state.enabled, 0);
    EXPECT_EQ(state.present, 0);

    Restart();
    room = EnterRoom();
    ASSERT_TRUE(room && room->GetPlayer());
    // The object is looked up again in the new room; it must still be found there, only not shown.
    const auto again = room->GetPlayer()->FindGameObject("it_crate");
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->IsVisible()) << "the crate is back after a restart";
    // A click where it stood opens no puzzle.
    ClickObject(*room, "it_crate");
    RunFrames(30);
    EXPECT_EQ(ObjectOf("ProfessorsRoom_0", "it_crate").enabled, 0);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

} // namespace
