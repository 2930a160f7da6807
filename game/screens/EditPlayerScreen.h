#pragma once
// The player name editor. Over the player list it only answers (0 after OK, 1 after Cancel) and the
// list creates the profile; pushed alone at first start (HideCancel), its OK makes the first
// profile current and leads to the main menu.
#include "game/screens/DialogBase.h"
#include "core2/Label.h"
#include "core2/UI/Button.h"
#include "core2/UI/TextBox.h"
#include <string>

namespace Screens {

class CEditPlayerScreen : public CDialogBase {
public:
    // The layout drawn over this dialog, which the game makes by name.
    static constexpr std::wstring_view kLayout = L"CEditPlayerScreen";

    static constexpr std::int32_t kMaxNameLength = 12;

    void Init() override;
    // Escape is its Cancel.
    Core::THolder<Core::UI::CControlBase> WayOut() override;
    void Remove(bool unloadTextures) override;
    void UpdateOkButton();
    void HideCancel();
    // The text without spaces at either end: the name a profile gets.
    std::wstring GetName() const;
    void SetName(const std::wstring& name);

    virtual void OnOk(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point, Core::Input::Key key);
    virtual void OnCancel(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point,
                          Core::Input::Key key);
    virtual void OnTextChanged(Core::THolder<Core::UI::CControlBase> control);

    Core::THolder<Core::UI::CTextBox> GetTextBox() const { return GetRole<Core::UI::CTextBox>(L"PlayerName"); }
    Core::THolder<Core::UI::CButton> GetOkButton() const { return GetRole<Core::UI::CButton>(L"OkButton"); }
    Core::THolder<Core::UI::CButton> GetCancelButton() const { return GetRole<Core::UI::CButton>(L"CancelButton"); }
    // The line under the buttons: says the limit while the field is full, else nothing.
    Core::THolder<Core::CLabel> GetLimitLine() const { return m_limitLine; }

private:
    void CloseEditor();
    void AddLimitLine();
    void UpdateLimitLine();

    Core::THolder<Core::CLabel> m_limitLine;
};

} // namespace Screens
