#pragma once
// The dialog layouts over the build's demo content (pictures, fonts and texts): made as the
// screens deriving from them make them, taken apart at the end of each test.
#include "families/layouts/Dialogs.h"
#include "anims/registry/TextureTable.h"
#include "core2/AnimationUpdater.h"
#include "core2/FontCache.h"
#include "core2/TextTable.h"
#include "core2/UI/WarmUpQueue.h"
#include "support/DemoContentTest.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace dialoglayouts {

using testsupport::kDemoContent;

class DialogTest : public testsupport::DemoContentTest {
protected:
    void TearDown() override
    {
        for (auto& layout : made)
            layout->Remove(false);
        made.clear();
        DemoContentTest::TearDown();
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

    std::vector<Core::THolder<Core::CContainer>> made;
};

} // namespace dialoglayouts
