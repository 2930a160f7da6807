#include "game/scene/SceneGameObject.h"
#include "core2/StringUtils.h"
#include <cmath>

namespace ISpy {

namespace {

// In floats throughout: a size no int holds must not overflow a conversion.
bool IsOdd(float size) { return std::fabs(std::fmod(std::trunc(size), 2.0f)) == 1.0f; }

} // namespace

Core::THolder<CISpyGameObject> CreateSceneGameObject(const Core::Xml::LayerRecord& layer,
                                                     const Core::THolder<Core::Xml::CAdditionalObjectData>& data,
                                                     const std::string& sceneFolder, Core::Xml::SheetTable& sheets)
{
    Core::THolder<CISpyGameObject> object = CISpyGameObject::Create();
    if (data) {
        object->AddAttributes(data->names);
        object->SetAdditionalData(data);
    }
    // Odd sizes sit half a pixel further so that the picture lands on whole pixels.
    float x = layer.posX + layer.layerwidth * 0.5f;
    float y = layer.posY + layer.layerheight * 0.5f;
    if (IsOdd(layer.layerwidth)) x += 0.5f;
    if (IsOdd(layer.layerheight)) y += 0.5f;
    Core::THolder<Core::CContainer> visual;
    // The marker test looks at the name as written, before trimming.
    if (layer.name.rfind("place_", 0) == 0) {
        visual = Core::CContainer::Create();
        object->SetVisual(visual);
    } else {
        const Core::Xml::SheetEntry& entry = sheets[Core::FileOf(layer.filename)];
        object->Load(sceneFolder + layer.filename, layer, entry);
        visual = object->GetVisual();
    }
    object->AddChild(visual);
    object->SetAlpha(1.0f);
    object->SetPositionXY(x, y);
    object->SetLayer(layer.layer);
    object->SetScaleXY(1.0f, 1.0f);
    object->SetObjectName(Core::Trim(layer.name, " ", 3));
    return object;
}

} // namespace ISpy
