#pragma once
// The screen on which a ship location is played: it takes the scene of the current profile, loads
// it, starts the scene player with the strategies of the scene's kind, feeds it the mouse every
// frame, turns HUD clicks and developer keys into value events, opens the menu, the journal and
// the help page over itself and changes location, to the map, a cut scene or the main menu.
#include "game/minigames/MiniGameCoreBase.h"
#include "game/scene/ISpyScreen.h"
#include "game/screens/LayoutScreenBase.h"
#include <string>

namespace Screens {

class CGameScreen : public CLayoutScreenBase {
public:
    // The layout drawn over this screen (the HUD), which the game makes by name.
    static constexpr std::wstring_view kLayout = L"CGameScreen";

    // The game's own screen: it plays the current profile's scene.
    static void Create(Core::THolder<CGameScreen>& out);
    ~CGameScreen() override;

    void Init() override;
    // Loads the scene the first time the screen is activated, if it was made to play one.
    void Activate() override;
    void LoadScene();
    void OnUpdate(const float& dt) override;
    void OnMouseDown(const Core::Vector2& point, Core::Input::Key key) override;
    void OnMouseUp(const Core::Vector2& point, Core::Input::Key key) override;
    void OnChar(wchar_t ch) override;
    void OnClose() override;
    void StoreState() override;

    void ChangeLocation(std::string target, bool cutScene);
    void OnScreenState(int state);
    void OnShowHelp();
    void OnChildScreenClosed(Core::THolder<Core::UI::CControlBase> closed);

    void OnHintButtonClick(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point,
                           Core::Input::Key key);
    void OnMapButtonClick(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point,
                          Core::Input::Key key);
    void OnJournalButtonClick(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point,
                              Core::Input::Key key);
    // In a search, where the map and the journal stay shut: a line says when they open again.
    void OnShutMapClick(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point, Core::Input::Key key);
    void OnShutJournalClick(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point,
                            Core::Input::Key key);
    void OnInventoryLockClick(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point,
                              Core::Input::Key key);
    void OnMenuButtonClick(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point,
                           Core::Input::Key key);
    void OnPanelMouseEnter(Core::THolder<Core::UI::CControlBase> sender);
    void OnPanelMouseLeave(Core::THolder<Core::UI::CControlBase> sender);

    Core::THolder<ISpy::CISpyScreen> GetPlayer() const { return m_player; }
    Core::THolder<Core::UI::CScreenBase> GetJournal() const { return m_journal; }
    Core::THolder<Core::UI::CScreenBase> GetMenu() const { return m_menu; }
    // The HUD's parts by their names: "UI", "InventoryPanel", "Panel", "HintButton" and the others.
    Core::THolder<Core::UI::CControlBase> HudPart(const wchar_t* name) const;
    // What leaves the room's top layer: an open puzzle's Exit (its Continue once won; none while
    // neither shows), else an open close-up's red cross, else the menu button.
    Core::THolder<Core::UI::CControlBase> WayOut() override;
    // While an open puzzle's line still holds its buttons back, Escape cuts the line short.
    void OnEscape() override;
    // The puzzle open over the room, none when no puzzle is open or it has closed.
    Core::THolder<Minigames::CMiniGameCoreBase> OpenPuzzle() const;
    // The room's dialog shows its first line, which stands its second before it takes a click.
    bool FirstDialogLineStanding() const;

protected:
    // Made on its own (the catalogue, the layout preview), the screen is the HUD alone: its
    // activation loads no scene.
    CGameScreen() = default;

private:
    // The scene's own ending when it could not be read: to the map when the profile has it and it
    // offers a room that reads, else to the main menu.
    void LeaveUnreadableScene();
    void BindPanel();
    static void MarkEntered(const std::string& location);
    void ShowMapAndJournalButtons(bool bind);
    void AddAdventureStrategies();
    void AddHiddenObjectStrategies();
    void ReplayPendingState();
    void ResumeMinigame();
    void LeaveScene();
    void GoTo(Core::THolder<Core::IContainerR> factory);
    void OnFlagsChanged(ISpy::CISpyScreen* player);
    void Post(ISpy::ScreenValueType type, ISpy::CScreenValueData data = {});
    bool HudInert() const;

    Core::THolder<ISpy::CISpyScreen> m_player;
    float m_lastMouseX = 0;
    float m_lastMouseY = 0;
    Core::THolder<Core::UI::CScreenBase> m_journal;
    Core::THolder<Core::UI::CScreenBase> m_menu;
    // Set by Create, cleared by the first load.
    bool m_scenePending = false;
    bool m_leaving = false;
};

} // namespace Screens
