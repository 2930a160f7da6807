#pragma once
// One layer of a scene document: its picture, depth, top-left corner, opacity and size.
#include "core2/Xml/XmlElement.h"
#include <cstdint>
#include <string>

namespace Core::Xml {

struct LayerRecord {
    std::string name;
    std::string filename; // relative to the scene folder
    std::int32_t layer = 0;
    float posX = 0, posY = 0;
    float opacity = 0;
    float layerwidth = 0, layerheight = 0;

    LayerRecord() = default;
    // Every attribute is required, "fillOpacity" too although it is not kept; throws
    // CXmlException naming a missing one or one that is not a number.
    explicit LayerRecord(const CXmlElement& element);
};

} // namespace Core::Xml
