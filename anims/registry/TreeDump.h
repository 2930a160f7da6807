#pragma once
// A readable description of a component tree, one line per component and per key animator: names,
// order, layers, transforms, blends, labels, timelines and tracks. The layout preview prints it and
// the tests compare trees built in different ways by it.
#include "core2/Component.h"
#include "core2/Holder.h"
#include <string>
#include <vector>

namespace Anims {

std::vector<std::string> DescribeTree(const Core::THolder<Core::CComponent>& root);

} // namespace Anims
