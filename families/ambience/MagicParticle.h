#pragma once
// The base of the particle emitter components: a container that, once activated, plays its own
// looping copy of the loaded emitter named like its asset name, as a child, wherever it is placed.
#include "core2/Container.h"
#include "core2/Holder.h"
#include "core2/MP_Emitter.h"

#include <cstdint>

namespace Anims {

class CMagicParticle : public Core::CContainer {
public:
    CMagicParticle();
    ~CMagicParticle() override;

    // Leaves the parent and drops the children, then stops the copy and ends its looping. The copy
    // stays held, so adding the component elsewhere does not start it again.
    void Remove(bool unloadTextures) override;
    // Finds the emitter named like the asset name and starts a copy of it as a child; shows
    // nothing when no emitter of that name is loaded.
    void Activate() override;
    // The component's copy (empty when none was found).
    const Core::THolder<MP_Emitter>& GetEmitter() const { return m_emitter; }

    // A component that only its own children still count cannot be reached any more: it is taken
    // apart, so that its copy stops and leaves the manager instead of looping on for good.
    std::int32_t Release() override;

private:
    std::int32_t CountsHeldByChildren() const;

    Core::THolder<MP_Emitter> m_emitter;
    bool m_inRelease = false;
};

} // namespace Anims
