#pragma once
// The build's demo content on a headless engine (texture table, demo fonts, demo texts) for the
// inset looks.
#include "anims/registry/TextureTable.h"
#include "core2/AnimationUpdater.h"
#include "core2/TextTable.h"
#include "core2/UI/WarmUpQueue.h"
#include "support/DemoContentTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace insetlooks {

using testsupport::kDemoContent;

inline std::string Joined(const std::vector<std::string>& problems)
{
    std::string text;
    for (const std::string& p : problems)
        text += p + "\n";
    return text;
}

inline std::string Narrow(std::wstring_view wide) { return std::string(wide.begin(), wide.end()); }

class InsetTest : public testsupport::DemoContentTest {};

} // namespace insetlooks
