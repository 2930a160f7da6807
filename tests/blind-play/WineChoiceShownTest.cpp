// The wine puzzle shows what a click did: the chosen bottle looks apart from one only pointed at,
// framed and named, and a second click on the chosen bottle (a double click), which pours nothing,
// says why.
#include "ScreenPixels.h"
#include "core2/TextTable.h"
#include "game/minigames/DivideWineCore.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Minigames;

namespace {

// Drives the wine puzzle with real clicks and judges it mainly by what reaches the screen. Each
// test opens the board first, which fills the shared core that the measuring helpers read, then
// compares pixels or labels taken before and after a click. Brightness just outside a bottle
// stands for its frame, and colours sampled inside the glow's bounds stand for its light. The
// thresholds are differences from a reading of the same bottle, so the background behind it
// matters little.
class WineChoiceShownTest : public testsupport::DevRouteTest {
protected:
    void SetUp() override
    {
        DevRouteTest::SetUp();
        blindplay::GameScreenSize(*engine);
    }
    // The assertion leaves only this helper when it fails, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE; otherwise they would go on with a null core.
    void Open()
    {
        core = Core::DynamicCast<CDivideWineCore>(StartPuzzle("dividewine-devdone-0"));
        ASSERT_TRUE(core && core->Board());
        RunFrames(40);
    }
    // The screen's colours over the bottle's light, on a grid of its bounds.
    std::vector<blindplay::Colour> GlowColours(std::int32_t bottle)
    {
        const auto glow = core->Board()->GetBottleGlows().at("bottleGlow" + std::to_string(bottle));
        const Core::Rect b = glow->GetBounds();
        const blindplay::ScreenPixels screen(*engine, [&] { RunFrames(1); });
        std::vector<blindplay::Colour> colours;
        // Samples at one to seven eighths of each side give 49 colours and leave out the edges.
        // With left at 100 and a width of 80, x runs from 110 to 170. The fixed count and order
        // let two readings be compared index by index.
        for (int i = 1; i < 8; ++i)
            for (int j = 1; j < 8; ++j)
                colours.push_back(screen.At(static_cast<int>(b.left + (b.right - b.left) * static_cast<float>(i) / 8),
                                            static_cast<int>(b.top + (b.bottom - b.top) * static_cast<float>(j) / 8)));
        return colours;
    }
    // The mean brightness along a rectangle five pixels outside the bottle's bounds.
    float RingBrightness(std::int32_t bottle)
    {
        const auto mask = core->Board()->GetMasks().at("mask" + std::to_string(bottle));
        const Core::Rect b = mask->GetBounds();
        const blindplay::ScreenPixels screen(*engine, [&] { RunFrames(1); });
        float sum = 0;
        int n = 0;
        const auto add = [&](float x, float y) {
            sum += screen.At(static_cast<int>(x), static_cast<int>(y)).Brightness();
            ++n;
        };
        // Both ends are included, so even bounds of no size give samples and the division below
        // has a count above zero.
        for (float x = b.left; x <= b.right; x += 4)
            add(x, b.top - 5), add(x, b.bottom + 5);
        for (float y = b.top; y <= b.bottom; y += 4)
            add(b.left - 5, y), add(b.right + 5, y);
        return sum / static_cast<float>(n);
    }
    bool ChosenWordShown()
    {
        return bool(testsupport::PixelCheck::ShownLabel(Core::THolder<Core::CComponent>(core),
                                                        [](const std::wstring& text) { return text == L"chosen"; }));
    }
    Core::THolder<CDivideWineCore> core;
    // Screen points at the centre (512, 384) plus each bottle's offset: (388, 391) here, and (576,
    // 466) below from an offset of (64, 82).
    const Core::Vector2 bottle0{512 - 124, 384 + 7};
    const Core::Vector2 bottle1{576, 466};
};

// Chosen, a bottle is framed brightly and named "chosen"; one pointed at is neither; a pour ends
// the choice and its mark.
TEST_F(WineChoiceShownTest, OnlyTheChosenBottleIsFramedAndNamed)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    // Read before any click, since the later limits are set against each bottle's own plain
    // surroundings.
    const float plain0 = RingBrightness(0), plain1 = RingBrightness(1);
    Click(bottle0.x, bottle0.y);
    Pointer(bottle1.x, bottle1.y, 20);
    ASSERT_EQ(core->Selected(), 0);
    ASSERT_EQ(core->Hovered(), 1);
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "wine-chosen-and-pointed");
    EXPECT_GT(RingBrightness(0), 170.0f) << "the chosen bottle has no bright frame";
    // The gain is checked besides the level: from a plain 150, a ring of 175 would pass the limit
    // of 170 but not the 210 needed here.
    EXPECT_GT(RingBrightness(0), plain0 + 60) << "the chosen bottle has no bright frame";
    EXPECT_LT(RingBrightness(1), plain1 + 40) << "the bottle only pointed at is framed as the chosen one";
    EXPECT_TRUE(ChosenWordShown()) << "nothing names the chosen bottle";
    Click(bottle1.x, bottle1.y);
    RunFrames(30);
    EXPECT_EQ(core->Amounts()[1], 5);
    EXPECT_FALSE(ChosenWordShown()) << "the pour is made and a bottle is still named chosen";
    // The pointer is still on bottle 1, so bottle 0 is now neither chosen nor pointed at and
    // should be back near its plain reading.
    EXPECT_LT(RingBrightness(0), plain0 + 40) << "the pour is made and the bottle keeps its frame";
}

