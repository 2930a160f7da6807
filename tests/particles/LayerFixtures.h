#pragma once
// A particle manager of the test's own over effect files written by the test, with a platform
// whose clock the test turns.
#include "core2/MP_Emitter.h"
#include "core2/MP_Manager.h"
#include "platform/ContentResolver.h"
#include "platform/magic/MP_Platform_WINDOWS.h"
#include "support/TempDir.h"

#include <memory>
#include <string>

namespace particles_test {

class TickPlatform : public MP_Platform_WINDOWS {
public:
    unsigned long TickCount() override { return tick; }
    unsigned long tick = 0;
};

// Declare it before anything that holds emitters, so that it goes last.
class TestManager {
public:
    TestManager() : m_formerRoot(platform::ContentRoot())
    {
        auto owned = std::make_unique<TickPlatform>();
        platform = owned.get();
        manager.Configure(std::move(owned), 1, 0, 2, 1024, 1024, 1, 1.0f, 0.1f, true);
        platform::SetContentRoot(m_dir.Str());
    }
    ~TestManager() { platform::SetContentRoot(m_formerRoot); }

    // Writes the effect file and loads it the way the program's start-up does.
    void Load(const std::string& text, const std::string& name = "test.ptc")
    {
        m_dir.Write("effects/" + name, text);
        platform->EnterFolder(platform->EffectsFolder());
        for (const MP_String& file : platform->FindFiles("*.ptc"))
            if (file == name) manager.LoadFile(file.c_str());
        platform->LeaveFolder();
        manager.RefreshAtlas();
        manager.CloseFiles();
        manager.StopAll();
    }

    // A running copy of the loaded emitter of that name.
    Core::THolder<MP_Emitter> Play(const char* name)
    {
        Core::THolder<MP_Emitter> loaded = manager.FindEmitterByName(name);
        if (!loaded) return {};
        Core::THolder<MP_Emitter> copy = manager.GetEmitter(manager.DuplicateEmitter(loaded->GetId()));
        copy->SetState(1);
        return copy;
    }

    const testsupport::TempDir& Dir() const { return m_dir; }

    MP_Manager manager;
    TickPlatform* platform = nullptr;

private:
    testsupport::TempDir m_dir;
    std::string m_formerRoot;
};

inline std::string Effect(const std::string& emitters) { return "<effects>" + emitters + "</effects>"; }

inline std::string Emitter(const std::string& name, const std::string& emitterAttributes,
                           const std::string& particleAttributes,
                           const std::string& frame = "<frame shape=\"square\" size=\"8\"/>")
{
    return "<emitter name=\"" + name + "\" " + emitterAttributes + "><particles " + particleAttributes + ">" + frame +
           "</particles></emitter>";
}

} // namespace particles_test
