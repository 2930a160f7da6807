#pragma once
// Takes the loaded effects out of the program's particle manager for a while (as if none were
// loaded) and puts them back at scope end; the holders kept here keep the library emitters loaded
// meanwhile.
#include "core2/Holder.h"
#include "core2/MP_Emitter.h"
#include "core2/MP_Manager.h"
#include <vector>

namespace testsupport {

class EffectsHidden {
public:
    EffectsHidden()
    {
        MP_Manager& manager = MP_Manager::GetInstance();
        for (int id : manager.GetIdsInUse()) {
            Core::THolder<MP_Emitter> e = manager.GetEmitter(id);
            if (e && !e->IsCopy()) {
                m_hidden.push_back(e);
                manager.RemoveEmitter(id);
            }
        }
    }
    ~EffectsHidden()
    {
        for (const auto& e : m_hidden)
            MP_Manager::GetInstance().AddEmitter(e);
    }
    EffectsHidden(const EffectsHidden&) = delete;
    EffectsHidden& operator=(const EffectsHidden&) = delete;

private:
    std::vector<Core::THolder<MP_Emitter>> m_hidden;
};

} // namespace testsupport
