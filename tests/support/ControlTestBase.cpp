#include "support/ControlTestBase.h"
#include "core2/AnimationUpdater.h"
#include "core2/Device.h"
#include "core2/InputManager.h"
#include "platform/EngineBackends.h"

namespace testsupport {

void ControlTestBase::SetUp()
{
    engine = &platform::InstallHeadlessEngine();
    engine->System_SetStateInt(ScreenWidth, 1024);
    engine->System_SetStateInt(ScreenHeight, 768);
    Core::CDevice::Instance().Init(engine);
    Core::AnimationUpdater::Clear();
}

void ControlTestBase::RemoveRoots()
{
    for (auto& root : roots)
        root->Remove(false);
    roots.clear();
}

void ControlTestBase::TearDown()
{
    RemoveRoots();
    Core::Input::GetInputManager().SetCursor(nullptr);
    Core::AnimationUpdater::Clear();
    Core::CDevice::Instance().ReleaseResources();
    platform::UninstallEngine();
}

void ControlTestBase::AdvanceWithInput(const Step& step)
{
    engine->AdvanceFrame();
    platform::FrameInput input;
    input.mouseX = step.x;
    input.mouseY = step.y;
    if (step.press) input.pressed.push_back(1);
    if (step.release) input.released.push_back(1);
    input.key = step.key;
    input.chr = step.chr;
    engine->ApplyInput(input);
    Core::Input::GetInputManager().Update();
}

void ControlTestBase::Frame(Core::UI::CControlBase& root, const Step& step, float dt)
{
    AdvanceWithInput(step);
    root.ProcessMouse(Core::Input::GetInputManager().GetMousePosition());
    root.Tick(dt);
}

} // namespace testsupport
