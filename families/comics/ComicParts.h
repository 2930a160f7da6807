#pragma once
// This floor's part of the catalogue, handed to the registry by catalogue/HandOver.cpp.
#include "anims/registry/Generated.h"
#include <vector>

namespace Anims::CatalogueParts {

std::vector<CatalogueEntry> ComicPages();

} // namespace Anims::CatalogueParts
