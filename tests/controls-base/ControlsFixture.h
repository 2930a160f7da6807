#pragma once
#include "core2/AnimationUpdater.h"
#include "core2/Delegate.h"
#include "core2/Device.h"
#include "core2/InputManager.h"
#include "core2/UI/ControlBase.h"
#include "platform/EngineBackends.h"
#include "platform/HeadlessEngine.h"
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
        ++ticks;
        CControlBase::OnUpdate(dt);
    }
    void Init() override
    {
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

// One frame of player input.
struct Step {
    float x, y;
    bool press = false;
    bool release = false;
};

// A fresh headless engine on a 1024 x 768 screen, the device and the input manager on it.
class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine = &platform::InstallHeadlessEngine();
        engine->System_SetStateInt(ScreenWidth, 1024);
        engine->System_SetStateInt(ScreenHeight, 768);
        Core::CDevice::Instance().Init(engine);
        Core::AnimationUpdater::Clear();
    }
    void TearDown() override
    {
        for (auto& root : roots) root->Remove(false);
        roots.clear();
        Core::Input::GetInputManager().SetCursor(nullptr);
        Core::AnimationUpdater::Clear();
        Core::CDevice::Instance().ReleaseResources();
        platform::UninstallEngine();
    }

    THolder<Probe> MakeProbe(const std::string& name, Core::Rect area = {})
    {
        return THolder<Probe>(new Probe(&log, name, area));
    }
    // A root control that the test tears down.
    template <class T>
    THolder<T> Root(THolder<T> control)
    {
        roots.push_back(control);
        return control;
    }

    // Runs one frame the way the screen manager does: input, then mouse routing, then ticks.
    void Frame(CControlBase& root, const Step& step, float dt = 0.1f)
    {
        engine->AdvanceFrame();
        platform::FrameInput input;
        input.mouseX = step.x;
        input.mouseY = step.y;
        if (step.press) input.pressed.push_back(1);
        if (step.release) input.released.push_back(1);
        engine->ApplyInput(input);
        auto& manager = Core::Input::GetInputManager();
        manager.Update();
        root.ProcessMouse(manager.GetMousePosition());
        root.Tick(dt);
    }

    platform::HeadlessEngine* engine = nullptr;
    std::vector<std::string> log;
    std::vector<THolder<CControlBase>> roots;
};

} // namespace controls_test
