#pragma once
// Glossary of the accessor operations through which hand-written bases reach the children that
// the generated classes keep. `name` is the operation's name in the code, as the base declares
// it; `alsoCalled` lists other names under which the same operation is known, so that a reader who
// meets one finds the other. In slot order per owner.
#include <string_view>

namespace Anims {

enum class AccessorKind {
    Child, // a holder of the kept child, counted once more; empty before the child is built
    List,  // the child list itself, by reference, uncounted
    Map,   // the named-child map itself, by reference, uncounted
};

struct AccessorName {
    std::string_view owner; // the base (or the generated class) that declares the operation
    std::string_view name;
    AccessorKind kind;
    std::string_view alsoCalled;
};

inline constexpr AccessorName kAccessorNames[] = {
    // Engine controls.
    {"Core::UI::CControlBase", "GetHitTarget", AccessorKind::Child, ""},
    {"Core::UI::CToolTip", "GetBack", AccessorKind::Child, ""},
    {"Core::UI::CToolTip", "GetLabel", AccessorKind::Child, "GetText, GetTextLabel"},
    {"Core::UI::CToolTip", "GetSelf", AccessorKind::Child, "GetOwner"},
    {"Core::UI::CToolTipBack", "GetAnchor", AccessorKind::Child, ""},
    {"Core::UI::CCheckBox", "GetCheckMark", AccessorKind::Child, ""},
    {"Core::UI::CSlider", "GetThumb", AccessorKind::Child, "GetCursor"},
    {"Core::UI::CTextBox", "GetEdit", AccessorKind::Child, ""},
    {"Core::UI::CTextBox", "GetCursor", AccessorKind::Child, ""},
    {"Core::UI::CListBox", "GetScrollPart", AccessorKind::Child, "GetScroll"},
    {"Core::UI::CListBox", "GetRowParts", AccessorKind::List, "GetItems"},
    {"Core::UI::CProgressBar", "GetFill", AccessorKind::Child, ""},
    // Scene play.
    {"CTutorialBox", "GetTextLabel", AccessorKind::Child, "GetText"},
    {"CTutorialBox", "GetTextBox", AccessorKind::Child, ""},
    {"CTutorialBox", "GetDontShowCheckBox", AccessorKind::Child, ""},
    {"CTutorialBox", "GetDontShowLabel", AccessorKind::Child, ""},
    {"CTutorialBox", "GetDontShowLabel2", AccessorKind::Child, ""},
    {"CTutorialBox", "GetTopLeftTail", AccessorKind::Child, ""},
    {"CTutorialBox", "GetTopRightTail", AccessorKind::Child, ""},
    {"CTutorialBox", "GetBottomLeftTail", AccessorKind::Child, ""},
    {"CTutorialBox", "GetBottomRightTail", AccessorKind::Child, ""},
    {"CGamePanel", "GetButtons", AccessorKind::List, ""},
    {"CGamePanel", "GetParts", AccessorKind::List, "GetPanels"},
    {"CCardPanelBase", "GetCardPlaces", AccessorKind::List, ""},
    {"CCardPanelBase", "GetItemPlaces", AccessorKind::List, ""},
    {"CDialogBubbleBase", "GetNameLabel", AccessorKind::Child, ""},
    {"CDialogBubbleBase", "GetTextLabel", AccessorKind::Child, ""},
    {"CDialogBubbleBase", "GetBack", AccessorKind::Child, ""},
    {"CDialogBubbleBase", "GetLeftPos", AccessorKind::Child, ""},
    {"CDialogBubbleBase", "GetRightPos", AccessorKind::Child, ""},
    {"CDlgCharacter", "GetMouth", AccessorKind::Child, ""},
    {"CDialogContainer", "GetSkipButton", AccessorKind::Child, ""},
    {"CDialogContainer", "GetSpeakerPlaceLeft", AccessorKind::Child, ""},
    {"CDialogContainer", "GetSpeakerPlaceRight", AccessorKind::Child, ""},
    {"CSafeLock", "GetLock", AccessorKind::Child, ""},
    {"CSafeLock", "GetSkip", AccessorKind::Child, "GetSkipButton"},
    {"CSafeLock", "GetSkipSpot", AccessorKind::Child, ""},
    {"CAttacheSlider", "GetCursor", AccessorKind::Child, ""},
    {"CAttacheSlider", "GetBottom", AccessorKind::Child, ""},
    {"CAttacheSlider", "GetTop", AccessorKind::Child, ""},
    {"CNauticalLock", "GetButtons", AccessorKind::Map, ""},
    {"CNauticalLock", "GetBackLock", AccessorKind::Child, ""},
    {"CPlaceHolderAnimation", "GetPlace", AccessorKind::Child, ""},
    // Mini-games.
    {"CMiniGameCoreBase", "GetFrame", AccessorKind::Child, "GetFrameAnim"},
    {"CMiniGameCoreBase", "GetChildMap", AccessorKind::Map, "GetNamedChildren"},
    {"CMiniGameCoreAnim", "GetSkipButton", AccessorKind::Child, ""},
    {"CMiniGameCoreAnim", "GetExitButton", AccessorKind::Child, ""},
    {"CMiniGameCoreAnim", "GetResetButton", AccessorKind::Child, ""},
    {"CMiniGameCoreAnim", "GetWinExitButton", AccessorKind::Child, ""},
    {"CMiniGameCoreAnim", "GetSkipSpot", AccessorKind::Child, ""},
    {"CMiniGameCoreAnim", "GetResetSpot", AccessorKind::Child, ""},
    {"CMiniGameCoreAnim", "GetExitSpot", AccessorKind::Child, ""},
    {"CMiniGameCoreAnim", "GetMinigamesPanel", AccessorKind::Child, "GetPanel"},
    {"CMiniGameCoreAnim", "GetMinigame", AccessorKind::Child, "GetMinigamePlace"},
    {"CHandleAnim", "GetEmptyPlaces", AccessorKind::List, ""},
    {"CHandleAnim", "GetPlaces", AccessorKind::List, ""},
    {"CHandleAnim", "GetScrews", AccessorKind::List, ""},
    {"CPipeLevel", "GetValves", AccessorKind::Map, ""},
    {"CPipeLevel", "GetWaters", AccessorKind::Map, "GetWater"},
    {"CPipeLevel", "GetSteams", AccessorKind::Map, "GetSteam"},
    // Insets, maps and comics.
    {"CInsetAnim", "GetNamedChildren", AccessorKind::Map, ""},
    {"CInsetAnim", "GetHelper", AccessorKind::Child, ""},
    {"CInsetAnim", "GetFrame", AccessorKind::Child, ""},
    {"CMapButton", "GetButtonAnim", AccessorKind::Child, ""},
    {"CMapButton", "GetOn", AccessorKind::Child, "GetOnPicture"},
    {"CMapButton", "GetOff", AccessorKind::Child, "GetOffPicture"},
    {"CShipMapBase", "GetRoomButtons", AccessorKind::Map, ""},
    {"CComix", "GetPlaces", AccessorKind::Map, ""},
    {"CComix", "GetPages", AccessorKind::Map, ""},
    // Declared by generated classes themselves, for code that knows the class.
    {"Anims::CButtonAnim", "GetWhiteLight", AccessorKind::Child, ""},
    {"Anims::CButtonAnim", "GetGreenLight", AccessorKind::Child, ""},
    {"Anims::CIceBergs", "GetIcebergPlaces", AccessorKind::List, ""},
    {"Anims::CBonusScreenLayout", "GetFrame", AccessorKind::Child, ""},
    {"Anims::CBonusScreenLayout", "GetLock", AccessorKind::Child, ""},
    {"Anims::CMainMenuScreenLayout", "GetProfessorLogo", AccessorKind::Child, "GetProfessor"},
    {"Anims::Chatfishing", "GetPlace", AccessorKind::Child, ""},
    {"Anims::CWinAnimation", "GetLabel", AccessorKind::Child, ""},
};

// The glossary entry of an owner's operation, or null.
constexpr const AccessorName* FindAccessorName(std::string_view owner, std::string_view name)
{
    for (const AccessorName& a : kAccessorNames)
        if (a.owner == owner && a.name == name) return &a;
    return nullptr;
}

} // namespace Anims
