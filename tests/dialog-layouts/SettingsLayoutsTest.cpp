// The options dialog and the in-game menu: member order against screen order, captions by height,
// build order against draw order, and a stepwise build past the last row.
#include "DialogFixture.h"
#include "anims/registry/AssetName.h"
#include "core2/DrawableBase.h"
#include "core2/Label.h"
#include "core2/Scene.h"
#include <cmath>

namespace {

using dialoglayouts::DialogTest;
using Core::THolder;

// One member as the tests compare it. Only the height is kept, since the rows are told apart by y.
struct Placed {
    std::wstring name;
    float y;
};

// Reads count members from slot first on, by their kept slots and not by their place among the
// children, so the result shows member order whatever the build order was.
template <class T>
std::vector<Placed> MembersOf(const T& layout, std::size_t first, std::size_t count)
{
    std::vector<Placed> placed;
    for (std::size_t slot = first; slot < first + count; ++slot) {
        const auto member = layout.GetKept(slot);
        placed.push_back({member->GetName(), member->GetPosition().y});
    }
    return placed;
}

// Compares names and heights slot by slot. The size check comes first because the loop indexes
// both vectors by actual's size. Being an ASSERT, it leaves only this helper, and the calling test
// goes on with its next group.
void ExpectPlaced(const std::vector<Placed>& actual, const std::vector<Placed>& expected, const char* what)
{
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].name, expected[i].name) << what << " member " << i;
        EXPECT_FLOAT_EQ(actual[i].y, expected[i].y) << what << " member " << i;
    }
}

TEST_F(DialogTest, MemberOrderIsTheContractNotTheScreenOrder)
{
    // y grows downward, so -170 (music) is the topmost slider and -50 (ambient) the lowest, while
    // the slots run -110, -50, -170.
    auto options = Make<Anims::COptionsScreenLayout>();
    // Sliders: sound, ambient, music as members; music, sound, ambient from the top.
    ExpectPlaced(MembersOf(*options, 0, 3), {{L"SoundVolume", -110}, {L"AmbientVolume", -50}, {L"MusicVolume", -170}},
                 "options sliders");
    ExpectPlaced(MembersOf(*options, 3, 4),
                 {{L"ShowTutorial", 45}, {L"CustomCursor", 75}, {L"WideScreen", 15}, {L"FullScreen", -15}},
                 "options boxes");
    // The menu's sliders take slots 1 to 3 and its boxes 4 to 7, one later than in the options
    // dialog, and both groups run in another order. Code that reads slots of one layout cannot be
    // used on the other.
    auto menu = Make<Anims::CMenuScreenLayout>();
    ExpectPlaced(MembersOf(*menu, 1, 3), {{L"SoundVolume", -125}, {L"MusicVolume", -180}, {L"AmbientVolume", -70}},
                 "menu sliders");
    ExpectPlaced(MembersOf(*menu, 4, 4),
                 {{L"FullScreen", -20}, {L"WideScreen", 10}, {L"ShowTutorial", 40}, {L"CustomCursor", 70}},
                 "menu boxes");
}

// The caption of a control is the label within two pixels of its height (volume captions stand a
// little above their sliders); fonts, boxes and alignments as the rows give them.
TEST_F(DialogTest, CaptionsBelongToTheirControlsByHeight)
{
    struct Case {
        const wchar_t* control;
        float above; // how far above the control the caption stands, at most
        const wchar_t* key;
        float boxWidth;
        std::int32_t hAlign;
    };
    const Case cases[] = {
        {L"SoundVolume", 30, L"SOUNDFXVOLUME", 250, 2},   {L"MusicVolume", 30, L"MUSICVOLUME", 250, 2},
        {L"AmbientVolume", 30, L"AMBIENTVOLUME", 250, 2}, {L"FullScreen", 2, L"FULLSCREEN", 200, 0},
        {L"WideScreen", 2, L"SCREENRATIO", 200, 0},       {L"ShowTutorial", 2, L"SHOWTUTORIALS", 200, 0},
        {L"CustomCursor", 2, L"CUSTOMCURSOR", 200, 0},
    };
    // Both layouts are held to the same table: controls of one name carry the same caption key,
    // font, box and alignment in each.
    const THolder<Core::CContainer> layouts[] = {Make<Anims::COptionsScreenLayout>(), Make<Anims::CMenuScreenLayout>()};
    for (const auto& layout : layouts) {
        for (const Case& c : cases) {
            const std::string where =
                Anims::NarrowAssetName(layout->GetAssetName()) + " " + Anims::NarrowAssetName(c.control);
            const float y = layout->FindChild(c.control)->GetPosition().y;
            std::vector<THolder<Core::CLabel>> near;
            for (const auto& child : layout->GetChildren()) {
                auto label = Core::DynamicCast<Core::CLabel>(child);
                // dy is positive when the label stands higher than the control: with a slider at
                // -110, a label at -130 gives 20, inside -2 to 30. The -1 for a child that is no
                // label would also pass the range, so the next line has to test label as well.
                const float dy = label ? y - label->GetPosition().y : -1;
                if (label && dy >= -2 && dy <= c.above) near.push_back(label);
            }
            // Exactly one label may fall in the range: none means a caption is missing, two that
            // the rows stand too close to tell apart. It also guards the near[0] below.
            ASSERT_EQ(near.size(), 1u) << where;
            EXPECT_EQ(near[0]->GetTextRecord().id, c.key) << where;
            EXPECT_EQ(near[0]->GetFont(), Core::GetFont("fonts/gold.bin")) << where;
            EXPECT_FLOAT_EQ(near[0]->GetBoxSize().x, c.boxWidth) << where;
            EXPECT_FLOAT_EQ(near[0]->GetBoxSize().y, 27) << where;
            EXPECT_EQ(near[0]->GetHAlign(), c.hAlign) << where;
            EXPECT_EQ(near[0]->GetVAlign(), 0) << where;
            // rfind with position 0 can match only at the very start, so this asks whether the
            // text begins with "UI.".
            EXPECT_NE(near[0]->GetText().rfind(L"UI.", 0), 0u) << where << ": the demo text is missing";
        }
    }
}

