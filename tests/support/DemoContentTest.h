#pragma once
// The build's demo content on a headless engine (1024 x 768): the start-up texture table, the demo
// fonts and the demo text table, as the running program has them. At the end the waiting warm-ups
// run, the animation updaters and the texts are cleared and the engine goes.
#include "support/DemoContent.h"
#include "support/HeadlessEngineScope.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace testsupport {

class DemoContentTest : public ::testing::Test {
protected:
    void SetUp() override { StartOn(kDemoContent); }
    void TearDown() override;

    // Starts a fresh engine over another content root (the demo content must be built).
    void StartOn(const std::string& root);

    std::unique_ptr<HeadlessEngineScope> scope;
};

} // namespace testsupport
