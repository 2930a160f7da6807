// Action kinds of sounds, chapters and locations, backgrounds and the cursor.
#include "ScriptsFixture.h"
#include "core2/Delegate.h"

using namespace State;

namespace scenescripts {
namespace {

using SceneActionsTest = ScriptsTest;

// Keeps the music flag together with the target, as that flag is what tells the two kinds of
// location change apart.
struct SceneLocationChanges {
    void OnChange(std::string target, bool music) { changes.emplace_back(target, music); }
    std::vector<std::pair<std::string, bool>> changes;
};

// Gives an empty holder when the child is not an animation, so callers have to test the result
// before using it.
Core::THolder<Core::CAnimation> RootChild(ISpy::CISpyScreen& player, const std::wstring& name)
{
    return Core::DynamicCast<Core::CAnimation>(player.GetRoot()->FindChild(name));
}

// Only sounds with the loop flag are listed, and repeats are kept: after the plays the list is
// drip, wind, drip. Stopping "drip" takes out the first entry and leaves wind, drip. Stopping a
// sound that was not listed changes nothing.
TEST_F(SceneActionsTest, LoopingSoundsAreRememberedAndStoppingForgetsTheFirstOnly)
{
    Event("sounds", {Action(14, "drip", true), Action(14, "ping", false), Action(14, "wind", true),
                     Action(14, "drip", true), Action(31, "drip"), Action(31, "never_played")});
    Start().RunEventKey("sounds");
    EXPECT_EQ(Scenario().SceneStateOf("Deck_0").unlockedItems, (std::vector<std::string>{"wind", "drip"}));
}

// Kind 21 moves the chapter on, notes the location as visited and passes false for the music. Kind
// 38 only changes the location, with true. The action stands twice in the list, so the chapter
// rises by 2 while the visited location is still listed once.
TEST_F(SceneActionsTest, NextChapterAndLocationChangesWithOrWithoutMusic)
{
    struct Case {
        int kind;
        bool music;
        int chapterStep;
        std::vector<std::string> visited;
    };
    for (const Case& c : {Case{21, false, 1, {"Cabin"}}, Case{38, true, 0, {}}}) {
        SCOPED_TRACE(c.kind);
        Event("go", {Action(c.kind, "Cabin"), Action(c.kind, "Cabin")});
        auto& strategy = Start();
        ProfileRecord& profile = CProfileManager::Instance().GetCurrentProfile();
        // The round before leaves "Cabin" in the profile, which would spoil the empty list
        // expected for kind 38.
        profile.visitedLocations.clear();
        const int chapter = profile.chapter;
        SceneLocationChanges changes;
        Player().ChangeLocationEvent.Add(Core::MakeDelegate(&changes, &SceneLocationChanges::OnChange));
        strategy.RunEventKey("go");
        const std::pair<std::string, bool> change{"Cabin", c.music};
        EXPECT_EQ(changes.changes, (std::vector<std::pair<std::string, bool>>{change, change}));
        EXPECT_EQ(profile.chapter, chapter + 2 * c.chapterStep);
        EXPECT_EQ(profile.visitedLocations, c.visited); // listed once
    }
}

// A number of 0 switches at once, 500 fades over half a second. A back that fades in is visible
// from the start with an alpha near 0, and one that fades out stays visible until the fade is
// over.
TEST_F(SceneActionsTest, ShowingAndHidingABackAtOnceOrByFading)
{
    struct Case {
        bool show;
        int number;
        float alphaFirst; // just after the action
        bool visibleFirst;
        float alphaLater; // 0.6 s later
        bool visibleLater;
    };
    for (const Case& c : {Case{true, 0, 1, true, 1, true}, Case{true, 500, 0, true, 1, true},
                          Case{false, 0, 0, false, 0, false}, Case{false, 500, 1, true, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.show << " " << c.number);
        Scenario().Def("Deck_0").sceneTriggers = {{0, 6, "TestBackA", 1}};
        // Starts from the opposite of what the action asks for, so that the action has something
        // to change.
        Scenario().SceneStateOf("Deck_0").triggerStates["TestBackA"].flag = c.show ? 0 : 1;
        Event("back", {Action(22, "TestBackA", c.show, c.number)});
        auto& strategy = Start();
        auto back = RootChild(Player(), L"TestBackA");
        ASSERT_TRUE(back);
        strategy.RunEventKey("back");
        // The saved flag is set right away and does not wait for the fade.
        EXPECT_EQ(Scenario().SceneStateOf("Deck_0").triggerStates["TestBackA"].flag, c.show ? 1 : 0);
        // Just 0.01 of the 0.5 seconds has passed, so the alpha has hardly left its starting value
        // and fits the tolerance of 0.05.
        Advance(0.01f);
        EXPECT_NEAR(back->GetAlpha(), c.alphaFirst, 0.05f);
        EXPECT_EQ(back->IsVisible(), c.visibleFirst);
        Advance(0.6f);
        EXPECT_FLOAT_EQ(back->GetAlpha(), c.alphaLater);
        EXPECT_EQ(back->IsVisible(), c.visibleLater);
    }
}

TEST_F(SceneActionsTest, PlayingABackAddsItOnItsLayerAndSkipsUnregisteredOnes)
{
    Event("play", {Action(23, "TestBackB", false, 9), Action(23, "NoSuchBack", false, 9)});
    auto& strategy = Start();
    // The root already has children, so only the difference counts: one more for two actions, as
    // the unregistered name adds nothing.
    const std::size_t before = Player().GetRoot()->GetChildren().size();
    strategy.RunEventKey("play");
    const auto& children = Player().GetRoot()->GetChildren();
    ASSERT_EQ(children.size(), before + 1);
    auto back = Core::DynamicCast<Core::CAnimation>(children.back());
    ASSERT_TRUE(back);
    // For this kind of action the number is the layer, not a time.
    EXPECT_EQ(back->GetLayer(), 9);
}

// Taking a cursor while another is set runs the event named after the old one with "_released"
// added. Here that event clears the key's `present`, which makes the release visible to the test.
TEST_F(SceneActionsTest, ANewCursorReleasesThePreviousOneFirst)
{
    Event("take_hand", {Action(29, "hand")});
    Event("take_lens", {Action(29, "lens")});
    Event("hand_released", {Action(7, "it_key", false)});
    auto& strategy = Start();
    Recorder().Clear();
    strategy.RunEventKey("take_hand");
    EXPECT_TRUE(StateOf("it_key").present); // no cursor before: nothing released
    EXPECT_EQ(Recorder().Last(ISpy::SetCursor)->data.Text, "hand");
    strategy.RunEventKey("take_lens");
    EXPECT_FALSE(StateOf("it_key").present);
    EXPECT_EQ(Recorder().Last(ISpy::SetCursor)->data.Text, "lens");
    // A scripted cursor is a name only, without the flag or an object.
    EXPECT_FALSE(Recorder().Last(ISpy::SetCursor)->data.Flag1);
    EXPECT_FALSE(Recorder().Last(ISpy::SetCursor)->data.Object);
}

} // namespace
} // namespace scenescripts
