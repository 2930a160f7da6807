#include "core2/Xml/LayerRecord.h"

namespace Core::Xml {

LayerRecord::LayerRecord(const CXmlElement& element)
{
    name = element.GetAttribute("name");
    layer = element.GetAttribute<std::int32_t>("layer");
    posX = element.GetAttribute<float>("posX");
    posY = element.GetAttribute<float>("posY");
    opacity = element.GetAttribute<float>("opacity");
    element.GetAttribute<float>("fillOpacity");
    layerwidth = element.GetAttribute<float>("layerwidth");
    layerheight = element.GetAttribute<float>("layerheight");
    filename = element.GetAttribute("filename");
}

} // namespace Core::Xml
