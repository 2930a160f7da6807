// The loading screen in the running program, over the build's pictures and fonts with a splash that
// leads on at once: sounds by name dropped while it works, the bar against the warm-up queue, and
// the way on to the name editor at first start or to a main menu made afresh.
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include "core2/GameSound.h"
#include "core2/InputManager.h"
#include "core2/SoundByName.h"
#include "core2/UI/ScreenManager.h"
#include "core2/UI/ScreenTransitions.h"
#include "core2/UI/WarmUpQueue.h"
#include "platform/EngineInterface.h"
#include "game/screens/EditPlayerScreen.h"
#include "game/screens/LoadingScreen.h"
#include "game/screens/MainMenuScreen.h"
#include "game/screens/SplashScreen.h"
#include "support/ShellFixture.h"
#include <filesystem>
#include <string>
#include <vector>

using namespace Screens;
using namespace State;

namespace {

using Core::THolder;

const std::string kBuildContent = std::string(QUENLITH_BINARY_DIR) + "/content";
constexpr int kLoadingFrames = 600;

// Remembers the components that the warm-up queue finishes.
struct BuiltLog {
    std::vector<THolder<Core::CComponent>> built;
    void OnBuilt(THolder<Core::CComponent> component) { built.push_back(component); }
};

class LoadingScreenTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        CopyMenuContent();
        // No pictures: the splash changes to the loading screen in its first frame.
        m_dir.Write("content/images/splashes/splashdata.xml", "<Splashes/>");
        ForgetProfiles();
    }
    // No save file and no profile in memory: a first start.
    void ForgetProfiles()
    {
        std::filesystem::remove_all(m_dir.Path() / "data");
        CProfileManager::Instance().GetProfiles().clear();
        CGameData::Instance().currentProfileName.clear();
    }
    // The next round of a table: the program shut down and a fresh engine, as at a new start.
    void Restart()
    {
        TearDown();
        StartEngine(m_dir.Str() + "/content");
        ForgetProfiles();
    }
    void TearDown() override
    {
        ShellFixture::TearDown();
        EXPECT_TRUE(WarmUpQueue::Instance().IsEmpty()) << "the shutdown drops what is queued";
    }
    static void MakeProfile(const std::wstring& name)
    {
        CProfileManager::Instance().CreateProfile(name, true);
        CProfileManager::Instance().SelectProfile(name, false);
    }
    THolder<CLoadingScreen> StartToLoading()
    {
        StartApplication();
        return RunUntilTop<CLoadingScreen>(20);
    }
    bool RunUntilLoaded(const THolder<CLoadingScreen>& loading)
    {
        return RunUntil([&] { return loading->IsFinished(); }, kLoadingFrames);
    }
    static bool MainMenuOnTheStack()
    {
        for (const auto& screen : Core::UI::CScreenManager::Instance().GetScreens())
            if (Core::DynamicCast<CMainMenuScreen>(screen)) return true;
        return false;
    }
};

std::size_t RunningSoundActions() { return Core::GetGameSound().GetRunningActions().size(); }

void RequestEverySoundByName()
{
    Core::PlaySoundByName("Button click", false, 0.0f);
    Core::PlayMusicByName("music/KORVANE_3", true, 1.0f);
    Core::PlayAmbientByName("wind", true, 1.0f);
    Core::StopSoundByName("Button click", 0.0f);
    Core::StopMusicByName("music/KORVANE_1", 1.0f);
    Core::StopAmbientByName("wind", 1.0f);
}

TEST_F(LoadingScreenTest, SoundRequestsByNameAreDroppedFromInitToTheEnd)
{
    MakeProfile(L"Ann");
    const THolder<CLoadingScreen> loading = StartToLoading();
    ASSERT_TRUE(loading);
    EXPECT_EQ(loading->GetPosition(), (Core::Vector2{512.0f, 384.0f}));
    EXPECT_TRUE(Core::SoundSuppressed);
    for (int frames : {0, 5, 10}) {
        if (frames > 0) RunFrames(frames);
        ASSERT_FALSE(loading->IsFinished()) << frames;
        const std::size_t before = RunningSoundActions();
        RequestEverySoundByName();
        EXPECT_EQ(RunningSoundActions(), before) << "after " << frames << " frames";
    }
    ASSERT_TRUE(RunUntilLoaded(loading));
    EXPECT_FALSE(Core::SoundSuppressed);
    const std::size_t before = RunningSoundActions();
    RequestEverySoundByName();
    EXPECT_EQ(RunningSoundActions(), before + 6) << "heard again once loading is over";
}

