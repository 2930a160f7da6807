/*
 * Joins the handed-over parts into one list, built at the first lookup and kept from then on, and
 * finds entries in it by linear search. Parts must be handed over before that lookup, as later
 * ones are not read.
 */
#include "anims/registry/Catalogue.h"
#include "core2/ContainerRImplement.h"
#include <utility>

namespace Anims {

namespace {

std::vector<CataloguePart>& HandedParts()
{
    static std::vector<CataloguePart> parts;
    return parts;
}

} // namespace

void HandOverCatalogueParts(std::vector<CataloguePart> parts) { HandedParts() = std::move(parts); }

const std::vector<CatalogueEntry>& Catalogue()
{
    // Never changed once built, so entry pointers given out by FindInCatalogue stay valid.
    static const std::vector<CatalogueEntry> entries = [] {
        std::vector<CatalogueEntry> all;
        for (CataloguePart part : HandedParts()) {
            const std::vector<CatalogueEntry> some = part();
            all.insert(all.end(), some.begin(), some.end());
        }
        return all;
    }();
    return entries;
}

const CatalogueEntry* FindInCatalogue(std::wstring_view name)
{
    // If two entries match, the earlier part's entry wins.
    for (const CatalogueEntry& entry : Catalogue())
        if (entry.className == name || AssetNameOf(entry.className) == name) return &entry;
    return nullptr;
}

Core::THolder<Core::IContainerR> CatalogueCreator(std::wstring_view name)
{
    const CatalogueEntry* entry = FindInCatalogue(name);
    if (!entry) return nullptr;
    return Core::THolder<Core::IContainerR>(new Core::FunctionContainerR(entry->create));
}

} // namespace Anims
