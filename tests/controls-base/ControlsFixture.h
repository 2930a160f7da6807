/*
 * Turns the mouse events of controls into strings, so that a test can compare a run of frames with
 * an expected list. A probe subscribes its own handlers to its own events when constructed, and
 * the handlers append to a vector reached by pointer. The fixture owns that vector and passes its
 * address to the probes it makes, so the log also shows the order of events between controls.
 */
#pragma once
#include "core2/AnimationUpdater.h"
#include "core2/Delegate.h"
#include "core2/Device.h"
#include "core2/InputManager.h"
#include "core2/UI/ControlBase.h"
#include "platform/EngineBackends.h"
#include "platform/HeadlessEngine.h"
#include "support/ControlTestBase.h"
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace controls_test {

using Core::THolder;
using Core::Vector2;
using Core::UI::CControlBase;

// A control whose area is a rectangle of the screen; it records every event it raises into a shared
// log as "<name>:<event>".
class Probe : public CControlBase {
public:
    // The log is borrowed and must outlive the probe. After construction the outside events hold
    // one subscriber apiece, a count the removal test relies on. Without an area the probe has no
    // hit rectangle of its own.
    Probe(std::vector<std::string>* log, std::string name, Core::Rect area = {}) : m_log(log), m_name(std::move(name))
    {
        SetHitRect(area);
        GetMouseEnterEvent() += Core::MakeDelegate(this, &Probe::On);
        GetMouseLeaveEvent() += Core::MakeDelegate(this, &Probe::OnLeave);
        GetMouseDownEvent() += Core::MakeDelegate(this, &Probe::OnDown);
        GetMouseDownOutsideEvent() += Core::MakeDelegate(this, &Probe::OnDownOutside);
        GetMouseUpEvent() += Core::MakeDelegate(this, &Probe::OnUp);
        GetMouseUpOutsideEvent() += Core::MakeDelegate(this, &Probe::OnUpOutside);
        GetClickEvent() += Core::MakeDelegate(this, &Probe::OnClickEv);
        GetClickOutsideEvent() += Core::MakeDelegate(this, &Probe::OnClickOutsideEv);
    }

    void OnUpdate(const float& dt) override
    {
        // Counts the ticks that really arrive, so a control skipped by its parent stays at 0. The
        // base call keeps the normal control behaviour running.
        ++ticks;
        CControlBase::OnUpdate(dt);
    }
    void Init() override
    {
        // Shows repeated initialisation: a control added to one parent and then to another counts
        // 2.
        ++inits;
        CControlBase::Init();
    }

    int ticks = 0;
    int inits = 0;

private:
    void Log(const char* what) { m_log->push_back(m_name + ":" + what); }
    void On(THolder<CControlBase>) { Log("enter"); }
    void OnLeave(THolder<CControlBase>) { Log("leave"); }
    void OnDown(THolder<CControlBase>, const Vector2&, Core::Input::Key) { Log("down"); }
    void OnDownOutside(THolder<CControlBase>, const Vector2&, Core::Input::Key) { Log("downOutside"); }
    void OnUp(THolder<CControlBase>, const Vector2&, Core::Input::Key) { Log("up"); }
    void OnUpOutside(THolder<CControlBase>, const Vector2&, Core::Input::Key) { Log("upOutside"); }
    void OnClickEv(THolder<CControlBase>, const Vector2&, Core::Input::Key) { Log("click"); }
    void OnClickOutsideEv(THolder<CControlBase>, const Vector2&, Core::Input::Key) { Log("clickOutside"); }

    std::vector<std::string>* m_log;
    std::string m_name;
};

using testsupport::Step;

// The device and the input manager on a fresh headless engine, and probes logging into one log.
class ControlsTest : public testsupport::ControlTestBase {
protected:
    THolder<Probe> MakeProbe(const std::string& name, Core::Rect area = {})
    {
        return THolder<Probe>(new Probe(&log, name, area));
    }
    // Hides the base method of the same name, so the qualified call is needed; an unqualified one
    // would call itself without end.
    void Frame(CControlBase& root, const Step& step, float dt = 0.1f) { ControlTestBase::Frame(root, step, dt); }

    std::vector<std::string> log;
};

} // namespace controls_test
