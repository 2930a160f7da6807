#include "game/screens/EscapeKey.h"
#include "core2/UI/ScreenManager.h"
#include "game/screens/BonusScreen.h"
#include "game/screens/ChangePlayerScreen.h"
#include "game/screens/ConfirmScreen.h"
#include "game/screens/CreditsScreen.h"
#include "game/screens/CutSceneScreen.h"
#include "game/screens/DevMinigameScreen.h"
#include "game/screens/EditPlayerScreen.h"
#include "game/screens/GameScreen.h"
#include "game/screens/HelpScreen.h"
#include "game/screens/JournalScreen.h"
#include "game/screens/MainMenuScreen.h"
#include "game/screens/MenuScreen.h"
#include "game/screens/MessageScreen.h"
#include "game/screens/OptionsScreen.h"
#include "game/screens/SplashScreen.h"

using namespace Core;

namespace Screens {

namespace {

using FrameState = Minigames::CMiniGameCoreBase::FrameState;

// The dialogs and layouts whose way out is one of their parts, by its role name.
template <class T>
THolder<UI::CControlBase> Role(const THolder<UI::CScreenBase>& screen, const wchar_t* role)
{
    const THolder<T> typed = DynamicCast<T>(screen);
    return typed ? typed->template GetRole<UI::CControlBase>(role) : nullptr;
}

// Visible all the way up and not faded out.
bool WayOutShown(CComponent& part) { return part.IsVisible() && part.GetWorldAlpha() > 0.0f; }

// The scene player of a screen whose open puzzle still waits behind its line (the entry line, or a
// hint's line), or whose frame is still fading in under it: its buttons are not yet all there, so
// Exit, however faint, is not yet the player's; none elsewhere.
THolder<ISpy::CISpyScreen> PlayerBehindPuzzleLine(const THolder<UI::CScreenBase>& screen)
{
    THolder<Minigames::CMiniGameCoreBase> core;
    THolder<ISpy::CISpyScreen> player;
    if (const THolder<CGameScreen> room = DynamicCast<CGameScreen>(screen)) {
        core = room->OpenPuzzle();
        player = room->GetPlayer();
    } else if (const THolder<CDevMinigameScreen> dev = DynamicCast<CDevMinigameScreen>(screen)) {
        core = dev->OpenPuzzle();
        player = dev->GetPlayer();
    }
    return core && core->GetFrameState() != FrameState::In ? player : nullptr;
}

} // namespace

CEscapeKey& CEscapeKey::Instance()
{
    static CEscapeKey instance;
    return instance;
}

THolder<UI::CControlBase> CEscapeKey::WayOut(const THolder<UI::CScreenBase>& screen)
{
    if (!screen) return nullptr;
    // A screen that a click anywhere leaves is its own way out.
    if (DynamicCast<CCreditsScreen>(screen) || DynamicCast<CSplashScreen>(screen)) return screen;
    if (const THolder<CCutSceneScreen> cutScene = DynamicCast<CCutSceneScreen>(screen))
        return cutScene->GetSkipButton();
    if (const THolder<CGameScreen> room = DynamicCast<CGameScreen>(screen)) return room->WayOut();
    // A puzzle opened by the developer has no room around it: Escape leaves the puzzle.
    if (const THolder<CDevMinigameScreen> puzzle = DynamicCast<CDevMinigameScreen>(screen)) return puzzle->WayOut();
    for (THolder<UI::CControlBase> found :
         {Role<CConfirmScreen>(screen, L"NoButton"), Role<CMessageScreen>(screen, L"OkButton"),
          Role<CHelpScreen>(screen, L"OkBtn"), Role<COptionsScreen>(screen, L"OkButton"),
          Role<CChangePlayerScreen>(screen, L"OkButton"), Role<CEditPlayerScreen>(screen, L"CancelButton"),
          Role<CBonusScreen>(screen, L"CloseButton"), Role<CJournalScreen>(screen, L"CloseButton"),
          Role<CMenuScreen>(screen, L"ResumeButton"), Role<CMainMenuScreen>(screen, L"ButtonExit")})
        if (found) return found;
    return nullptr;
}

void CEscapeKey::OnKey(Input::Key key)
{
    if (key != Input::KeyEscape) return;
    const THolder<UI::CScreenBase> top = UI::CScreenManager::Instance().GetTopScreen();
    // While a puzzle's line is read its buttons are not yet in: Escape cuts the line short, so that
    // the buttons, Exit among them, come at once.
    if (top && top->IsEnabled()) {
        if (const THolder<ISpy::CISpyScreen> player = PlayerBehindPuzzleLine(top)) {
            player->SendValue(ISpy::PlayerRemark, ISpy::CScreenValueData(std::string()));
            return;
        }
    }
    const THolder<UI::CControlBase> wayOut = WayOut(top);
    if (!top || !wayOut || !top->IsEnabled() || !wayOut->IsEnabled() || !WayOutShown(*wayOut)) return;
    // Pressed and released as a click would: a button shows its press and answers a moment later.
    const Vector2 middle = wayOut->LocalToWorld({0, 0});
    wayOut->OnMouseDown(middle, Input::KeyLButton);
    wayOut->OnMouseUp(middle, Input::KeyLButton);
}

} // namespace Screens
