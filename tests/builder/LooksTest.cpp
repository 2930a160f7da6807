// The pointer looks and the anchors and small parts: each class against the harness, with what is
// known of it besides its rows (members, timelines, worked values).
#include "anims/controls/Anchors.h"
#include "anims/controls/Cursors.h"
#include "support/GeneratedConformance.h"
#include "support/HeadlessEngineScope.h"
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Opt = std::optional<float>;
using Six = std::array<Opt, 6>;

// Sets all six values, so each is compared; an expectation that leaves some of them empty covers
// only the rest.
Six All(float x, float y, float sx, float sy, float angle, float alpha) { return {x, y, sx, sy, angle, alpha}; }

template <class T>
testsupport::GeneratedExpectation<T> Expect(std::int32_t steps, std::vector<std::wstring> kept = {})
{
    testsupport::GeneratedExpectation<T> e;
    // Drops the leading C of the class name: CCursor gives Cursor, and Chelp_cursor gives
    // help_cursor.
    e.assetName = std::wstring(T::kClassName.substr(1));
    e.buildSteps = steps;
    e.kept = std::move(kept);
    // Starts from no lists and no maps, which suits the classes here; kept names are the only
    // store that a caller passes in.
    e.lists = std::vector<std::vector<std::wstring>>{};
    e.maps = std::vector<std::vector<std::string>>{};
    return e;
}

// Adds the transform that a child must have right after the build, before any update has let a
// track change it.
template <class T>
void Spot(testsupport::GeneratedExpectation<T>& e, const wchar_t* child, Six values, std::int32_t layer = 0)
{
    e.spots.push_back({child, values, layer});
}

