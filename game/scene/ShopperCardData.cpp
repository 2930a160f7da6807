/*
 * Copies one card element into plain fields; a missing part throws in the constructor, and Read
 * turns that into a null card the caller must check for.
 */
#include "game/scene/ShopperCardData.h"

#include "game/scene/SceneLog.h"
#include "core2/StringUtils.h"

#include <exception>

namespace ISpy {

CShopperCardData::CShopperCardData(const Core::Xml::CXmlElement& card)
    : iconId(card.GetAttribute<std::int32_t>("IconID"))
{
    // Entries keep the file's order; only the captions are widened from UTF-8, the object names
    // stay narrow.
    for (const Core::Xml::CXmlElement& caption : card.FirstChildElement("Captions").Children())
        captions.push_back(Core::Utf8ToWide(caption.GetText(false)));
    for (const Core::Xml::CXmlElement& item : card.FirstChildElement("Items").Children())
        items.push_back(item.GetText(false));
}

Core::THolder<CShopperCardData> CShopperCardData::Read(const Core::Xml::CXmlElement& card)
{
    try {
        return Core::Make<CShopperCardData>(card);
    } catch (const std::exception& error) {
        ISpy::LogSceneProblem(std::string("task card skipped: ") + error.what());
        return nullptr;
    }
}

} // namespace ISpy
