// The catalogue's main menu, front-end layouts and loading bar.
#include "families/layouts/FrontEndScreens.h"
#include "families/layouts/MainMenu.h"
#include "families/layouts/LayoutParts.h"

namespace Anims {

std::vector<CatalogueEntry> CatalogueParts::Menus()
{
    // One list a line (the empty comments keep the formatter from running them together).
    return {
        QUENLITH_MAIN_MENU_CLASSES(QUENLITH_CATALOGUE_ENTRY)   //
        QUENLITH_MAIN_MENU_LAYOUTS(QUENLITH_CATALOGUE_ENTRY)   //
        QUENLITH_LOADING_BAR_CLASSES(QUENLITH_CATALOGUE_ENTRY) //
        QUENLITH_FRONT_END_LAYOUTS(QUENLITH_CATALOGUE_ENTRY)   //
    };
}

} // namespace Anims
