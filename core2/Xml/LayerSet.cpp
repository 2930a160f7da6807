/*
 * Turns each child of the first child element into a LayerRecord; an exception from one abandons
 * the whole set.
 */
#include "core2/Xml/LayerSet.h"

namespace Core::Xml {

LayerSet::LayerSet(const CXmlElement& element)
{
    name = element.GetAttribute("name");
    for (const auto& layer : element.FirstChildElement().Children())
        layers.emplace_back(layer);
}

} // namespace Core::Xml
