#include "game/scene/SceneLoader.h"
#include "core2/StringUtils.h"
#include "core2/Xml/LayerSet.h"
#include "core2/Xml/XmlDocument.h"
#include "game/scene/SceneLog.h"

namespace ISpy {

namespace {

using Core::Xml::AdditionalDataList;
using Core::Xml::CXmlDocument;
using Core::Xml::CXmlException;

// The records of the data root (the document element's first child). A bad file must not end
// the game: its objects simply have no kinds.
AdditionalDataList ReadObjectData(const std::string& dataFile)
{
    if (dataFile.empty()) return {};
    try {
        const CXmlDocument doc = CXmlDocument::FromFile(dataFile);
        return AdditionalDataList(doc.RootElement().FirstChildElement());
    } catch (const CXmlException& e) {
        ISpy::LogSceneProblem("Scene object data '" + dataFile + "' not used: " + e.what());
        return {};
    }
}

} // namespace

Core::THolder<CSceneAnimation> LoadSceneAnimation(const std::string& sceneFile, const std::string& dataFile,
                                                  bool stepwise, int layerFactor)
{
    Core::Xml::LayerSet layers;
    try {
        const CXmlDocument doc = CXmlDocument::FromFile(sceneFile);
        layers = Core::Xml::LayerSet(doc.RootElement().FirstChildElement());
    } catch (const CXmlException& e) {
        // Also a layer without a required attribute: a bad scene file never ends the game.
        ISpy::LogSceneProblem("Scene '" + sceneFile + "' not loaded: " + e.what());
        return {};
    }
    Core::THolder<CSceneAnimation> scene(new CSceneAnimation());
    scene->Setup(Core::FolderOf(sceneFile), layers.name, std::move(layers.layers), ReadObjectData(dataFile),
                 layerFactor);
    if (!stepwise) {
        scene->BuildObjects(-1);
        scene->SetCurrentBuildStep(scene->GetBuildStepCount());
    }
    return scene;
}

} // namespace ISpy
