/*
 * Keeps the open screens in one list and walks it each frame, giving a screen the mouse and then
 * its frame step. The walk's position is a member rather than a local, so that a screen closed in
 * the middle of a step can be taken out through RemoveScreen without leaving the walk on an erased
 * entry. Joining and leaving the list also adds and removes the screen's scene as a device layer.
 */
#include "core2/UI/ScreenManager.h"
#include "core2/Device.h"
#include "core2/InputManager.h"
#include "core2/LoadedSheets.h"
#include "core2/Scene.h"
#include "core2/UI/ScreenBase.h"
#include <algorithm>

namespace Core::UI {

// The end position means that no walk is running, so RemoveScreen then leaves the cursor alone.
CScreenManager::CScreenManager() : m_cursor(m_screens.end()) {}

CScreenManager::~CScreenManager() = default;

CScreenManager& CScreenManager::Instance()
{
    static CScreenManager manager;
    return manager;
}

THolder<CScreenBase> CScreenManager::GetTopScreen() const
{
    return m_screens.empty() ? THolder<CScreenBase>() : m_screens.back();
}

void CScreenManager::PushScreen(THolder<CScreenBase> screen)
{
    if (!screen) return;
    m_screens.push_back(screen);
    if (THolder<CScene> scene = screen->GetScene()) CDevice::Instance().AddLayer(scene);
}

void CScreenManager::RemoveScreen(THolder<CScreenBase> screen)
{
    if (!screen) return;
    // The walk must not stand on any entry about to go (the same screen may be listed twice).
    while (m_cursor != m_screens.end() && *m_cursor == screen) {
        ++m_cursor;
        m_cursorMoved = true;
    }
    std::erase(m_screens, screen);
    CLoadedSheets::Instance().ScreenLeft();
    // A screen with a scene owner draws in that owner's scene, so removing the layer here would
    // take the owner off the display too.
    if (!screen->GetSceneOwner()) {
        if (THolder<CScene> scene = screen->GetScene()) CDevice::Instance().RemoveLayer(scene);
    }
}

void CScreenManager::Update(const float& dt)
{
    const Vector2 mouse = Input::GetInputManager().GetMousePosition();
    m_cursor = m_screens.begin();
    // Screens opened during a step join at the back and are still reached in this walk. With A, B,
    // C listed, if A closes itself and B, the cursor already stands on C and must not advance
    // again.
    while (m_cursor != m_screens.end()) {
        THolder<CScreenBase> screen = *m_cursor;
        m_cursorMoved = false;
        screen->ProcessMouse(mouse);
        screen->Tick(dt);
        if (m_cursor == m_screens.end()) break;
        // A screen that left during its own step has already moved the cursor on.
        if (!m_cursorMoved) ++m_cursor;
    }
    m_cursor = m_screens.end();
}

void CScreenManager::ProcessMouse()
{
    const Vector2 mouse = Input::GetInputManager().GetMousePosition();
    // The walk uses a copy because a screen may close others; the lookup then skips those that
    // have left.
    const ScreenList screens = m_screens;
    for (const THolder<CScreenBase>& screen : screens)
        if (std::find(m_screens.begin(), m_screens.end(), screen) != m_screens.end()) screen->ProcessMouse(mouse);
}

void CScreenManager::StoreStates()
{
    const ScreenList screens = m_screens;
    for (const THolder<CScreenBase>& screen : screens)
        screen->StoreState();
}

void CScreenManager::CloseAll()
{
    while (!m_screens.empty()) {
        THolder<CScreenBase> first = m_screens.front();
        first->Close(false);
        // Guarantees progress when Close did not take the screen off the list; otherwise the loop
        // would never end.
        if (!m_screens.empty() && m_screens.front() == first) std::erase(m_screens, first);
    }
    m_cursor = m_screens.end();
}

// A screen's place in the list is kept here, beside the list.
void CScreenBase::JoinScreenList() { CScreenManager::Instance().PushScreen(SelfScreen()); }

void CScreenBase::LeaveScreenList() { CScreenManager::Instance().RemoveScreen(SelfScreen()); }

} // namespace Core::UI