template <class T>
void ExpectConforms(const testsupport::GeneratedExpectation<T>& e)
{
    const auto problems = testsupport::CheckGenerated<T>(e);
    // The harness returns its findings as a list, so one failure prints them all.
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

class LooksTest : public ::testing::Test {
protected:
    void SetUp() override { Anims::InitTextureResources(); }
    testsupport::HeadlessEngineScope engine;
};

struct SingleSprite {
    const wchar_t* className;
    float x, y, w, h;
};

// For looks of one unnamed sprite: one build step, the default name of row 0, no turn, full alpha
// and layer 0.
template <class T>
void CheckSingleSprite(float x, float y, float w, float h)
{
    auto e = Expect<T>(1);
    Spot(e, L"tempComponent0", All(x, y, w, h, 0, 1));
    ExpectConforms(e);
}

TEST_F(LooksTest, SingleSpritePointersAndKnobs)
{
    CheckSingleSprite<Anims::CCursor>(15, 16, 32, 36);
    CheckSingleSprite<Anims::CCursorGlass>(2, 9, 42, 52);
    CheckSingleSprite<Anims::CCursorHand1>(7, 10, 50, 42);
    CheckSingleSprite<Anims::CCursorHand2>(8, -1, 48, 40);
    CheckSingleSprite<Anims::CCursorSlider>(2, 4, 28, 30);
    CheckSingleSprite<Anims::CCursorGameSlider>(0, 0, 20, 60);
}

TEST_F(LooksTest, LampLightDarkensTheScreenButTheCircle)
{
    auto e = Expect<Anims::CRECLampLight>(7);
    Spot(e, L"tempComponent0", All(0, 0.25f, 350, 350, 0, 0.6f));
    Spot(e, L"tempComponent1", All(687, 0, 1024, 1536, 0, 0.6f));
    Spot(e, L"tempComponent4", All(0, -474.9f, 350, 600, 0, 0.6f));
    Spot(e, L"tempComponent5", All(4, -5, 36, 88, 0, 1), 2);
    Spot(e, L"tempComponent6", All(3, 10, 98, 106, 0, 1));
    ExpectConforms(e);
    // With the origin at the top-left corner the right mask reaches x 1199 and the side masks y 768.
    auto lamp = Anims::CRECLampLight::Create();
    const auto& right = lamp->GetChildren()[1];
    // Positions are centres, so an edge lies half a size away: 687 + 512 = 1199. The left edge,
    // 687 - 512 = 175, meets the side of the circle, which is 350 wide.
    EXPECT_FLOAT_EQ(right->GetPosition().x + right->GetScale().x / 2, 1199.0f);
    EXPECT_FLOAT_EQ(right->GetPosition().y + right->GetScale().y / 2, 768.0f);
    const auto& bottom = lamp->GetChildren()[3];
    // Child 3 is the mask below the circle, so its upper edge is the one to check. The sum is done
    // in floats, hence the small tolerance.
    EXPECT_NEAR(bottom->GetPosition().y - bottom->GetScale().y / 2, 174.9f, 1e-4);
    lamp->Remove(false);
}

TEST_F(LooksTest, HelpCursorSwingsAndItsFrameFlashesOnce)
{
    auto e = Expect<Anims::Chelp_cursor>(2);
    e.tail = {{4, 1, 0, 4, -1, true}};
    Spot(e, L"tempComponent0", All(0, 0, 48, 42, 0, 0));
    // This is the transform of the row itself. The track takes over with the first update, which
    // is why the probe at time 0 expects (16.5, 18.75) instead.
    Spot(e, L"tempComponent1", All(15.0385f, 20.1346f, 32, 36, 0, 1));
    e.probes.push_back({0.0f, true, L"tempComponent1", All(16.5f, 18.75f, 32, 36, 0, 1)});
    e.probes.push_back({0.12f, true, L"tempComponent1", All(-2.5f, 36.75f, 32, 36, 0, 1)});
    e.probes.push_back({0.7199998f, true, L"tempComponent0", All(0, 0, 48, 42, 0, 1)});
    // Only the alpha is given here; the five empty values are left out of the comparison.
    e.probes.push_back({0.8f, true, L"tempComponent0", {Opt{}, Opt{}, Opt{}, Opt{}, Opt{}, 0.0f}});
    ExpectConforms(e);
}

TEST_F(LooksTest, CaretReachesAlphaZeroAt052Seconds)
{
    auto e = Expect<Anims::CCursorTextBox>(1);
    e.tail = {{1, 1, 0, 1, -1, true}};
    Spot(e, L"tempComponent0", All(0, 0, 1, 1, 0, 1));
    e.probes.push_back({0.52f, false, L"tempComponent0", {Opt{}, Opt{}, Opt{}, Opt{}, Opt{}, 0.0f}});
    // Halfway to 0.52 the alpha is 0.5, so the fade from 1 to 0 is linear.
    e.probes.push_back({0.26f, false, L"tempComponent0", {Opt{}, Opt{}, Opt{}, Opt{}, Opt{}, 0.5f}});
    ExpectConforms(e);
    auto caret = Anims::CCursorTextBox::Create();
    auto label = Core::DynamicCast<Core::CLabel>(caret->GetChildren()[0]);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetText(), L"_");
    EXPECT_EQ(label->GetBoxSize().x, 10.0f);
    EXPECT_EQ(label->GetBoxSize().y, 24.0f);
    EXPECT_EQ(label->GetHAlign(), 2);
    EXPECT_EQ(label->GetVAlign(), 0);
    caret->Remove(false);
}

TEST_F(LooksTest, PlaceJumpsBetweenItsSecondAndThirdKeys)
{
    auto e = Expect<Anims::CPlace>(1);
    e.tail = {{10, 1, 0, 10, 0, false}};
    Spot(e, L"tempComponent0", All(0, 0, 64, 64, 0, 0));
    // The two probes are less than a millionth apart, yet x drops by 32 and y rises by 10 while
    // the angle hardly moves: a jump between keys, not a fast slide. The alpha is 0 at each probe.
    e.probes.push_back({0.07799998f, true, L"tempComponent0", All(110.8372f, -32.91473f, 64, 64, -0.2541426f, 0)});
    e.probes.push_back({0.078f, true, L"tempComponent0", All(78.83714f, -22.91473f, 64, 64, -0.2541424f, 0)});
    e.probes.push_back({1.0f, true, L"tempComponent0", All(-954, -692, 64, 64, 1.002952f, 0)});
    ExpectConforms(e);
}

