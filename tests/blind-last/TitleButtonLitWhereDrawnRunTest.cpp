// A title button lights only with the pointer level with its own caption: not at the tester's
// point just above "Options" (the Play button's hit box reaches far below its word), never while the
// pointer is nearer another button's caption, while each caption still lights under the pointer.
#include "core2/Label.h"
#include "core2/StringUtils.h"
#include "game/screens/MainMenuScreen.h"
#include "support/ScreenPixels.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Core::THolder;

class TitleButtonLitWhereDrawnRunTest : public gamescreentest::ScreenRunTest {
protected:
    struct Button {
        const wchar_t* role;
        THolder<Core::UI::CControlBase> control;
        Core::Rect words; // its caption's drawn words
    };
    // The menu's buttons from the top down, with their captions' places.
    std::vector<Button> Buttons(const THolder<Screens::CMainMenuScreen>& menu)
    {
        std::vector<Button> buttons;
        for (const wchar_t* role :
             {L"ButtonPlay", L"ButtonOption", L"ChangeUserButton", L"ButtonBonus", L"ButtonExit"}) {
            const auto control = menu->GetRole<Core::UI::CControlBase>(role);
            const auto label = control ? Core::DynamicCast<Core::CLabel>(control->FindChild(L"Label")) : nullptr;
            if (!label || !label->GetTextBlock()) return {};
            buttons.push_back({role, control, label->GetTextBlock()->GetBounds()});
        }
        return buttons;
    }
    // Per button, the glowing caption's pale yellow pixels over its words, the pointer resting at `at`.
    std::vector<int> LitWith(const std::vector<Button>& buttons, Core::Vector2 at)
    {
        Pointer(at.x, at.y, 20);
        const blindplay::ScreenPixels shot(*engine, [&] { RunFrames(1); });
        std::vector<int> lit;
        for (const Button& b : buttons) {
            int n = 0;
            for (int y = static_cast<int>(b.words.top) - 4; y < static_cast<int>(b.words.bottom) + 4; ++y)
                for (int x = static_cast<int>(b.words.left) - 4; x < static_cast<int>(b.words.right) + 4; ++x) {
                    const blindplay::Colour c = shot.At(x, y);
                    n += c.r > 200 && c.g > 190 && c.b < 170;
                }
            lit.push_back(n);
        }
        return lit;
    }
};

TEST_F(TitleButtonLitWhereDrawnRunTest, AButtonLightsOnlyLevelWithItsCaption)
{
    StartProgram();
    const auto menu = TopAs<Screens::CMainMenuScreen>();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(RunUntil([&] { return menu->IsEnabled(); }));
    RunFrames(20);
    const std::vector<Button> buttons = Buttons(menu);
    ASSERT_EQ(buttons.size(), 5u);
    // Under its own caption each button lights, and it alone.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const Core::Rect& w = buttons[i].words;
        const std::vector<int> lit = LitWith(buttons, {(w.left + w.right) / 2, (w.top + w.bottom) / 2});
        for (std::size_t j = 0; j < buttons.size(); ++j)
            if (j == i)
                EXPECT_GT(lit[j], 20) << "the pointer on its caption does not light "
                                      << Core::NarrowCopy(buttons[j].role);
            else
                EXPECT_EQ(lit[j], 0) << "the pointer on another caption lights " << Core::NarrowCopy(buttons[j].role);
    }
    // At the tester's point just above "Options" nothing lights: the tester named (511, 395); the
    // pointer's tip in their picture stood at about (511, 383).
    for (const Core::Vector2 at : {Core::Vector2{511, 395}, Core::Vector2{511, 383}}) {
        const std::vector<int> lit = LitWith(buttons, at);
        blindplay::SaveForLook(
            *engine, [&] { RunFrames(1); }, "title-pointer-" + std::to_string(static_cast<int>(at.y)));
        for (std::size_t j = 0; j < buttons.size(); ++j)
            EXPECT_EQ(lit[j], 0) << Core::NarrowCopy(buttons[j].role) << " lit with the pointer at (" << at.x << ", "
                                 << at.y << "), nearer the caption of Options";
    }
    // Down the menu's middle, a button under the pointer is always the one whose caption is nearest.
    const auto apart = [](const Core::Rect& words, float y) {
        return y < words.top ? words.top - y : y > words.bottom ? y - words.bottom : 0.0f;
    };
    for (float y = 280; y < 720; y += 4) {
        Pointer(512, y, 1);
        std::size_t nearest = 0;
        for (std::size_t j = 1; j < buttons.size(); ++j)
            if (apart(buttons[j].words, y) < apart(buttons[nearest].words, y)) nearest = j;
        for (std::size_t j = 0; j < buttons.size(); ++j)
            if (buttons[j].control->IsHovered())
                EXPECT_EQ(j, nearest) << Core::NarrowCopy(buttons[j].role) << " lit at y " << y << ", nearer "
                                      << Core::NarrowCopy(buttons[nearest].role);
    }
}

} // namespace
