// The credits over the options or alone, and the pause screen of a lost focus.
#include "OptionsFixture.h"
#include "app/Application.h"
#include "game/screens/FrontEndGlobals.h"
#include "game/screens/NextScreens.h"
#include <algorithm>

using namespace Screens;

namespace {

using Core::THolder;
using Core::UI::CScreenBase;

class CreditsPauseTest : public OptionsFixture {
protected:
    void TearDown() override
    {
        // The flag outlives the test, so a test that an ASSERT cut short must not leave it set for
        // the next one.
        CreditsAfterGameEnd() = false;
        OptionsFixture::TearDown();
    }
    // Returns the options although the credits are on top by then; callers fetch those from Top()
    // or GetCredits(). Settling first lets running transitions end before the button is pressed.
    THolder<COptionsScreen> OpenOptions()
    {
        const THolder<COptionsScreen> options = PushDialog<COptionsScreen>(Top());
        Settle();
        Press(options->GetRole<Core::UI::CButton>(L"CreditsButton"));
        return options;
    }
    static std::size_t ScreenCount() { return Core::UI::CScreenManager::Instance().GetScreens().size(); }
    // Counts the open title screens. A failed cast gives a null holder, so other screens do not
    // count.
    static int Splashes()
    {
        const auto& screens = Core::UI::CScreenManager::Instance().GetScreens();
        return int(std::count_if(screens.begin(), screens.end(),
                                 [](const auto& s) { return bool(Core::DynamicCast<CMainMenuScreen>(s)); }));
    }
    // The credits alone, as after the last cut scene.
    THolder<CCreditsScreen> CreditsAlone()
    {
        // Replaces the top screen instead of stacking, so the credits have no options to return
        // to. The cast below gives null if another screen ended up on top, hence the ASSERT in the
        // caller.
        ChangeScreen(Top(), CreditsScreenFactory(), CreateFadeEffect(), true);
        Settle();
        return Core::DynamicCast<CCreditsScreen>(Top());
    }
};

struct CloseCounter {
    int closes = 0;
    void OnClose(THolder<Core::UI::CControlBase>) { ++closes; }
};

TEST_F(CreditsPauseTest, OverTheOptionsAClickFadesTheCreditsOutAndLeavesTheOptionsAsTheyWere)
{
    Profile().musicVolume = 50;
    const THolder<COptionsScreen> options = OpenOptions();
    const float music = Profile().musicVolume;
    const THolder<CCreditsScreen> credits = Core::DynamicCast<CCreditsScreen>(Top());
    ASSERT_TRUE(credits);
    EXPECT_EQ(credits, options->GetCredits());
    EXPECT_EQ(credits->GetLayer(), options->GetLayer() + 11000);
    EXPECT_FALSE(options->IsEnabled());
    CloseCounter counter;
    credits->GetCloseEvent().Add(Core::MakeDelegate(&counter, &CloseCounter::OnClose));
    credits->OnClick(Core::Vector2{}, Core::Input::Key{});
    // This click lands in a fade that is already running and must not cause a second close: the
    // counter ends at 1.
    credits->OnClick(Core::Vector2{}, Core::Input::Key{});
    // A frame is 0.05 s, so 5 frames are half of a 0.5 s fade, and the tolerance allows about one
    // frame, 0.1. The 6 frames further down make it 0.55 s, past the end.
    RunFrames(5); // a quarter of a second: half faded
    EXPECT_TRUE(IsOpen(THolder<CScreenBase>(credits)));
    EXPECT_NEAR(credits->GetAlpha(), 0.5f, 0.11f);
    credits->OnScrollFinished(nullptr); // the race with the scroll's end: ignored
    RunFrames(6);
    EXPECT_FALSE(IsOpen(THolder<CScreenBase>(credits)));
    EXPECT_EQ(counter.closes, 1);
    EXPECT_EQ(Top(), THolder<CScreenBase>(options));
    EXPECT_TRUE(options->IsEnabled());
    // Still the 55.5556 that a profile volume of 50 maps to, so the visit to the credits left
    // slider and profile alone.
    EXPECT_NEAR(options->Options().Slider(L"MusicVolume")->GetValue(), 55.5556f, 1e-3);
    EXPECT_EQ(Profile().musicVolume, music);
}

TEST_F(CreditsPauseTest, TheScrollsEndReturnsToTheOptionsAlsoAfterAFinishedGame)
{
    for (bool afterGame : {false, true}) {
        CreditsAfterGameEnd() = afterGame;
        // Taken before the credits open, because credits shown alone lead to a new main menu. Over
        // the options no title screen may be added, even with the flag set.
        const int splashes = Splashes();
        const THolder<COptionsScreen> options = OpenOptions();
        const THolder<CCreditsScreen> credits = options->GetCredits();
        ASSERT_TRUE(credits);
        credits->Update(60.0f); // the whole scroll
        EXPECT_TRUE(credits->IsLeaving());
        Settle();
        EXPECT_FALSE(IsOpen(THolder<CScreenBase>(credits))) << afterGame;
        EXPECT_EQ(Top(), THolder<CScreenBase>(options)) << afterGame;
        EXPECT_TRUE(options->IsEnabled()) << afterGame;
        EXPECT_EQ(Splashes(), splashes) << afterGame;
        EXPECT_FALSE(CreditsAfterGameEnd());
        // Without this the second round would push its options over the first's.
        options->Close(false);
    }
}

TEST_F(CreditsPauseTest, AloneAClickOrTheScrollsEndLeadsToANewMainMenu)
{
    for (bool click : {true, false}) {
        CreditsAfterGameEnd() = true;
        const THolder<CCreditsScreen> credits = CreditsAlone();
        ASSERT_TRUE(credits) << click;
        EXPECT_EQ(ScreenCount(), 1u);
        // With no options beneath, the layer is the bare 11000 instead of theirs plus 11000.
        EXPECT_EQ(credits->GetLayer(), 11000);
        if (click)
            credits->OnClick(Core::Vector2{}, Core::Input::Key{});
        else
            credits->Update(60.0f);
        EXPECT_TRUE(credits->IsLeaving());
        Settle();
        EXPECT_FALSE(IsOpen(THolder<CScreenBase>(credits))) << click;
        EXPECT_TRUE(Core::DynamicCast<CMainMenuScreen>(Top())) << click;
        // The menu has taken the credits' place, so the next round starts from a single screen
        // again.
        EXPECT_EQ(ScreenCount(), 1u);
        EXPECT_FALSE(CreditsAfterGameEnd());
    }
}

TEST_F(CreditsPauseTest, FocusLossDrawsThePauseAboveTheMenuAndItsReturnFadesItOut)
{
    const THolder<CMenuScreen> menu = PushDialog<CMenuScreen>(Top());
    Settle();
    // Drops what was recorded while the menu opened, so a BeginScene found below comes from after
    // the focus loss.
    engine->ClearRecord();
    Application::Instance().OnFocusLost();
    const THolder<CPauseScreen> pause = Application::Instance().GetPauseScreen();
    ASSERT_TRUE(pause);
    EXPECT_EQ(Top(), THolder<CScreenBase>(pause));
    // Refers to the live record, so the search after RunFrames sees new entries; iterators have to
    // be fetched anew because the record has grown.
    const auto& events = engine->Events();
    // Not drawn inside the focus loss (the window may be going with it): the next frame draws it.
    EXPECT_EQ(std::find(events.begin(), events.end(), "BeginScene 0"), events.end());
    RunFrames(1);
    const auto begin = std::find(events.begin(), events.end(), "BeginScene 0");
    ASSERT_NE(begin, events.end());
    EXPECT_NE(std::find(begin, events.end(), "EndScene"), events.end());
    // The fade must start from the current value: 0.1 s of a 0.2 s fade takes 0.6 to 0.3. Starting
    // from full alpha would give 0.5, outside the tolerance.
    pause->SetAlpha(0.6f);
    Application::Instance().OnFocusGained();
    RunFrames(3); // the frame of the return still paused, then 0.1 s: half way from where it stood
    EXPECT_NEAR(pause->GetAlpha(), 0.3f, 0.07f);
    RunFrames(4);
    EXPECT_FALSE(IsOpen(THolder<CScreenBase>(pause)));
    EXPECT_EQ(Top(), THolder<CScreenBase>(menu));
}

// Records how its owner's close asked to treat textures.
class UnloadProbe : public Core::CContainer {
public:
    void Remove(bool unloadTextures) override
    {
        asked = unloadTextures;
        Core::CContainer::Remove(unloadTextures);
    }
    // Starts as true, so a Remove that never came fails the check just as Remove(true) does.
    bool asked = true;
};

TEST_F(CreditsPauseTest, ThePauseScreensCloseNeverUnloadsAndAClosedOneIsNotFaded)
{
    Application::Instance().OnFocusLost();
    const THolder<CPauseScreen> pause = Application::Instance().GetPauseScreen();
    ASSERT_TRUE(pause);
    const THolder<UnloadProbe> probe(new UnloadProbe());
    pause->AddChild(THolder<Core::CComponent>(probe));
    pause->Close(true);
    EXPECT_FALSE(probe->asked);
    // The focus returns to a pause screen already closed: nothing left to fade.
    Application::Instance().OnFocusGained();
    // The local holder keeps the closed screen alive, so its actions can still be read.
    EXPECT_TRUE(pause->GetRunningActions().empty());
}

} // namespace
