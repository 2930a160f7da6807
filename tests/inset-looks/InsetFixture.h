#pragma once
// The build's demo content on a headless engine (texture table, demo fonts, demo texts) for the
// inset looks.
#include "anims/registry/TextureTable.h"
#include "core2/AnimationUpdater.h"
#include "core2/TextTable.h"
#include "core2/UI/WarmUpQueue.h"
#include "support/HeadlessEngineScope.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace insetlooks {

inline const std::string kDemoContent = std::string(QUENLITH_BINARY_DIR) + "/content";

inline std::string Joined(const std::vector<std::string>& problems)
{
    std::string text;
    for (const std::string& p : problems) text += p + "\n";
    return text;
}

inline std::string Narrow(std::wstring_view wide) { return std::string(wide.begin(), wide.end()); }

class InsetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(std::filesystem::exists(kDemoContent + "/fonts")) << "build the demo_content target first";
        scope = std::make_unique<testsupport::HeadlessEngineScope>(1024, 768, kDemoContent);
        InitTextureResources();
        Core::LoadTextTable("");
    }
    void TearDown() override
    {
        while (!WarmUpQueue::Instance().IsEmpty()) WarmUpQueue::Instance().ProcessOne();
        Core::AnimationUpdater::Clear();
        Core::GetTextTable().Clear();
        scope.reset();
    }

    std::unique_ptr<testsupport::HeadlessEngineScope> scope;
};

} // namespace insetlooks
