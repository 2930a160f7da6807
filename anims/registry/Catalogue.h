#pragma once
// Every catalogued generated class: name, base, factories and look, from the families' declaration
// lists. The conformance harness and the layout preview walk it.
#include "anims/registry/Generated.h"
#include "core2/IContainerR.h"
#include <string_view>
#include <vector>

namespace Anims {

// One part of the catalogue: the entries of a family, made where its classes are declared.
using CataloguePart = std::vector<CatalogueEntry> (*)();
// The parts in their order, handed over at start-up by the floor that knows every family
// (catalogue/HandOver.h); this floor names none of them. The catalogue is read from them at the
// first lookup.
void HandOverCatalogueParts(std::vector<CataloguePart> parts);

const std::vector<CatalogueEntry>& Catalogue();
// By class name ("CCursor") or asset name ("Cursor"); null when not catalogued.
const CatalogueEntry* FindInCatalogue(std::wstring_view name);

// The creator of a catalogued class by name (what a tooltip or a screen change is handed); empty
// when the name is not catalogued.
Core::THolder<Core::IContainerR> CatalogueCreator(std::wstring_view name);

// The object as T; an object of the wrong kind is taken apart, or its children would keep it alive.
template <class T>
Core::THolder<T> AsCatalogued(const Core::THolder<Core::CContainer>& made)
{
    Core::THolder<T> typed = Core::DynamicCast<T>(made);
    if (made && !typed) made->Remove(false);
    return typed;
}

// A new object of a catalogued class, as the game base it derives from: how game code makes a
// generated class by name rather than through its family header. Empty when the name is not
// catalogued or its class is no T.
template <class T>
Core::THolder<T> CreateCatalogued(std::wstring_view name)
{
    const CatalogueEntry* entry = FindInCatalogue(name);
    return entry ? AsCatalogued<T>(entry->create()) : nullptr;
}

// A new screen of a catalogued layout as the game screen it derives from, not yet activated (the
// screen manager activates what it opens): how the game makes its screens by name. Stepwise, it
// waits in the warm-up queue. Empty when the name is no layout or its class is no T.
template <class T>
Core::THolder<T> CreateLayout(std::wstring_view name, bool stepwise = false)
{
    const CatalogueEntry* entry = FindInCatalogue(name);
    if (!entry || !entry->open) return nullptr;
    if (stepwise && entry->createChild) return AsCatalogued<T>(entry->createChild(true));
    return AsCatalogued<T>(entry->open());
}

} // namespace Anims
