#include "anims/registry/Catalogue.h"
#include "anims/registry/CatalogueParts.h"
#include "core2/ContainerRImplement.h"
#include <initializer_list>

namespace Anims {

// The parts in order; each family's entries are compiled with the code that makes its classes.
const std::vector<CatalogueEntry>& Catalogue()
{
    static const std::vector<CatalogueEntry> entries = [] {
        std::vector<CatalogueEntry> all;
        for (auto part : {CatalogueParts::Controls,
                          CatalogueParts::SharedMinigameVisuals,
                          CatalogueParts::CoinPianoPieces,
                          CatalogueParts::SlideTrunkPieces,
                          CatalogueParts::CounterfeitDoorPieces,
                          CatalogueParts::RadioHatAidPieces,
                          CatalogueParts::RushHourPhotoPieces,
                          CatalogueParts::MailLettersMatchPieces,
                          CatalogueParts::Minigames,
                          CatalogueParts::Outros,
                          CatalogueParts::ComicPages,
                          CatalogueParts::Comics,
                          CatalogueParts::Ambience,
                          CatalogueParts::Menus,
                          CatalogueParts::Hud,
                          CatalogueParts::DialogLayouts,
                          CatalogueParts::Items,
                          CatalogueParts::Characters,
                          CatalogueParts::Insets,
                          CatalogueParts::Journal,
                          CatalogueParts::ShipMap}) {
            const std::vector<CatalogueEntry> some = part();
            all.insert(all.end(), some.begin(), some.end());
        }
        return all;
    }();
    return entries;
}

const CatalogueEntry* FindInCatalogue(std::wstring_view name)
{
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
