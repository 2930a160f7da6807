#pragma once
// A headless engine with the device and input manager on it, the sound manager over the fake
// layer, and small look doubles: controls whose look triggers write into a shared log.
#include "core2/AnimationUpdater.h"
#include "core2/Device.h"
#include "core2/GameSound.h"
#include "core2/InputManager.h"
#include "core2/SoundByName.h"
#include "core2/UI/ControlBase.h"
#include "platform/EngineBackends.h"
#include "platform/FakeSoundLayer.h"
#include "platform/HeadlessEngine.h"
#include <cstdlib>
#include "support/ControlTestBase.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace widgets_test {

using Core::THolder;
using Core::Vector2;
using Core::UI::CControlBase;
using Strings = std::vector<std::string>;

// Look triggers of any control, logged as "<name>:<trigger>".
template <class Control>
class TLogLook : public Control {
public:
    TLogLook(Strings* log, std::string name) : m_lookLog(log), m_lookName(std::move(name)) {}

    void LookHoverIn() override { Note("hoverIn"); }
    void LookHoverOut() override { Note("hoverOut"); }
    void LookPress() override { Note("press"); }
    void LookRelease() override { Note("release"); }
    void LookDisabled() override { Note("disabled"); }

protected:
    void Note(const char* what)
    {
        if (m_lookLog) m_lookLog->push_back(m_lookName + ":" + what);
    }

private:
    Strings* m_lookLog;
    std::string m_lookName;
};

using testsupport::Step;

class WidgetsTest : public testsupport::ControlTestBase {
protected:
    void SetUp() override
    {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1); // the sound manager starts over SDL2_mixer first
        ControlTestBase::SetUp();
        auto owned = std::make_unique<platform::CFakeSoundLayer>();
        sound = owned.get();
        sound->AcceptAnyPath(true);
        Core::GetGameSound().Restart(std::move(owned));
        Core::GetGameSound().SetSoundFolder("");
        Core::SoundSuppressed = false;
    }
    void TearDown() override
    {
        RemoveRoots();
        Core::GetGameSound().Shutdown();
        ControlTestBase::TearDown();
    }

    void Frame(CControlBase& root, const Step& step, float dt = 0.05f) { ControlTestBase::Frame(root, step, dt); }

    // Sample names played so far, in order (the sound folder is empty, so the path is name.ogg).
    Strings Played() const
    {
        Strings out;
        for (const auto& entry : sound->Log()) {
            if (entry.rfind("play ", 0) != 0) continue;
            const int sample = std::stoi(entry.substr(5));
            out.push_back(sound->Samples()[sample - 1]);
        }
        return out;
    }

    platform::CFakeSoundLayer* sound = nullptr;
    Strings log;
};

} // namespace widgets_test
