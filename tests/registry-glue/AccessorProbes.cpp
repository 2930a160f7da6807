// One probe per glossary accessor whose owner has landed. A family whose base or class brings
// accessors adds their probes here.
#include "GlueChecks.h"
#include "game/screens/Comix.h"
#include "game/minigames/HandleAnim.h"
#include "families/minigames/PuzzleLayouts.h"
#include "game/scene/PlaceHolderAnimation.h"
#include "anims/controls/Anchors.h"
#include "anims/controls/Buttons.h"
#include "families/layouts/MainMenu.h"
#include "game/screens/IcebergsBase.h"
#include "game/screens/MainMenuScreen.h"
#include "families/layouts/Hud.h"
#include "game/screens/GameScreen.h"
#include "game/minigames/MiniGameCoreAnim.h"
#include "game/minigames/MiniGameCoreBase.h"
#include "families/layouts/Dialogs.h"
#include "families/layouts/FrontEndScreens.h"
#include "game/screens/BonusScreen.h"
#include "game/scene/InsetAnim.h"
#include "families/insets/InsetFrame.h"
#include "game/screens/ShipMapBase.h"
#include "core2/Animation.h"
#include "core2/Label.h"
#include "core2/UI/Button.h"
#include "core2/UI/ControlBase.h"
#include "core2/UI/DialogScreen.h"
#include "core2/UI/ListBox.h"
#include "core2/UI/ProgressBar.h"
#include "core2/UI/ScreenBase.h"
#include "core2/UI/Slider.h"
#include "core2/UI/TextBox.h"
#include "core2/UI/ToolTip.h"
#include "core2/UI/ToolTipBack.h"
#include "game/scene/AttacheSlider.h"
#include "game/scene/DialogBubbleBase.h"
#include "game/scene/HandPrint.h"
#include "game/scene/NauticalLock.h"
#include "game/scene/SafeLock.h"
#include "game/scene/DialogContainer.h"
#include "game/scene/DlgCharacter.h"
#include "game/scene/GamePanel.h"
#include "game/scene/TutorialBox.h"

#include <map>
#include <utility>

using namespace ISpy;
using namespace Minigames;
using namespace Screens;

