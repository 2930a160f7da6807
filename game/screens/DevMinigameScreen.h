#pragma once
// The developer's way into one puzzle: a bare scene player whose "UI" layer covers the screen,
// with only the mini-game host (and a stand-in for the rest of the game screen), asked once the
// screen runs to start the puzzle of a start text such as "tubepuzzle-devdone-0". An item can be
// kept in hand for the visit. When the puzzle closes, or no puzzle answers the start text, the next
// screen opens.
#include "core2/IContainerR.h"
#include "core2/UI/ControlBase.h"
#include "core2/UI/ScreenBase.h"
#include "game/scene/CursorContainer.h"
#include "game/scene/ISpyScreen.h"
#include "game/scene/MinigameStrategy.h"
#include <string>

namespace Screens {

class CDevMinigameScreen : public Core::UI::CScreenBase {
public:
    // next: the creator of the screen that follows the puzzle.
    static Core::THolder<Core::IContainerR> Factory(std::string startText, std::string heldItem,
                                                    Core::THolder<Core::IContainerR> next);

    CDevMinigameScreen(std::string startText, std::string heldItem, Core::THolder<Core::IContainerR> next);

    void Activate() override;
    void OnUpdate(const float& dt) override;
    void Remove(bool unloadTextures) override;

    Core::THolder<ISpy::CISpyScreen> GetPlayer() const { return m_player; }
    Core::THolder<Core::UI::CControlBase> GetUiLayer() const { return m_uiLayer; }
    // The button that leaves the puzzle as it stands: its Exit, or Continue once it is won; none
    // while neither shows.
    Core::THolder<Core::UI::CControlBase> WayOut() override;
    // While the puzzle's line still holds its buttons back, Escape cuts the line short.
    void OnEscape() override;
    // The puzzle on show, none before it starts or once it has closed.
    Core::THolder<Minigames::CMiniGameCoreBase> OpenPuzzle() const;
    // The held item's picture on the pointer, none without an item.
    Core::THolder<ISpy::CCursorContainer> GetHeldPicture() const { return m_heldPicture; }

private:
    void OnPuzzleClosed();
    void StartPuzzle();
    void ShowHeldItem();
    void AddGround();

    std::string m_startText;
    std::string m_heldItem;
    Core::THolder<Core::IContainerR> m_next;
    Core::THolder<ISpy::CISpyScreen> m_player;
    Core::THolder<ISpy::CMinigameStrategy> m_host;
    Core::THolder<Core::UI::CControlBase> m_uiLayer;
    Core::THolder<ISpy::CCursorContainer> m_heldPicture;
    bool m_startPending = false;
    bool m_leaving = false;
};

} // namespace Screens
