#pragma once
#include "core2/StringUtils.h"
#include <string>
#include <string_view>

namespace Anims {

// The asset name (and registry key) of a generated class: its class name without one leading "C",
// in its own case ("CCursor" -> "Cursor", "Cj_case" -> "j_case").
constexpr std::wstring_view AssetNameOf(std::wstring_view className)
{
    if (!className.empty() && className.front() == L'C') className.remove_prefix(1);
    return className;
}

// The narrow form of an asset name, as the name folders key it (generated names are ASCII).
inline std::string NarrowAssetName(std::wstring_view assetName) { return Core::NarrowCopy(std::wstring(assetName)); }

} // namespace Anims
