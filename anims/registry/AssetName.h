#pragma once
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
inline std::string NarrowAssetName(std::wstring_view assetName)
{
    std::string narrow;
    narrow.reserve(assetName.size());
    for (wchar_t c : assetName) narrow.push_back(static_cast<char>(c & 0xFF));
    return narrow;
}

} // namespace Anims
