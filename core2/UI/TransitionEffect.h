#pragma once
#include "core2/ActionWorker.h"
#include "core2/Event.h"

namespace Core::UI {
class CScreenBase;
}

// The look of a screen change: an "out" half played on the screen that goes and an "in" half on
// the one that comes, each raising its finished event when done. The halves run as timed actions
// on the effect's own queue, which moves only while its transition is the running one.
class CTransitionEffect : public Core::CRefCount, public Core::CActionWorker {
public:
    using FinishedEvent = Core::CEvent<Core::IDelegate0<void>>;
    using ScreenHolder = Core::THolder<Core::UI::CScreenBase>;

    virtual void Update(const float& dt);
    virtual void BeginIn(ScreenHolder screen);
    virtual void BeginOut(ScreenHolder screen);
    virtual void FireInFinished();
    virtual void FireOutFinished();
    virtual void Stop(bool unloadTextures);
    virtual void Init();
    // True when the out half leaves the whole screen black (nothing of the old screen shows).
    virtual bool EndsOutInBlack() const { return false; }

    FinishedEvent& GetInFinishedEvent() { return m_inFinished; }
    FinishedEvent& GetOutFinishedEvent() { return m_outFinished; }
    void SetAnimateIn(bool animate) { m_animateIn = animate; }
    void SetAnimateOut(bool animate) { m_animateOut = animate; }
    bool GetAnimateIn() const { return m_animateIn; }
    bool GetAnimateOut() const { return m_animateOut; }

protected:
    // A queued call of FireInFinished or FireOutFinished on this effect.
    Core::THolder<Core::CActionBase> MakeFireAction(void (CTransitionEffect::*fire)());

private:
    FinishedEvent m_inFinished;
    FinishedEvent m_outFinished;
    bool m_animateIn = true;
    bool m_animateOut = true;
};
