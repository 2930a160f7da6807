/*
 * Plays a private copy of a named emitter as a child of the component. Activate makes and starts
 * the copy, Remove stops it, and Release calls Remove itself once the children hold the only
 * remaining counts, since that cycle would otherwise never reach zero.
 */
#include "families/ambience/MagicParticle.h"

#include "anims/registry/AssetName.h"
#include "core2/MP_Manager.h"
#include "platform/magic/Magic.h"

namespace Anims {

CMagicParticle::CMagicParticle() = default;

CMagicParticle::~CMagicParticle() = default;

void CMagicParticle::Remove(bool unloadTextures)
{
    // Leaving the parent may drop the last outside count, and m_emitter is still read afterwards.
    Core::THolder<Core::CComponent> keep = KeepAlive();
    Core::CContainer::Remove(unloadTextures);
    if (!m_emitter) return;
    Magic_SetLoopMode(m_emitter->GetId(), 0);
    m_emitter->SetState(MP_Emitter::Stopped);
}

void CMagicParticle::Activate()
{
    Core::CContainer::Activate();
    MP_Manager& manager = MP_Manager::GetInstance();
    const std::string name = Anims::NarrowAssetName(GetAssetName());
    m_emitter = manager.FindEmitterByName(name.c_str());
    if (!m_emitter) return;
    // Every component plays a copy of its own, never the loaded template.
    const int copy = manager.DuplicateEmitter(m_emitter->GetId());
    // An id of 0 means no copy was made; clearing the holder keeps Remove from stopping the
    // template.
    m_emitter = copy != 0 ? manager.GetEmitter(copy) : nullptr;
    if (!m_emitter) return;
    m_emitter->SetState(MP_Emitter::Running);
    Magic_SetLoopMode(m_emitter->GetId(), 1);
    m_emitter->SetVisible(true);
    AddChild(Core::THolder<Core::CComponent>(m_emitter));
}

std::int32_t CMagicParticle::CountsHeldByChildren() const
{
    std::int32_t counts = 0;
    for (const auto& child : GetChildren()) {
        if (Core::ParentContainerOf(*child).Get() == this) ++counts;
        if (child->GetParent().Get() == this) ++counts;
    }
    return counts;
}

std::int32_t CMagicParticle::Release()
{
    const std::int32_t count = Core::CContainer::Release();
    // The guard also covers the holders that the count itself and taking apart make of this.
    if (count == 0 || m_inRelease) return count;
    m_inRelease = true;
    // One child with both links to this holds 2 counts, so a release from 3 to 2 goes on to the
    // teardown.
    if (count != CountsHeldByChildren()) {
        m_inRelease = false;
        return count;
    }
    // This extra count keeps the object alive through Remove; the Release below gives it back.
    AddRef();
    Remove(false);
    const std::int32_t left = Core::CContainer::Release();
    // At zero the object may be gone, so no member is touched.
    if (left != 0) m_inRelease = false;
    return left;
}

} // namespace Anims
