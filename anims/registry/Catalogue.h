#pragma once
// Every catalogued generated class: name, base, factories and look, from the families' declaration
// lists. The conformance harness and the layout preview walk it.
#include "anims/registry/Generated.h"
#include <string_view>
#include <vector>

namespace Anims {

const std::vector<CatalogueEntry>& Catalogue();
// By class name ("CCursor") or asset name ("Cursor"); null when not catalogued.
const CatalogueEntry* FindInCatalogue(std::wstring_view name);

} // namespace Anims
