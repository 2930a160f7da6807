#pragma once
// One node of the pipes network: the nodes it passes water to, whether its valve is open and
// whether water reaches it.
#include "core2/RefCount.h"
#include <cstdint>
#include <vector>

namespace Minigames {

class CPipesLinks : public Core::CRefCount {
public:
    std::vector<std::int32_t> links;
    bool open = false;
    bool filled = false;
};

} // namespace Minigames