// The options layout builds its background after the controls, the menu first; in both it is drawn
// first: under every child of a higher layer, and under the layer-0 children added after it.
TEST_F(DialogTest, TheBackgroundIsDrawnUnderEveryOtherChild)
{
    struct Case {
        const char* what;
        THolder<Core::CContainer> layout;
        // Index of the background among the children, and also the number in its tempComponent
        // name.
        std::size_t backgroundRow;
        std::vector<std::wstring> layerZeroAfter;
    };
    const Case cases[] = {
        {"options", Make<Anims::COptionsScreenLayout>(), 14, {L"CreditsButton"}},
        {"menu",
         Make<Anims::CMenuScreenLayout>(),
         0,
         {L"tempComponent10", L"tempComponent13", L"tempComponent16", L"ExitButton"}},
    };
    for (const Case& c : cases) {
        const auto background = c.layout->GetChildren()[c.backgroundRow];
        EXPECT_EQ(background->GetName(), L"tempComponent" + std::to_wstring(c.backgroundRow)) << c.what;
        EXPECT_EQ(background->GetLayer(), 0) << c.what;
        // A new scene for each layout, so that its drawables come from this layout alone.
        THolder<Core::CScene> scene = Core::CScene::Create();
        c.layout->SetScene(scene);
        const auto& drawn = scene->GetDrawables();
        // With a single drawable the check of the front one would say nothing about order.
        ASSERT_GT(drawn.size(), 1u) << c.what;
        // The scene's drawables run in draw order, so the front one lies under the others. The
        // child is held as another type and must be cast before the two pointers can be compared.
        EXPECT_EQ(drawn.front().Get(), dynamic_cast<Core::CDrawableBase*>(background.Get())) << c.what;
        // These share the background's layer, so the layer number cannot keep it below them. Only
        // its earlier place in the joining order does.
        for (const std::wstring& name : c.layerZeroAfter)
            EXPECT_EQ(c.layout->FindChild(name)->GetLayer(), 0) << c.what;
        // Takes the layout out again before the scene's holder ends with this pass.
        c.layout->SetScene(nullptr);
    }
}

TEST_F(DialogTest, BuildPastTheLastRowBuildsNothingButAppliesTheTimeline)
{
    struct Case {
        const char* what;
        THolder<Core::UI::CDialogScreen<>> layout;
        // Number of children of a finished build, which is also the first build step past the last
        // row.
        std::int32_t steps;
        // Whether a build past the rows sets the timeline: length and end to 1, loops to 0.
        // Without it the values set beforehand must stay.
        bool tail;
    };
    const Case cases[] = {
        {"options", Make<Anims::COptionsScreenLayout>(), 17, true},
        {"change player", Make<Anims::CChangePlayerScreenLayout>(), 6, true},
        {"menu", Make<Anims::CMenuScreenLayout>(), 18, false},
        {"confirmation", Make<Anims::CConfirmScreenLayout>(), 6, false},
    };
    for (const Case& c : cases) {
        // Tries the step just past the last row and one further on: 17 and 20 for the options
        // dialog.
        for (std::int32_t step : {c.steps, c.steps + 3}) {
            // Values that differ from what the tail sets, so that applied and untouched can be
            // told apart. They are set again for each step because the first pass may have
            // overwritten them.
            c.layout->SetLength(4);
            c.layout->SetEnd(4);
            c.layout->SetLoops(2);
            c.layout->SetCurrentBuildStep(step);
            c.layout->Build(true);
            // The layouts came from Make with their children built, so an unchanged count shows
            // that no row was built a second time.
            EXPECT_EQ(c.layout->GetChildCount(), static_cast<std::size_t>(c.steps)) << c.what << " at " << step;
            EXPECT_FLOAT_EQ(c.layout->GetLength(), c.tail ? 1.0f : 4.0f) << c.what;
            EXPECT_FLOAT_EQ(c.layout->GetEnd(), c.tail ? 1.0f : 4.0f) << c.what;
            EXPECT_EQ(c.layout->GetLoops(), c.tail ? 0 : 2) << c.what;
            EXPECT_FALSE(c.layout->IsPlaying()) << c.what;
        }
    }
}

} // namespace