namespace glue {

namespace {

// Builds a probe for an accessor that yields a single child. Owner is the class the accessor
// belongs to, and get calls it on an object already narrowed to that class. The probe returns
// nullopt when the object is not an Owner, which stays distinct from an answer whose holder is
// empty.
template <class Owner, class Get>
AccessorProbe Child(Get get)
{
    // get is captured by value because the probe is stored in a static table and runs long after
    // this factory has returned.
    return [get](Core::CContainer& object) -> std::optional<AccessorAnswer> {
        // The pointer form of dynamic_cast gives null on a mismatch instead of throwing, and it
        // also accepts classes derived from Owner.
        auto* owner = dynamic_cast<Owner*>(&object);
        if (!owner) return std::nullopt;
        // Converting to a holder of CComponent lets accessors with different part types share one
        // answer type. The members are filled by position, so the order of AccessorAnswer's
        // members matters here.
        return AccessorAnswer{Core::THolder<Core::CComponent>(get(*owner)), false, {}};
    };
}

// Builds a probe for an accessor that yields a sequence of children. The answer carries their
// names in sequence order rather than the children themselves. get may return a reference to the
// owner's container or a container by value, since the range-for keeps a returned temporary alive
// until the loop ends.
template <class Owner, class Get>
AccessorProbe Group(Get get)
{
    return [get](Core::CContainer& object) -> std::optional<AccessorAnswer> {
        auto* owner = dynamic_cast<Owner*>(&object);
        if (!owner) return std::nullopt;
        AccessorAnswer answer;
        // Set before the loop, so an owner with no children still answers as a group, with an
        // empty list.
        answer.group = true;
        // An empty slot is recorded as an empty name rather than skipped, so positions and the
        // count stay true. Children A, none and B give the entries A, an empty string and B.
        for (const auto& entry : get(*owner))
            answer.entries.push_back(entry ? entry->GetName() : L"");
        return answer;
    };
}

// A named-child map answers with its children in iteration order.
template <class Owner, class Get>
AccessorProbe MapGroup(Get get)
{
    // Works like Group, but the elements are key and child pairs.
    return [get](Core::CContainer& object) -> std::optional<AccessorAnswer> {
        auto* owner = dynamic_cast<Owner*>(&object);
        if (!owner) return std::nullopt;
        AccessorAnswer answer;
        answer.group = true;
        // The map key is not reported. The answer holds the child's own name, so a child filed
        // under a key that differs from its name shows up under its name.
        for (const auto& [key, child] : get(*owner))
            answer.entries.push_back(child ? child->GetName() : L"");
        return answer;
    };
}

using Key = std::pair<std::string_view, std::string_view>;

// The frame's accessors all take an out-holder of their own type.
template <class Part>
AccessorProbe FramePart(Part& (CMiniGameCoreAnim::*get)(Part&))
{
    // Part is deduced from the member pointer, so out has exactly the holder type the accessor
    // expects. The lambda has no explicit return type and therefore returns Part by value;
    // returning the reference instead would leave it pointing at the local out. An accessor of
    // another shape, such as a const one or one without a parameter, does not match and needs its
    // own lambda with Child.
    return Child<CMiniGameCoreAnim>([get](CMiniGameCoreAnim& o) {
        Part out;
        return (o.*get)(out);
    });
}

// An inset special's accessors take an out-holder of their own type, too.
template <class Owner, class Part>
AccessorProbe Special(Part& (Owner::*get)(Part&))
{
    // Here Owner is deduced as well. In C++ the address of an inherited member has the type of the
    // class that declares it, so naming an accessor through a derived class would make the probe
    // accept any object of the declaring base. As in FramePart, the result is copied out before
    // out is destroyed.
    return Child<Owner>([get](Owner& o) {
        Part out;
        return (o.*get)(out);
    });
}

// Returns the table that FindAccessorProbe searches, keyed by class name and accessor name. It is
// built on the first call and lives until the program ends. The keys are views of string literals,
// so they stay valid as long as the table does. The class text in a key and the class a probe
// casts to are written separately: the CCardPanelBase rows, for example, narrow the object to
// Anims::CPanel.
const std::map<Key, AccessorProbe>& Probes()
{
    using namespace Core::UI;
    // std::map keeps the first of two rows with equal keys and silently drops the second, so a
    // repeated pair never takes effect. Rows for containers mostly spell out a reference return
    // type, which avoids copying the owner's container; without it the lambda returns by value, as
    // in the CGamePanel rows.
    static const std::map<Key, AccessorProbe> probes = {
        {{"Core::UI::CControlBase", "GetHitTarget"},
         Child<CControlBase>([](CControlBase& o) { return o.GetHitTarget(); })},
        {{"Core::UI::CToolTip", "GetBack"}, Child<CToolTip>([](CToolTip& o) { return o.GetBack(); })},
        {{"Core::UI::CToolTip", "GetLabel"}, Child<CToolTip>([](CToolTip& o) { return o.GetLabel(); })},
        {{"Core::UI::CToolTip", "GetSelf"}, Child<CToolTip>([](CToolTip& o) { return o.GetSelf(); })},
        {{"Core::UI::CToolTipBack", "GetAnchor"}, Child<CToolTipBack>([](CToolTipBack& o) { return o.GetAnchor(); })},
        {{"Anims::CButtonAnim", "GetWhiteLight"}, Child<Anims::CButtonAnim>([](Anims::CButtonAnim& o) {
             // The holder type must be the one the accessor takes by reference, so it is spelled
             // out here, and it differs between rows.
             Core::THolder<Core::CSprite> out;
             return o.GetWhiteLight(out);
         })},
        {{"Anims::CButtonAnim", "GetGreenLight"}, Child<Anims::CButtonAnim>([](Anims::CButtonAnim& o) {
             Core::THolder<Core::CSprite> out;
             return o.GetGreenLight(out);
         })},
        {{"Core::UI::CSlider", "GetThumb"}, Child<CSlider>([](CSlider& o) { return o.GetThumb(); })},
        {{"Core::UI::CTextBox", "GetEdit"}, Child<CTextBox>([](CTextBox& o) { return o.GetEdit(); })},
        {{"Core::UI::CTextBox", "GetCursor"}, Child<CTextBox>([](CTextBox& o) { return o.GetCursor(); })},
        {{"Core::UI::CListBox", "GetScrollPart"}, Child<CListBox>([](CListBox& o) { return o.GetScrollPart(); })},
        {{"Core::UI::CListBox", "GetRowParts"}, Group<CListBox>([](CListBox & o) -> auto& { return o.GetRowParts(); })},
        {{"Core::UI::CProgressBar", "GetFill"}, Child<CProgressBar>([](CProgressBar& o) { return o.GetFill(); })},
        {{"CHandleAnim", "GetEmptyPlaces"},
         Group<CHandleAnim>([](CHandleAnim & o) -> auto& { return o.GetEmptyPlaces(); })},
        {{"CHandleAnim", "GetPlaces"}, Group<CHandleAnim>([](CHandleAnim & o) -> auto& { return o.GetPlaces(); })},
        {{"CHandleAnim", "GetScrews"}, Group<CHandleAnim>([](CHandleAnim & o) -> auto& { return o.GetScrews(); })},
        {{"CComix", "GetPlaces"}, MapGroup<CComix>([](CComix & o) -> auto& { return o.GetPlaces(); })},
        {{"CComix", "GetPages"}, MapGroup<CComix>([](CComix & o) -> auto& { return o.GetPages(); })},
        {{"Anims::Chatfishing", "GetPlace"}, Child<Anims::Chatfishing>([](Anims::Chatfishing& o) {
             Core::THolder<Anims::CPlace> out;
             return o.GetPlace(out);
         })},
        {{"Anims::CWinAnimation", "GetLabel"}, Child<Anims::CWinAnimation>([](Anims::CWinAnimation& o) {
             Core::THolder<Core::CLabel> out;
             return o.GetLabel(out);
         })},
        {{"Anims::CIceBergs", "GetIcebergPlaces"},
         Group<Anims::CIceBergs>([](Anims::CIceBergs & o) -> auto& { return o.GetIcebergPlaces(); })},
        {{"Anims::CMainMenuScreenLayout", "GetProfessorLogo"},
         Child<Anims::CMainMenuScreenLayout>([](Anims::CMainMenuScreenLayout& o) {
             Core::THolder<Core::CSprite> out;
             return o.GetProfessorLogo(out);
         })},
        {{"Anims::CBonusScreenLayout", "GetFrame"}, Child<Anims::CBonusScreenLayout>([](Anims::CBonusScreenLayout& o) {
             Core::THolder<Core::CSprite> out;
             return o.GetFrame(out);
         })},
        {{"Anims::CBonusScreenLayout", "GetLock"}, Child<Anims::CBonusScreenLayout>([](Anims::CBonusScreenLayout& o) {
             Core::THolder<Core::CSprite> out;
             return o.GetLock(out);
         })},
        {{"CPlaceHolderAnimation", "GetPlace"}, Child<CPlaceHolderAnimation>([](CPlaceHolderAnimation& o) {
             Core::THolder<Core::CContainer> out;
             return o.GetPlace(out);
         })},
        {{"CGamePanel", "GetButtons"}, Group<CGamePanel>([](CGamePanel& o) { return o.GetButtons(); })},
        {{"CGamePanel", "GetParts"}, Group<CGamePanel>([](CGamePanel& o) { return o.GetParts(); })},
        {{"CCardPanelBase", "GetCardPlaces"},
         Group<Anims::CPanel>([](Anims::CPanel & o) -> auto& { return o.GetCardPlaces(); })},
        {{"CCardPanelBase", "GetItemPlaces"},
         Group<Anims::CPanel>([](Anims::CPanel & o) -> auto& { return o.GetItemPlaces(); })},
        {{"CDlgCharacter", "GetMouth"}, Child<CDlgCharacter>([](CDlgCharacter& o) { return o.GetMouth(); })},
        {{"CDialogBubbleBase", "GetNameLabel"},
         Child<CDialogBubbleBase>([](CDialogBubbleBase& o) { return o.GetNameLabel(); })},
        {{"CDialogBubbleBase", "GetTextLabel"},
         Child<CDialogBubbleBase>([](CDialogBubbleBase& o) { return o.GetTextLabel(); })},
        {{"CDialogBubbleBase", "GetBack"}, Child<CDialogBubbleBase>([](CDialogBubbleBase& o) { return o.GetBack(); })},
        {{"CDialogBubbleBase", "GetLeftPos"},
         Child<CDialogBubbleBase>([](CDialogBubbleBase& o) { return o.GetLeftPos(); })},
        {{"CDialogBubbleBase", "GetRightPos"},
         Child<CDialogBubbleBase>([](CDialogBubbleBase& o) { return o.GetRightPos(); })},
        {{"CDialogContainer", "GetSkipButton"},
         Child<CDialogContainer>([](CDialogContainer& o) { return o.GetSkipButton(); })},
        {{"CDialogContainer", "GetSpeakerPlaceLeft"},
         Child<CDialogContainer>([](CDialogContainer& o) { return o.GetSpeakerPlaceLeft(); })},
        {{"CDialogContainer", "GetSpeakerPlaceRight"},
         Child<CDialogContainer>([](CDialogContainer& o) { return o.GetSpeakerPlaceRight(); })},
        {{"CTutorialBox", "GetTextLabel"}, Child<CTutorialBox>([](CTutorialBox& o) { return o.GetTextLabel(); })},
        {{"CTutorialBox", "GetTextBox"}, Child<CTutorialBox>([](CTutorialBox& o) { return o.GetTextBox(); })},
        {{"CTutorialBox", "GetDontShowCheckBox"},
         Child<CTutorialBox>([](CTutorialBox& o) { return o.GetDontShowCheckBox(); })},
        {{"CTutorialBox", "GetDontShowLabel"},
         Child<CTutorialBox>([](CTutorialBox& o) { return o.GetDontShowLabel(); })},
        {{"CTutorialBox", "GetDontShowLabel2"},
         Child<CTutorialBox>([](CTutorialBox& o) { return o.GetDontShowLabel2(); })},
        {{"CTutorialBox", "GetTopLeftTail"}, Child<CTutorialBox>([](CTutorialBox& o) { return o.GetTopLeftTail(); })},
        {{"CTutorialBox", "GetTopRightTail"}, Child<CTutorialBox>([](CTutorialBox& o) { return o.GetTopRightTail(); })},
        {{"CTutorialBox", "GetBottomLeftTail"},
         Child<CTutorialBox>([](CTutorialBox& o) { return o.GetBottomLeftTail(); })},
        {{"CTutorialBox", "GetBottomRightTail"},
         Child<CTutorialBox>([](CTutorialBox& o) { return o.GetBottomRightTail(); })},
        {{"CMiniGameCoreAnim", "GetSkipButton"}, FramePart(&CMiniGameCoreAnim::GetSkipButton)},
        {{"CMiniGameCoreAnim", "GetExitButton"}, FramePart(&CMiniGameCoreAnim::GetExitButton)},
        {{"CMiniGameCoreAnim", "GetResetButton"}, FramePart(&CMiniGameCoreAnim::GetResetButton)},
        {{"CMiniGameCoreAnim", "GetWinExitButton"}, FramePart(&CMiniGameCoreAnim::GetWinExitButton)},
        {{"CMiniGameCoreAnim", "GetSkipSpot"}, FramePart(&CMiniGameCoreAnim::GetSkipSpot)},
        {{"CMiniGameCoreAnim", "GetResetSpot"}, FramePart(&CMiniGameCoreAnim::GetResetSpot)},
        {{"CMiniGameCoreAnim", "GetExitSpot"}, FramePart(&CMiniGameCoreAnim::GetExitSpot)},
        {{"CMiniGameCoreAnim", "GetMinigamesPanel"}, FramePart(&CMiniGameCoreAnim::GetMinigamesPanel)},
        {{"CMiniGameCoreAnim", "GetMinigame"}, FramePart(&CMiniGameCoreAnim::GetMinigame)},
        {{"CMiniGameCoreBase", "GetFrame"}, Child<CMiniGameCoreBase>([](CMiniGameCoreBase& o) {
             // This answers with the frame object itself. The parts inside the frame are probed by
             // the CMiniGameCoreAnim rows, which need the frame as their object, not its owner.
             Core::THolder<CMiniGameCoreAnim> out;
             return o.GetFrame(out);
         })},
        {{"CMiniGameCoreBase", "GetChildMap"},
         MapGroup<CMiniGameCoreBase>([](CMiniGameCoreBase & o) -> auto& { return o.GetChildMap(); })},
        {{"CInsetAnim", "GetNamedChildren"},
         MapGroup<ISpy::CInsetAnim>([](ISpy::CInsetAnim & o) -> auto& { return o.GetNamedChildren(); })},
        {{"CInsetAnim", "GetFrame"}, Child<ISpy::CInsetAnim>([](ISpy::CInsetAnim& o) {
             // The inset's frame and helper are held as plain components, so nothing is known here
             // about their concrete class.
             Core::THolder<Core::CComponent> out;
             return o.GetFrame(out);
         })},
        {{"CInsetAnim", "GetHelper"}, Child<ISpy::CInsetAnim>([](ISpy::CInsetAnim& o) {
             Core::THolder<Core::CComponent> out;
             return o.GetHelper(out);
         })},
        {{"CMapButton", "GetButtonAnim"}, Special(&CMapButton::GetButtonAnim)},
        {{"CMapButton", "GetOn"}, Special(&CMapButton::GetOn)},
        {{"CMapButton", "GetOff"}, Special(&CMapButton::GetOff)},
        {{"CShipMapBase", "GetRoomButtons"},
         MapGroup<CShipMapBase>([](CShipMapBase & o) -> auto& { return o.GetRoomButtons(); })},
        {{"CSafeLock", "GetLock"}, Special(&::ISpy::CSafeLock::GetLock)},
        {{"CSafeLock", "GetSkip"}, Special(&::ISpy::CSafeLock::GetSkip)},
        {{"CSafeLock", "GetSkipSpot"}, Special(&::ISpy::CSafeLock::GetSkipSpot)},
        {{"CAttacheSlider", "GetCursor"}, Special(&::ISpy::CAttacheSlider::GetCursor)},
        {{"CAttacheSlider", "GetBottom"}, Special(&::ISpy::CAttacheSlider::GetBottom)},
        {{"CAttacheSlider", "GetTop"}, Special(&::ISpy::CAttacheSlider::GetTop)},
        {{"CNauticalLock", "GetBackLock"}, Special(&::ISpy::CNauticalLock::GetBackLock)},
        {{"CNauticalLock", "GetButtons"},
         MapGroup<::ISpy::CNauticalLock>([](::ISpy::CNauticalLock & o) -> auto& { return o.GetButtons(); })},
    };
    return probes;
}

} // namespace

// Finds the probe for an exact pair of class and accessor names, or returns null if the table has
// no such row. The search does not widen to base classes: GetHitTarget is found under
// Core::UI::CControlBase and under no other owner. Null means there is no probe, while a probe
// that returns nullopt was given an object of the wrong class. The pointer refers into the static
// table, so it stays valid and must not be deleted.
const AccessorProbe* FindAccessorProbe(std::string_view owner, std::string_view name)
{
    auto it = Probes().find({owner, name});
    // Both calls return the same static table, which is what makes comparing the two iterators
    // valid.
    return it == Probes().end() ? nullptr : &it->second;
}

// Tells whether the object is of the named class or derived from it. There are three outcomes:
// true, false, and nullopt for a name the table does not list, so an unlisted name is not mistaken
// for a failed cast. Callers must check for a value and then read it, because an optional holding
// false still counts as true in a condition.
std::optional<bool> IsOfBase(Core::CContainer& object, std::string_view base)
{
    using namespace Core::UI;
    // Maps each class name to a test, since dynamic_cast needs its target type at compile time.
    // Names are matched as exact text, including leading colons: ::CBonusScreen is listed, and
    // CBonusScreen without them gives nullopt. CComix and CIcebergsBase are listed without colons
    // although they too are cast to types in Screens. The Core::CContainer row can answer true
    // outright because the parameter type already guarantees it. CCardPanelBase is tested here
    // against the ISpy class of that name, not against the Anims::CPanel its accessor probes use.
    static const std::map<std::string_view, std::function<bool(Core::CContainer&)>> bases = {
        {"Core::CContainer", [](Core::CContainer&) { return true; }},
        {"Core::CAnimation", [](Core::CContainer& o) { return dynamic_cast<Core::CAnimation*>(&o) != nullptr; }},
        {"Core::UI::CControlBase", [](Core::CContainer& o) { return dynamic_cast<CControlBase*>(&o) != nullptr; }},
        {"Core::UI::CButton", [](Core::CContainer& o) { return dynamic_cast<CButton*>(&o) != nullptr; }},
        {"Core::UI::CSlider", [](Core::CContainer& o) { return dynamic_cast<CSlider*>(&o) != nullptr; }},
        {"Core::UI::CTextBox", [](Core::CContainer& o) { return dynamic_cast<CTextBox*>(&o) != nullptr; }},
        {"Core::UI::CListBox", [](Core::CContainer& o) { return dynamic_cast<CListBox*>(&o) != nullptr; }},
        {"Core::UI::CProgressBar", [](Core::CContainer& o) { return dynamic_cast<CProgressBar*>(&o) != nullptr; }},
        {"Core::UI::CToolTip", [](Core::CContainer& o) { return dynamic_cast<CToolTip*>(&o) != nullptr; }},
        {"Core::UI::CToolTipBack", [](Core::CContainer& o) { return dynamic_cast<CToolTipBack*>(&o) != nullptr; }},
        {"Core::UI::CScreenBase", [](Core::CContainer& o) { return dynamic_cast<CScreenBase*>(&o) != nullptr; }},
        {"Core::UI::CDialogScreen<Core::UI::DialogResult>",
         [](Core::CContainer& o) { return dynamic_cast<CDialogScreen<DialogResult>*>(&o) != nullptr; }},
        {"CMapButton", [](Core::CContainer& o) { return dynamic_cast<CMapButton*>(&o) != nullptr; }},
        {"CShipMapBase", [](Core::CContainer& o) { return dynamic_cast<CShipMapBase*>(&o) != nullptr; }},
        {"::CBonusScreen", [](Core::CContainer& o) { return dynamic_cast<::Screens::CBonusScreen*>(&o) != nullptr; }},
        {"::CMessageScreen",
         [](Core::CContainer& o) { return dynamic_cast<::Screens::CMessageScreen*>(&o) != nullptr; }},
        {"::CJournalScreen",
         [](Core::CContainer& o) { return dynamic_cast<::Screens::CJournalScreen*>(&o) != nullptr; }},
        {"::CHelpScreen", [](Core::CContainer& o) { return dynamic_cast<::Screens::CHelpScreen*>(&o) != nullptr; }},
        {"::CConfirmScreen",
         [](Core::CContainer& o) { return dynamic_cast<::Screens::CConfirmScreen*>(&o) != nullptr; }},
        {"::COptionsScreen",
         [](Core::CContainer& o) { return dynamic_cast<::Screens::COptionsScreen*>(&o) != nullptr; }},
        {"::CMenuScreen", [](Core::CContainer& o) { return dynamic_cast<::Screens::CMenuScreen*>(&o) != nullptr; }},
        {"::CEditPlayerScreen",
         [](Core::CContainer& o) { return dynamic_cast<::Screens::CEditPlayerScreen*>(&o) != nullptr; }},
        {"::CChangePlayerScreen",
         [](Core::CContainer& o) { return dynamic_cast<::Screens::CChangePlayerScreen*>(&o) != nullptr; }},
        {"::CLoadingScreen",
         [](Core::CContainer& o) { return dynamic_cast<::Screens::CLoadingScreen*>(&o) != nullptr; }},
        {"::CPauseScreen", [](Core::CContainer& o) { return dynamic_cast<::Screens::CPauseScreen*>(&o) != nullptr; }},
        {"::CCreditsScreen",
         [](Core::CContainer& o) { return dynamic_cast<::Screens::CCreditsScreen*>(&o) != nullptr; }},
        {"::CMainMenuScreen",
         [](Core::CContainer& o) { return dynamic_cast<::Screens::CMainMenuScreen*>(&o) != nullptr; }},
        {"::CGameScreen", [](Core::CContainer& o) { return dynamic_cast<::Screens::CGameScreen*>(&o) != nullptr; }},
        {"CIcebergsBase", [](Core::CContainer& o) { return dynamic_cast<::Screens::CIcebergsBase*>(&o) != nullptr; }},
        {"CComix", [](Core::CContainer& o) { return dynamic_cast<::Screens::CComix*>(&o) != nullptr; }},
        {"CGamePanel", [](Core::CContainer& o) { return dynamic_cast<::ISpy::CGamePanel*>(&o) != nullptr; }},
        {"CCardPanelBase", [](Core::CContainer& o) { return dynamic_cast<::ISpy::CCardPanelBase*>(&o) != nullptr; }},
        {"CTutorialBox", [](Core::CContainer& o) { return dynamic_cast<::ISpy::CTutorialBox*>(&o) != nullptr; }},
        {"CMiniGameCoreAnim",
         [](Core::CContainer& o) { return dynamic_cast<::Minigames::CMiniGameCoreAnim*>(&o) != nullptr; }},
        {"CInsetAnim", [](Core::CContainer& o) { return dynamic_cast<ISpy::CInsetAnim*>(&o) != nullptr; }},
        {"Anims::CInsetFrame", [](Core::CContainer& o) { return dynamic_cast<Anims::CInsetFrame*>(&o) != nullptr; }},
        {"CSafeLock", [](Core::CContainer& o) { return dynamic_cast<::ISpy::CSafeLock*>(&o) != nullptr; }},
        {"CAttacheSlider", [](Core::CContainer& o) { return dynamic_cast<::ISpy::CAttacheSlider*>(&o) != nullptr; }},
        {"CNauticalLock", [](Core::CContainer& o) { return dynamic_cast<::ISpy::CNauticalLock*>(&o) != nullptr; }},
        {"CHandPrint", [](Core::CContainer& o) { return dynamic_cast<::ISpy::CHandPrint*>(&o) != nullptr; }},
    };
    auto it = bases.find(base);
    // This check must come before the call below, since the end iterator has no test to run.
    if (it == bases.end()) return std::nullopt;
    return it->second(object);
}

} // namespace glue
