#include "game/scene/CursorContainer.h"

namespace ISpy {

Core::THolder<CCursorContainer> CCursorContainer::Create()
{
    return Core::THolder<CCursorContainer>(new CCursorContainer());
}

void CCursorContainer::SetPicture(Core::THolder<Core::CComponent> picture)
{
    // Only unlinked: the picture belongs to whoever handed it over.
    if (m_picture && Core::ParentContainerOf(*m_picture).Get() == this) RemoveChild(m_picture);
    m_picture = picture;
    if (!m_picture) return;
    m_picture->SetLayer(-200);
    AddChild(m_picture);
    m_picture->SetVisible(true);
}

} // namespace ISpy
