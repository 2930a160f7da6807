// The wine puzzle.
#include "ScreenPixels.h"
#include "core2/TextTable.h"
#include "game/minigames/DivideWineCore.h"
#include "support/DemoLists.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using namespace Minigames;

// The wine puzzle shows what a click did: the chosen bottle looks apart from one only pointed at,
// framed and named, and a click that pours nothing (a second click on the chosen bottle, a pour
// from an empty bottle or into a full one) says why; a refused pour keeps the bottle chosen.
namespace {

class WineChoiceShownTest : public testsupport::DevRouteTest {
protected:
    void SetUp() override
    {
        DevRouteTest::SetUp();
        blindplay::GameScreenSize(*engine);
    }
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
    // The middle of a bottle's glass on screen.
    Core::Vector2 Middle(std::int32_t bottle)
    {
        const Core::Rect b = core->Board()->GetMasks().at("mask" + std::to_string(bottle))->GetBounds();
        return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    }
    void ClickBottle(std::int32_t bottle)
    {
        const Core::Vector2 at = Middle(bottle);
        Pointer(at.x, at.y, 10);
        Click(at.x, at.y);
    }
    // Whether the words show within half a second.
    bool Said(const std::wstring& words)
    {
        const auto screen = DevScreen();
        if (!screen) return false;
        for (int i = 0; i < 30; ++i) {
            if (testsupport::PixelCheck::ShownLabel(Core::THolder<Core::CComponent>(screen),
                                                    [&](const std::wstring& text) { return text == words; }))
                return true;
            RunFrames(1);
        }
        return false;
    }
    Core::THolder<CDivideWineCore> core;
    const Core::Vector2 bottle0{512 - 124, 384 + 7};
    const Core::Vector2 bottle1{576, 466};
};

// Chosen, a bottle is framed brightly and named "chosen"; one pointed at is neither; a pour ends
// the choice and its mark.
TEST_F(WineChoiceShownTest, OnlyTheChosenBottleIsFramedAndNamed)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    const float plain0 = RingBrightness(0), plain1 = RingBrightness(1);
    Click(bottle0.x, bottle0.y);
    Pointer(bottle1.x, bottle1.y, 20);
    ASSERT_EQ(core->Selected(), 0);
    ASSERT_EQ(core->Hovered(), 1);
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "wine-chosen-and-pointed");
    EXPECT_GT(RingBrightness(0), 170.0f) << "the chosen bottle has no bright frame";
    EXPECT_GT(RingBrightness(0), plain0 + 60) << "the chosen bottle has no bright frame";
    EXPECT_LT(RingBrightness(1), plain1 + 40) << "the bottle only pointed at is framed as the chosen one";
    EXPECT_TRUE(ChosenWordShown()) << "nothing names the chosen bottle";
    Click(bottle1.x, bottle1.y);
    RunFrames(30);
    EXPECT_EQ(core->Amounts()[1], 5);
    EXPECT_FALSE(ChosenWordShown()) << "the pour is made and a bottle is still named chosen";
    EXPECT_LT(RingBrightness(0), plain0 + 40) << "the pour is made and the bottle keeps its frame";
}

TEST_F(WineChoiceShownTest, TheChosenBottleLooksApartFromAPointedOne)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    Pointer(bottle0.x, bottle0.y, 20);
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "wine-pointed");
    const auto pointed = GlowColours(0);
    Click(bottle0.x, bottle0.y);
    RunFrames(20);
    ASSERT_EQ(core->Selected(), 0);
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "wine-chosen");
    const auto chosen = GlowColours(0);
    float most = 0;
    for (std::size_t k = 0; k < pointed.size(); ++k)
        most = std::max({most, std::abs(chosen[k].r - pointed[k].r), std::abs(chosen[k].g - pointed[k].g),
                         std::abs(chosen[k].b - pointed[k].b)});
    EXPECT_GT(most, 30.0f) << "the chosen bottle is drawn as the pointed one";
}

TEST_F(WineChoiceShownTest, ADoubleClickOnABottleSaysWhyNothingPoured)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    const std::wstring why = Core::GetText(L"dividewine_same", L"TEXTS");
    ASSERT_NE(why, L"TEXTS.dividewine_same") << "no words for a second click on the chosen bottle";
    Pointer(bottle0.x, bottle0.y, 10);
    Click(bottle0.x, bottle0.y);
    Click(bottle0.x, bottle0.y);
    EXPECT_EQ(core->Amounts()[0], 8);
    const auto screen = DevScreen();
    ASSERT_TRUE(screen);
    bool said = false;
    for (int i = 0; i < 30 && !said; ++i) {
        said = bool(testsupport::PixelCheck::ShownLabel(Core::THolder<Core::CComponent>(screen),
                                                        [&](const std::wstring& text) { return text == why; }));
        if (!said) RunFrames(1);
    }
    EXPECT_TRUE(said) << "a double click on a bottle pours nothing and says nothing";
}

