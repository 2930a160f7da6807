// A hint during a hidden-object search: the player picks a card, then the object is revealed.
#include "HintFixture.h"

namespace scenehints {

// Starts each test with a full charge and announces the hidden-object part, after which a hint
// request asks for a card instead of pointing at a target directly.
class ChoiceTest : public HintTest {
protected:
    ISpy::CAdventureHintStrategy& StartSearch()
    {
        ISpy::CAdventureHintStrategy& strategy = Start(0.0f);
        Player().SendValue(ISpy::HiddenObjectPartBegin, {});
        return strategy;
    }
};

TEST_F(ChoiceTest, TheFirstPressAsksForACardWithoutUsingTheCharge)
{
    ISpy::CAdventureHintStrategy& strategy = StartSearch();
    // No box comes for this player (tutorials off): a line asks for the card.
    EXPECT_EQ(Answer(ISpy::HintRequested), (std::vector<int>{ISpy::PlayerRemark, 54, 40}));
    EXPECT_EQ(Recorder().Last(ISpy::PlayerRemark)->data.Text, "hint_pick_a_card");
    EXPECT_EQ(Recorder().Last(ISpy::ShowTutorial)->data.Text, "ChooseAnItem");
    // State 2 means that the hint is waiting for a card. The charge is kept until a pick names an
    // object, although the sound of use plays already.
    EXPECT_EQ(strategy.GetHintState(), 2);
    EXPECT_TRUE(strategy.IsCharged());
    EXPECT_EQ(Played("Hint used"), 1);
}

TEST_F(ChoiceTest, APickRevealsTheObjectAndUsesTheCharge)
{
    ISpy::CAdventureHintStrategy& strategy = StartSearch();
    Answer(ISpy::HintRequested);
    const int before = HintEmitters("Hint_HO");
    // The object travels as a plain counted holder, which selects the constructor that fills the
    // Object field.
    ISpy::CScreenValueData pick(Core::THolder<Core::CRefCount>(Player().FindGameObject("it_key")));
    EXPECT_EQ(Answer(ISpy::TaskEntryPressed, pick), (std::vector<int>{41}));
    // A picked search object gets the "Hint_HO" effect, and only now is the charge spent and the
    // state back at 0.
    EXPECT_EQ(HintEmitters("Hint_HO"), before + 1);
    EXPECT_FALSE(strategy.IsCharged());
    EXPECT_EQ(strategy.GetHintState(), 0);
    EXPECT_EQ(Played("Hint reveals an object"), 1);
    EXPECT_EQ(Played("hint_used"), 1);
    EXPECT_TRUE(Scenario().Profile().shownTutorials.contains("HiddenObjectHint"));
    Play(4.0f); // the copy fades in, stays, fades out and is taken out again
}

TEST_F(ChoiceTest, APickWithoutObjectEndsTheChoiceAndKeepsTheCharge)
{
    ISpy::CAdventureHintStrategy& strategy = StartSearch();
    Answer(ISpy::HintRequested);
    // Sent without a value, so Object is empty: the choice closes and the reveal sound plays, but
    // nothing was revealed and the charge stays.
    EXPECT_EQ(Answer(ISpy::TaskEntryPressed), (std::vector<int>{41}));
    EXPECT_TRUE(strategy.IsCharged());
    EXPECT_EQ(Played("Hint reveals an object"), 1);
}

TEST_F(ChoiceTest, AClickElsewhereOrASecondPressEndsTheChoiceAndKeepsTheCharge)
{
    // The list includes HintRequested itself: while a choice is open, a second press cancels it
    // rather than asking again.
    for (auto type : {ISpy::ListedObjectClicked, ISpy::EmptyClick, ISpy::UnlistedObjectClicked, ISpy::HudPressMissed,
                      ISpy::HintRequested}) {
        ISpy::CAdventureHintStrategy& strategy = StartSearch();
        Answer(ISpy::HintRequested);
        EXPECT_EQ(Answer(type), (std::vector<int>{41})) << type;
        EXPECT_EQ(strategy.GetHintState(), 0) << type;
        EXPECT_TRUE(strategy.IsCharged()) << type;
        // Each pass starts a new strategy and button, so the old ones are taken out first and
        // cannot answer the next pass's events.
        Player().LeaveStrategies();
        button->Remove(false);
    }
}

TEST_F(ChoiceTest, OutsideAChoiceClicksAndPicksAreIgnored)
{
    ISpy::CAdventureHintStrategy& strategy = StartSearch();
    // No hint was requested before these events, so there is no choice to end and no answer may be
    // sent.
    for (auto type : {ISpy::EmptyClick, ISpy::TaskEntryPressed, ISpy::HudPressMissed})
        EXPECT_TRUE(Answer(type).empty()) << type;
    EXPECT_TRUE(strategy.IsCharged());
}

TEST_F(ChoiceTest, AnInteractivePickPointsAtTheFirstActiveObjectOfItsItemChain)
{
    // The door's definition lists the box as its item, and only the box is given an active state.
    // A pick of the door therefore follows the chain and points at the box.
    Scenario().ObjectDef(key, "it_door", {"it_box"}).ObjectDef(key, "it_box").State(key, "it_box", true, true);
    ISpy::CAdventureHintStrategy& strategy = StartSearch();
    Answer(ISpy::HintRequested);
    const int before = HintEmitters("Hint");
    Answer(ISpy::TaskEntryPressed,
           ISpy::CScreenValueData(Core::THolder<Core::CRefCount>(Player().FindGameObject("it_door"))));
    // The pointing effect is "Hint", as in an adventure scene, not the "Hint_HO" of a revealed
    // search object; the charge is used all the same.
    EXPECT_EQ(HintEmitters("Hint"), before + 1);
    EXPECT_FALSE(strategy.IsCharged());
}

} // namespace scenehints
