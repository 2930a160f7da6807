#pragma once
// One object of a hidden-object scene: a layer of the scene with the kinds its object data gives
// it ("ClickableObject", "GameObject", "DragableObject", "InteractiveObject", "HOInteractive") and
// the flags the strategies keep on it.
#include "core2/Vector2.h"
#include "core2/Xml/GameObject.h"
#include <string>

namespace ISpy {

class CISpyGameObject : public Core::Xml::CGameObject {
public:
    static Core::THolder<CISpyGameObject> Create();

    bool HasKind(const std::string& kind) const { return HasAttribute(kind); }

    // Where the object flies when found: the top-left corner of the task-card entry listing it.
    Core::Vector2 TargetPosition{0, 0};
    // False while a task card still wants the object.
    bool Collected = true;
    // Set on the black silhouette copies laid over some objects when the scene starts.
    bool HasMask = false;
};

} // namespace ISpy
