#pragma once
// The options dialog of the main menu: three volumes and four switches of the current profile,
// each applied at once, the version text, and the credits pushed over it.
#include "game/screens/DialogBase.h"
#include "anims/registry/Catalogue.h"
#include "core2/Label.h"
#include "game/screens/CreditsScreen.h"
#include "game/screens/OptionControls.h"

namespace Screens {

class COptionsScreen : public CDialogBase {
public:
    // The layout drawn over this dialog, which the game makes by name.
    static constexpr std::wstring_view kLayout = L"COptionsScreen";

    // The options dialog's next-screen factory (the main menu opens it through the transitions).
    static Core::THolder<COptionsScreen> Create() { return Anims::CreateLayout<COptionsScreen>(kLayout); }
    COptionsScreen();
    void Init() override;
    // Escape is its OK.
    Core::THolder<Core::UI::CControlBase> WayOut() override;
    void OnUpdate(const float& dt) override;
    void Remove(bool unloadTextures) override;

    virtual void OnOk(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point, Core::Input::Key key);
    virtual void OnCredits(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point,
                           Core::Input::Key key);
    virtual void OnCheckBoxChanged(Core::THolder<Core::UI::CControlBase> control);
    virtual void OnSliderChanged(Core::THolder<Core::UI::CControlBase> control);

    OptionControls& Options() { return m_options; }
    Core::THolder<Core::CLabel> GetVersionLabel() const { return m_version; }
    Core::THolder<CCreditsScreen> GetCredits() const { return m_credits; }

private:
    void AddVersionLabel();
    void OnCreditsClosed(Core::THolder<Core::UI::CControlBase> credits);

    OptionControls m_options;
    Core::THolder<Core::CLabel> m_version;
    Core::THolder<CCreditsScreen> m_credits;
    bool m_cursorGuard = false;
};

} // namespace Screens
