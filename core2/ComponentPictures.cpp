/*
 * Walks component trees to reach the sheets behind their sprites, and counts or frees the
 * textures. The three public functions share one recursive walk; the freeing ones first collect
 * the sheets another tree needs and pass over those.
 */
#include "core2/ComponentPictures.h"

#include "core2/Container.h"
#include "core2/LoadedSheets.h"
#include "core2/Sprite.h"

#include <unordered_set>

namespace Core {
namespace {

// With shownOnly a hidden container ends the walk for its whole branch, even if its children are
// marked visible.
template <class F>
void ForEachSheet(const CComponent& part, F&& f, bool shownOnly = false)
{
    if (shownOnly && !part.IsVisible()) return;
    if (const auto* sprite = dynamic_cast<const CSprite*>(&part)) {
        if (const THolder<CTextureResource>& resource = sprite->GetResource(); resource && resource->GetSheet())
            f(*resource->GetSheet());
    }
    if (const auto* container = dynamic_cast<const CContainer*>(&part)) {
        for (const THolder<CComponent>& child : container->GetChildren())
            if (child) ForEachSheet(*child, f, shownOnly);
    }
}

} // namespace

std::size_t LoadPictures(const CComponent& root)
{
    std::size_t loaded = 0;
    // Counts per sprite, not per sheet: three sprites on one sheet with a texture add 3.
    ForEachSheet(root, [&](CSheet& sheet) { loaded += sheet.GetTexture() != 0 ? 1 : 0; });
    return loaded;
}

std::size_t FreePictures(const CComponent& root, const CComponent* keep)
{
    std::unordered_set<const CSheet*> kept;
    // Hidden parts of the kept tree protect their sheets as well; a null keep protects nothing.
    if (keep) ForEachSheet(*keep, [&](CSheet& sheet) { kept.insert(&sheet); });
    std::size_t freed = 0;
    ForEachSheet(root, [&](CSheet& sheet) {
        if (!kept.contains(&sheet)) freed += CLoadedSheets::Instance().FreeLoaded(sheet) ? 1 : 0;
    });
    return freed;
}

std::size_t FreeHiddenPictures(const CComponent& hidden, const CComponent& shown)
{
    std::unordered_set<const CSheet*> drawn;
    // Here only visible parts protect a sheet, so one used solely by a hidden child of the shown
    // tree can be freed.
    ForEachSheet(
        shown, [&](CSheet& sheet) { drawn.insert(&sheet); }, true);
    std::size_t freed = 0;
    ForEachSheet(hidden, [&](CSheet& sheet) {
        if (!drawn.contains(&sheet)) freed += CLoadedSheets::Instance().FreeLoaded(sheet) ? 1 : 0;
    });
    return freed;
}

} // namespace Core
