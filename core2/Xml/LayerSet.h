#pragma once
#include "core2/Xml/LayerRecord.h"
#include <string>
#include <vector>

namespace Core::Xml {

// A scene document's layers in document order.
struct LayerSet {
    std::string name;
    std::vector<LayerRecord> layers;

    LayerSet() = default;
    // "name" and a first child element (any name) holding the layer elements are required.
    explicit LayerSet(const CXmlElement& element);
};

} // namespace Core::Xml
