// The letters puzzle.
#include "ScreenPixels.h"
#include "core2/Label.h"
#include "core2/StringUtils.h"
#include "game/minigames/Letter.h"
#include "game/minigames/RALettersCore.h"
#include "support/ContentPicture.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Minigames;

// The letter puzzle's cards tell wrong, chosen and right by the tint the game lays on them: each
// card's picture is bright enough round its letter for the tints to read apart (a dark card came out
// dark blue or green, nearly alike), and stays dark under the gold letter in its middle.
namespace {

struct Mean {
    int r = 0, g = 0, b = 0;
};

// The card's mean colour under a tint, as the sprite's colour multiplies it, down a strip along its
// left side, clear of its letter.
Mean Tinted(const platform::ArgbImage& image, std::uint32_t tint)
{
    long long r = 0, g = 0, b = 0, n = 0;
    for (int i = 0; i < image.width * image.height; ++i) {
        const int x = i % image.width;
        const std::uint32_t p = image.pixels[static_cast<size_t>(i)];
        if (x < 3 || x >= image.width / 8 || p >> 24 < 128) continue;
        r += (p >> 16 & 0xFF) * (tint >> 16 & 0xFF) / 255;
        g += (p >> 8 & 0xFF) * (tint >> 8 & 0xFF) / 255;
        b += (p & 0xFF) * (tint & 0xFF) / 255;
        ++n;
    }
    if (n == 0) return {};
    return {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
}

int MeanApart(const Mean& a, const Mean& b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

TEST(LetterCardTints, EachCardsTintsReadApartAndItsMiddleStaysDark)
{
    using Minigames::CLetter;
    for (int card = 0; card < 6; ++card) {
        const std::string path = "images/Minigames/RALetters/FlashCards/racard" + std::to_string(card) + ".png";
        const platform::ArgbImage image = testsupport::ContentPicture(path);
        ASSERT_GT(image.width, 0) << path;
        const Mean wrong = Tinted(image, CLetter::kWrongTint), chosen = Tinted(image, CLetter::kChosenTint),
                   right = Tinted(image, CLetter::kRightTint);
        EXPECT_GE(MeanApart(wrong, right), 60) << path << ": wrong and right look alike";
        EXPECT_GE(MeanApart(wrong, chosen), 60) << path << ": wrong and chosen look alike";
        EXPECT_GE(MeanApart(chosen, right), 60) << path << ": chosen and right look alike";
        const std::uint32_t middle = testsupport::PictureAt(image, 0.5f, 0.5f);
        EXPECT_LT((middle >> 16 & 0xFF) + (middle >> 8 & 0xFF) + (middle & 0xFF), 240u)
            << path << ": the gold letter has no dark ground";
    }
}

} // namespace

// The letters puzzle writes over its cards the word to spell and what the cards' colours tell:
// both lines stay on the board while it is played, readable, and the colours they name are the
// ones the cards show (a card in its right place white, a card out of it green).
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

// The letter tiles clicked as fast as a player clicks: the clicks made while two tiles still swap
// are kept and played once they have landed.
namespace {

class LetterTilesQuickClicksTest : public testsupport::DevRouteTest {
protected:
    Core::THolder<CRALettersCore> Open()
    {
        auto core = Core::DynamicCast<CRALettersCore>(StartPuzzle("raletters-devdone-0"));
        if (core) RunUntil([&] { return !core->IsBusy(); }, 200);
        return core;
    }
    void ClickSlot(const CRALettersCore& core, std::size_t slot)
    {
        const Core::Vector2 at = testsupport::kScreenCentre + core.Tiles().at(slot)->picture->GetPosition();
        Click(at.x, at.y);
    }
    static std::wstring Shown(const CRALettersCore& core)
    {
        std::wstring text;
        for (const auto& tile : core.Tiles())
            text += tile->text;
        return text;
    }
};

TEST_F(LetterTilesQuickClicksTest, ClicksDuringASwapAreKept)
{
    const auto core = Open();
    ASSERT_TRUE(core);
    ASSERT_GE(core->Tiles().size(), 4u);
    clickFrames = kQuickClick;
    std::wstring expected = Shown(*core);
    std::swap(expected[0], expected[1]);
    std::swap(expected[2], expected[3]);
    ClickSlot(*core, 0);
    RunFrames(2);
    ClickSlot(*core, 1); // the first swap starts
    RunFrames(1);
    ClickSlot(*core, 2); // both made while the first two tiles still fly
    RunFrames(1);
    ClickSlot(*core, 3);
    ASSERT_TRUE(RunUntil([&] { return !core->IsBusy() && Shown(*core) == expected; }, 100))
        << "clicks made during the swap were lost";
}

} // namespace
