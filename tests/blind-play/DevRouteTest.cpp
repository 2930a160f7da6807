// The developer route into one puzzle as the README gives it: every puzzle has a start text there,
// each opens its puzzle, and a start text that names no puzzle leaves a line in the log and goes on
// to the title screen rather than a black screen that nothing closes.
#include "anims/registry/Folders.h"
#include "app/DevAttributes.h"
#include "game/screens/MainMenuScreen.h"
#include "support/DevRouteTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The quoted start texts ("key-devdone-level") the README names.
std::set<std::string> ReadmeStartTexts()
{
    std::ifstream file(QUENLITH_SOURCE_DIR "/README.md");
    std::stringstream all;
    all << file.rdbuf();
    const std::string text = all.str();
    const std::regex quoted("\"([a-z]+-devdone-[0-9]+)\"");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), quoted); it != std::sregex_iterator(); ++it)
        found.insert((*it)[1]);
    return found;
}

std::string KeyOf(const std::string& startText) { return startText.substr(0, startText.find('-')); }

class DevRouteStartTextsTest : public testsupport::DevRouteTest {};

TEST_F(DevRouteStartTextsTest, TheReadmeGivesEveryPuzzleAStartText)
{
    if (!Anims::MinigamesList::IsRegistered()) Anims::MinigamesList::Create(std::string());
    std::set<std::string> named;
    for (const std::string& text : ReadmeStartTexts())
        named.insert(KeyOf(text));
    for (const std::string& key : Anims::MinigamesList::GetRegisteredKeys())
        if (!key.empty()) EXPECT_TRUE(named.count(key)) << "the README gives no start text for \"" << key << "\"";
}

TEST_F(DevRouteStartTextsTest, TheReadmeNamesTheStartTextsOfTheWineTheCounterfeitAndTheDoorHandle)
{
    const std::set<std::string> texts = ReadmeStartTexts();
    for (const char* text : {"dividewine-devdone-0", "findthecounterfeit-devdone-0", "doorhandle-devdone-0"})
        EXPECT_TRUE(texts.count(text)) << text;
}

class ReadmeStartTextTest : public testsupport::DevRouteTest, public testing::WithParamInterface<std::string> {};

TEST_P(ReadmeStartTextTest, OpensItsPuzzle)
{
    const auto core = StartPuzzle(GetParam());
    ASSERT_TRUE(core) << "no puzzle opened";
    const auto screen = DevScreen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(Host(*screen)->GetGameKey(), KeyOf(GetParam()));
}

std::vector<std::string> ReadmeStartTextList()
{
    const std::set<std::string> texts = ReadmeStartTexts();
    return {texts.begin(), texts.end()};
}

INSTANTIATE_TEST_SUITE_P(Readme, ReadmeStartTextTest, testing::ValuesIn(ReadmeStartTextList()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// A key no puzzle has, no event or level, too many parts.
class UnknownStartTextTest : public testsupport::DevRouteTest, public testing::WithParamInterface<const char*> {};

TEST_P(UnknownStartTextTest, LeavesALogLineAndGoesOnToTheTitleScreen)
{
    DevAttributes()["DevMinigame"] = GetParam();
    StartApplication();
    EXPECT_TRUE(RunUntil([] { return bool(TopAs<Screens::CMainMenuScreen>()); }, 200))
        << "the title screen did not come";
    EXPECT_TRUE(Logged(std::string("no puzzle starts from \"") + GetParam() + "\""));
}

INSTANTIATE_TEST_SUITE_P(Mistyped, UnknownStartTextTest,
                         testing::Values("wine-devdone-0", "dividewine", "dividewine-devdone-0-1-2"));

} // namespace
