#pragma once
// The main menu over its layout: greets the player and leads to the game, the options, the
// player list, the wallpapers and the exit request; random icebergs drift over its sea.
#include "game/screens/LayoutScreenBase.h"
#include "core2/Label.h"
#include "core2/TextureResource.h"
#include "core2/UI/ScreenBase.h"
#include "game/screens/BonusScreen.h"
#include "game/screens/ChangePlayerScreen.h"
#include "game/screens/OptionsScreen.h"
#include "game/screens/PauseScreen.h"
#include <cstdlib>
#include <string>
#include <vector>

namespace Screens {

// Play starts the game, through the scene's opening cut scene the first time; the players button
// opens the player list, Options the options dialog and Bonus the wallpapers over the menu; Exit
// asks to end the game as closing the window does. The menu chooses no music: the screen that
// leads to it does.
class CMainMenuScreen : public CLayoutScreenBase {
public:
    // The layout drawn over this screen, which the game makes by name.
    static constexpr std::wstring_view kLayout = L"CMainMenuScreen";
    using RandomFunction = int (*)();

    static Core::THolder<CMainMenuScreen> Create();
    // Built one child per frame through the warm-up queue; only the loading screen makes one, and
    // that copy is never initialised or shown.
    static Core::THolder<CMainMenuScreen> CreateStepwise();

    void Init() override;
    // Escape is its Exit, which asks first.
    Core::THolder<Core::UI::CControlBase> WayOut() override;
    void Tick(const float& dt) override;
    void OnClose() override;
    void OnDialogClosed(Core::THolder<Core::UI::CControlBase> dialog) override;
    void OnChar(wchar_t character) override;
    // A press on Play while the menu still fades in is kept and answered once it is shown.
    void ProcessMouse(const Core::Vector2& point) override;
    void OnShown() override;

    void OnPlay(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point, Core::Input::Key key);
    void OnOptions(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point, Core::Input::Key key);
    void OnProfiles(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point, Core::Input::Key key);
    void OnExit(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point, Core::Input::Key key);
    void OnBonus(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point, Core::Input::Key key);

    void UpdateGreeting();
    // The short line that says cheat mode has been turned on or off; empty before Init.
    Core::THolder<Core::CLabel> GetCheatNotice() const { return m_cheatNotice; }
    static constexpr float kCheatNoticeSeconds = 3.0f;
    void OnIcebergsLoop(Core::THolder<Core::CAnimation> animation);

    // The parts that give way to the bonus screen and come back after it.
    static const std::vector<std::wstring>& BonusHiddenParts();

    // Read once per run from "images\Logo.xml" by the first menu initialised.
    static inline bool logoFileRead = false;
    static inline bool showProfessorLogo = false;

    // The draw behind the icebergs (std::rand by default); tests replace it.
    static void SetRandomFunction(RandomFunction random);

    const std::vector<Core::THolder<Core::CTextureResource>>& GetIcebergTextures() const { return m_icebergTextures; }
    Core::THolder<CChangePlayerScreen> GetPlayerDialog() const { return m_playerDialog; }
    Core::THolder<CBonusScreen> GetBonusDialog() const { return m_bonusDialog; }

private:
    static void ReadLogoFile();
    // Leaves for the cut scene of that name, with the short track that comes before one.
    void PlayCutScene(const std::string& name);
    void FillIcebergPlaces();
    void AddCheatNotice();
    // Shows the notice when cheat mode has changed since the last frame, and hides it in time.
    void UpdateCheatNotice(float dt);
    void ShowNotice(const std::wstring& text);
    // From a dialog's close until the pointer moves or presses, no menu button lights under it:
    // it rests where the dialog's button was, not on the menu.
    void HoldHovers();
    void DropHovers();

    std::vector<Core::THolder<Core::CTextureResource>> m_icebergTextures;
    bool m_shownOnce = false;
    // The button pressed while the menu faded in, acted on once it is up; empty when none.
    std::wstring m_pressedEarly;
    bool m_hoversHeld = false;
    Core::Vector2 m_hoversHeldAt;
    Core::THolder<CChangePlayerScreen> m_playerDialog;
    std::wstring m_greetedName;
    Core::THolder<CBonusScreen> m_bonusDialog;
    Core::THolder<Core::CLabel> m_cheatNotice;
    bool m_cheatModeShown = false;
    float m_cheatNoticeLeft = 0.0f;
};

} // namespace Screens
