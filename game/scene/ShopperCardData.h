#pragma once
// One task card as the scene's object-data file lists it: caption keys by objects left, the scene
// object names to find, and an icon id.
#include "core2/Holder.h"
#include "core2/Xml/XmlElement.h"
#include <cstdint>
#include <string>
#include <vector>

namespace ISpy {

class CShopperCardData : public Core::CRefCount {
public:
    // Throws the XML model's exception when "IconID", "Captions" or "Items" is missing.
    explicit CShopperCardData(const Core::Xml::CXmlElement& card);
    // The card, or null (with one log line) when the element lacks a required part.
    static Core::THolder<CShopperCardData> Read(const Core::Xml::CXmlElement& card);

    std::vector<std::wstring> captions;
    std::vector<std::string> items;
    std::int32_t iconId = 0;
    // How much the scene wants the card: 2 always, 1 undecided, 0 only to fill up.
    std::int32_t priority = 1;
};

} // namespace ISpy
