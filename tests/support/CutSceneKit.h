#pragma once
// A headless engine over the build's demo content with the texture table made, for the comic
// pages, boards and cut scenes; values of a child at a timeline position.
#include "core2/Animation.h"
#include "core2/Container.h"
#include "support/HeadlessEngineScope.h"
#include <gtest/gtest.h>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace cutscenetest {

// x, y, scale x (width), scale y (height), angle, alpha; unset values are not compared.
using Values = std::array<std::optional<float>, 6>;
Values Alpha(float a);
Values At(float x, float y);

// The mismatches of a child against the values, within a hundredth of a thousandth of each.
std::vector<std::string> Mismatches(const Core::CComponent& child, const Values& want);

class CutSceneTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<testsupport::HeadlessEngineScope> scope;
};

} // namespace cutscenetest
