#pragma once
// A headless engine on a 1024 x 768 screen with the render device and the input manager on it, for
// tests of controls; the root controls a test makes are taken apart at the end.
#include "core2/Holder.h"
#include "core2/UI/ControlBase.h"
#include "platform/HeadlessEngine.h"
#include <gtest/gtest.h>
#include <vector>

namespace testsupport {

// One frame of player input.
struct Step {
    float x, y;
    bool press = false;
    bool release = false;
    int key = 0;
    int chr = 0;
};

class ControlTestBase : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A root control that the test tears down.
    template <class T>
    Core::THolder<T> Root(Core::THolder<T> control)
    {
        roots.push_back(control);
        return control;
    }
    void RemoveRoots();

    // One frame as the screen manager runs it: input, then mouse routing, then ticks.
    void Frame(Core::UI::CControlBase& root, const Step& step, float dt);
    // The engine's side of a frame: a new frame with the step's input, polled by the input manager.
    void AdvanceWithInput(const Step& step);

    platform::HeadlessEngine* engine = nullptr;
    std::vector<Core::THolder<Core::UI::CControlBase>> roots;
};

} // namespace testsupport