struct RefusedPour {
    const char* name;
    std::vector<std::pair<std::int32_t, std::int32_t>> before; // pours made first
    std::int32_t from, to;
    const wchar_t* remark;
};

class WineRefusedPourTest : public WineChoiceShownTest, public ::testing::WithParamInterface<RefusedPour> {};

// A pour that cannot be made is answered by a line, and the bottle stays chosen, named so on the
// board as the line says.
TEST_P(WineRefusedPourTest, IsSaidAndLetsTheChoiceGo)
{
    const RefusedPour& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Open());
    const std::wstring why = Core::GetText(c.remark, L"TEXTS");
    ASSERT_NE(why, std::wstring(L"TEXTS.") + c.remark) << "no words for the refused pour";
    for (const auto& [from, to] : c.before) {
        ClickBottle(from);
        ClickBottle(to);
        RunFrames(40);
    }
    const auto amounts = core->Amounts();
    ClickBottle(c.from);
    ASSERT_EQ(core->Selected(), c.from);
    ClickBottle(c.to);
    EXPECT_EQ(core->Amounts(), amounts) << "a refused pour moved wine";
    EXPECT_TRUE(Said(why)) << "the refused pour says nothing";
    EXPECT_EQ(core->Selected(), c.from) << "the refused pour let the chosen bottle go";
    RunFrames(20);
    EXPECT_TRUE(ChosenWordShown()) << "the bottle still chosen is not named so";
}

const RefusedPour kRefusedPours[] = {
    {"FromAnEmptyBottle", {}, 1, 2, L"dividewine_empty"},
    {"FromAnEmptyIntoAnEmpty", {}, 2, 1, L"dividewine_empty"},
    {"IntoAFullBottle", {{0, 1}}, 0, 1, L"dividewine_full"},
};

INSTANTIATE_TEST_SUITE_P(Cases, WineRefusedPourTest, ::testing::ValuesIn(kRefusedPours),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

// Once the wine is shared four and four, no bottle stays framed as chosen or pointed at: the end
// shows the bottles plain, even with the pointer resting on the last one poured into.
namespace {

class WineSelectionEndsTest : public testsupport::DevRouteTest {
protected:
    static float Shown(CDivideWineAnim::PartMap& parts, const std::string& name)
    {
        auto found = parts.find(name);
        return found == parts.end() || !found->second ? 0.0f : found->second->GetAlpha();
    }
};

TEST_F(WineSelectionEndsTest, NoBottleStaysFramedAfterTheWin)
{
    auto core = Core::DynamicCast<CDivideWineCore>(StartPuzzle("dividewine-devdone-0"));
    ASSERT_TRUE(core && core->Board());
    const Core::Vector2 origin{512, 384}, bottles[] = {{-124, 7}, {64, 82}, {195, 82}};
    const auto pours = testsupport::DemoList("dividewine-level0-pours.txt");
    ASSERT_GE(pours.size(), 2u);
    for (std::size_t k = 0; k + 1 < pours.size(); k += 2) {
        for (std::size_t side : {k, k + 1}) {
            const Core::Vector2 at = origin + bottles[pours[side]];
            Pointer(at.x, at.y, 3);
            Click(at.x, at.y);
        }
        RunFrames(14);
    }
    const Core::Vector2 last = origin + bottles[pours.back()];
    Pointer(last.x, last.y, 20); // the pointer rests on a bottle while the end comes in
    ASSERT_EQ(core->Amounts()[0], 4);
    ASSERT_EQ(core->Amounts()[1], 4);
    for (std::int32_t b = 0; b < CDivideWineCore::kBottles; ++b) {
        EXPECT_LT(Shown(core->Board()->GetBottleGlows(), "bottleGlow" + std::to_string(b)), 0.05f) << b;
        EXPECT_LT(Shown(core->Board()->GetBottleNumbers(), "bottleNumbers" + std::to_string(b)), 0.05f) << b;
    }
    EXPECT_EQ(core->Selected(), -1);
}

} // namespace
