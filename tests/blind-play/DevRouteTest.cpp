// The developer route into one puzzle.
#include "anims/controls/Anchors.h"
#include "anims/registry/Folders.h"
#include "app/DevAttributes.h"
#include "blind-play/ScreenPixels.h"
#include "blind-play/TubeLockWin.h"
#include "core2/Label.h"
#include "game/screens/MainMenuScreen.h"
#include "platform/EngineKeys.h"
#include "support/BoardLooks.h"
#include "support/DevRouteTest.h"
#include "support/PlayerGuide.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace Minigames;

// The developer route into one puzzle as the README gives it: every puzzle has a start text there,
// each opens its puzzle, and a start text that names no puzzle leaves a line in the log and goes on
// to the title screen rather than a black screen that nothing closes.
namespace {

// The start texts ("key-devdone-level", quoted or as code) the README and the guide name.
std::set<std::string> ReadmeStartTexts()
{
    const std::string text = testsupport::PlayerDocs();
    const std::regex quoted("[\"`]([a-z]+-devdone-[0-9]+)[\"`]");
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

// On the developer route the end of a puzzle reads plainly: the white "Solved!" stands on a dark
// ground, whichever puzzle ends.
namespace {

class DevRouteWinReadableTest : public blindplay::TubeLockWinRun {
protected:
    // The alpha of the last drawn frame at one point.
    int OpaqueShare(int x, int y)
    {
        const HTEXTURE back = engine->BackBuffer();
        const int width = engine->Texture_GetWidth(back);
        const std::uint32_t* pixels = engine->Texture_Lock(back, true);
        const int alpha = static_cast<int>(pixels[static_cast<std::size_t>(y) * width + x] >> 24);
        engine->Texture_Unlock(back);
        return alpha;
    }
    // The words' mean brightness against the ground's just round them, in the drawn frame.
    void ExpectReadable(CMiniGameCoreBase& core, const std::string& name)
    {
        ASSERT_TRUE(core.WinBanner());
        Core::THolder<Core::CLabel> label;
        ASSERT_TRUE(core.WinBanner()->GetLabel(label));
        Pointer(20, 740, 2);
        engine->System_SetStateInt(ScreenWidth, 1024);
        engine->System_SetStateInt(ScreenHeight, 768);
        const blindplay::ScreenPixels pixels(*engine, [&] { RunFrames(1); });
        testsupport::SaveFrameIfAsked(
            *engine, [&] { RunFrames(1); }, "devroute-win-" + name);
        const Core::Rect words = label->GetTextBlock()->GetBounds();
        float brightest = 0;
        for (float x = words.left; x <= words.right; x += 1)
            for (float y = words.top; y <= words.bottom; y += 1)
                brightest = std::max(brightest, pixels.At(static_cast<int>(x), static_cast<int>(y)).Brightness());
        // The ground: a ring a few pixels outside the words' box.
        float ground = 0;
        int points = 0;
        for (float x = words.left - 6; x <= words.right + 6; x += 2) {
            ground += pixels.At(static_cast<int>(x), static_cast<int>(words.top - 6)).Brightness();
            ground += pixels.At(static_cast<int>(x), static_cast<int>(words.bottom + 6)).Brightness();
            points += 2;
        }
        ground /= static_cast<float>(points);
        // A ground left see-through shows as white in a saved picture: it must be opaque.
        EXPECT_EQ(OpaqueShare(static_cast<int>(words.left), static_cast<int>(words.bottom + 6)), 255)
            << name << ": the ground under the words is see-through";
        EXPECT_GT(brightest - ground, 120.0f) << name << ": words " << brightest << " on ground " << ground;
    }
};

TEST_F(DevRouteWinReadableTest, TubeLockEndReads)
{
    const auto core = WinTubeLock();
    ASSERT_TRUE(core);
    ExpectReadable(*core, "tubes");
}

} // namespace

// Escape on the developer route into one puzzle does what the puzzle's Exit does, as it does on
// every other screen with a way out: the puzzle closes unsolved and the title screen follows.
namespace {

class DevRouteEscapeTest : public testsupport::DevRouteTest, public testing::WithParamInterface<std::string> {};

TEST_P(DevRouteEscapeTest, EscapeLeavesThePuzzleAsItsExitDoes)
{
    const auto core = StartPuzzle(GetParam());
    ASSERT_TRUE(core);
    ASSERT_TRUE(RunUntil([&] { return !core->IsBusy(); }, 200));
    ASSERT_TRUE(core->ExitButton());
    PressKey(KeyEscape);
    EXPECT_TRUE(RunUntil([] { return !DevScreen(); }, 200)) << "Escape does not leave " << GetParam();
    EXPECT_FALSE(core->IsSolved());
    EXPECT_FALSE(Logged("minigame finished: devdone"));
}

INSTANTIATE_TEST_SUITE_P(Puzzles, DevRouteEscapeTest,
                         testing::Values("doorhandle-devdone-0", "tubepuzzle-devdone-0", "dividewine-devdone-0"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param.substr(0, info.param.find('-'));
                         });

} // namespace
