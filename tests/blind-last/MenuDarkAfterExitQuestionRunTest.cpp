// When the exit question over the title closes, however it was answered No (Escape, or a click on
// No), no menu button is lit until the pointer moves, though the pointer still rests on one; once
// it moves, the button under it lights again.
#include "game/screens/ConfirmScreen.h"
#include "game/screens/MainMenuScreen.h"
#include "platform/EngineKeys.h"
#include "support/ScreenPixels.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Core::THolder;
using Core::UI::CControlBase;

enum class Ask { Escape, ClickExit };
enum class Answer { Escape, ClickNo };

struct QuestionCase {
    const char* name;
    const wchar_t* restOn; // the menu button the pointer rests on
    Ask ask;
    Answer answer;
};

class MenuDarkAfterExitQuestionRunTest : public gamescreentest::ScreenRunTest,
                                         public testing::WithParamInterface<QuestionCase> {
protected:
    static Core::Vector2 Middle(CControlBase& control)
    {
        const Core::Rect area = control.GetHitTarget()->GetBounds();
        return {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
    }
    // Per menu button, its glowing caption's pale yellow pixels inside its hit box, in one drawn frame.
    std::vector<int> Lit(const std::vector<THolder<CControlBase>>& buttons)
    {
        const blindplay::ScreenPixels shot(*engine, [&] { RunFrames(1); });
        std::vector<int> counts;
        for (const auto& button : buttons) {
            const Core::Rect area = button->GetHitTarget()->GetBounds();
            int n = 0;
            for (int y = static_cast<int>(area.top); y < static_cast<int>(area.bottom); ++y)
                for (int x = static_cast<int>(area.left); x < static_cast<int>(area.right); ++x) {
                    const blindplay::Colour c = shot.At(x, y);
                    n += c.r > 200 && c.g > 190 && c.b < 170;
                }
            counts.push_back(n);
        }
        return counts;
    }
};

TEST_P(MenuDarkAfterExitQuestionRunTest, NoButtonLitUntilThePointerMoves)
{
    const QuestionCase& c = GetParam();
    StartProgram();
    const auto menu = TopAs<Screens::CMainMenuScreen>();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(RunUntil([&] { return menu->IsEnabled(); }));
    std::vector<THolder<CControlBase>> buttons;
    std::size_t rest = 0;
    for (const wchar_t* role : {L"ButtonPlay", L"ButtonOption", L"ChangeUserButton", L"ButtonBonus", L"ButtonExit"}) {
        if (std::wstring(role) == c.restOn) rest = buttons.size();
        buttons.push_back(menu->GetRole<CControlBase>(role));
        ASSERT_TRUE(buttons.back());
    }
    const Core::Vector2 at = Middle(*buttons[rest]);
    Pointer(at.x, at.y, 20);
    ASSERT_GT(Lit(buttons)[rest], 20) << "the button under the pointer does not light";

    if (c.ask == Ask::Escape)
        PressKey(KeyEscape);
    else
        ClickAt(at);
    const auto question = RunUntilTop<Screens::CConfirmScreen>();
    ASSERT_TRUE(question) << "no exit question";
    RunFrames(20);
    Core::Vector2 pointer = at;
    if (c.answer == Answer::Escape) {
        PressKey(KeyEscape);
    } else {
        const auto no = question->GetRole<CControlBase>(L"NoButton");
        ASSERT_TRUE(no);
        pointer = Middle(*no);
        ClickAt(pointer);
    }
    ASSERT_TRUE(RunUntil([&] { return Top() == THolder<Core::UI::CScreenBase>(menu); })) << "the question stays";
    RunFrames(20); // the pointer has not moved since the question closed
    SavePngIfAsked(std::string("menu-after-exit-question-") + c.name);
    const std::vector<int> lit = Lit(buttons);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        EXPECT_EQ(lit[i], 0) << "button " << i << " is lit before the pointer moved";

    Pointer(at.x + 3.0f, at.y + 1.0f, 20);
    EXPECT_GT(Lit(buttons)[rest], 20) << "the button under the moved pointer does not light again";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, MenuDarkAfterExitQuestionRunTest,
    testing::Values(QuestionCase{"PlayersEscapeEscape", L"ChangeUserButton", Ask::Escape, Answer::Escape},
                    QuestionCase{"ExitClickEscape", L"ButtonExit", Ask::ClickExit, Answer::Escape},
                    QuestionCase{"PlayersEscapeClickNo", L"ChangeUserButton", Ask::Escape, Answer::ClickNo}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
