#include "families/comics/CutScenes.h"
#include "catalogue/CatalogueParts.h"
#include "anims/registry/Folders.h"
#include "catalogue/RegisterRows.h"

namespace Anims {

void RegisterCutScenes(CutScenes& into) { QUENLITH_ROWS_CutScenes(QUENLITH_REGISTER_ROW); }

std::vector<CatalogueEntry> CatalogueParts::Outros() { return {QUENLITH_OUTRO_CLASSES(QUENLITH_CATALOGUE_ENTRY)}; }

// The comic pages are catalogued in their own unit (families/comics/ComicPages.cpp).
std::vector<CatalogueEntry> CatalogueParts::Comics()
{
    // One list a line (the empty comments keep the formatter from running them together).
    return {
        QUENLITH_COMIC_BOARD_CLASSES(QUENLITH_CATALOGUE_ENTRY) //
        QUENLITH_CUT_SCENE_CLASSES(QUENLITH_CATALOGUE_ENTRY)   //
    };
}

} // namespace Anims
