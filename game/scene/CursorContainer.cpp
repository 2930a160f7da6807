#include "game/scene/CursorContainer.h"
#include "core2/Rect.h"

namespace ISpy {

namespace {
// Between the pointer's hot spot and the picture's corner.
constexpr float kTipGap = 2.0f;
} // namespace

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
    m_pictureRest = m_picture->GetPosition();
    m_tipAtPointer = false;
    m_picture->SetLayer(-200);
    AddChild(m_picture);
    m_picture->SetVisible(true);
}

void CCursorContainer::Follow(const Core::Vector2& pointer, bool tipAtPointer)
{
    SetPosition(pointer);
    // Centred, the picture is left where it is: whoever handed it over may still be moving it.
    if (!m_picture || (!tipAtPointer && !m_tipAtPointer)) return;
    m_tipAtPointer = tipAtPointer;
    Core::Vector2 offset{0, 0};
    if (tipAtPointer) {
        // From the picture's own origin to its top left corner: the same wherever it stands.
        const Core::Rect bounds = m_picture->GetBounds();
        const Core::Vector2 origin = m_picture->LocalToWorld({0, 0});
        offset = {origin.x - bounds.left + kTipGap, origin.y - bounds.top + kTipGap};
    }
    m_picture->SetPosition(m_pictureRest + offset);
}

} // namespace ISpy
