#include "app/Application.h"
#include "state/CheatClass.h"
#include "app/DevAttributes.h"
#include "state/DialogData.h"
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include "state/ShellHooks.h"
#include "core2/AnimationUpdater.h"
#include "core2/ContainerRImplement.h"
#include "core2/Delegate.h"
#include "core2/Device.h"
#include "core2/FontCache.h"
#include "core2/GameSound.h"
#include "core2/InputManager.h"
#include "core2/LoadedSheets.h"
#include "core2/MP_Device_WRAP.h"
#include "core2/MP_Manager.h"
#include "core2/Scene.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "core2/UI/ScreenManager.h"
#include "core2/UI/ScreenTransitions.h"
#include "core2/UI/WarmUpQueue.h"
#include "anims/controls/Cursors.h"
#include "anims/registry/IdleTableSheets.h"
#include "anims/registry/TextureTable.h"
#include "catalogue/HandOver.h"
#include "game/minigames/PhotoPuzzleCore.h"
#include "game/screens/DevMinigameScreen.h"
#include "game/screens/ConfirmScreen.h"
#include "game/screens/DevViewerScreen.h"
#include "game/screens/DialogPattern.h"
#include "game/screens/FrontEndGlobals.h"
#include "game/screens/LoadingScreen.h"
#include "game/screens/LoadingWords.h"
#include "game/screens/NextScreens.h"
#include "game/screens/PauseScreen.h"
#include "game/screens/SaveFailureMessage.h"
#include "game/screens/SplashScreen.h"
#include "platform/ContentResolver.h"
#include "platform/MessageBox.h"
#include "platform/QuitSignals.h"
#include "platform/StartupTrace.h"
#include "platform/magic/MP_Platform_WINDOWS.h"

using namespace Screens;
using namespace State;

using namespace Core;

namespace {

using CheatDelegate = CMethodDelegate1<Application, void, wchar_t>;

THolder<IDelegate1<void, wchar_t>> CheatListener()
{
    return THolder<IDelegate1<void, wchar_t>>(new CheatDelegate(&Application::Instance(), &Application::OnTypedChar));
}

// The splash and the loading screen come before the title.
bool BeforeTheTitle(const THolder<UI::CScreenBase>& top)
{
    return !top || DynamicCast<CSplashScreen>(top) || DynamicCast<CLoadingScreen>(top);
}

bool ScreensChanging() { return !TransitionQueue().GetRunningActions().empty(); }

// Gives a screen the shell opens itself a scene, puts it on the screen manager and starts it.
void PushShellScreen(const THolder<UI::CScreenBase>& screen, const THolder<CScene>& scene)
{
    screen->SetScene(scene);
    UI::CScreenManager::Instance().PushScreen(screen);
    screen->Activate();
    screen->Init();
}

// What lets go of pictures before the sweep after a screen left: the fonts nothing holds, and the
// photo jigsaw's pieces while no board draws them (the loading screen cuts them; an opening board
// cuts its level again).
void BeforePictureSweep()
{
    DropUnusedFonts();
    Minigames::CPhotoPuzzleCore::FreePieceTextures();
}

} // namespace

Application& Application::Instance()
{
    static Application instance;
    return instance;
}

float& Application::TimeDivisor()
{
    static float divisor = 1.0f;
    return divisor;
}

Application::Application() = default;

Application::~Application()
{
    m_particleDevice = nullptr;
    m_pauseScreen = nullptr;
    m_exitConfirm = nullptr;
    m_exitConfirmOver = nullptr;
    // Normally detached at shutdown; a tree still attached would keep itself alive.
    if (m_debugOverlay) m_debugOverlay->Detach();
    m_debugOverlay = nullptr;
}

THolder<CPauseScreen> Application::GetPauseScreen() const { return DynamicCast<CPauseScreen>(m_pauseScreen); }

