#include "app/ProgramEntry.h"
#include "app/Application.h"
#include "state/CheatClass.h"
#include "app/CrashDumpGuard.h"
#include "app/DevAttributes.h"
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include "core2/AnimationUpdater.h"
#include "core2/Device.h"
#include "core2/FontCache.h"
#include "core2/GameSound.h"
#include "core2/InputManager.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "core2/UI/ScreenManager.h"
#include "core2/UI/ScreenTransitions.h"
#include "core2/UI/WarmUpQueue.h"
#include "game/minigames/GameRand.h"
#include "platform/MessageBox.h"
#include "platform/OsServices.h"
#include "platform/QuitSignals.h"
#include "platform/magic/Magic.h"
#include "platform/SingleInstance.h"
#include "platform/StartupTrace.h"
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

using namespace State;

namespace {
const char* const kTitle = "Quenlith";

// Beside the save file, so every copy that would write it shares the lock. A save folder that
// cannot be made is still where the lock is tried: it fails there, and the run saves nothing and
// says so, rather than saving where a later start would not look.
std::string LockFolder()
{
    std::wstring folder = CProfileManager::GetSaveFolder();
    if (folder.empty()) folder = CProfileManager::WantedSaveFolder();
    return platform::NativePath(Core::WideToUtf8(folder));
}
} // namespace

void ConstructGlobals()
{
    platform::StartupMark("globals: begin");
    CGameData::Instance();
    Application::Instance();
    CCheatClass::Instance();
    DevAttributes();
    CrashDumpPrefix();
    WarmUpQueue::Instance();
    TransitionQueue();
    Core::Input::GetInputManager();
    Core::CDevice::Instance();
    Core::AnimationUpdater::Count();
    platform::StartupMark("globals: all but the sound");
    Core::GetGameSound();
    Core::UI::CScreenManager::Instance();
    Core::ClearFontCache();
    Core::GetTextTable();
    platform::StartupMark("globals: built");
}

bool OnEngineFrame() { return Application::Instance().Frame(); }
bool OnEngineRender() { return Application::Instance().Render(); }
bool OnEngineFocusGain() { return Application::Instance().OnFocusGained(); }
bool OnEngineFocusLost() { return Application::Instance().OnFocusLost(); }
bool OnEngineExit() { return Application::Instance().OnExitRequest(); }
bool OnEngineWindowGone() { return Application::Instance().KeepAtGoneWindow(); }
bool OnEngineDisplayLost()
{
    Application::Instance().KeepAtLostDisplay();
    return false;
}

int RunProgram(const char* lockFolder)
{
    CrashDumpGuard guard(L"");
    const auto seed = static_cast<unsigned>(std::time(nullptr));
    std::srand(seed);
    // The puzzles' shuffles draw from their own generator: unseeded, every start dealt the same boards.
    Minigames::SeedGameRand(seed);
    Magic_SetRandomSeed(seed); // our particle library keeps its own generator

    platform::InstallQuitSignals();
    platform::SingleInstanceLock instance(kTitle, lockFolder ? lockFolder : LockFolder());
    switch (instance.GetState()) {
    case platform::SingleInstanceLock::State::AnotherRunning:
        // The other copy's window may be on another desktop or hidden: whoever started this one
        // learns why nothing opens.
        std::fprintf(stderr, "%s is already running: this copy ends.\n", kTitle);
        return 1;
    case platform::SingleInstanceLock::State::Refused:
        platform::ShowMessageBox(kTitle,
                                 "Quenlith cannot make sure it runs only once: the lock " + instance.Problem() +
                                     ". Remove it and start again.",
                                 true);
        return 1;
    default: break;
    }

    EngineInterface* engine = hgeCreate(ENGINE_VERSION);
    engine->System_SetStateBool(UseSound, false);
    engine->System_SetStateBool(ShowSplash, false);
    engine->System_SetStateString(Icon, "101");
    engine->System_SetStateString(LogFile, "Game.log");
    engine->System_SetStateFunc(FrameFunc, OnEngineFrame);
    engine->System_SetStateFunc(RenderFunc, OnEngineRender);
    engine->System_SetStateFunc(FocusGainFunc, OnEngineFocusGain);
    engine->System_SetStateFunc(FocusLostFunc, OnEngineFocusLost);
    engine->System_SetStateFunc(ExitFunc, OnEngineExit);
    engine->System_SetStateFunc(DisplayLostFunc, OnEngineDisplayLost);
    engine->System_SetStateFunc(WindowGoneFunc, OnEngineWindowGone);
    engine->System_SetStateString(Title, kTitle);
    // The window opens in the mode the player saved, so the first frame waits for no switch.
    engine->System_SetStateBool(Windowed, !CProfileManager::SavedFullScreen().value_or(false));
    engine->System_SetStateInt(ScreenWidth, 1024);
    engine->System_SetStateInt(ScreenHeight, 768);
    engine->System_SetStateInt(ScreenBpp, 32);
    engine->System_SetStateBool(HideMouse, false);
    engine->System_SetStateBool(ZBuffer, false);
    engine->System_SetStateBool(StateBool9, true);

    // Without the lock another copy could write the same save file: this one saves nothing, and
    // the player hears of it at the menu (the folder is read-only, as a rule).
    if (instance.GetState() == platform::SingleInstanceLock::State::Unavailable)
        CProfileManager::Instance().SetSavingOffAndTell("no single-instance lock at " + instance.Problem());
    else
        CProfileManager::Instance().SetSavingEnabled(true);

    platform::StartupMark("program: engine configured");
    bool quitSaveFailed = false;
    const bool initiated = engine->System_Initiate();
    if (!initiated) {
        platform::ShowMessageBox("Error", engine->System_GetErrorMessage(), true);
        // No window opened: whoever started the game learns it from the status, and the next start
        // finds no lock of this one.
        instance.Remove();
    } else {
        Application::Instance().Init();
        engine->System_Start();
        Application::Instance().Shutdown();
        // The player was told; whoever started the game learns it from the status.
        quitSaveFailed = !CProfileManager::Instance().LastSaveError().empty();
    }
    const int status = quitSaveFailed || !initiated ? 1 : 0;
    platform::EndOnQuitSignal(status);
    engine->System_Shutdown();
    engine->Release();
    platform::EndOnQuitSignal(-1);
    return status;
}
