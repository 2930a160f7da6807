#pragma once
// One layer of a scene file made into the game object that stands for it in the scene.
#include "core2/Holder.h"
#include "core2/Xml/AdditionalObjectData.h"
#include "core2/Xml/LayerRecord.h"
#include "core2/Xml/SheetTable.h"
#include "game/scene/ISpyGameObject.h"
#include <string>

namespace ISpy {

// One layer as a game object: centred on its rectangle, named by its trimmed name, on the layer's
// own layer, with the kinds of its data (when given) and its picture, or an empty container for a
// "place_" marker.
Core::THolder<CISpyGameObject> CreateSceneGameObject(const Core::Xml::LayerRecord& layer,
                                                     const Core::THolder<Core::Xml::CAdditionalObjectData>& data,
                                                     const std::string& sceneFolder, Core::Xml::SheetTable& sheets);

} // namespace ISpy
