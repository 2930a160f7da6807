#include "game/scene/InsetAnim.h"
#include "anims/registry/TextureTable.h"
#include "core2/Scene.h"

using namespace Core;

namespace ISpy {

namespace {

constexpr std::uint32_t kGroundColor = 0xFF000000;

// The frame's picture (its children but the close button), as centre and size in the inset's space.
bool FramePictureArea(CComponent& frame, Vector2& centre, Vector2& size)
{
    auto* container = dynamic_cast<CContainer*>(&frame);
    if (!container) return false;
    for (const THolder<CComponent>& child : container->GetChildren()) {
        if (!dynamic_cast<CSprite*>(child.Get())) continue;
        const Rect local = child->GetLocalBounds();
        centre = frame.GetPosition() + child->GetPosition();
        size = Vector2(local.right - local.left, local.bottom - local.top);
        return size.x > 0 && size.y > 0;
    }
    return false;
}

} // namespace

CInsetAnim::CInsetAnim() = default;
CInsetAnim::~CInsetAnim() = default;

THolder<CComponent>& CInsetAnim::GetHelper(THolder<CComponent>& out) { return out = nullptr; }

void CInsetAnim::SetScene(THolder<CScene> scene)
{
    UI::CControlBase::SetScene(scene);
    if (scene)
        LayGround();
    else
        DropGround();
}

void CInsetAnim::SetVisible(bool visible)
{
    UI::CControlBase::SetVisible(visible);
    if (m_ground) m_ground->SetVisible(visible);
}

void CInsetAnim::SetLayer(std::int32_t layer)
{
    UI::CControlBase::SetLayer(layer);
    if (m_ground) m_ground->SetLayer(layer - 1);
}

void CInsetAnim::LayGround()
{
    if (!m_ground) {
        THolder<CComponent> frame;
        Vector2 centre, size;
        if (!GetFrame(frame) || !FramePictureArea(*frame, centre, size)) return;
        m_ground = CSprite::Create(Anims::GetTextureEntry(Anims::TextureId::black_hole), 1, 6, kGroundColor);
        // Follows the inset's place and fade without being one of its children.
        m_ground->SetParent(THolder<CTransformParent>(this));
        m_ground->SetPosition(centre);
        m_ground->SetScale(size);
    }
    m_ground->SetVisible(IsVisible());
    m_ground->SetLayer(GetLayer() - 1);
    m_ground->SetScene(GetScene());
}

void CInsetAnim::DropGround()
{
    if (!m_ground) return;
    m_ground->SetScene(nullptr);
    // The ground counts the inset as its parent: let go so that neither keeps the other alive.
    m_ground->SetParent(nullptr);
    m_ground = nullptr;
}

} // namespace ISpy
