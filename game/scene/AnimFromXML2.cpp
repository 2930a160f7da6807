/*
 * Builds a scene's game objects from its layer records, either all at once or one layer per build
 * step, and answers searches among them. Setup must come before Build, as it supplies the layers
 * and the step count. Each built object is held twice, as a child of the animation and in
 * m_objects, which the searches walk in the order of insertion.
 */
#include "game/scene/AnimFromXML2.h"
#include "core2/StringUtils.h"
#include "core2/Xml/SheetTable.h"
#include "core2/Xml/XmlElement.h"
#include "game/scene/ISpyGameObject.h"
#include "game/scene/SceneGameObject.h"
#include "game/scene/SceneLog.h"
#include "platform/ContentResolver.h"

using namespace Core;
using namespace Core::Xml;

namespace ISpy {

template <class TObject>
CAnimFromXML2<TObject>::~CAnimFromXML2() = default;

template <class TObject>
void CAnimFromXML2<TObject>::Remove(bool unloadTextures)
{
    // The list's own references go first, so that it does not keep objects alive past the base
    // class's removal.
    m_objects.clear();
    CAnimation::Remove(unloadTextures);
}

template <class TObject>
void CAnimFromXML2<TObject>::Build(bool stepwise)
{
    if (!stepwise) {
        BuildObjects(-1);
        return;
    }
    // A negative step means that building has not begun. The counter is not moved on here, only
    // lifted to 0.
    if (GetCurrentBuildStep() < 0) SetCurrentBuildStep(0);
    BuildObjects(GetCurrentBuildStep());
}

template <class TObject>
void CAnimFromXML2<TObject>::Setup(std::string sceneFolder, std::string sceneName, std::vector<LayerRecord> layers,
                                   AdditionalDataList objectData, std::int32_t layerFactor)
{
    m_sceneFolder = std::move(sceneFolder);
    m_sceneName = std::move(sceneName);
    m_layers = std::move(layers);
    m_objectData = std::move(objectData);
    m_layerFactor = layerFactor;
    // One step per layer, so a step number is also an index into m_layers.
    SetBuildStepCount(static_cast<std::int32_t>(m_layers.size()));
}

template <class TObject>
void CAnimFromXML2<TObject>::BuildObjects(int index)
{
    if (m_layers.empty()) return;
    // Creating an object needs the sheets, so they are read before the first one and kept for
    // later steps.
    if (m_sheets.empty()) ReadSheetTable();
    if (index == -1) {
        for (const LayerRecord& layer : m_layers)
            AddObject(layer);
    } else if (index >= 0 && index < static_cast<int>(m_layers.size())) {
        AddObject(m_layers[static_cast<std::size_t>(index)]);
    }
}

template <class TObject>
void CAnimFromXML2<TObject>::AddObject(const LayerRecord& layer)
{
    TObject object = CreateSceneGameObject(layer, m_objectData.Find(layer.name), m_sceneFolder, m_sheets);
    m_objects.push_back(object);
    // Spreads the layers apart: with a factor of 10, layer 3 becomes 30.
    object->SetLayer(m_layerFactor * object->GetLayer());
    AddChild(object);
}

template <class TObject>
void CAnimFromXML2<TObject>::AppendObject(const TObject& object)
{
    // Unlike AddObject, this keeps the object's layer as it is, so the caller must give one that
    // suits the multiplied layers.
    m_objects.push_back(object);
    AddChild(object);
}

template <class TObject>
void CAnimFromXML2<TObject>::RemoveObject(const TObject& object)
{
    // Only the searches forget the object; it remains a child of the animation.
    m_objects.remove(object);
}

template <class TObject>
TObject CAnimFromXML2<TObject>::FindChild(const std::string& name) const
{
    for (const TObject& object : m_objects) {
        if (object->GetObjectName() == name) return object;
    }
    return {};
}

template <class TObject>
TObject CAnimFromXML2<TObject>::FindLast(const std::string& name) const
{
    // Later objects replace earlier ones, so among equal names the last wins, where FindChild
    // gives the first.
    TObject found;
    for (const TObject& object : ObjectList(m_objects)) {
        if (object->GetObjectName() == name) found = object;
    }
    return found;
}

template <class TObject>
TObject CAnimFromXML2<TObject>::FindTopmostOfKindAt(const Vector2& point, const std::string& kind) const
{
    TObject best;
    for (const TObject& object : m_objects) {
        if (!object->HasKind(kind) || !object->HitTest(point)) continue;
        // On equal layers the object found first stays, as only a strictly higher layer replaces
        // it.
        if (!best || object->GetLayer() > best->GetLayer()) best = object;
    }
    return best;
}

template <class TObject>
TObject CAnimFromXML2<TObject>::FindNextWanted() const
{
    for (const TObject& object : m_objects) {
        if (object->HasKind("ClickableObject") && object->HasKind("GameObject") && !object->Collected) return object;
    }
    return {};
}

// "sheetData.xml" in the folder of the first layer's picture; a damaged table keeps what it gave.
template <class TObject>
void CAnimFromXML2<TObject>::ReadSheetTable()
{
    // No separator is put between the parts, so they must bring their own. BuildObjects has
    // already made sure that there is a first layer.
    const std::string path = m_sceneFolder + Core::FolderOf(m_layers.front().filename) + "sheetData.xml";
    std::vector<std::uint8_t> bytes;
    if (!platform::ReadContentFile(path, bytes)) return;
    std::string problem;
    m_sheets =
        Core::Xml::ReadSheetTable(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), problem);
    if (!problem.empty()) ISpy::LogSceneProblem("Sheet table '" + path + "' read in part: " + problem);
}

// The template's bodies live in this source file, so each object type in use must be instantiated
// here or linking fails.
template class CAnimFromXML2<THolder<CISpyGameObject>>;

} // namespace ISpy
