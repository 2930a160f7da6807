#pragma once
#include "core2/Holder.h"
#include <list>

namespace Core::UI {

class CScreenBase;

// The one list of open screens, oldest first. Each frame every screen gets the mouse and then its
// frame step; a screen may close itself, or open or close others, during its step.
class CScreenManager {
public:
    using ScreenList = std::list<THolder<CScreenBase>>;

    CScreenManager();
    virtual ~CScreenManager();
    CScreenManager(const CScreenManager&) = delete;
    CScreenManager& operator=(const CScreenManager&) = delete;

    static CScreenManager& Instance();

    void PushScreen(THolder<CScreenBase> screen);
    void RemoveScreen(THolder<CScreenBase> screen);
    void Update(const float& dt);
    // Every screen takes the pointer as it stands, with no time passing: input the frames never read.
    void ProcessMouse();
    void CloseAll();
    // Every open screen writes what it holds only while open into the profile (see
    // CControlBase::StoreState), oldest first.
    void StoreStates();

    const ScreenList& GetScreens() const { return m_screens; }
    bool IsEmpty() const { return m_screens.empty(); }
    THolder<CScreenBase> GetTopScreen() const;

private:
    ScreenList m_screens;
    ScreenList::iterator m_cursor;
    bool m_cursorMoved = false; // set when RemoveScreen moved the walk on during a step
};

} // namespace Core::UI
