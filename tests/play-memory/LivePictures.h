#pragma once
// What a screen, room or puzzle leaves behind when it goes: the engine's live textures and the
// loaded pictures, compared before and after.
#include "core2/LoadedSheets.h"
#include "platform/HeadlessEngine.h"

#include <cstddef>
#include <ostream>

namespace playmemory {

struct Live {
    int textures = 0;
    std::size_t sheets = 0;
    bool operator==(const Live&) const = default;
};

inline void PrintTo(const Live& live, std::ostream* out)
{
    *out << live.textures << " textures, " << live.sheets << " pictures";
}

inline Live LiveNow(const platform::HeadlessEngine& engine)
{
    return {engine.TextureCount(), Core::CLoadedSheets::Instance().Count()};
}

} // namespace playmemory
