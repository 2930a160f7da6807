#include "core2/Xml/LayerRecord.h"
#include "platform/EngineLog.h"

namespace Core::Xml {

namespace {

// No scene is wider or taller than this, nor places a layer farther out; beyond it the float would
// overflow when the scene turns it into whole pixels.
constexpr float kMaxExtent = 100000.0f;

// A number outside [low, high] (or none at all) reads as a missing value would: 0, logged.
float Bounded(const CXmlElement& element, const char* name, float low, float high)
{
    const float value = element.GetAttribute<float>(name);
    if (value >= low && value <= high) return value;
    platform::LogLine("Scene layer '" + element.GetAttributeOrDefault("name", "") + "': " + name + "=\"" +
                      element.GetAttribute(name) + "\" out of range, read as 0\n");
    return 0.0f;
}

} // namespace

LayerRecord::LayerRecord(const CXmlElement& element)
{
    name = element.GetAttribute("name");
    layer = element.GetAttribute<std::int32_t>("layer");
    posX = Bounded(element, "posX", -kMaxExtent, kMaxExtent);
    posY = Bounded(element, "posY", -kMaxExtent, kMaxExtent);
    opacity = Bounded(element, "opacity", -kMaxExtent, kMaxExtent);
    element.GetAttribute<float>("fillOpacity");
    // A negative size is kept: the scene centres the layer by it as it always has.
    layerwidth = Bounded(element, "layerwidth", -kMaxExtent, kMaxExtent);
    layerheight = Bounded(element, "layerheight", -kMaxExtent, kMaxExtent);
    filename = element.GetAttribute("filename");
}

} // namespace Core::Xml