void Application::Init()
{
    platform::StartupMark("init: begin");
    Anims::HandOverCatalogue();
    m_framesBegun = 0;
    m_engine = hgeCreate(ENGINE_VERSION);
    CDevice::Instance().Init(m_engine);
    platform::StartupMark("init: device");
    Input::GetInputManager().Init();
    m_titleReached = false;
    Input::GetInputManager().GetCharEvent().Add(CheatListener());
    CShellHooks::Instance().SetToggleDebugOverlay([this] { SetDebugOverlayVisible(!IsDebugOverlayVisible()); });
    CShellHooks::Instance().SetRequestExit([this] { OnExitRequest(); });
    GetGameSound().SetSoundFolder("Sounds");
    Anims::InitTextureResources();
    CLoadedSheets::Instance().SetStandingSource(&Anims::IdleTableSheets);
    CLoadedSheets::Instance().SetBeforeSweep(&BeforePictureSweep);
    platform::StartupMark("init: texture table");
    CProfileManager::Instance().SetCursorFactory([] { return THolder<CComponent>(Anims::CCursor::Create()); });
    LoadTexts();
    CDevice::Instance().SetWaitPictureMaker(&Screens::MakeLoadingWords);
    platform::StartupMark("init: texts, game data, profiles");
    SetDebugOverlayVisible(false);
    platform::StartupMark("init: debug overlay");
    InitParticles();
    platform::StartupMark("init: particles");
    OpenFirstScreen(FirstScreen(), CreateFadeEffect());
    platform::StartupMark("init: first screen");
}

THolder<IContainerR> Application::FirstScreen()
{
    // A developer names a visual to look at in place of the game.
    const auto& attributes = DevAttributes();
    if (auto it = attributes.find("DevAnimation"); it != attributes.end() && !it->second.empty())
        return CDevViewerScreen::Factory(it->second);
    // Or a cut scene to play on the cut-scene screen, as the game would lead to it.
    if (auto it = attributes.find("DevCutScene"); it != attributes.end() && !it->second.empty()) {
        CurrentCutSceneName() = it->second;
        return CutSceneScreenFactory();
    }
    // Or a puzzle to open by its start text, with an item held for the visit.
    if (auto it = attributes.find("DevMinigame"); it != attributes.end() && !it->second.empty()) {
        auto held = attributes.find("DevHeldItem");
        return CDevMinigameScreen::Factory(it->second, held != attributes.end() ? held->second : std::string(),
                                           MainMenuScreenFactory());
    }
    return ContainerRImplement<CSplashScreen>::Make();
}

void Application::LoadTexts()
{
    LoadTextTable("");
    std::string damaged;
    if (std::optional<std::string> path = platform::ResolveContentPath("gamedata.bin");
        path && !LoadGameDataFile(*path, &damaged) && !damaged.empty()) {
        const std::string line =
            "ERROR: '" + *path + "' is damaged in section '" + damaged + "'; the sections before it are loaded\n";
        m_engine->System_Log(line.c_str());
    }
    CGameData::Instance().AppendJournalTexts();
    LoadDialogsXml();
    CProfileManager::Instance().Load(); // applies the current profile's settings too
    m_saveRead = true;
}

void Application::InitParticles()
{
    m_particleDevice = THolder<MP_Device_WRAP>(new MP_Device_WRAP(1024, 768, m_engine));
    MP_Manager& manager = MP_Manager::GetInstance();
    manager.Configure(std::make_unique<MP_Platform_WINDOWS>(), 1, 0, 2, 1024, 1024, 1, 1.0f, 0.1f, true);
    // The effect files and their atlases wait until an emitter is asked for, or the first frames
    // are shown (see Frame).
    manager.SetPendingLoad([](MP_Manager& loading) {
        MP_Platform* platform = loading.GetPlatform();
        platform->EnterFolder(platform->EffectsFolder());
        for (const MP_String& file : platform->FindFiles("*.ptc"))
            loading.LoadFile(file.c_str());
        platform->LeaveFolder();
        loading.RefreshAtlas();
        loading.CloseFiles();
        loading.StopAll();
    });
}

