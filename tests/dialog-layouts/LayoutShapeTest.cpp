// Every dialog layout from its head paragraph: step count, holder members in order with their
// classes, asset name, dialog result 0, and the timeline tail or none.
#include "DialogFixture.h"
#include "anims/registry/AssetName.h"
#include "anims/registry/Catalogue.h"
#include "core2/Label.h"
#include "core2/Sprite.h"
#include <functional>

namespace {

using dialoglayouts::DialogTest;
using Core::THolder;
using Dialog = Core::UI::CDialogScreen<Core::UI::DialogResult>;

// What one kept slot must hold: the child's name and a test of its class. The class is hidden in a
// function so that members of different classes fit into one list.
struct Member {
    const wchar_t* name;
    std::function<bool(const THolder<Core::CComponent>&)> is;
};
template <class T>
Member M(const wchar_t* name)
{
    // The cast gives null when the component is not a T, so a class derived from T passes as well.
    return {name, [](const THolder<Core::CComponent>& c) { return Core::DynamicCast<T>(c) != nullptr; }};
}

// The kept children of a layout, slot by slot.
template <class T>
std::vector<THolder<Core::CComponent>> KeptOf(Core::CContainer& object)
{
    // GetKept and kKeptCount are reached through the concrete layout class, hence the cast. An
    // object of another class gives null and an empty list, which then fails the size check in the
    // test instead of being read wrongly.
    std::vector<THolder<Core::CComponent>> kept;
    if (auto* layout = dynamic_cast<T*>(&object))
        for (std::size_t slot = 0; slot < T::kKeptCount; ++slot)
            kept.push_back(layout->GetKept(slot));
    return kept;
}

// The expected form of one layout. The class name is the key for the catalogue, steps counts the
// rows, members are listed in slot order, and kept must be the KeptOf of the class that the
// catalogue creates for that name.
struct Shape {
    const wchar_t* cls;
    std::int32_t steps;
    std::vector<Member> members;
    bool tail;
    std::vector<THolder<Core::CComponent>> (*kept)(Core::CContainer&);
};

std::vector<Shape> Shapes()
{
    using namespace Anims;
    using Core::CLabel;
    using Core::CSprite;
    // Steps counts all rows, members only the kept ones: the options have 17 rows but 9 members,
    // while in the bonus viewer all 6 rows are kept. Slot order matters and differs between
    // similar dialogs: the options keep AmbientVolume before MusicVolume, the menu the other way
    // round. A new or moved member has to be entered here at its slot.
    return {
        {L"COptionsScreen",
         17,
         {M<CSliderHorizontal>(L"SoundVolume"), M<CSliderHorizontal>(L"AmbientVolume"),
          M<CSliderHorizontal>(L"MusicVolume"), M<CCheckBoxControl>(L"ShowTutorial"),
          M<CCheckBoxControl>(L"CustomCursor"), M<CCheckBoxControl>(L"WideScreen"), M<CCheckBoxControl>(L"FullScreen"),
          M<CButtonBase>(L"CreditsButton"), M<CButtonBase>(L"OkButton")},
         true,
         &KeptOf<Anims::COptionsScreenLayout>},
        {L"CMenuScreen",
         18,
         {M<CButtonBase>(L"HelpButton"), M<CSliderHorizontal>(L"SoundVolume"), M<CSliderHorizontal>(L"MusicVolume"),
          M<CSliderHorizontal>(L"AmbientVolume"), M<CCheckBoxControl>(L"FullScreen"),
          M<CCheckBoxControl>(L"WideScreen"), M<CCheckBoxControl>(L"ShowTutorial"),
          M<CCheckBoxControl>(L"CustomCursor"), M<CButtonBase>(L"ResumeButton"), M<CLongButtonBase>(L"ExitButton")},
         false,
         &KeptOf<Anims::CMenuScreenLayout>},
        {L"CEditPlayerScreen",
         7,
         {M<CTextBoxControl>(L"PlayerName"), M<CLabel>(L"Text"), M<CButtonBase>(L"OkButton"),
          M<CButtonBase>(L"CancelButton")},
         false,
         &KeptOf<Anims::CEditPlayerScreenLayout>},
        {L"CChangePlayerScreen",
         6,
         {M<CListBoxControl>(L"ListBox"), M<CButtonBase>(L"OkButton"), M<CButtonBase>(L"DeleteButton"),
          M<CLongButtonBase>(L"NewButton")},
         true,
         &KeptOf<Anims::CChangePlayerScreenLayout>},
        {L"CMessageScreen",
         3,
         {M<CButtonBase>(L"OkButton"), M<CLabel>(L"Text")},
         false,
         &KeptOf<Anims::CMessageScreenLayout>},
        {L"CConfirmScreenEx",
         6,
         {M<CButtonBase>(L"YesButton"), M<CButtonBase>(L"NoButton"), M<CLabel>(L"Text"), M<CLabel>(L"DontShowLabel"),
          M<CCheckBoxControl>(L"DontShowCheckBox")},
         false,
         &KeptOf<Anims::CConfirmScreenLayout>},
        {L"CHelpScreen",
         14,
         {M<Chelp_cursor>(L"help_cursor"), M<CButtonBase>(L"OkBtn"), M<CActiveHintSmall>(L"ActiveHintSmall")},
         false,
         &KeptOf<Anims::CHelpScreenLayout>},
        {L"CJournalScreen",
         6,
         {M<CButtonBase>(L"CloseButton"), M<CSprite>(L"PrevGlow"), M<CSprite>(L"NextGlow"),
          M<CControlPlace>(L"PrevButton"), M<CControlPlace>(L"NextButton")},
         false,
         &KeptOf<Anims::CJournalScreenLayout>},
        {L"CBonusScreen",
         6,
         {M<CSprite>(L"Frame"), M<CWalpaperRight>(L"WalpaperRight"), M<CWalpaperLeft>(L"WalpaperLeft"),
          M<CLongButtonBase>(L"SetButton"), M<CInsetCloseBtn>(L"CloseButton"), M<CSprite>(L"Lock")},
         false,
         &KeptOf<Anims::CBonusScreenLayout>},
    };
}

TEST_F(DialogTest, EveryLayoutHasItsStepsMembersNameResultAndTail)
{
    // A bare dialog supplies the default length and end, so layouts without a tail are compared
    // with the real defaults and not with numbers copied here.
    THolder<Dialog> plain(new Dialog);
    for (const Shape& shape : Shapes()) {
        SCOPED_TRACE(Anims::NarrowAssetName(shape.cls));
        const Anims::CatalogueEntry* entry = Anims::FindInCatalogue(shape.cls);
        ASSERT_NE(entry, nullptr);
        // The rows are counted in the catalogue's table first, and further down in the children of
        // the finished layout; both must agree with the same number.
        EXPECT_EQ(Anims::LookRowCount(*entry->look), static_cast<std::size_t>(shape.steps));
        THolder<Core::CContainer> layout = entry->create();
        // The layout comes from the catalogue and not from Make, so it has to be entered here for
        // TearDown to remove it.
        made.push_back(layout);
        // Each layout derives from its front-end dialog, a dialog screen.
        EXPECT_TRUE(Core::DynamicCast<Core::UI::CDialogScreen<Core::UI::DialogResult>>(layout)) << entry->base;
        // The journal, activated as it is made, adds the pages of its spread after the rows.
        if (Core::DynamicCast<::Screens::CJournalScreen>(layout))
            EXPECT_GE(layout->GetChildCount(), static_cast<std::size_t>(shape.steps));
        else
            EXPECT_EQ(layout->GetChildCount(), static_cast<std::size_t>(shape.steps));
        // The asset name is the class name without its first letter: COptionsScreen gives
        // OptionsScreen.
        EXPECT_EQ(layout->GetAssetName(), std::wstring(shape.cls).substr(1));
        EXPECT_EQ(layout->GetBuildStepCount(), 0);
        auto dialog = Core::DynamicCast<Dialog>(layout);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(static_cast<int>(dialog->GetResult()), 0);

        const auto kept = shape.kept(*layout);
        // Equal sizes are required before the loop, because it uses one index for both lists.
        ASSERT_EQ(kept.size(), shape.members.size());
        for (std::size_t i = 0; i < kept.size(); ++i) {
            ASSERT_TRUE(kept[i]) << i;
            EXPECT_EQ(kept[i]->GetName(), shape.members[i].name) << i;
            EXPECT_TRUE(shape.members[i].is(kept[i])) << Anims::NarrowAssetName(shape.members[i].name);
            // The slot must hold the very object that is found by name among the children, not
            // just another one of the same name and class.
            EXPECT_EQ(kept[i], layout->FindChild(shape.members[i].name));
        }

        // The tail: a one-second timeline that waits, one static track per child; or none at all.
        EXPECT_FALSE(dialog->IsPlaying());
        if (shape.tail) {
            EXPECT_FLOAT_EQ(dialog->GetLength(), 1.0f);
            EXPECT_FLOAT_EQ(dialog->GetSpeed(), 1.0f);
            EXPECT_FLOAT_EQ(dialog->GetStart(), 0.0f);
            EXPECT_FLOAT_EQ(dialog->GetEnd(), 1.0f);
            EXPECT_EQ(dialog->GetLoops(), 0);
            // Decorations have tracks too, so the number follows the rows and not the members: 17
            // for the options, 6 for the player list.
            EXPECT_EQ(dialog->GetAnimators().size(), static_cast<std::size_t>(shape.steps));
        } else {
            EXPECT_FLOAT_EQ(dialog->GetLength(), plain->GetLength());
            EXPECT_FLOAT_EQ(dialog->GetEnd(), plain->GetEnd());
            EXPECT_TRUE(dialog->GetAnimators().empty());
        }
    }
    // The bare dialog was never entered in the list that TearDown clears, so it is removed by
    // hand.
    plain->Remove(false);
}

// A static track puts its child back to its tabled transform wherever the timeline is set.
TEST_F(DialogTest, StaticTracksHoldTheChildrenInPlace)
{
    struct Case {
        const wchar_t* cls;
        const wchar_t* child;
        float x, y;
    };
    // From each of the two layouts with a tail come one member and one row that is no member,
    // since both kinds have a track.
    const Case cases[] = {{L"COptionsScreen", L"MusicVolume", 0, -170},
                          {L"COptionsScreen", L"tempComponent14", 0, 0},
                          {L"CChangePlayerScreen", L"NewButton", 6, 77},
                          {L"CChangePlayerScreen", L"tempComponent3", 10, -176}};
    for (const Case& c : cases) {
        THolder<Core::CContainer> layout = Anims::FindInCatalogue(c.cls)->create();
        made.push_back(layout);
        auto dialog = Core::DynamicCast<Dialog>(layout);
        const auto child = layout->FindChild(c.child);
        ASSERT_TRUE(child);
        // The middle, the end and then the start of the one-second timeline; the last step also
        // moves it backwards.
        for (float position : {0.5f, 1.0f, 0.0f}) {
            // The child is pushed far away before each step. Left where it was built, it would
            // pass even if its track did nothing.
            child->SetPositionXY(999, 999);
            // Setting the position has to apply the tracks at once: no frame is run before the
            // child's place is read.
            dialog->SetPosition(position);
            EXPECT_FLOAT_EQ(child->GetPosition().x, c.x) << Anims::NarrowAssetName(c.child) << " at " << position;
            EXPECT_FLOAT_EQ(child->GetPosition().y, c.y) << Anims::NarrowAssetName(c.child) << " at " << position;
        }
    }
}

} // namespace
