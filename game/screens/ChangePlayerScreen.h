#pragma once
// The player list: the named profiles newest first; OK makes the selected one current, New asks
// for a name in the editor, Delete asks first and keeps at least one profile.
#include "game/screens/DialogBase.h"
#include "core2/UI/Button.h"
#include "core2/Label.h"
#include "core2/UI/ListBox.h"
#include "game/screens/ConfirmScreen.h"
#include "game/screens/EditPlayerScreen.h"
#include "game/screens/MessageScreen.h"
#include <string>

namespace Screens {

class CChangePlayerScreen : public CDialogBase {
public:
    // The layout drawn over this dialog, which the game makes by name.
    static constexpr std::wstring_view kLayout = L"CChangePlayerScreen";

    void Init() override;
    // Escape is its OK.
    Core::THolder<Core::UI::CControlBase> WayOut() override;
    void OnUpdate(const float& dt) override;
    void Remove(bool unloadTextures) override;
    void OnDialogClosed(Core::THolder<Core::UI::CControlBase> dialog) override;

    void FillList(const std::wstring& selectName);
    void UpdateDeleteButton();
    void OpenNameEditor(const std::wstring& name);
    void ShowExistsMessage(const std::wstring& name);

    virtual void OnOk(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point, Core::Input::Key key);
    virtual void OnNew(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point, Core::Input::Key key);
    virtual void OnDelete(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point,
                          Core::Input::Key key);

    Core::THolder<Core::UI::CListBox> GetListBox() const { return GetRole<Core::UI::CListBox>(L"ListBox"); }
    Core::THolder<Core::UI::CButton> GetOkButton() const { return GetRole<Core::UI::CButton>(L"OkButton"); }
    Core::THolder<Core::UI::CButton> GetNewButton() const { return GetRole<Core::UI::CButton>(L"NewButton"); }
    Core::THolder<Core::UI::CButton> GetDeleteButton() const { return GetRole<Core::UI::CButton>(L"DeleteButton"); }
    Core::THolder<CEditPlayerScreen> GetNameEditor() const { return m_newProfileEditor; }
    Core::THolder<CConfirmScreen> GetDeleteConfirm() const { return m_deleteConfirm; }
    Core::THolder<CMessageScreen> GetExistsMessage() const { return m_existsMessage; }
    // The line under the buttons (empty when it says nothing).
    Core::THolder<Core::CLabel> GetNote() const { return m_note; }

private:
    void OnEditorClosed();
    void OnDeleteConfirmClosed();
    void Subscribe(Core::UI::CControlBase& dialog);
    void AddNote();
    void UpdateNote();

    std::wstring m_pendingName;
    Core::THolder<CEditPlayerScreen> m_newProfileEditor;
    Core::THolder<CConfirmScreen> m_deleteConfirm;
    Core::THolder<CMessageScreen> m_existsMessage;
    Core::THolder<Core::CLabel> m_note;
};

} // namespace Screens