void Application::OnTypedChar(wchar_t c)
{
    // What was typed while the splash showed comes in after it, one character a frame: only the
    // title's own typing counts towards the cheat word.
    if (m_titleReached) CCheatClass::Instance().OnChar(c);
}

void Application::StepTimeDivisor()
{
    float& divisor = TimeDivisor();
    const int key = m_engine->Input_GetKey();
    if (key == 187 && divisor < 10.0f)
        divisor *= 2.0f;
    else if (key == 189 && divisor > 0.1f)
        divisor *= 0.5f;
    if (m_debugOverlay) m_debugOverlay->SetTimeScale(divisor);
}

bool Application::Frame()
{
    // A screen that left last frame has let go of its pictures and fonts by now (a game screen
    // lives until its own update returns, after the transition's sweep); the next screen holds its own.
    CLoadedSheets::Instance().FreeUnheldAfterScreenLeft();
    m_pictureList.Frame();
    // Once the first frame is on screen, the work that could wait for it is done.
    if (++m_framesBegun == 2) MP_Manager::GetInstance().LoadPending();
    // Under the exit question the screens stand still, their particles too: the picture rests.
    if (!m_exitConfirm) MP_Manager::GetInstance().UpdateByTimer();
    float dt = m_engine->Timer_GetDelta();
    if (CCheatClass::Instance().IsCheatMode()) {
        StepTimeDivisor();
        dt /= TimeDivisor();
    }
    AnimationUpdater::Update(dt);
    GetGameSound().UpdateActions(dt);
    // Under the exit question the screens and the input manager's key events rest: only the
    // question takes the pointer, and Escape.
    const bool running = !m_paused;
    const THolder<UI::CControlBase> question = running ? nullptr : m_exitConfirm;
    Input::CInputManager& input = Input::GetInputManager();
    if (running) {
        WarmUpQueue::Instance().ProcessOne();
        if (!m_titleReached) m_titleReached = !BeforeTheTitle(UI::CScreenManager::Instance().GetTopScreen());
        input.Update();
        m_leftHeldAtRead = input.IsKeyHeld(Input::KeyLButton);
    }
    // Escape does what the top screen's way out does; under the question that is its No. While the
    // screens change (the fade through black) it does nothing: the screen coming in is not yet seen,
    // and a press meant for the one going (a comic that ended by itself) must not open its menu.
    if ((running || question) && input.GetKey() == Input::KeyEscape && !ScreensChanging()) {
        if (const THolder<UI::CScreenBase> top = UI::CScreenManager::Instance().GetTopScreen()) top->OnEscape();
    }
    if (running) {
        UI::CScreenManager::Instance().Update(dt);
        UpdateScreenTransitions(dt);
        ShowPendingSaveFailure();
        if (m_debugOverlay) m_debugOverlay->Update();
    } else if (question) {
        Vector2 cursor;
        m_engine->Input_GetMousePos(&cursor.x, &cursor.y);
        question->Tick(dt);
        question->ProcessMouse(cursor);
        input.UpdateMouse();
    }
    if (m_resumeAtEndOfFrame) {
        m_paused = false;
        m_resumeAtEndOfFrame = false;
    }
    if (const THolder<UI::CScreenBase> top = UI::CScreenManager::Instance().GetTopScreen()) {
        const UI::CScreenBase& screen = *top;
        m_engine->System_NoteTopScreen(typeid(screen).name());
    } else {
        m_engine->System_NoteTopScreen("");
    }
    return UI::CScreenManager::Instance().IsEmpty();
}

bool Application::Render()
{
    m_engine->Gfx_Clear(0);
    CDevice::Instance().Render();
    return false;
}

bool Application::OnFocusLost()
{
    DeliverUnreadRelease();
    m_paused = true;
    // A second focus loss keeps the pause screen already open rather than stacking another.
    if (!m_pauseScreen) m_pauseScreen = THolder<UI::CScreenBase>(CreatePauseScreen());
    GetGameSound().Pause(true);
    return false;
}

