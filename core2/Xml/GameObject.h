#pragma once
// One layer of a scene as an animated container. Load builds its picture (a sprite-sheet cut, the
// pieces of a cut log, or the whole picture) into a visual container centred on the object's
// origin; the scene loader adds that visual as a child and copies the layer's data names into the
// object's attributes.
#include "core2/Animation.h"
#include "core2/AttributeTemplate.h"
#include "core2/Xml/AdditionalObjectData.h"
#include "core2/Xml/LayerRecord.h"
#include "core2/Xml/SheetEntry.h"
#include <string>

namespace Core::Xml {

class CGameObject : public CAnimation, public CAttributeTemplate<std::string> {
public:
    CGameObject() = default;
    ~CGameObject() override;

    // False while invisible; otherwise whether any child is hit.
    bool HitTest(const Vector2& point) override;
    // Drops the visual, then removes the animation.
    void Remove(bool unloadTextures) override;

    // Nothing here; game objects read their own attributes from the data's element.
    virtual void SetAdditionalData(THolder<CAdditionalObjectData> data);
    virtual void SetVisual(THolder<CContainer> visual);
    // path: the scene folder followed by the layer's file name; entry: its sprite-sheet place
    // (an empty FileName when on no sheet). A missing cut log is logged once and the whole
    // picture is used.
    virtual void Load(std::string path, const LayerRecord& layer, const SheetEntry& entry);

    const std::string& GetObjectName() const { return m_name; }
    void SetObjectName(const std::string& name) { m_name = name; }
    THolder<CContainer> GetVisual() const { return m_visual; }
    // The visual's bounds when it was last built or set.
    const Rect& GetVisualBounds() const { return m_bounds; }

private:
    void LoadCutLog(std::string& path, const LayerRecord& layer, std::int32_t hitMode);

    std::string m_name;
    THolder<CContainer> m_visual;
    Rect m_bounds;
};

} // namespace Core::Xml
