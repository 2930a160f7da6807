// The running game's exit confirmation shows the control looks: scripted, headless, with the build's
// placeholder pictures.
#include "anims/controls/Buttons.h"
#include "anims/controls/Toggles.h"
#include "state/ProfileManager.h"
#include "core2/UI/ScreenManager.h"
#include "game/screens/ConfirmScreen.h"
#include "game/screens/MainMenuScreen.h"
#include "families/layouts/MainMenu.h"
#include "support/ShellFixture.h"
#include "anims/registry/TextureTable.h"
#include "core2/TextureResource.h"
#include <algorithm>
#include <string>

using namespace Screens;
using namespace State;

namespace {

class ExitConfirmRunTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        testsupport::CopyDemoContent(m_dir.Str() + "/content", {"images/ui/controls"});
    }

    Core::THolder<CConfirmScreen> RequestExit()
    {
        StartApplication();
        RunFrames(2);
        CProfileManager::Instance().GetCurrentProfile().confirmExit = 1;
        Application::Instance().OnExitRequest();
        return Core::DynamicCast<CConfirmScreen>(Application::Instance().GetExitConfirm());
    }

    // The largest alpha of this frame's quads of the picture, or -1 when none was drawn.
    float DrawnAlpha(Anims::TextureId picture)
    {
        engine->ClearRecord();
        RunFrames(1);
        const auto& entry = Anims::GetTextureEntry(picture);
        float alpha = -1.0f;
        for (const auto& recorded : engine->Quads())
            if (entry && recorded.quad.tex != 0 && recorded.quad.tex == entry->GetQuad().tex)
                alpha = std::max(alpha, static_cast<float>(recorded.quad.v[0].col >> 24) / 255.0f);
        return alpha;
    }
};

TEST_F(ExitConfirmRunTest, ButtonsGlowAndPressAndTheBoxShowsItsMark)
{
    auto dialog = RequestExit();
    ASSERT_TRUE(dialog);
    auto yes = Core::DynamicCast<Anims::CButtonBase>(dialog->GetYesButton());
    auto no = Core::DynamicCast<Anims::CButtonBase>(dialog->GetNoButton());
    auto box = Core::DynamicCast<Anims::CCheckBoxControl>(dialog->GetCheckBox());
    ASSERT_TRUE(yes && no && box);
    Core::THolder<Core::CLabel> caption;
    ASSERT_TRUE(yes->GetLabel(caption));
    EXPECT_EQ(caption->GetText(), L"Yes");
    ASSERT_TRUE(no->GetLabel(caption));
    EXPECT_EQ(caption->GetText(), L"No");

    // Yes sits 78 pixels left of and 56 below the screen's centre.
    Pointer(434, 440, 6);
    EXPECT_FLOAT_EQ(DrawnAlpha(Anims::TextureId::ui_controls_button_over), 1.0f);
    Pointer(434, 440, 5, true);
    EXPECT_FLOAT_EQ(DrawnAlpha(Anims::TextureId::ui_controls_button_down), 1.0f);
    EXPECT_LE(DrawnAlpha(Anims::TextureId::ui_controls_button_over), 0.0f);
    // Away from Yes without releasing there, then a click on No: the dialog closes, the game runs on.
    Pointer(300, 600, 1, false, true);

    // The box: a click shows the mark, a second hides it.
    const float boxX = 512 - 131, boxY = 384 + 2;
    const bool before = box->IsChecked();
    Pointer(boxX, boxY, 1, true);
    Pointer(boxX, boxY, 4, false, true);
    EXPECT_NE(box->IsChecked(), before);
    EXPECT_EQ(box->GetCheckMark()->IsVisible(), box->IsChecked());
    EXPECT_EQ(DrawnAlpha(Anims::TextureId::ui_controls_chek_on) > 0.0f, box->IsChecked());
    Pointer(boxX, boxY, 1, true);
    Pointer(boxX, boxY, 4, false, true);
    EXPECT_EQ(box->IsChecked(), before);
    EXPECT_EQ(DrawnAlpha(Anims::TextureId::ui_controls_chek_on) > 0.0f, box->IsChecked());

    Pointer(601, 440, 1, true);
    Pointer(601, 440, 4, false, true);
    EXPECT_FALSE(Application::Instance().GetExitConfirm());
    EXPECT_FALSE(Application::Instance().Frame());
}

} // namespace
