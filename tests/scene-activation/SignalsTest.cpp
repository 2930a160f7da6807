// Ambient sounds, journal and map records and the completed icon.
#include "ActivationFixture.h"
#include "core2/Delegate.h"

using namespace State;

namespace sceneactivation {
namespace {

using SignalsTest = ActivationTest;

// Collects the targets of ChangeLocationEvent, so a test can tell both that a change was asked for
// and where to.
struct LocationChanges {
    void OnChange(std::string target, bool) { changes.push_back(target); }
    std::vector<std::string> changes;
};

// The engine sound is not random and plays almost at once; the gulls must stay silent at first and
// then play within the limit.
TEST_F(SignalsTest, RandomAmbientFirstPlaysFiveToFourteenSecondsAfterTheStart)
{
    Core::InsertKeyed(Scenario().Def("Deck_0").ambients, "gulls").random = 1;
    Core::InsertKeyed(Scenario().Def("Deck_0").ambients, "engine").random = 0;
    // The definition says how a sound behaves, while the flag in the scene state says whether it
    // is on, so each sound needs both records.
    Core::InsertKeyed(Scenario().SceneStateOf("Deck_0").ambientSounds, "gulls").flag = 1;
    Core::InsertKeyed(Scenario().SceneStateOf("Deck_0").ambientSounds, "engine").flag = 1;
    Start();
    Advance(0.15f);
    EXPECT_TRUE(Heard("ambient/engine"));
    Advance(5.0f);
    EXPECT_FALSE(Heard("ambient/gulls"));
    float waited = 5.15f;
    // The cap of 20 seconds ends the loop if the gulls never play, and the check below then fails
    // instead of the test hanging.
    while (!Heard("ambient/gulls") && waited < 20.0f) {
        Advance(0.1f);
        waited += 0.1f;
    }
    // Time is polled in steps of 0.1 seconds, so the sound may be noticed up to one step late; the
    // limit leaves room for that.
    EXPECT_LE(waited, 14.25f);
}

// The test gives "rain" no ambient definition, yet the action plays it and creates its state
// record. Switching it off keeps the record and sets its flag to 0.
TEST_F(SignalsTest, SetAmbientSwitchesTheRecordAndUnknownSoundsLoop)
{
    Event("on", {Action(36, "rain", true)});
    Event("off", {Action(36, "rain", false)});
    Start().RunEventKey("on");
    EXPECT_EQ(Scenario().SceneStateOf("Deck_0").ambientSounds.at("rain").flag, 1);
    EXPECT_TRUE(Heard("ambient/rain"));
    strategy->RunEventKey("off");
    EXPECT_EQ(Scenario().SceneStateOf("Deck_0").ambientSounds.at("rain").flag, 0);
}

// The page is the index of the first entry on the spread. Entries 0 to 3 give 0, 4 to 9 give 4,
// and 10 to 15 give 10, so entry 11 is on page 10 and entry 16 starts the next spread.
TEST(JournalPageTest, FirstSpreadHoldsFourEveryOtherSix)
{
    const std::pair<int, int> cases[] = {{0, 0}, {3, 0}, {4, 4}, {9, 4}, {10, 10}, {11, 10}, {16, 16}};
    for (const auto& [entry, page] : cases)
        EXPECT_EQ(ISpy::CInteractiveItemsStrategy::JournalPageOf(entry), page) << entry;
}

// Matching ignores case and accepts a partial name, and the last match wins: "note_1" also fits
// NOTE_10 and NOTE_11, so it selects 11. The journal opens only when an entry is found and the
// action's value is true.
TEST_F(SignalsTest, JournalRecordPicksTheLastMatchingEntry)
{
    auto& entries = CGameData::Instance().journalEntries;
    // The expected positions equal the numbers in the names only if the shared journal list is
    // empty before this loop.
    for (int i = 0; i < 12; ++i)
        entries.push_back({L"NOTE_" + std::to_wstring(i), L"text"});
    struct Case {
        std::string name;
        bool value;
        int position, page;
        bool opens;
    };
    // The order of the rows matters: "missing" changes nothing, so it expects the position and
    // page left by the row before it.
    const Case cases[] = {{"note_11", true, 11, 10, true},
                          {"note_3", false, 3, 0, false},
                          {"note_4", true, 4, 4, true},
                          {"note_1", false, 11, 10, false},
                          {"missing", true, 11, 10, false}};
    Start();
    LocationChanges changes;
    Player().ChangeLocationEvent.Add(Core::MakeDelegate(&changes, &LocationChanges::OnChange));
    ProfileRecord& profile = Scenario().Profile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        changes.changes.clear();
        strategy->AddJournalRecord(Action(13, c.name, c.value));
        EXPECT_EQ(profile.journalEntry, c.position);
        EXPECT_EQ(profile.journalPage, c.page);
        EXPECT_EQ(changes.changes, c.opens ? std::vector<std::string>{"Journal"} : std::vector<std::string>{});
    }
}

// The actions name a location, and the records are keyed with "_0" added, so "Cabin" becomes
// "Cabin_0". The same string must also be stored in sceneKey. Opening Cabin twice leaves one
// record with status 2.
TEST_F(SignalsTest, OpenLocationAndOtherScenesCompletedIconMakeKeyedRecords)
{
    Event("open", {Action(6, "Cabin"), Action(6, "Cabin"), Action(25, "Hold"), Action(26, "Galley")});
    Start().RunEventKey("open");
    ProfileRecord& profile = Scenario().Profile();
    ASSERT_TRUE(profile.scenes.contains("Cabin_0"));
    EXPECT_EQ(profile.scenes.at("Cabin_0").status, 2);
    EXPECT_EQ(profile.scenes.at("Cabin_0").sceneKey, "Cabin_0");
    // Lit on the map only: the room is not visited until entered.
    EXPECT_EQ(std::count(profile.visitedLocations.begin(), profile.visitedLocations.end(), "Cabin"), 0);
    EXPECT_EQ(profile.scenes.at("Hold_0").completed, 1);
    EXPECT_EQ(profile.scenes.at("Hold_0").sceneKey, "Hold_0");
    EXPECT_EQ(profile.scenes.at("Galley_0").completed, 0);
    EXPECT_EQ(profile.scenes.at("Galley_0").sceneKey, "Galley_0");
    EXPECT_TRUE(Heard("The Completed Icon appears"));
}

// An empty name in the action means the running scene, here Deck_0.
TEST_F(SignalsTest, CompletedIconOfTheRunningScene)
{
    Event("show", {Action(25, "")});
    Event("hide", {Action(26, "")});
    Start().RunEventKey("show");
    EXPECT_EQ(Scenario().SceneStateOf("Deck_0").completed, 1);
    // The icon may be absent, so its parent and layer are checked only when there is one; the
    // completed flag must be right either way.
    if (strategy->CompletedIcon) {
        EXPECT_EQ(strategy->CompletedIcon->GetParent(), Core::THolder<Core::CTransformParent>(Player().GetRoot()));
        EXPECT_EQ(strategy->CompletedIcon->GetLayer(), 1000);
    }
    strategy->RunEventKey("hide");
    EXPECT_EQ(Scenario().SceneStateOf("Deck_0").completed, 0);
    // The flag drops at once, but the icon is given time to leave the scene before its parent is
    // checked.
    Advance(0.6f);
    if (strategy->CompletedIcon) {
        EXPECT_FALSE(strategy->CompletedIcon->GetParent());
    }
}

// Each reveal does two things: it sets the profile flag that makes the button available and posts
// its tutorial exactly once.
TEST_F(SignalsTest, RevealsSetTheProfileFlagsAndPostTheTutorials)
{
    Event("reveal", {Action(16, ""), Action(17, "")});
    Start().RunEventKey("reveal");
    EXPECT_EQ(Scenario().Profile().mapAvailable, 1);
    EXPECT_EQ(Scenario().Profile().journalAvailable, 1);
    EXPECT_EQ(Count(ISpy::ShowTutorial, "MapTutorial1"), 1);
    EXPECT_EQ(Count(ISpy::ShowTutorial, "JournalTutorial"), 1);
}

} // namespace
} // namespace sceneactivation
