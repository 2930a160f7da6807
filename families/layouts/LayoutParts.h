#pragma once
// This floor's parts of the catalogue, handed to the registry by catalogue/HandOver.cpp.
#include "anims/registry/Generated.h"
#include <vector>

namespace Anims::CatalogueParts {

std::vector<CatalogueEntry> Menus();
std::vector<CatalogueEntry> Hud();
std::vector<CatalogueEntry> DialogLayouts();

} // namespace Anims::CatalogueParts
