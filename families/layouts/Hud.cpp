#include "families/layouts/Hud.h"
#include "families/layouts/LayoutParts.h"

using namespace Screens;

namespace Anims {

Core::THolder<Core::CContainer> MakeGameScreenLayout() { return CreateLayoutAsContainer<CGameScreenLayout>(); }

std::vector<CatalogueEntry> CatalogueParts::Hud()
{
    // One list a line (the empty comments keep the formatter from running them together).
    return {
        QUENLITH_HUD_CLASSES(QUENLITH_CATALOGUE_ENTRY)             //
        QUENLITH_INVENTORY_PANEL_CLASSES(QUENLITH_CATALOGUE_ENTRY) //
        QUENLITH_GAME_SCREEN_LAYOUTS(QUENLITH_CATALOGUE_ENTRY)     //
    };
}

} // namespace Anims
