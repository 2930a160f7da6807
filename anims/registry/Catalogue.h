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

// A new object of a catalogued class, as the game base it derives from: how game code makes a
// generated class by name rather than through its family header. Empty when the name is not
// catalogued or its class is no T.
template <class T>
Core::THolder<T> CreateCatalogued(std::wstring_view name)
{
    const CatalogueEntry* entry = FindInCatalogue(name);
    if (!entry) return nullptr;
    Core::THolder<Core::CContainer> made = entry->create();
    Core::THolder<T> typed = Core::DynamicCast<T>(made);
    // An object of the wrong kind is taken apart, or its children would keep it alive.
    if (made && !typed) made->Remove(false);
    return typed;
}

} // namespace Anims
