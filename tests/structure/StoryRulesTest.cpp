// The rules that name one scene are rows of StoryRules.cpp; the generic scene parts name none.
#include "game/scene/StoryRules.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

TEST(StoryRules, EachRuleHoldsInItsOwnSceneOnly)
{
    const ISpy::TeachingSceneRule* teaching = ISpy::FindTeachingScene("ProfessorsRoom_HO_0");
    ASSERT_NE(teaching, nullptr);
    EXPECT_STREQ(teaching->startTutorial, "HiddenObjectPlay");
    EXPECT_STREQ(teaching->hintTutorial, "HiddenObjectHint");
    EXPECT_FLOAT_EQ(teaching->hintTutorialDelay, 60.0f);

    const ISpy::MeetingBeforeLeavingRule* meeting = ISpy::FindMeetingBeforeLeaving("TurbineEngineRoom_6");
    ASSERT_NE(meeting, nullptr);
    EXPECT_STREQ(meeting->dialog, "ch6_turbineengineroom_amberlinemeet");
    EXPECT_TRUE(ISpy::HintShowsMask("TurbineEngineRoom_HO_1"));

    for (const char* other : {"ProfessorsRoom_0", "TurbineEngineRoom_HO_1x", "", "SmokeRoom_6"}) {
        EXPECT_EQ(ISpy::FindTeachingScene(other), nullptr) << other;
        EXPECT_EQ(ISpy::FindMeetingBeforeLeaving(other), nullptr) << other;
        EXPECT_FALSE(ISpy::HintShowsMask(other)) << other;
    }
}

TEST(StoryRules, TheScenePlayerAndTheHintNameNoScene)
{
    const char* generic[] = {"game/scene/ISpyScreen.cpp", "game/scene/ISpyScreen.h",
                             "game/scene/AdventureHintStrategy.cpp", "game/scene/AdventureHintStrategy.h",
                             "game/screens/GameScreenHud.cpp"};
    for (const char* file : generic) {
        std::ifstream in(std::string(QUENLITH_SOURCE_DIR "/") + file);
        ASSERT_TRUE(in) << file;
        std::stringstream text;
        text << in.rdbuf();
        for (const char* name : {"ProfessorsRoom", "TurbineEngineRoom", "Turbine", "_HO_"})
            EXPECT_EQ(text.str().find(name), std::string::npos) << file << " names " << name;
    }
}

} // namespace
