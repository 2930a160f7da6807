#pragma once
// The one program object: starts the managers once the engine stands, does the work of every
// engine callback, and shuts the managers down in order when the loop has ended.
#include "app/DebugInfo.h"
#include "app/PictureListReport.h"
#include "core2/Holder.h"
#include "core2/IContainerR.h"
#include "core2/UI/ControlBase.h"
#include "core2/UI/ScreenBase.h"
#include "platform/EngineInterface.h"

namespace Screens {
class CPauseScreen;
}
class MP_Device_WRAP;

class Application {
public:
    static Application& Instance();

    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    void Init();
    bool Frame();
    bool Render();
    bool OnFocusLost();
    bool OnFocusGained();
    bool OnExitRequest();
    void OnExitConfirmClosed(Core::THolder<Core::UI::CControlBase> sender);
    // The cheat word's listener: characters count once the title has been up.
    void OnTypedChar(wchar_t c);
    void Shutdown();
    // The display went away under the game: what the shutdown stores and saves is stored and saved,
    // and nothing else (no window call may follow). Before the save file was read (the window still
    // being made) nothing is saved: the game data's defaults would replace the player's save.
    void KeepAtLostDisplay();
    // The window destroyed from outside while the game drew into it: stored and saved as a quit
    // does, nothing else; false when the save failed.
    bool KeepAtGoneWindow();

    void LoadTexts();
    void InitParticles();
    Core::THolder<Screens::CPauseScreen> CreatePauseScreen();
    Core::THolder<Core::UI::CControlBase> CreateExitConfirmDialog(Core::THolder<Core::UI::CScreenBase> parent);
    void CreateDebugOverlay();
    void SetDebugOverlayVisible(bool visible);
    bool IsDebugOverlayVisible();

    bool IsPaused() const { return m_paused; }
    bool IsResumePending() const { return m_resumeAtEndOfFrame; }
    Core::THolder<CDebugInfo> GetDebugOverlay() const { return m_debugOverlay; }
    Core::THolder<Core::UI::CControlBase> GetExitConfirm() const { return m_exitConfirm; }
    Core::THolder<Screens::CPauseScreen> GetPauseScreen() const;

    // The cheat-mode frame-time divisor.
    static float& TimeDivisor();

private:
    void StepTimeDivisor();
    // A drag's release the frames never read (the focus lost, or the window gone, with the release or
    // the focus loss's own let-go in the same events) reaches the screens before they pause or store.
    void DeliverUnreadRelease();
    void LetGoAsTheWindowGoes();
    static void TellSaveFailureAtExit();
    // The splash screen, or the developer viewer when "DevAnimation" names a visual.
    static Core::THolder<Core::IContainerR> FirstScreen();

    EngineInterface* m_engine = nullptr;
    Core::THolder<CDebugInfo> m_debugOverlay;
    Core::THolder<Core::UI::CControlBase> m_exitConfirm;
    Core::THolder<Core::UI::CScreenBase> m_exitConfirmOver; // the screen the question stands over
    Core::THolder<Core::UI::CScreenBase> m_pauseScreen;
    Core::THolder<MP_Device_WRAP> m_particleDevice;
    int m_framesBegun = 0;
    bool m_saveRead = false; // from the profiles' load until the shutdown's save
    app::PictureListReport m_pictureList;
    bool m_paused = false;
    bool m_resumeAtEndOfFrame = false;
    bool m_titleReached = false;
    bool m_leftHeldAtRead = false; // the left button held when the screens last read the input
};
