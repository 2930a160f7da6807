#pragma once
// A scene loaded from its files: one game object per layer of the scene file, in file order, kept
// both as children and in the object list through which the scene player and the strategies find
// objects. Built at once or one layer per step (the warm-up queue's stepwise build).
#include "core2/Animation.h"
#include "core2/Holder.h"
#include "core2/Vector2.h"
#include "core2/Xml/AdditionalObjectData.h"
#include "core2/Xml/LayerRecord.h"
#include "core2/Xml/SheetEntry.h"
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

namespace ISpy {

class CISpyGameObject;

template <class TObject>
class CAnimFromXML2 : public Core::CAnimation {
public:
    using ObjectList = std::list<TObject>;
    using SheetTable = std::unordered_map<std::string, Core::Xml::SheetEntry>;

    CAnimFromXML2() = default;
    ~CAnimFromXML2() override;

    // Clears the object list, then removes the animation.
    void Remove(bool unloadTextures) override;
    void Build(bool stepwise) override;

    // The loader's set-up: nothing is built yet; the build has one step per layer.
    void Setup(std::string sceneFolder, std::string sceneName, std::vector<Core::Xml::LayerRecord> layers,
               Core::Xml::AdditionalDataList objectData, std::int32_t layerFactor);
    // The object of that layer index, or of every layer for -1.
    void BuildObjects(int index);
    void AddObject(const Core::Xml::LayerRecord& layer);

    // Appends an object made after loading to the list and as a child (the scene's mask copies).
    void AppendObject(const TObject& object);
    // Drops every list entry of the object; it stays a child.
    void RemoveObject(const TObject& object);

    using Core::CContainer::FindChild;
    // The first object of the list with exactly that name, or empty.
    TObject FindChild(const std::string& name) const;
    // The last object of the list with exactly that name, or empty.
    TObject FindLast(const std::string& name) const;
    // Of the objects of that kind under the point, the one of the greatest layer (the earlier in
    // the list on a tie), or empty.
    TObject FindTopmostOfKindAt(const Core::Vector2& point, const std::string& kind) const;
    // The first clickable game object that a task card still wants, or empty.
    TObject FindNextWanted() const;

    const ObjectList& GetObjects() const { return m_objects; }
    const std::string& GetSceneFolder() const { return m_sceneFolder; }
    const std::string& GetSceneName() const { return m_sceneName; }
    const std::vector<Core::Xml::LayerRecord>& GetLayers() const { return m_layers; }
    const Core::Xml::AdditionalDataList& GetObjectData() const { return m_objectData; }
    std::int32_t GetLayerFactor() const { return m_layerFactor; }
    const SheetTable& GetSheetTable() const { return m_sheets; }

private:
    void ReadSheetTable();

    std::string m_sceneFolder;
    std::string m_sceneName;
    std::vector<Core::Xml::LayerRecord> m_layers;
    Core::Xml::AdditionalDataList m_objectData;
    std::int32_t m_layerFactor = 1;
    ObjectList m_objects;
    SheetTable m_sheets;
};

// The scene animation of a hidden-object scene.
using CSceneAnimation = CAnimFromXML2<Core::THolder<CISpyGameObject>>;
extern template class CAnimFromXML2<Core::THolder<CISpyGameObject>>;

} // namespace ISpy