TEST_F(LooksTest, PlainAnchors)
{
    auto empty = Expect<Anims::CEmptyPlace>(1);
    Spot(empty, L"tempComponent0", All(-2, 0, 64, 64, 0, 0));
    ExpectConforms(empty);
    auto control = Expect<Anims::CControlPlace>(1);
    Spot(control, L"tempComponent0", All(0, 0, 64, 64, 0, 0));
    ExpectConforms(control);
    // No rows at all, so there are no build steps and no child to describe.
    ExpectConforms(Expect<Anims::CIcebergPlace>(0));
}

TEST_F(LooksTest, ControlPlaceIsAClickAreaOfItsScaleAndTheEmptyPlaceNever)
{
    auto control = Anims::CControlPlace::Create();
    // The area is 64 by 64 times the scale: 64 x 6.90625 = 442 and 64 x 10.3125 = 660, so it
    // reaches 221 and 330 from the centre. The points below lie one unit to either side of those
    // limits.
    control->SetTransform(0, 0, 6.90625f, 10.3125f, 0, 1);
    for (const auto& [x, y, hit] : {std::tuple{220.0f, 329.0f, true},
                                    {-220.0f, -329.0f, true},
                                    {222.0f, 0.0f, false},
                                    {0.0f, 331.0f, false},
                                    {0.0f, 0.0f, true}})
        EXPECT_EQ(control->HitTest({x, y}), hit) << x << "," << y;
    control->Remove(false);
    auto empty = Anims::CEmptyPlace::Create();
    for (float scale : {1.0f, 10.0f})
        for (const auto& point : {Core::Vector2{0, 0}, Core::Vector2{-2, 0}, Core::Vector2{20, 20}}) {
            // At scale 10 a 64 by 64 area would reach about 320 from the centre, so all three
            // points would be well inside it if this anchor took clicks.
            empty->SetTransform(0, 0, scale, scale, 0, 1);
            EXPECT_FALSE(empty->HitTest(point)) << scale;
        }
    empty->Remove(false);
}

TEST_F(LooksTest, IcebergPlaceLeavesTheQueueAtItsFirstStep)
{
    auto& queue = WarmUpQueue::Instance();
    auto anchor = Anims::CIcebergPlace::CreateChild(true);
    EXPECT_EQ(anchor->GetBuildStepCount(), 0);
    EXPECT_EQ(queue.GetQueuedCount(), 1u);
    // With no rows to build, one call is enough to take the object out of the queue.
    queue.ProcessOne();
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_EQ(anchor->GetChildCount(), 0u);
    anchor->Remove(false);
}