void Application::DeliverUnreadRelease()
{
    Input::CInputManager& input = Input::GetInputManager();
    if (m_paused || !m_leftHeldAtRead || input.IsKeyHeld(Input::KeyLButton) || !input.IsKeyUp(Input::KeyLButton))
        return;
    m_leftHeldAtRead = false;
    input.UpdateMouse();
    UI::CScreenManager::Instance().ProcessMouse();
}

// The window is gone: a drag still held is let go where the pointer is, as the release that will
// never come would have let it go. (A quit keeps a piece still in hand where it was picked up.)
void Application::LetGoAsTheWindowGoes()
{
    if (!m_paused && m_leftHeldAtRead && Input::GetInputManager().IsKeyHeld(Input::KeyLButton))
        m_engine->Input_LetGoOfHeld();
    DeliverUnreadRelease();
}

bool Application::OnFocusGained()
{
    if (!m_exitConfirm) m_resumeAtEndOfFrame = true;
    if (m_pauseScreen) {
        if (m_exitConfirm)
            m_pauseScreen->Close(false); // at once, listeners included
        else
            m_pauseScreen->Hide();
        m_pauseScreen = nullptr;
    }
    GetGameSound().Pause(false);
    return false;
}

THolder<CPauseScreen> Application::CreatePauseScreen()
{
    THolder<CPauseScreen> screen = CPauseScreen::Create();
    PushShellScreen(THolder<UI::CScreenBase>(screen), CScene::Create());
    return screen;
}

THolder<UI::CControlBase> Application::CreateExitConfirmDialog(THolder<UI::CScreenBase> parent)
{
    return THolder<UI::CControlBase>(PushDialog<CConfirmScreen>(parent));
}

bool Application::OnExitRequest()
{
    if (m_exitConfirm) return false;
    UI::CScreenManager& screens = UI::CScreenManager::Instance();
    // With no screen open there is nothing to confirm over: the loop ends at the next frame.
    if (CProfileManager::Instance().GetCurrentProfile().confirmExit && !screens.IsEmpty()) {
        AnimationUpdater::HoldPlaying(); // the screens under the question stand still; its own play
        m_exitConfirmOver = screens.GetTopScreen();
        THolder<UI::CControlBase> dialog = CreateExitConfirmDialog(m_exitConfirmOver);
        m_exitConfirm = dialog;
        dialog->GetCloseEvent().Add(MakeDelegate(this, &Application::OnExitConfirmClosed));
        dialog->SetLayer(2000000);
        if (THolder<CConfirmScreen> confirm = DynamicCast<CConfirmScreen>(dialog)) {
            confirm->SetMode(true);
            confirm->Play();
            if (THolder<CLabel> message = confirm->GetRole<CLabel>(L"Text"))
                message->SetText(GetText(L"ExitGameConfirm", L"UI"));
        }
        m_paused = true;
    } else {
        screens.CloseAll();
    }
    return false;
}

void Application::OnExitConfirmClosed(THolder<UI::CControlBase> sender)
{
    if (sender != m_exitConfirm) return;
    AnimationUpdater::ReleaseHeld();
    THolder<CConfirmScreen> confirm = DynamicCast<CConfirmScreen>(sender);
    THolder<UI::CCheckBox> box = confirm ? confirm->GetCheckBox() : THolder<UI::CCheckBox>();
    CProfileManager::Instance().GetCurrentProfile().confirmExit = !(box && box->IsChecked());
    const THolder<UI::CScreenBase> over = m_exitConfirmOver;
    m_exitConfirmOver = nullptr;
    m_exitConfirm = nullptr;
    if (confirm && confirm->GetResult() == UI::DialogResult::Yes) {
        UI::CScreenManager::Instance().CloseAll();
        return;
    }
    m_paused = false;
    // The screen beneath hears of it as of any dialog of its own, however it was answered (a click,
    // Escape): the menu then lights no button until the pointer moves.
    if (over) over->OnDialogClosed(sender);
}

