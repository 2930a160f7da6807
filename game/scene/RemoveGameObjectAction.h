#pragma once
// Takes a game object out of the scene's object list when it starts, so that lookups by name no
// longer find it; the object stays a child of the scene. Finishes in the same update.
#include "core2/ActionBase.h"
#include "game/scene/ISpyGameObject.h"

namespace ISpy {

class CISpyScreen;

class CRemoveGameObjectAction : public Core::CActionBase {
public:
    static Core::THolder<Core::CActionBase> Create(CISpyScreen* screen, Core::THolder<CISpyGameObject> object);

    void OnStart() override;

private:
    CRemoveGameObjectAction(CISpyScreen* screen, Core::THolder<CISpyGameObject> object);

    Core::THolder<CISpyGameObject> m_object;
    CISpyScreen* m_screen;
};

} // namespace ISpy
