#pragma once
// The list box (a scroll bar and four rows), the text box (a label and a caret) and the sliders
// (a knob whose track is the travel; no fill and no step buttons).
#include "anims/controls/Cursors.h"
#include "anims/controls/Toggles.h"
#include "anims/looks/ListControlLooks.h"
#include "anims/registry/Generated.h"
#include "core2/Label.h"
#include "core2/UI/ListBox.h"
#include "core2/UI/Slider.h"
#include "core2/UI/TextBox.h"

namespace Anims {

QUENLITH_CATALOGUE_NAME(CTextBoxControl, L"CTextBox")
QUENLITH_CATALOGUE_NAME(CListBoxControl, L"CListBox")

#define QUENLITH_SLIDER_BODY \
    Core::THolder<Core::UI::CControlBase> GetThumb() override { return GetRole<Core::UI::CControlBase>(L"Cursor"); }

#define QUENLITH_TEXT_BOX_BODY \
    Core::THolder<Core::CLabel> GetEdit() override { return GetRole<Core::CLabel>(L"Edit"); } \
    Core::THolder<Core::CComponent> GetCursor() override { return GetRole(L"Cursor"); }

#define QUENLITH_LIST_CONTROL_CLASSES(X) \
    X(CSliderVertical, Core::UI::CSlider, kSliderVerticalLook, QUENLITH_SLIDER_BODY) \
    X(CSliderHorizontal, Core::UI::CSlider, kSliderHorizontalLook, QUENLITH_SLIDER_BODY) \
    X(CTextBoxControl, Core::UI::CTextBox, kTextBoxLook, QUENLITH_TEXT_BOX_BODY)

QUENLITH_LIST_CONTROL_CLASSES(QUENLITH_DECLARE_GENERATED)

// The row list is the base's own list type, so the list box hands it out as it is.
#define QUENLITH_LIST_BOX_BODY \
    Core::THolder<Core::UI::CSlider> GetScrollPart() override { return GetRole<Core::UI::CSlider>(L"Scroll"); } \
    QUENLITH_LIST_GETTER(GetRowParts, Core::UI::CListBox::RowList, 0)
QUENLITH_GENERATED_CLASS_STORES(CListBoxControl, Core::UI::CListBox, kListBoxLook,
                                ::Anims::Stores<::Anims::Lists<Core::UI::CListBox::RowList>>, QUENLITH_LIST_BOX_BODY);

#define QUENLITH_LIST_BOX_CLASSES(X) X(CListBoxControl, Core::UI::CListBox, kListBoxLook)

} // namespace Anims
