#pragma once
// The program's particle manager with the project's own effect files loaded once per test program,
// the way start-up loads them, and small helpers to look at the copies that components play.
#include "core2/AnimationUpdater.h"
#include "core2/Component.h"
#include "core2/MP_Emitter.h"
#include "core2/MP_Manager.h"
#include "core2/MP_Device_WRAP.h"
#include "platform/ContentResolver.h"
#include "platform/HeadlessEngine.h"
#include "anims/registry/TextureTable.h"
#include "platform/magic/Magic.h"
#include "support/EffectsHidden.h"

#include <algorithm>
#include <string>
#include <vector>

namespace ambience_test {

// The engine the particles draw into: a headless one of the program's own, apart from the engines
// that tests install, so that the atlases made at loading stay valid in every test.
inline platform::HeadlessEngine& ParticleEngine()
{
    static platform::HeadlessEngine* engine = [] {
        auto* e = new platform::HeadlessEngine(); // lives as long as the manager's atlases
        e->System_SetStateInt(ScreenWidth, 1024);
        e->System_SetStateInt(ScreenHeight, 768);
        e->System_Initiate();
        // Kept for the process as the engine is: a started program sets a device of its own as
        // the kit's current one, and nothing else would then point at this one.
        static MP_Device_WRAP* device = new MP_Device_WRAP(1024, 768, e);
        (void)device;
        return e;
    }();
    return *engine;
}

inline MP_Manager& LoadedManager()
{
    MP_Manager& manager = MP_Manager::GetInstance();
    // A program started and ended in this process empties the manager as it ends, and its device
    // goes with it: load the effects again then, drawn through this engine's device.
    static bool loaded = false;
    if (loaded && manager.GetEmitterCount() > 0) return manager;
    platform::HeadlessEngine& engine = ParticleEngine();
    // The ended program's device may outlive its engine: make this engine's the current one again.
    if (loaded) new MP_Device_WRAP(1024, 768, &engine); // kept, as the first one is
    const std::string former = platform::ContentRoot();
    platform::SetContentRoot(QUENLITH_SOURCE_DIR "/content");
    manager.Configure(nullptr, 1, 0, 2, 1024, 1024, 1, 1.0f, 0.1f, true);
    for (const char* file : {"effects/ambience.ptc", "effects/interface.ptc"})
        manager.LoadFile(file);
    manager.RefreshAtlas();
    manager.CloseFiles();
    manager.StopAll();
    platform::SetContentRoot(former);
    loaded = true;
    return manager;
}

// The texture table's resources, made once as start-up makes them (sprites built before draw nothing).
inline void TexturesReady()
{
    static const bool made = [] {
        Anims::InitTextureResources();
        return true;
    }();
    (void)made;
}

using testsupport::EffectsHidden;

inline bool InManager(const Core::THolder<MP_Emitter>& emitter)
{
    const std::vector<int> ids = MP_Manager::GetInstance().GetIdsInUse();
    return emitter && std::find(ids.begin(), ids.end(), emitter->GetId()) != ids.end();
}

// How many copies of the named emitter the manager runs.
inline int RunningCopies(const char* name)
{
    MP_Manager& manager = MP_Manager::GetInstance();
    int n = 0;
    for (int id : manager.GetIdsInUse()) {
        Core::THolder<MP_Emitter> e = manager.GetEmitter(id);
        if (e && e->IsCopy() && e->GetState() == MP_Emitter::Running && std::string(e->GetName()) == name) ++n;
    }
    return n;
}

// Advances every playing animation by `seconds` in frames of `step` (the last one shorter).
inline void Advance(float seconds, float step = 0.01f)
{
    float done = 0.0f;
    while (seconds - done > 1e-6f) {
        const float dt = seconds - done < step ? seconds - done : step;
        Core::AnimationUpdater::Update(dt);
        done += dt;
    }
}

struct Placed {
    float x, y, angle, alpha;
};
inline Placed PlacementOf(const Core::THolder<Core::CComponent>& c)
{
    return {c->GetPosition().x, c->GetPosition().y, c->GetAngle(), c->GetAlpha()};
}

inline int LoopMode(const Core::THolder<MP_Emitter>& emitter) { return Magic_GetLoopMode(emitter->GetId()); }

} // namespace ambience_test
