// The letters puzzle writes over its cards the word to spell and what the cards' colours tell:
// both lines stay on the board while it is played, readable, and the colours they name are the
// ones the cards show (a card in its right place white, a card out of it green).
#include "ScreenPixels.h"
#include "core2/Label.h"
#include "core2/StringUtils.h"
#include "game/minigames/RALettersCore.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Minigames;

namespace {

class LetterWordShownRunTest : public testsupport::DevRouteTest, public testing::WithParamInterface<int> {};

TEST_P(LetterWordShownRunTest, TheWordAndTheColoursAreWrittenOverTheCards)
{
    blindplay::GameScreenSize(*engine);
    const int level = GetParam();
    Core::THolder<CRALettersCore> core;
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "raletters-devdone-" + std::to_string(level), 120));
    const std::wstring word = CRALettersCore::AnswerText(level);
    ASSERT_FALSE(word.empty());
    const Core::THolder<Core::CComponent> board(core);
    const auto goal = testsupport::PixelCheck::ShownLabel(
        board, [&](const std::wstring& text) { return text.find(word) != std::wstring::npos; });
    ASSERT_TRUE(goal) << "the word " << Core::WideToUtf8(word) << " is written nowhere on the board";
    const auto colours = testsupport::PixelCheck::ShownLabel(board, [](const std::wstring& text) {
        return text.find(L"white") != std::wstring::npos && text.find(L"green") != std::wstring::npos;
    });
    ASSERT_TRUE(colours) << "no line tells what the cards' colours mean";
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "letters-word-" + std::to_string(level));
    const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
    testsupport::PixelCheck check(*engine, quads);
    for (const auto& line : {goal, colours}) {
        EXPECT_THAT(check.CheckTextInside("line", Core::THolder<Core::CComponent>(line)), testing::IsEmpty());
        EXPECT_THAT(check.CheckUncovered("line", Core::THolder<Core::CComponent>(line)), testing::IsEmpty());
    }
    // The colours named are the colours shown: the card's ground, beside its letter.
    const blindplay::ScreenPixels shot(*engine, [&] { RunFrames(1); });
    int right = 0, wrong = 0;
    for (std::size_t i = 0; i < core->Tiles().size(); ++i) {
        const auto& tile = core->Tiles()[i];
        ASSERT_TRUE(tile && tile->picture);
        // A strip down the card's left side, clear of its letter.
        const Core::Rect b = tile->picture->GetLocalBounds();
        std::vector<Core::Vector2> strip;
        for (float y = b.top + 8; y < b.bottom - 8; y += 4)
            strip.push_back({b.left + 7, y});
        const blindplay::Colour c = shot.Mean(*tile->picture, strip);
        const bool inPlace = tile->text == word.substr(i, 1);
        (inPlace ? right : wrong)++;
        // Told apart at a glance: white is bright in all three, green well above its red and blue.
        if (inPlace)
            EXPECT_GT(std::min({c.r, c.g, c.b}), 200) << "card " << i << " lies in its place but is not white";
        else
            EXPECT_GT(c.g, std::max(c.r, c.b) + 40) << "card " << i << " lies out of its place but is not green";
    }
    EXPECT_GT(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, LetterWordShownRunTest, testing::Values(0, 1));

} // namespace
