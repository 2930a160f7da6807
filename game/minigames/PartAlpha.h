#pragma once
// Sets the alpha of a board's part found by name; a name the board lacks changes nothing.
#include <string>

namespace Minigames {

template <class PartMap>
void SetPartAlpha(PartMap& map, const std::string& name, float alpha)
{
    auto it = map.find(name);
    if (it != map.end() && it->second) it->second->SetAlpha(alpha);
}

} // namespace Minigames
