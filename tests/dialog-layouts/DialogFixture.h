#pragma once
// The dialog layouts over the build's demo content (pictures, fonts and texts): made as the
// screens deriving from them make them, taken apart at the end of each test.
#include "anims/layouts/Dialogs.h"
#include "anims/registry/TextureTable.h"
#include "core2/AnimationUpdater.h"
#include "core2/FontCache.h"
#include "core2/TextTable.h"
#include "core2/UI/WarmUpQueue.h"
#include "support/HeadlessEngineScope.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace dialoglayouts {

inline const std::string kDemoContent = std::string(QUENLITH_BINARY_DIR) + "/content";

class DialogTest : public ::testing::Test {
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
        for (auto& layout : made) layout->Remove(false);
        made.clear();
        while (!WarmUpQueue::Instance().IsEmpty()) WarmUpQueue::Instance().ProcessOne();
        Core::AnimationUpdater::Clear();
        Core::GetTextTable().Clear();
        scope.reset();
    }

    // A layout as the deriving screen makes it: its plain constructor, nothing more.
    template <class T>
    Core::THolder<T> Make()
    {
        Core::THolder<T> layout(new T);
        made.emplace_back(layout);
        return layout;
    }

    template <class T = Core::CComponent>
    static Core::THolder<T> Child(const Core::CContainer& layout, const std::wstring& name)
    {
        return Core::DynamicCast<T>(layout.FindChild(name));
    }

    std::unique_ptr<testsupport::HeadlessEngineScope> scope;
    std::vector<Core::THolder<Core::CContainer>> made;
};

} // namespace dialoglayouts
