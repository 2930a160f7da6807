/*
 * Holds an object until the action starts, then has the screen's scene animation remove it;
 * without a screen or animation it just finishes.
 */
#include "game/scene/RemoveGameObjectAction.h"
#include "game/scene/ISpyScreen.h"

namespace ISpy {

CRemoveGameObjectAction::CRemoveGameObjectAction(CISpyScreen* screen, Core::THolder<CISpyGameObject> object)
    : m_object(std::move(object)), m_screen(screen)
{}

Core::THolder<Core::CActionBase> CRemoveGameObjectAction::Create(CISpyScreen* screen,
                                                                 Core::THolder<CISpyGameObject> object)
{
    return Core::THolder<Core::CActionBase>(new CRemoveGameObjectAction(screen, std::move(object)));
}

void CRemoveGameObjectAction::OnStart()
{
    if (m_screen && m_screen->GetSceneAnimation()) m_screen->GetSceneAnimation()->RemoveObject(m_object);
    // Releases the reference now, not when the action itself is destroyed.
    m_object = nullptr;
    SetFinished();
}

} // namespace ISpy
