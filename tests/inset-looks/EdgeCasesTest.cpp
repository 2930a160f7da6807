// The insets' particular cases: the panel that files nothing, the fireplace's shared anchor place,
// the children kept but not filed, the two blueprint insets, the frames built stepwise, a text
// the table lacks and a picture that is missing.
#include "InsetFixture.h"
#include "families/insets/Insets.h"
#include "catalogue/FolderTable.h"
#include "core2/ClipRect.h"
#include "core2/Label.h"
#include "core2/Sprite.h"

#include <algorithm>

namespace insetlooks {
namespace {

using Core::THolder;

// Returns the keys in the order the map yields them. Tests compare this with exact lists such as
// "it_key", "fair", which is not alphabetical, so they pin the order of filing as well as the
// names.
std::vector<std::string> KeysOf(ISpy::CInsetAnim& inset)
{
    std::vector<std::string> keys;
    for (const auto& [key, child] : inset.GetNamedChildren())
        keys.push_back(key);
    return keys;
}

// Searches a copy of the keys, so asking about a key that is absent leaves the inset's map as it
// was.
bool Filed(ISpy::CInsetAnim& inset, const std::string& key)
{
    const auto keys = KeysOf(inset);
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

class EdgeCasesTest : public InsetTest {};

// An empty map does not mean an empty inset: the parts are still children and still answer to
// their role names, which the last loop checks.
TEST_F(EdgeCasesTest, TheWoodenPanelFilesNothingAndClipsItsWindow)
{
    auto panel = Anims::CinsetWoodenPanel1::Create();
    EXPECT_TRUE(panel->GetNamedChildren().empty());
    // Each row gives the index of a clip among the children, then its layer, position and size.
    // The second clip, 3000 x 3000, is far larger than the 516 x 424 window, so it ends the cut
    // that the first one starts two layers lower.
    const struct {
        std::size_t step;
        std::int32_t layer;
        float x, y, w, h;
    } clips[] = {{6, 11, 3, -2, 516, 424}, {7, 13, 0, 0, 3000, 3000}};
    for (const auto& c : clips) {
        // The clips are found by their place in the child list, so a child added before them
        // shifts steps 6 and 7. The cast is asserted first, so that another kind of child stops
        // the test before its numbers are compared.
        const THolder<Core::CComponent>& clip = panel->GetChildren()[c.step];
        ASSERT_TRUE(Core::DynamicCast<Core::CClipRect>(clip)) << c.step;
        EXPECT_EQ(clip->GetLayer(), c.layer);
        EXPECT_FLOAT_EQ(clip->GetPosition().x, c.x);
        EXPECT_FLOAT_EQ(clip->GetPosition().y, c.y);
        EXPECT_FLOAT_EQ(clip->GetScale().x, c.w);
        EXPECT_FLOAT_EQ(clip->GetScale().y, c.h);
    }
    for (const wchar_t* role : {L"Frame", L"woodenpanel2", L"blueprints2", L"light", L"KorvaneToPellmor", L"BathSteam"})
        EXPECT_TRUE(panel->GetRole(role)) << Narrow(role);
    panel->Remove(false);
}

// Sharing the place means equal values, not one object: the two roles must be different components
// with the same position, scale and angle.
TEST_F(EdgeCasesTest, TheFirePlaceKeepsThirteenFilesElevenAndSharesTheAnchorPlace)
{
    auto fire = Anims::CinsetFirePlace::Create();
    EXPECT_EQ(Anims::CinsetFirePlace::kKeptCount, 13u);
    // Two of the thirteen kept children are absent from the map; "light_details" is checked by
    // name as one that is not filed.
    EXPECT_EQ(fire->GetNamedChildren().size(), 11u);
    EXPECT_FALSE(Filed(*fire, "light_details"));
    auto log = fire->GetRole(L"LogPlace");
    auto paper = fire->GetRole(L"PaperPlace");
    ASSERT_TRUE(Core::DynamicCast<Anims::CPlace>(log) && Core::DynamicCast<Anims::CPlace>(paper));
    // Without this check the comparisons below would also pass if both roles led to the same
    // component.
    EXPECT_NE(log.Get(), paper.Get());
    EXPECT_EQ(log->GetPosition().x, paper->GetPosition().x);
    EXPECT_EQ(log->GetPosition().y, paper->GetPosition().y);
    EXPECT_EQ(log->GetScale().x, paper->GetScale().x);
    EXPECT_EQ(log->GetScale().y, paper->GetScale().y);
    EXPECT_EQ(log->GetAngle(), paper->GetAngle());
    fire->Remove(false);
}

TEST_F(EdgeCasesTest, KeptButNotFiled)
{
    // The lambdas capture nothing, so they convert to plain function pointers, and each one wraps
    // its own class in a holder of the common base. The kept names are wide because FindChild
    // takes wide names; the filed ones are narrow like the map's keys.
    const struct {
        THolder<ISpy::CInsetAnim> (*make)();
        std::vector<std::wstring> keptOnly;
        std::vector<std::string> filed;
    } cases[] = {
        {[] { return THolder<ISpy::CInsetAnim>(Anims::CinsetLargeCandle::Create()); },
         {L"lightdetails", L"candleaura", L"Candle_Fire"},
         {"it_key", "fair"}},
        {[] { return THolder<ISpy::CInsetAnim>(Anims::CinsetFloorGrate::Create()); },
         {L"REC_GrateLamp"},
         {"wrench", "grates", "handle"}},
        {[] { return THolder<ISpy::CInsetAnim>(Anims::CinsetThirdDrawer::Create()); },
         {L"back", L"apple", L"box"},
         {"i_tweezers_shadow", "i_tweezers", "i_knife_shadow", "i_knife"}},
        {[] { return THolder<ISpy::CInsetAnim>(Anims::CinsetVerandahLetter::Create()); }, {}, {"back"}},
        {[] { return THolder<ISpy::CInsetAnim>(Anims::CinsetFourthDrawer::Create()); }, {}, {"back"}},
    };
    for (const auto& c : cases) {
        THolder<ISpy::CInsetAnim> inset = c.make();
        SCOPED_TRACE(Narrow(inset->GetAssetName()));
        // The whole list is compared, so an extra key, a missing one or a changed order fails. For
        // the last two cases, which name no kept-only child, this is the entire check.
        EXPECT_EQ(KeysOf(*inset), c.filed);
        for (const std::wstring& name : c.keptOnly) {
            // Both halves are needed: the child must exist in the inset, and its name must be
            // missing from the map. A child that was never built would pass the second check
            // alone.
            EXPECT_TRUE(inset->FindChild(name)) << Narrow(name);
            EXPECT_FALSE(Filed(*inset, Narrow(name))) << Narrow(name);
        }
        inset->Remove(false);
    }
}

TEST_F(EdgeCasesTest, TheBlueprintInsetsDifferOnlyInTheTintOfTheBlueprints)
{
    const Anims::Look& a = Anims::kinsetBlueprintsLook;
    const Anims::Look& b = Anims::kinsetBlueprints2Look;
    // The loop indexes both tables by the first one's count, so unequal counts must stop the test
    // here.
    ASSERT_EQ(a.count, b.count);
    for (std::int32_t i = 0; i < a.count; ++i) {
        SCOPED_TRACE(i);
        const Anims::LookRow& ra = a.rows[i];
        const Anims::LookRow& rb = b.rows[i];
        EXPECT_EQ(Anims::RowChildName(ra, i), Anims::RowChildName(rb, i));
        EXPECT_EQ(ra.kind, rb.kind);
        EXPECT_EQ(ra.layer, rb.layer);
        EXPECT_EQ(ra.map, rb.map);
        // The channels are compared exactly, without tolerance, because both tables are meant to
        // hold the same constants.
        for (int v = 0; v < Anims::kChannelCount; ++v)
            EXPECT_EQ(ra.transform.value[v], rb.transform.value[v]);
        // Row 1 is the blueprints' picture, whose colour is left out here. The built insets are
        // asked for it below, so both the table and the result of building are covered.
        if (i != 1) {
            EXPECT_EQ(ra.color, rb.color);
        }
    }
    auto blue = Anims::CinsetBlueprints::Create();
    auto orange = Anims::CinsetBlueprints2::Create();
    // A generic lambda, because the two holders are of different classes.
    auto tint = [](const auto& inset) {
        return Core::DynamicCast<Core::CSprite>(inset->GetNamedChildren()["it_blueprints"])->GetColor();
    };
    // Read as alpha, red, green, blue: FF 00 00 FF is opaque blue, and FF FF 80 00 below is opaque
    // orange.
    EXPECT_EQ(tint(blue), 0xFF0000FFu);
    EXPECT_EQ(tint(orange), 0xFFFF8000u);
    blue->Remove(false);
    orange->Remove(false);
}

// A part that scene play shows and hands out must be seen: no picture that no script can hide (one
// not filed in the map) may be drawn over the whole of it.
TEST_F(EdgeCasesTest, NoFiledPictureLiesWhollyUnderAPictureThatAlwaysShows)
{
    // Gathers the findings over the whole folder, so that one failure names each covered picture
    // with the picture over it.
    std::vector<std::string> hidden;
    for (const Anims::FolderRow& row : Anims::kFolderRows) {
        if (std::string_view(row.folder) != "InsetsAnim") continue;
        THolder<ISpy::CInsetAnim> inset =
            Core::DynamicCast<ISpy::CInsetAnim>(Anims::CreateFromFolder(row.folder, std::string(row.key)));
        ASSERT_TRUE(inset) << row.key;
        // Plain pointers serve for comparing identity only; the inset keeps the parts alive until
        // the end of this pass.
        std::vector<Core::CComponent*> filed;
        for (const auto& [name, part] : inset->GetNamedChildren())
            filed.push_back(part.Get());
        const auto& children = inset->GetChildren();
        for (auto part = children.begin(); part != children.end(); ++part) {
            // The outer loop looks at filed sprites alone. Other kinds of children, and sprites no
            // script can reach, are not what must stay visible.
            if (!Core::DynamicCast<Core::CSprite>(*part) ||
                std::find(filed.begin(), filed.end(), part->Get()) == filed.end())
                continue;
            const Core::Rect under = (*part)->GetBounds();
            for (auto over = children.begin(); over != children.end(); ++over) {
                // A higher layer draws later, and within one layer the later child does. With
                // equal layers, a part at index 2 lies under one at index 4 (distance 2) but not
                // under one at index 1 (distance -1).
                const bool above = (*over)->GetLayer() > (*part)->GetLayer() ||
                                   ((*over)->GetLayer() == (*part)->GetLayer() && std::distance(part, over) > 0);
                // A filed picture on top is passed over, since a script can hide it.
                if (over == part || !above || !Core::DynamicCast<Core::CSprite>(*over) ||
                    std::find(filed.begin(), filed.end(), over->Get()) != filed.end())
                    continue;
                const Core::Rect top = (*over)->GetBounds();
                // Equal edges count as covered, so a picture of the same size and place is
                // reported. Only the bounding rectangles are compared; transparent areas in the
                // upper picture are not considered.
                if (top.left <= under.left && top.top <= under.top && top.right >= under.right &&
                    top.bottom >= under.bottom)
                    hidden.push_back(std::string(row.key) + ": " + Narrow((*part)->GetName()) + " under " +
                                     Narrow((*over)->GetName()));
            }
        }
        inset->Remove(false);
    }
    EXPECT_TRUE(hidden.empty()) << Joined(hidden);
}

// Builds a frame through the warm-up queue and checks after which queue step its close button
// appears. The step counts from 0 and must be 0 or 1, because the loop watches two steps. For step
// 1 the button is absent after k = 0 and present after k = 1; for step 0 it is present both times.
template <class F>
void ExpectCloseButtonFrom(std::int32_t step)
{
    auto frame = F::CreateChild(true);
    THolder<Core::UI::CButton> close;
    // Before the queue has run there is no button, even for a frame that makes it in its first
    // step.
    EXPECT_FALSE(frame->GetCloseButton(close));
    for (std::int32_t k = 0; k < 2; ++k) {
        WarmUpQueue::Instance().ProcessOne();
        EXPECT_EQ(static_cast<bool>(frame->GetCloseButton(close)), k >= step) << "after step " << k;
    }
    ASSERT_TRUE(close);
    EXPECT_EQ(close.Get(), frame->FindChild(L"InsetCloseBtn").Get());
    // The queue is shared through Instance(), so the remaining steps are run here; left over, they
    // would be taken by the next frame's ProcessOne calls and upset its count.
    while (!WarmUpQueue::Instance().IsEmpty())
        WarmUpQueue::Instance().ProcessOne();
    frame->Remove(false);
}

TEST_F(EdgeCasesTest, AFrameBuiltStepwiseHasNoCloseButtonBeforeItsStep)
{
    ExpectCloseButtonFrom<Anims::CFrame>(1);
    ExpectCloseButtonFrom<Anims::CFrameBig>(0);
}

TEST_F(EdgeCasesTest, AMissingTextShowsItsKeyAndAMissingPictureKeepsItsChild)
{
    // The table must be emptied before the inset is made, as the label is read straight after
    // creation and is expected to show the key itself.
    Core::GetTextTable().Clear();
    auto note = Anims::CinsetNoteOnTable::Create();
    auto text = Core::DynamicCast<Core::CLabel>(note->GetNamedChildren()["NoteText"]);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetText(), L"Texts.noteontable");
    note->Remove(false);

    // Without the demo content no inset picture is found: the children, holders and keys remain.
    scope.reset();
    // The old scope is reset first because make_unique would otherwise construct the new engine
    // while the old one still existed.
    scope = std::make_unique<testsupport::HeadlessEngineScope>(1024, 768,
                                                               std::string(QUENLITH_BINARY_DIR) + "/no-such-content");
    // Set up again for the new engine, before any inset is created over it.
    Anims::InitTextureResources();
    auto trunk = Anims::CinsetTrunk::Create();
    // Five children, three of them filed: the same structure must come out although no picture can
    // be loaded.
    EXPECT_EQ(trunk->GetChildCount(), 5u);
    EXPECT_EQ(KeysOf(*trunk), (std::vector<std::string>{"portmone", "top", "lock"}));
    EXPECT_TRUE(trunk->GetRole(L"portmone"));
    trunk->Remove(false);
}

} // namespace
} // namespace insetlooks
