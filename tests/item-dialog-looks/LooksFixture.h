/*
 * Gives the tests a headless engine that is set up before each test and taken down after it.
 */
#pragma once
// The build's demo content on a headless engine with the start-up texture table.
#include "anims/registry/TextureTable.h"
#include "core2/AnimationUpdater.h"
#include "core2/Container.h"
#include "core2/TextTable.h"
#include "core2/UI/WarmUpQueue.h"
#include "support/HeadlessEngineScope.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace itemdialog {

inline const std::string kDemoContent = std::string(QUENLITH_BINARY_DIR) + "/content";

class LooksTest : public ::testing::Test {
protected:
    void SetUp() override { StartOn(kDemoContent); }
    // The warm-up queue, animation updater and text table are shared beyond one test, so they are
    // emptied here while the engine still exists. The engine scope goes last.
    void TearDown() override
    {
        while (!WarmUpQueue::Instance().IsEmpty())
            WarmUpQueue::Instance().ProcessOne();
        Core::AnimationUpdater::Clear();
        Core::GetTextTable().Clear();
        scope.reset();
    }
    // Tests may call this again with another root. The old scope is reset first, because a plain
    // assignment would build the new engine while the old one was still alive.
    void StartOn(const std::string& root)
    {
        // The check looks at the demo content whatever root was passed, so an empty root is
        // allowed.
        ASSERT_TRUE(std::filesystem::exists(kDemoContent + "/fonts")) << "build the demo_content target first";
        scope.reset();
        scope = std::make_unique<testsupport::HeadlessEngineScope>(1024, 768, root);
        Anims::InitTextureResources();
        Core::LoadTextTable("");
    }

    std::unique_ptr<testsupport::HeadlessEngineScope> scope;
};

} // namespace itemdialog
