#pragma once
#include "core2/RefCount.h"

namespace Core {

// Placeholder so that components can count their scene; the drawing model replaces this file
// with the real layer-sorted draw list.
class CScene : public CRefCount {
public:
    CScene() = default;
};

} // namespace Core
