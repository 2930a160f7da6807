#pragma once
// The base controls' part of the catalogue, handed to the registry by catalogue/HandOver.cpp.
#include "anims/registry/Generated.h"
#include <vector>

namespace Anims::CatalogueParts {

std::vector<CatalogueEntry> Controls();

} // namespace Anims::CatalogueParts