// The splash tests stop on the loading screen; a start after them played no menu music.
TEST_F(LoadingScreenTest, AShutdownWhileLoadingLeavesTheNextStartHeard)
{
    MakeProfile(L"Ann");
    ASSERT_TRUE(StartToLoading());
    ASSERT_TRUE(Core::SoundSuppressed);
    ShellFixture::TearDown();
    EXPECT_FALSE(Core::SoundSuppressed);
    StartEngine(m_dir.Str() + "/content");
}

// A queue of over a hundred steps: the stepwise menu and a filler of 150 steps behind it.
TEST_F(LoadingScreenTest, TheBarStaysEmptyWhileOverAHundredStepsRemainThenRisesOnePerStep)
{
    MakeProfile(L"Ann");
    const THolder<CLoadingScreen> loading = StartToLoading();
    ASSERT_TRUE(loading);
    const THolder<Core::UI::CProgressBar> bar = loading->GetProgressBar();
    ASSERT_TRUE(bar);
    EXPECT_FLOAT_EQ(bar->GetMin(), 0.0f);
    EXPECT_FLOAT_EQ(bar->GetMax(), 100.0f) << "the queue was empty at Init";
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.0f);
    ASSERT_FALSE(WarmUpQueue::Instance().IsEmpty()) << "the menu is queued once the screen is shown";
    THolder<Core::CContainer> filler(new Core::CContainer());
    filler->SetBuildStepCount(150);
    WarmUpQueue::Instance().Enqueue(filler);
    filler = nullptr;
    struct Frame {
        int remaining;
        float value;
    };
    std::vector<Frame> frames;
    for (int i = 0; i < kLoadingFrames && !loading->IsFinished(); ++i) {
        RunFrames(1);
        frames.push_back({WarmUpQueue::Instance().RemainingSteps(), bar->GetValue()});
    }
    ASSERT_TRUE(loading->IsFinished());
    ASSERT_GT(frames.size(), 150u);
    EXPECT_GT(frames.front().remaining, 100);
    // Children that the menu's steps create join the queue as they come, so the count may rise.
    float previous = 0.0f;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Frame& f = frames[i];
        const float expected = f.remaining > 100 ? 0.0f : 100.0f - static_cast<float>(f.remaining);
        EXPECT_FLOAT_EQ(f.value, expected) << "frame " << i << ", " << f.remaining << " steps left";
        EXPECT_LE(f.value - previous, 1.0f) << "one unit a step, frame " << i;
        previous = f.value;
    }
    EXPECT_FLOAT_EQ(frames.back().value, 100.0f);
    EXPECT_EQ(frames.back().remaining, 0);
}

// No profile, or a current profile without a display name (another one named): the editor alone
// in its first-profile form.
TEST_F(LoadingScreenTest, AtFirstStartTheEditorComesWithoutCancelAndNoMenuBeforeIt)
{
    for (const bool unnamedProfile : {false, true}) {
        SCOPED_TRACE(unnamedProfile ? "a profile without a display name" : "no profile");
        if (unnamedProfile) MakeProfile(L"Ann");
        const THolder<CLoadingScreen> loading = StartToLoading();
        ASSERT_TRUE(loading);
        if (unnamedProfile) { // after start-up has read the saved profiles
            CGameData::Instance().currentProfileName.clear();
            CProfileManager::Instance().GetCurrentProfile();
            ASSERT_EQ(CProfileManager::Instance().GetProfiles().size(), 2u);
        }
        bool menuSeen = false;
        const bool editorOnTop = RunUntil(
            [&] {
                menuSeen = menuSeen || MainMenuOnTheStack();
                const THolder<CEditPlayerScreen> editor = TopAs<CEditPlayerScreen>();
                return editor && editor->IsEnabled();
            },
            kLoadingFrames);
        ASSERT_TRUE(editorOnTop);
        EXPECT_FALSE(menuSeen);
        EXPECT_FALSE(TopAs<CLoadingScreen>());
        EXPECT_EQ(Core::UI::CScreenManager::Instance().GetScreens().size(), 1u) << "pushed alone";
        const THolder<CEditPlayerScreen> editor = TopAs<CEditPlayerScreen>();
        ASSERT_TRUE(editor->GetCancelButton() && editor->GetOkButton());
        EXPECT_FALSE(editor->GetCancelButton()->IsVisible());
        EXPECT_FALSE(editor->GetCancelButton()->IsEnabled());
        EXPECT_FLOAT_EQ(editor->GetOkButton()->GetPosition().x, 0.0f);
        EXPECT_FLOAT_EQ(editor->GetAlpha(), 1.0f) << "faded in";
        Type(L"Bea");
        PressKey(13);
        const THolder<CMainMenuScreen> menu = RunUntilTop<CMainMenuScreen>(100);
        EXPECT_TRUE(menu) << "the editor's OK leads to the main menu";
        EXPECT_EQ(CProfileManager::Instance().GetCurrentProfile().displayName, L"Bea");
        Restart();
    }
}

