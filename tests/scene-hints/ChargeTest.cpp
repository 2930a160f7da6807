// The charge: filling over 30 s of play, the stored charge across scenes, the developer key,
// requests that use or keep it, and the hint tutorials.
#include "HintFixture.h"
#include "state/ProfileManager.h"

namespace scenehints {

namespace {

// A quarter turn in radians, the angle of the wipe at full charge.
constexpr float kPi2 = 1.5707964f;

} // namespace

TEST_F(HintTest, AnEmptyChargeShowsAtOnceAndIsFullAfterThirtySeconds)
{
    Scenario().SceneStateOf(key).kind = 1; // a search: no tutorial sound at 30 s
    ISpy::CAdventureHintStrategy& strategy = Start(30.0f);
    EXPECT_FALSE(strategy.IsCharged());
    // The real charge is zero here, but the wipe shows at least a sliver: 0.15 of the quarter
    // turn, about 0.236 radians.
    EXPECT_FLOAT_EQ(strategy.GetShownCharge(), 0.15f);
    ASSERT_TRUE(strategy.GetChargeWipe());
    EXPECT_FLOAT_EQ(strategy.GetChargeWipe()->GetAngle(), 0.15f * kPi2);
    EXPECT_EQ(strategy.GetChargeWipe()->GetLayer(), 3);
    EXPECT_EQ(strategy.GetChargeWipe()->GetPosition().x, 22.0f);
    Play(29.0f);
    EXPECT_FALSE(strategy.IsCharged());
    EXPECT_EQ(Played("Hint is fully charged"), 0);
    // 29 s and 1.2 s make 30.2 s, just past the full 30, so the sound must have played exactly
    // once.
    Play(1.2f);
    EXPECT_TRUE(strategy.IsCharged());
    EXPECT_EQ(Played("Hint is fully charged"), 1);
    EXPECT_FLOAT_EQ(strategy.GetChargeWipe()->GetAngle(), kPi2);
}

TEST_F(HintTest, AFullStoredChargeSoundsAtStartAndSparklesAboutTwoSeconds)
{
    // Zero seconds left to charge means the hint is ready as soon as the scene starts.
    ISpy::CAdventureHintStrategy& strategy = Start(0.0f);
    EXPECT_TRUE(strategy.IsCharged());
    EXPECT_EQ(Played("Hint is fully charged"), 1);
    EXPECT_TRUE(strategy.GetActiveHint());
    Play(0.5f);
    EXPECT_TRUE(strategy.GetActiveHint());
    Play(1.0f);
    EXPECT_FALSE(strategy.GetActiveHint()); // interrupted after 1 s, removed after another
}

TEST_F(HintTest, TheProfileKeepsTheSecondsLeftToCharge)
{
    struct Case {
        float stored, charge, leftAfterLeave;
    };
    // The profile stores what is missing, so the charge is 30 minus the stored value: 12 gives 18.
    // Values out of range are clamped first: -5 counts as 0 and gives a full charge, 45 counts as
    // 30 and gives none.
    for (const Case& c : {Case{30.0f, 0.0f, 30.0f}, Case{0.0f, 30.0f, 0.0f}, Case{12.0f, 18.0f, 12.0f},
                          Case{-5.0f, 30.0f, 0.0f}, Case{45.0f, 0.0f, 30.0f}}) {
        Scenario().Profile().hintRecharge = c.stored;
        auto strategy = ISpy::CAdventureHintStrategy::Create(nullptr);
        EXPECT_FLOAT_EQ(strategy->GetChargeSeconds(), c.charge) << c.stored;
    }
    Start(20.0f);
    Play(5.0f);
    Player().LeaveStrategies();
    // Leaving writes the remainder back: 20 s were missing and 5 s were played, so 15 are left.
    EXPECT_NEAR(Scenario().Profile().hintRecharge, 15.0f, 0.01f);
}

TEST_F(HintTest, TheDeveloperKeyChargesOnlyInCheatMode)
{
    ISpy::CAdventureHintStrategy& strategy = Start(30.0f);
    // The frame lasts 0 s, so no charge can come from time and any change is due to the key.
    Frame({500, 300, false, false, 0, 'G'}, 0.0f);
    EXPECT_FALSE(strategy.IsCharged());
    SetCheat(true);
    Frame({500, 300, false, false, 0, 'g'}, 0.0f);
    EXPECT_TRUE(strategy.IsCharged());
    EXPECT_FLOAT_EQ(strategy.GetChargeWipe()->GetAngle(), kPi2);
}

TEST_F(HintTest, UnderAMiniGameAPressOnlyPlaysHintUsed)
{
    Scenario().State(key, "it_door", true, true);
    Event("it_door", {Action(3, "Deck")});
    ISpy::CAdventureHintStrategy& strategy = Start(0.0f);
    // The door is a valid target and the charge is full, so only the pushed flag keeps the press
    // from giving a real hint.
    Player().PushFlags(128);
    EXPECT_TRUE(Answer(ISpy::HintRequested).empty());
    EXPECT_EQ(Played("Hint used"), 1);
    EXPECT_TRUE(strategy.IsCharged());
}

// The scene has no object to point at, so the press costs nothing: a remark is sent, and the sound
// of a used hint stays out.
TEST_F(HintTest, AnAdventurePressWithoutTargetSaysSoAndKeepsTheCharge)
{
    ISpy::CAdventureHintStrategy& strategy = Start(0.0f);
    EXPECT_EQ(Answer(ISpy::HintRequested), (std::vector<int>{ISpy::PlayerRemark}));
    EXPECT_EQ(Recorder().Last(ISpy::PlayerRemark)->data.Text, "hint_nothing_here");
    EXPECT_EQ(Played("Hint used"), 0);
    EXPECT_TRUE(strategy.IsCharged());
}

TEST_F(HintTest, AnAdventurePressWithATargetUsesTheCharge)
{
    Scenario().State(key, "it_door", true, true);
    Event("it_door", {Action(3, "Deck")});
    ISpy::CAdventureHintStrategy& strategy = Start(0.0f);
    // Counted beforehand, so that emitters already running do not matter; the press must add
    // exactly one.
    const int before = HintEmitters("Hint");
    EXPECT_TRUE(Answer(ISpy::HintRequested).empty());
    EXPECT_EQ(HintEmitters("Hint"), before + 1);
    EXPECT_EQ(Played("Hint used"), 1);
    EXPECT_FALSE(strategy.IsCharged());
    EXPECT_EQ(strategy.GetChargeSeconds(), 0.0f);
    // Using the hint also counts as having learnt it: the tutorial is noted as shown, and the
    // negative delay means none is pending.
    EXPECT_TRUE(Scenario().Profile().shownTutorials.contains("AdventureHints"));
    EXPECT_LT(strategy.GetTutorialDelay(), 0.0f);
}

TEST_F(HintTest, LevelCompleteAndActivationChangeNothing)
{
    ISpy::CAdventureHintStrategy& strategy = Start(10.0f);
    const float charge = strategy.GetChargeSeconds();
    // Neither event may use up the charge or open a choice; state 0 is the resting state.
    for (auto type : {ISpy::LevelComplete, ISpy::InteractiveObjectActivated}) {
        EXPECT_TRUE(Answer(type).empty());
        EXPECT_EQ(strategy.GetChargeSeconds(), charge);
        EXPECT_EQ(strategy.GetHintState(), 0);
    }
}

TEST_F(HintTest, TheAdventureTutorialComesAfterThirtySecondsOfFreePlay)
{
    ISpy::CAdventureHintStrategy& strategy = Start(30.0f);
    EXPECT_FLOAT_EQ(strategy.GetTutorialDelay(), 30.0f);
    Play(20.0f);
    // Time under either flag must not count. With 20 s of free play, the two spans of 10 s would
    // reach 40 and set the tutorial off; uncounted, it is still 10 s away, and the 10.5 s below
    // bring it.
    for (std::uint32_t flag : {128u, 64u}) {
        Player().PushFlags(flag);
        Play(10.0f);
        Player().PopFlags(flag);
    }
    EXPECT_EQ(Tutorials("AdventureHints"), 0);
    Play(10.5f);
    EXPECT_EQ(Tutorials("AdventureHints"), 1);
    Play(40.0f);
    EXPECT_EQ(Tutorials("AdventureHints"), 1); // once
}

TEST_F(HintTest, AUsedHintCancelsTheTutorial)
{
    Scenario().State(key, "it_door", true, true);
    Event("it_door", {Action(3, "Deck")});
    Start(0.0f);
    Answer(ISpy::HintRequested);
    // Longer than the 30 s delay, so a tutorial still pending would have appeared.
    Play(40.0f);
    EXPECT_EQ(Tutorials("AdventureHints"), 0);
}

TEST_F(HintTest, TheProfessorsRoomSearchGivesItsTutorialAfterSixtySeconds)
{
    Scenario().Scene("ProfessorsRoom_HO_0", 1);
    Scenario().SceneStateOf("ProfessorsRoom_HO_0").kind = 1;
    ISpy::CAdventureHintStrategy& strategy = Start(30.0f, "ProfessorsRoom_HO_0");
    EXPECT_EQ(strategy.GetHiddenObjectMode(), 1);
    EXPECT_FLOAT_EQ(strategy.GetTutorialDelay(), 60.0f);
    // 59 s is short of the 60 s delay, and another 1.5 s passes it. A search here waits twice as
    // long as the adventure tutorial.
    Play(59.0f);
    EXPECT_EQ(Tutorials("HiddenObjectHint"), 0);
    Play(1.5f);
    EXPECT_EQ(Tutorials("HiddenObjectHint"), 1);
}

TEST_F(HintTest, OtherSearchesHaveNoTutorial)
{
    // The same search kind as in the professor's room, but in another scene, so the delay starts
    // negative and no tutorial comes.
    Scenario().SceneStateOf(key).kind = 1;
    ISpy::CAdventureHintStrategy& strategy = Start(30.0f);
    EXPECT_LT(strategy.GetTutorialDelay(), 0.0f);
}

} // namespace scenehints
