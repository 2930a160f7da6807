// The rules that name one scene are rows of StoryRules.cpp; the generic scene parts name none.
#include "game/scene/StoryRules.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// Holds the per-scene story rules from two sides. The first test looks up rules by the scene,
// state or dialog names that have one and compares the values found, then sends a list of other
// names through the same lookups, which must answer null, false or the default dial. The second
// test reads the generic scene sources as plain text and fails when one of them spells a scene or
// item name. The two tests share no state and can run in any order.
TEST(StoryRules, EachRuleHoldsInItsOwnSceneOnly)
{
    const ISpy::TeachingSceneRule* teaching = ISpy::FindTeachingScene("ProfessorsRoom_HO_0");
    // Ends the test on a miss, since the next lines read through the pointer; the other pointer
    // lookups are guarded the same way.
    ASSERT_NE(teaching, nullptr);
    EXPECT_STREQ(teaching->startTutorial, "HiddenObjectPlay");
    EXPECT_STREQ(teaching->hintTutorial, "HiddenObjectHint");
    EXPECT_FLOAT_EQ(teaching->hintTutorialDelay, 60.0f);

    const ISpy::MeetingBeforeLeavingRule* meeting = ISpy::FindMeetingBeforeLeaving("TurbineEngineRoom_6");
    ASSERT_NE(meeting, nullptr);
    EXPECT_STREQ(meeting->dialog, "ch6_turbineengineroom_amberlinemeet");
    EXPECT_TRUE(ISpy::HintShowsMask("TurbineEngineRoom_HO_1"));

    EXPECT_TRUE(ISpy::CardsCountObjects("ReciprocatingEngineRoom_HO_1"));
    EXPECT_TRUE(ISpy::ForgetsFoundObjects("TurbineEngineRoom_HO_1"));
    const ISpy::LastCardRule* lastCard = ISpy::FindLastCard("ForecastleWellDeck_HO_4");
    ASSERT_NE(lastCard, nullptr);
    EXPECT_STREQ(lastCard->item, "im_woman's hat");
    const ISpy::FollowUpMarkingRule* marking = ISpy::FindFollowUpMarking("TurbineEngineRoom_HO");
    ASSERT_NE(marking, nullptr);
    EXPECT_STREQ(marking->followUpState, "TurbineEngineRoom_HO_1");
    const ISpy::SpeakerEventRule* speaker = ISpy::FindSpeakerEvent("ch4_forecastlewelldeck_afterhatfishing");
    ASSERT_NE(speaker, nullptr);
    EXPECT_STREQ(speaker->speaker, L"RICHARDBARTHOLOMEW");
    EXPECT_STREQ(speaker->event, "remove_hat");
    EXPECT_TRUE(ISpy::OpensHelpAfter("ch0_professorsroom_entry"));
    EXPECT_STREQ(ISpy::CompletedIconTutorial("ReciprocatingEngineRoom_1"), "MapTutorial2");
    EXPECT_STREQ(ISpy::CompletedIconTutorial("ProfessorsRoom_0"), "CompletedIcon");
    EXPECT_TRUE(ISpy::ListedObjectsGoToCards("TurbineEngineRoom_HO_1"));
    // The dial lookup gives an object rather than a pointer, so there is no null to test for: a
    // scene's own dial shows only in its values, here a ring of 100 against the default 76.
    EXPECT_FLOAT_EQ(ISpy::FindSafeDial("SmokeRoom_6").ringOuter, 100.0f);
    EXPECT_FLOAT_EQ(ISpy::FindSafeDial("SmokeRoom_6").combination[0], -0.1651f);

    // Near misses of names that do have rules. TurbineEngineRoom_HO_1x and TurbineEngineRoom_HO_2
    // both begin with TurbineEngineRoom_HO, which has a marking rule, so a lookup that matched by
    // prefix would fail here.
    for (const char* other :
         {"ProfessorsRoom_1", "TurbineEngineRoom_HO_1x", "", "SmokeRoom_5", "TurbineEngineRoom_HO_2"}) {
        EXPECT_EQ(ISpy::FindTeachingScene(other), nullptr) << other;
        EXPECT_EQ(ISpy::FindMeetingBeforeLeaving(other), nullptr) << other;
        EXPECT_FALSE(ISpy::HintShowsMask(other)) << other;
        EXPECT_FALSE(ISpy::CardsCountObjects(other)) << other;
        EXPECT_FALSE(ISpy::ForgetsFoundObjects(other)) << other;
        EXPECT_EQ(ISpy::FindLastCard(other), nullptr) << other;
        EXPECT_EQ(ISpy::FindFollowUpMarking(other), nullptr) << other;
        EXPECT_EQ(ISpy::FindSpeakerEvent(other), nullptr) << other;
        EXPECT_FALSE(ISpy::OpensHelpAfter(other)) << other;
        EXPECT_EQ(ISpy::CompletedIconTutorial(other), nullptr) << other;
        EXPECT_FALSE(ISpy::ListedObjectsGoToCards(other)) << other;
        EXPECT_FLOAT_EQ(ISpy::FindSafeDial(other).ringOuter, 76.0f) << other;
        EXPECT_FLOAT_EQ(ISpy::FindSafeDial(other).combination[2], -4.58f) << other;
    }
}

TEST(StoryRules, TheGenericScenePartsNameNoScene)
{
    // The search is case-sensitive, hence two spellings of the professor's room. The _HO_ entry
    // also catches scenes without an entry of their own, such as ForecastleWellDeck_HO_4.
    const char* names[] = {"ProfessorsRoom", "professorsroom", "TurbineEngineRoom", "Turbine",
                           "_HO_",           "SmokeRoom",      "remove_hat",        "woman's hat"};
    // A list kept by hand: a generic source is covered only once its path stands here.
    const char* generic[] = {"game/scene/ISpyScreen.cpp",
                             "game/scene/ISpyScreen.h",
                             "game/scene/AdventureHintStrategy.cpp",
                             "game/scene/AdventureHintStrategy.h",
                             "game/screens/GameScreenHud.cpp",
                             "game/scene/InventoryStrategyCards.cpp",
                             "game/scene/InventoryStrategyCardChoice.cpp",
                             "game/scene/ShopperCardsPanel.cpp",
                             "game/scene/DialogStrategy.cpp",
                             "game/scene/SafeLock.cpp",
                             "game/scene/InteractiveItemsActivation.cpp"};
    for (const char* file : generic) {
        std::ifstream in(std::string(QUENLITH_SOURCE_DIR "/") + file);
        // A moved or renamed file has to fail here, because its empty text would contain none of
        // the names and pass.
        ASSERT_TRUE(in) << file;
        std::stringstream text;
        text << in.rdbuf();
        // The whole text is searched, so a name in a comment or an include line fails too.
        for (const char* name : names)
            EXPECT_EQ(text.str().find(name), std::string::npos) << file << " names " << name;
    }
}

} // namespace