TEST_F(LoadingScreenTest, ANamedProfileGoesToAMainMenuMadeAfresh)
{
    MakeProfile(L"Ann");
    BuiltLog log;
    WarmUpQueue::Instance().GetBuiltEvent().Add(Core::MakeDelegate(&log, &BuiltLog::OnBuilt));
    const THolder<CLoadingScreen> loading = StartToLoading();
    ASSERT_TRUE(loading);
    ASSERT_TRUE(RunUntilLoaded(loading));
    WarmUpQueue::Instance().GetBuiltEvent().Remove(Core::MakeDelegate(&log, &BuiltLog::OnBuilt));
    EXPECT_FALSE(MainMenuOnTheStack()) << "the pre-built menu is never pushed";
    ASSERT_FALSE(log.built.empty());
    const THolder<CMainMenuScreen> prebuilt = Core::DynamicCast<CMainMenuScreen>(log.built.front());
    ASSERT_TRUE(prebuilt) << "the menu is the first component finished";
    EXPECT_FALSE(Core::ParentContainerOf(*prebuilt));
    EXPECT_EQ(prebuilt->GetChildCount(), 0u) << "thrown away once drawn";
    const THolder<CMainMenuScreen> menu = RunUntilTop<CMainMenuScreen>(100);
    ASSERT_TRUE(menu);
    EXPECT_NE(menu.Get(), prebuilt.Get());
    EXPECT_GT(menu->GetChildCount(), 0u);
    EXPECT_FALSE(TopAs<CLoadingScreen>());
}

// The profile's choice, changed after start-up applied it, is applied again when loading ends.
TEST_F(LoadingScreenTest, TheProfilesCustomCursorIsAppliedAtTheEnd)
{
    for (const bool custom : {true, false}) {
        SCOPED_TRACE(custom ? "custom cursor" : "system cursor");
        MakeProfile(L"Ann");
        const THolder<CLoadingScreen> loading = StartToLoading();
        ASSERT_TRUE(loading);
        CProfileManager::Instance().GetCurrentProfile().customCursor = custom ? 1 : 0;
        CProfileManager::Instance().SetCustomCursor(!custom);
        CProfileManager::Instance().GetCurrentProfile().customCursor = custom ? 1 : 0;
        EXPECT_EQ(bool(Core::Input::GetInputManager().GetCursor()), !custom);
        ASSERT_TRUE(RunUntilLoaded(loading));
        EXPECT_EQ(bool(Core::Input::GetInputManager().GetCursor()), custom);
        EXPECT_EQ(engine->System_GetStateBool(HideMouse), custom);
        Restart();
    }
}

// The demo content's start: two splash pictures (a click ends the first), the loading bar, then
// the name editor of a first start.
TEST_F(LoadingScreenTest, TheDemoStartRunsThroughBothSplashPicturesAndTheLoadingScreen)
{
    std::filesystem::copy_file(kBuildContent + "/images/splashes/splashdata.xml",
                               m_dir.Path() / "content/images/splashes/splashdata.xml",
                               std::filesystem::copy_options::overwrite_existing);
    StartApplication();
    const THolder<CSplashScreen> splash = RunUntilTop<CSplashScreen>(5);
    ASSERT_TRUE(splash);
    ASSERT_EQ(splash->GetEntries().size(), 2u);
    EXPECT_TRUE(splash->GetEntries()[0].skip);
    EXPECT_FALSE(splash->GetEntries()[1].skip);
    ASSERT_TRUE(RunUntil([&] { return splash->IsPictureShown(); }, 40));
    Click(512, 384);
    ASSERT_TRUE(RunUntil([&] { return splash->GetCurrentIndex() == 1 && splash->IsPictureShown(); }, 40))
        << "the click ended the first picture";
    const THolder<CLoadingScreen> loading = RunUntilTop<CLoadingScreen>(100);
    ASSERT_TRUE(loading);
    EXPECT_TRUE(RunUntilLoaded(loading));
    const THolder<CEditPlayerScreen> editor = RunUntilTop<CEditPlayerScreen>(40);
    ASSERT_TRUE(editor);
    EXPECT_FALSE(editor->GetCancelButton()->IsVisible());
}

} // namespace
