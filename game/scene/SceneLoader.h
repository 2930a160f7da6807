#pragma once
// Loading a scene's files into its scene animation: the scene file (layers), the object-data file
// (kinds of named objects) and the folder's "sheetData.xml" (pictures packed into sheets).
#include "game/scene/AnimFromXML2.h"
#include "game/scene/ISpyGameObject.h"
#include <string>

namespace ISpy {

// Empty when the scene file is missing or unreadable (one log line). A missing or unreadable
// object-data file gives objects without kinds (one log line); an empty path opens no data file.
Core::THolder<CSceneAnimation> LoadSceneAnimation(const std::string& sceneFile, const std::string& dataFile,
                                                  bool stepwise, int layerFactor);

} // namespace ISpy