void Application::Shutdown()
{
    WarmUpQueue::Instance().Release();
    if (m_debugOverlay) {
        m_debugOverlay->Detach();
        m_debugOverlay = nullptr;
    }
    // An open puzzle or scene keeps what it holds in the file, as leaving it first would.
    DeliverUnreadRelease();
    UI::CScreenManager::Instance().StoreStates();
    CProfileManager::Instance().Save();
    m_saveRead = false;
    TellSaveFailureAtExit();
    Input::GetInputManager().GetCharEvent().Remove(CheatListener());
    ClearFontCache();
    AnimationUpdater::Clear();
    ClearScreenTransitions();
    UI::CScreenManager::Instance().CloseAll();
    ClearScreenTransitions(); // a screen that closed may have queued its successor: no later start may see it
    // An exit confirmed ends the program paused; a later start in this process runs again.
    m_exitConfirm = nullptr;
    m_exitConfirmOver = nullptr;
    m_pauseScreen = nullptr;
    m_paused = m_resumeAtEndOfFrame = m_leftHeldAtRead = false;
    MP_Manager::GetInstance().Clear();
    CDevice::Instance().SetWaitPictureMaker(nullptr);
    CDevice::Instance().ReleaseResources();
    GetGameSound().Shutdown();
}

// Its server ended, or a tool cut the game's connection (xkill): the process ends after this, with
// no window left and no screen closed, so the failure of this last save goes to stderr.
void Application::KeepAtLostDisplay()
{
    if (!m_saveRead) {
        platform::WriteErrorLine("Quenlith: the display is gone");
        return;
    }
    UI::CScreenManager::Instance().StoreStates();
    CProfileManager& profiles = CProfileManager::Instance();
    profiles.Save();
    if (!profiles.LastSaveError().empty())
        platform::WriteErrorLine("Quenlith: the display is gone; the game could not be saved: " +
                                 profiles.LastSaveError());
    else if (profiles.SavingEnabled())
        platform::WriteErrorLine("Quenlith: the display is gone; the game was saved");
    else
        platform::WriteErrorLine("Quenlith: the display is gone");
}

// The window destroyed from outside while the game drew into it: the process ends after this, as
// after a lost display, and keeps what a quit keeps. False when the save failed (told on stderr).
bool Application::KeepAtGoneWindow()
{
    if (!m_saveRead) return true;
    LetGoAsTheWindowGoes();
    UI::CScreenManager::Instance().StoreStates();
    CProfileManager& profiles = CProfileManager::Instance();
    profiles.Save();
    if (profiles.LastSaveError().empty()) return true;
    platform::WriteErrorLine("Quenlith: the game could not be saved: " + profiles.LastSaveError());
    return false;
}

// No screen is left to tell the player that this last save failed: the system's box does. A box
// would hold a quit that the system asked for (a logout waits on it), and without a window there
// is nowhere to show one: then the failure goes to stderr every time (the log has it too).
void Application::TellSaveFailureAtExit()
{
    CProfileManager& profiles = CProfileManager::Instance();
    const std::optional<std::wstring> message = profiles.TakeSaveFailureMessage();
    const std::string& error = profiles.LastSaveError();
    if (error.empty()) return;
    if (platform::QuitRequested() || !platform::CanShowMessageBox())
        platform::WriteErrorLine("Quenlith: the game could not be saved: " + error);
    else if (message)
        platform::ShowMessageBox("Quenlith", WideToUtf8(*message), true);
}

void Application::CreateDebugOverlay()
{
    m_debugOverlay = CDebugInfo::Create();
    m_debugOverlay->Activate();
    m_debugOverlay->SetScene(CDevice::Instance().GetOverlay());
}

void Application::SetDebugOverlayVisible(bool visible)
{
    if (!m_debugOverlay) CreateDebugOverlay();
    m_debugOverlay->SetAlpha(visible ? 1.0f : 0.0f);
    // Hidden, it is not drawn at all: drawn at alpha 0 it would load its font for the first frame.
    m_debugOverlay->SetVisible(visible);
}

bool Application::IsDebugOverlayVisible() { return m_debugOverlay && m_debugOverlay->EffectiveAlpha() > 0.0f; }