TEST_F(WineChoiceShownTest, TheChosenBottleLooksApartFromAPointedOne)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    Pointer(bottle0.x, bottle0.y, 20);
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "wine-pointed");
    // Taken with the pointer already on the bottle, and the click lands on the same point, so the
    // change measured is that of choosing and not of pointing.
    const auto pointed = GlowColours(0);
    Click(bottle0.x, bottle0.y);
    RunFrames(20);
    ASSERT_EQ(core->Selected(), 0);
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "wine-chosen");
    const auto chosen = GlowColours(0);
    float most = 0;
    // Keeps the largest change of a single channel at a single point: (200, 180, 90) turning to
    // (205, 220, 95) counts as 40.
    for (std::size_t k = 0; k < pointed.size(); ++k)
        most = std::max({most, std::abs(chosen[k].r - pointed[k].r), std::abs(chosen[k].g - pointed[k].g),
                         std::abs(chosen[k].b - pointed[k].b)});
    EXPECT_GT(most, 30.0f) << "the chosen bottle is drawn as the pointed one";
}

TEST_F(WineChoiceShownTest, ADoubleClickOnABottleSaysWhyNothingPoured)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    const std::wstring why = Core::GetText(L"dividewine_same", L"TEXTS");
    // The table name and key joined by a dot are taken as the sign of a missing text, which must
    // not pass for the remark.
    ASSERT_NE(why, L"TEXTS.dividewine_same") << "no words for a second click on the chosen bottle";
    Pointer(bottle0.x, bottle0.y, 10);
    Click(bottle0.x, bottle0.y);
    Click(bottle0.x, bottle0.y);
    EXPECT_EQ(core->Amounts()[0], 8);
    const auto screen = DevScreen();
    ASSERT_TRUE(screen);
    bool said = false;
    for (int i = 0; i < 30 && !said; ++i) {
        // Looks before running a frame, so a remark already up is found at once; a late one has 30
        // frames to appear.
        said = bool(testsupport::PixelCheck::ShownLabel(Core::THolder<Core::CComponent>(screen),
                                                        [&](const std::wstring& text) { return text == why; }));
        if (!said) RunFrames(1);
    }
    EXPECT_TRUE(said) << "a double click on a bottle pours nothing and says nothing";
}

} // namespace
