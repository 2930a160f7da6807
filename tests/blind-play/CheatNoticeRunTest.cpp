// Typing the cheat word on the title tells the player, in a short line at the top, that cheat mode is
// on (and typed again, that it is off); the letters typed are drawn nowhere.
#include "blind-play/TitleNoticeRun.h"
#include "core2/Label.h"
#include "core2/TextTable.h"
#include "support/CheatMode.h"
#include "support/GameRunKit.h"
#include <gtest/gtest.h>

using namespace Screens;

namespace {

using Core::THolder;

class CheatNoticeRunTest : public blindplay::TitleNoticeRun {
protected:
    // Pixels of the notice's near-white glyphs in the band along the top of the screen.
    int WhiteAtTheTop()
    {
        return CountAtTheTop([](const blindplay::Colour& c) { return c.r > 235 && c.g > 235 && c.b > 235; });
    }
    // Any label of the screen whose words hold the text.
    static bool Written(const Core::CContainer& parent, const std::wstring& text)
    {
        for (const auto& child : parent.GetChildren()) {
            if (const auto label = Core::DynamicCast<Core::CLabel>(child);
                label && label->GetText().find(text) != std::wstring::npos)
                return true;
            if (const auto container = Core::DynamicCast<Core::CContainer>(child))
                if (Written(*container, text)) return true;
        }
        return false;
    }
};

TEST_F(CheatNoticeRunTest, TheWordTurnsCheatModeOnAndOffWithANoticeAndIsNeverDrawn)
{
    StartSeasonedPlayer();
    const THolder<CMainMenuScreen> menu = TopAs<CMainMenuScreen>();
    ASSERT_TRUE(menu);
    ASSERT_FALSE(State::CCheatClass::Instance().IsCheatMode());
    const int before = WhiteAtTheTop();

    Type(L"QUIMBEX");
    ASSERT_TRUE(State::CCheatClass::Instance().IsCheatMode());
    RunFrames(2);
    ASSERT_TRUE(menu->GetCheatNotice());
    EXPECT_TRUE(menu->GetCheatNotice()->IsVisible());
    EXPECT_EQ(menu->GetCheatNotice()->GetText(), Core::GetText(L"CheatModeOn", L"UI"));
    EXPECT_GT(WhiteAtTheTop(), before + 50) << "no notice shows at the top";
    EXPECT_FALSE(Written(*menu, L"QUIMBEX"));
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "title-cheat-notice");

    RunFrames(static_cast<int>(CMainMenuScreen::kCheatNoticeSeconds / kFrame) + 2);
    EXPECT_FALSE(menu->GetCheatNotice()->IsVisible()) << "the notice stays";

    Type(L"QUIMBEX");
    ASSERT_FALSE(State::CCheatClass::Instance().IsCheatMode());
    RunFrames(2);
    EXPECT_TRUE(menu->GetCheatNotice()->IsVisible());
    EXPECT_EQ(menu->GetCheatNotice()->GetText(), Core::GetText(L"CheatModeOff", L"UI"));
}

} // namespace
