// The heads-up buttons' captions as the demo's fonts draw them: each stands clear of the screen's
// edges (a caption touching the edge reads as cut off).
#include "families/layouts/Hud.h"
#include "core2/Label.h"
#include "core2/StringUtils.h"
#include "game/screens/GameScreen.h"
#include "support/DemoContentTest.h"

#include <gtest/gtest.h>

namespace {

using Core::THolder;

constexpr float kScreenWidth = 1024;
constexpr float kEdgeMargin = 8; // the least gap a caption keeps to the screen's side

class WindowHudLabelsTest : public testsupport::DemoContentTest {};

TEST_F(WindowHudLabelsTest, CaptionsStandClearOfTheScreenEdges)
{
    const auto screen = Core::DynamicCast<Anims::CGameScreenLayout>(Anims::MakeGameScreenLayout());
    ASSERT_TRUE(screen);
    screen->SetPositionXY(kScreenWidth / 2, 768 / 2); // where the game screen stands
    const auto ui = screen->GetRole<Anims::CGameScreenAnim>(L"UI");
    ASSERT_TRUE(ui);
    const auto panel = ui->GetRole<Anims::CInventoryPanel>(L"InventoryPanel");
    ASSERT_TRUE(panel);
    for (const wchar_t* name : {L"MenuButton", L"MapButton", L"JournalButton"}) {
        const auto button = Core::DynamicCast<Core::CContainer>(panel->FindChild(name));
        ASSERT_TRUE(button);
        const auto label = Core::DynamicCast<Core::CLabel>(button->FindChild(L"tempComponent1"));
        ASSERT_TRUE(label && label->GetFont());
        ASSERT_FALSE(label->GetText().empty());
        // What the caption's glyphs cover on the screen.
        const Core::Rect drawn = label->GetBounds();
        const float left = drawn.left, width = drawn.right - drawn.left;
        EXPECT_GT(width, 0) << Core::WideToUtf8(name);
        EXPECT_GE(left, kEdgeMargin) << Core::WideToUtf8(name);
        EXPECT_LE(left + width, kScreenWidth - kEdgeMargin) << Core::WideToUtf8(name) << " ends at " << left + width;
    }
    screen->Remove(false);
}

} // namespace
