/*
 * Owns the atlases and the saved copies, and claims the kit's static manager pointers for its
 * lifetime.
 */
#include "platform/magic/MP_KitManager.h"

#include "platform/magic/MP_Device.h"

#include <algorithm>

MP_KitManager::MP_KitManager() : m_former(MP_Copy::manager)
{
    MP_Copy::manager = this;
    MP_Atlas::manager = this;
    MP_Device::manager = this;
}

MP_KitManager::~MP_KitManager()
{
    // Copies and atlases are destroyed before the pointers change, so their destructors can still
    // reach this manager.
    m_copies.clear();
    m_atlases.clear();
    // If a later manager has taken the pointers over, they stay with it.
    if (MP_Copy::manager == this) {
        MP_Copy::manager = m_former;
        MP_Atlas::manager = m_former;
        MP_Device::manager = m_former;
    }
}

MP_Atlas* MP_KitManager::GetAtlas(int index) const
{
    if (index < 0 || index >= GetAtlasCount()) return nullptr;
    return m_atlases[index].get();
}

void MP_KitManager::RemoveAtlas(int index)
{
    if (index >= 0 && index < GetAtlasCount()) m_atlases.erase(m_atlases.begin() + index);
}

MP_Copy* MP_KitManager::FindCopy(int emitterId)
{
    // With copy mode off, stored copies are kept but not handed out.
    if (!m_copyMode) return nullptr;
    for (const auto& copy : m_copies)
        if (copy->GetEmitterID() == emitterId) return copy.get();
    return nullptr;
}

MP_Copy* MP_KitManager::AddCopy(MagicEmitter emitter)
{
    if (!emitter) return nullptr;
    m_copies.push_back(std::make_unique<MP_Copy>(emitter));
    return m_copies.back().get();
}

void MP_KitManager::RemoveCopy(MP_Copy* copy)
{
    auto it = std::find_if(m_copies.begin(), m_copies.end(), [copy](const auto& c) { return c.get() == copy; });
    if (it != m_copies.end()) m_copies.erase(it);
}
