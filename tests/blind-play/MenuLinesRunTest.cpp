// The main menu's own lines: a number key in cheat mode says on the menu which chapter Play now
// starts, and a player with no name yet (a developer start) is greeted without an empty name.
#include "blind-play/TitleNoticeRun.h"
#include "app/DevAttributes.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "state/CheatClass.h"
#include "support/CheatMode.h"
#include "support/DevRouteTest.h"
#include "support/GameRunKit.h"
#include "support/ShownWords.h"

#include <gtest/gtest.h>

namespace {

using Core::THolder;
using Screens::CMainMenuScreen;

class MenuChapterKeyRunTest : public blindplay::TitleNoticeRun, public testing::WithParamInterface<wchar_t> {
protected:
    // Pixels of the notice's light glyphs in the band along the top of the screen.
    int LightAtTheTop()
    {
        return CountAtTheTop([](const blindplay::Colour& c) { return c.r > 235 && c.g > 200; });
    }
};

TEST_P(MenuChapterKeyRunTest, TheKeySaysWhichChapterPlayStarts)
{
    StartSeasonedPlayer();
    const THolder<CMainMenuScreen> menu = TopAs<CMainMenuScreen>();
    ASSERT_TRUE(menu);
    testsupport::SetCheatMode(true);
    RunFrames(static_cast<int>(CMainMenuScreen::kCheatNoticeSeconds / kFrame) + 4); // "cheat mode on" has gone
    ASSERT_FALSE(menu->GetCheatNotice()->IsVisible());
    const int before = LightAtTheTop();

    Type(std::wstring(1, GetParam()));
    RunFrames(2);
    const std::wstring said =
        Core::FormatWithWString(Core::GetText(L"CheatChapterChosen", L"UI"), std::wstring(1, GetParam()));
    EXPECT_GT(testsupport::ShownWordsAlpha(THolder<Core::CComponent>(menu), said), 0.99f);
    EXPECT_GT(LightAtTheTop(), before + 50) << "nothing shows at the top";
    EXPECT_EQ(Profile().chapter, GetParam() - L'0');
}

INSTANTIATE_TEST_SUITE_P(Keys, MenuChapterKeyRunTest, testing::Values(L'1', L'4', L'6'),
                         [](const auto& info) { return "Key" + std::to_string(info.param - L'0'); });

class GreetingWithoutNameTest : public testsupport::DevRouteTest {};

TEST_F(GreetingWithoutNameTest, ADeveloperStartIsGreetedWithoutAnEmptyName)
{
    DevAttributes()["DevMinigame"] = "nothing-devdone-0";
    StartApplication();
    ASSERT_TRUE(RunUntil([] { return bool(TopAs<CMainMenuScreen>()); }, 200));
    RunFrames(40);
    ASSERT_TRUE(State::CProfileManager::Instance().GetCurrentProfile().displayName.empty());
    const THolder<Core::CComponent> menu = Top();
    const std::wstring broken = Core::FormatWithWString(Core::GetText(L"GreatingsText", L"UI"), L"");
    EXPECT_EQ(testsupport::ShownWordsAlpha(menu, broken), 0.0f);
    EXPECT_GT(testsupport::ShownWordsAlpha(menu, Core::GetText(L"GreetingNoName", L"UI")), 0.99f);
}

} // namespace