TEST_F(LooksTest, WinBannerGrowsHoldsAndEndsInvisible)
{
    // Only the label has a name, so it alone is kept; the plate has the default name
    // tempComponent0.
    auto e = Expect<Anims::CWinAnimation>(2, {L"Label"});
    e.tail = {{3, 1, 0, 3, 0, true}};
    e.accessors.push_back({"GetLabel",
                           [](Anims::CWinAnimation& w) {
                               // The getter returns a label holder, while the harness compares
                               // component holders, so the lambda converts between them.
                               Core::THolder<Core::CLabel> out;
                               return Core::THolder<Core::CComponent>(w.GetLabel(out));
                           },
                           L"Label"});
    // The words stand at the screen's foot, below the boards.
    Spot(e, L"Label", All(0, 318, 0.7f, 0.7f, 0, 0));
    e.probes.push_back({0.5f, false, L"Label", All(0, 318, 1, 1, 0, 1)});
    // The same values at 0.5 and 2.0 show the hold between growing and fading.
    e.probes.push_back({2.0f, false, L"Label", All(0, 318, 1, 1, 0, 1)});
    e.probes.push_back({3.0f, false, L"Label", All(0, 318, 0.7f, 0.7f, 0, 0)});
    // A dark plate under them grows and fades with them, three quarters dark at most.
    Spot(e, L"tempComponent0", All(0, 318, 203, 59, 0, 0));
    e.probes.push_back({0.5f, false, L"tempComponent0", All(0, 318, 290, 84, 0, 0.75f)});
    e.probes.push_back({3.0f, false, L"tempComponent0", All(0, 318, 203, 59, 0, 0)});
    ExpectConforms(e);
    auto banner = Anims::CWinAnimation::Create();
    Core::THolder<Core::CLabel> label;
    ASSERT_TRUE(banner->GetLabel(label));
    EXPECT_EQ(label->GetText(), L"Success!");
    EXPECT_EQ(label->GetBoxSize().x, 272.0f);
    // One update over the full length must end the animation rather than start it again.
    banner->Update(3.0f);
    EXPECT_FALSE(banner->IsPlaying());
    banner->Remove(false);
}

TEST_F(LooksTest, CompleteIconIs72WideOnlyUntilItsFirstUpdate)
{
    auto e = Expect<Anims::CCompleteIcon>(1);
    e.tail = {{1, 1, 0, 1, 0, true}};
    Spot(e, L"tempComponent0", All(0, 0, 72, 64, 0, 0));
    e.probes.push_back({0.5f, false, L"tempComponent0", All(0, 0, 71, 64, 0, 0.5f)});
    e.probes.push_back({1.0f, false, L"tempComponent0", All(0, 0, 71, 64, 0, 1)});
    ExpectConforms(e);
    auto icon = Anims::CCompleteIcon::Create();
    EXPECT_EQ(icon->GetChildren()[0]->GetScale().x, 72.0f);
    // Even a very short update is enough: the track then writes its own width of 71 over the 72 of
    // the row.
    icon->Update(0.016f);
    EXPECT_EQ(icon->GetChildren()[0]->GetScale().x, 71.0f);
    icon->Remove(false);
}

TEST_F(LooksTest, MapBackgroundAndMiniGamePanel)
{
    auto back = Expect<Anims::Cback>(2);
    Spot(back, L"tempComponent0", All(0, 0, 1024, 768, 0, 1), 0);
    // Both pictures have the same place and size, so the layer is what tells them apart.
    Spot(back, L"tempComponent1", All(0, 0, 1024, 768, 0, 1), 30);
    ExpectConforms(back);
    auto panel = Expect<Anims::Cminigamespanel>(1);
    panel.noTimeline = true;
    Spot(panel, L"tempComponent0", All(0, 0, 602, 74, 0, 1));
    ExpectConforms(panel);
}

} // namespace

namespace {

TEST(Catalogue, EveryCataloguedClassKeepsTheBuildersPromises)
{
    testsupport::HeadlessEngineScope engine;
    Anims::InitTextureResources();
    std::vector<std::wstring_view> names;
    for (const auto& entry : Anims::Catalogue()) {
        names.push_back(entry.className);
        const auto problems = testsupport::CheckCatalogued(entry);
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    }
    // A lower bound, so that an empty or half-filled catalogue cannot pass just because the loop
    // had little to check.
    EXPECT_GE(names.size(), 17u);
    // adjacent_find sees only neighbours, so the names must be sorted first for a repeated one to
    // show up.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    ASSERT_TRUE(Anims::FindInCatalogue(L"Cursor"));
    // A lookup works with or without the leading C and gives the same entry.
    EXPECT_EQ(Anims::FindInCatalogue(L"CCursor"), Anims::FindInCatalogue(L"Cursor"));
    EXPECT_STREQ(Anims::FindInCatalogue(L"ControlPlace")->base, "Core::UI::CControlBase");
    EXPECT_FALSE(Anims::FindInCatalogue(L"Nothing"));
}

} // namespace
