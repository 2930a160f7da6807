#include "game/scene/SceneLoader.h"
#include "core2/StringUtils.h"
#include "core2/Xml/LayerSet.h"
#include "core2/Xml/XmlDocument.h"
#include "game/scene/SceneLog.h"
#include <cmath>

namespace ISpy {

namespace {

using Core::Xml::AdditionalDataList;
using Core::Xml::CXmlDocument;
using Core::Xml::CXmlException;

std::string FolderOf(const std::string& path)
{
    const auto cut = path.rfind('\\');
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

std::string FileOf(const std::string& path)
{
    const auto cut = path.rfind('\\');
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// In floats throughout: a size no int holds must not overflow a conversion.
bool IsOdd(float size)
{
    return std::fabs(std::fmod(std::trunc(size), 2.0f)) == 1.0f;
}

// The records of the data root (the document element's first child). A bad file must not end
// the game: its objects simply have no kinds.
AdditionalDataList ReadObjectData(const std::string& dataFile)
{
    if (dataFile.empty())
        return {};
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
    scene->Setup(FolderOf(sceneFile), layers.name, std::move(layers.layers), ReadObjectData(dataFile), layerFactor);
    if (!stepwise) {
        scene->BuildObjects(-1);
        scene->SetCurrentBuildStep(scene->GetBuildStepCount());
    }
    return scene;
}

Core::THolder<CISpyGameObject> CreateSceneGameObject(const Core::Xml::LayerRecord& layer,
                                                     const Core::THolder<Core::Xml::CAdditionalObjectData>& data,
                                                     const std::string& sceneFolder,
                                                     CSceneAnimation::SheetTable& sheets)
{
    Core::THolder<CISpyGameObject> object = CISpyGameObject::Create();
    if (data) {
        object->AddAttributes(data->names);
        object->SetAdditionalData(data);
    }
    // Odd sizes sit half a pixel further so that the picture lands on whole pixels.
    float x = layer.posX + layer.layerwidth * 0.5f;
    float y = layer.posY + layer.layerheight * 0.5f;
    if (IsOdd(layer.layerwidth))
        x += 0.5f;
    if (IsOdd(layer.layerheight))
        y += 0.5f;
    Core::THolder<Core::CContainer> visual;
    // The marker test looks at the name as written, before trimming.
    if (layer.name.rfind("place_", 0) == 0) {
        visual = Core::CContainer::Create();
        object->SetVisual(visual);
    } else {
        const Core::Xml::SheetEntry& entry = sheets[FileOf(layer.filename)];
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
