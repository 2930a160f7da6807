// The rows of the texture table (see TextureTable.h).
#include "anims/registry/TextureTable.h"
#include "anims/registry/IdleTableSheets.h"
#include "core2/TextureResource.h"

#include <array>

namespace Anims {
namespace {

// Rows and enum come from the same include file, so an id's value is its row's index here. The
// macro drops the id; the remaining arguments fill the struct in field order.
constexpr TextureEntryData kEntries[TextureEntryCount] = {
#define TEXTURE_ROW(id, ...) {__VA_ARGS__},
#include "anims/registry/TextureRows.inc"
#undef TEXTURE_ROW
};

// Each entry's holder, released by its own destructor at exit.
std::array<Core::THolder<Core::CTextureResource>, TextureEntryCount>& Holders()
{
    static std::array<Core::THolder<Core::CTextureResource>, TextureEntryCount> holders;
    return holders;
}

} // namespace

const TextureEntryData& GetTextureEntryData(TextureId id) { return kEntries[static_cast<std::size_t>(id)]; }

const Core::THolder<Core::CTextureResource>& GetTextureEntry(TextureId id)
{
    return Holders()[static_cast<std::size_t>(id)];
}

Core::CLoadedSheets::StandingHolders IdleTableSheets()
{
    Core::CLoadedSheets::StandingHolders idle;
    for (const Core::THolder<Core::CTextureResource>& holder : Holders()) {
        // A count of 1 means that the table's own holder is the last one. The loop must take
        // holders by reference, since a copy would raise the count to 2 and hide every idle entry.
        // Three idle entries on one sheet add 3 to that sheet's number.
        if (holder && holder->GetRefCount() == 1 && holder->GetSheet()) ++idle[holder->GetSheet().Get()];
    }
    return idle;
}

void InitTextureResources()
{
    auto& holders = Holders();
    for (std::size_t i = 0; i < TextureEntryCount; ++i) {
        const TextureEntryData& e = kEntries[i];
        Core::THolder<Core::CTextureResource> made;
        Core::MakeTextureResource(made, e.path, e.left, e.top, e.right, e.bottom, e.hitMode, e.addressU, e.addressV);
        holders[i] = made;
    }
}

} // namespace Anims
