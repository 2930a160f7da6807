// The options dialog and the in-game menu: volumes mapped both ways, switches applied at once, the
// window mode followed, the version label; the menu's answers and its help page.
#include "OptionsFixture.h"
#include "anims/controls/Buttons.h"
#include "core2/Label.h"
#include "game/screens/HelpScreen.h"
#include "game/scene/MusicPlayer.h"
#include <cmath>

using namespace ISpy;
using namespace Screens;
using namespace State;

namespace {

using Core::THolder;
using Core::UI::CScreenBase;
using Core::UI::DialogResult;

class OptionControlsTest : public OptionsFixture {
protected:
    // Each layout, pushed over the title, through its option controls.
    template <class T>
    THolder<T> Open()
    {
        // Goes over whatever is on top, so a second Open stacks on the first unless that one was
        // closed.
        THolder<T> dialog = PushDialog<T>(Top());
        RunFrames(1);
        return dialog;
    }
};

TEST(VolumeMapping, MusicAndAmbienceReachNineTenthsOfTheSlider)
{
    const struct {
        int type;
        // The two are equal for type 0, while for types 1 and 2 the profile holds nine tenths of
        // the slider: 50 gives 45.
        float profile, slider;
    } cases[] = {{0, 100, 100}, {0, 37, 37}, {1, 90, 100}, {2, 90, 100}, {1, 0, 0}, {2, 45, 50}};
    for (const auto& c : cases) {
        EXPECT_EQ(OptionControls::ProfileFromSlider(c.type, c.slider), c.profile) << c.type << " " << c.slider;
        // Near, not equal, because the way back multiplies by 0.11111111f, which is not exactly a
        // ninth.
        EXPECT_NEAR(OptionControls::SliderFromProfile(c.type, c.profile), c.slider, 1e-4) << c.type;
    }
    EXPECT_NEAR(OptionControls::SliderFromProfile(1, 50), 55.5556f, 1e-3);
    // The products are formed wide and rounded once.
    EXPECT_EQ(OptionControls::SliderFromProfile(1, 50),
              static_cast<float>(50.0L * 10 * static_cast<long double>(0.11111111f)));
}

// The caller must have set the window to windowed and musicVolume to 50 before opening the dialog.
// The type only needs an Options() like the one used here. A failed ASSERT leaves this helper, not
// the calling test.
template <class T>
void ExpectReadsProfileAndAppliesAtOnce(THolder<T> dialog)
{
    ASSERT_TRUE(dialog);
    OptionControls& options = dialog->Options();
    // A reference into the live profile, so the later checks see each new value without fetching
    // the profile again.
    ProfileRecord& profile = CProfileManager::Instance().GetCurrentProfile();
    EXPECT_EQ(options.Slider(L"SoundVolume")->GetValue(), profile.soundVolume);
    EXPECT_NEAR(options.Slider(L"MusicVolume")->GetValue(), 55.5556f, 1e-3);
    EXPECT_FALSE(options.CheckBox(L"FullScreen")->IsChecked());
    EXPECT_FALSE(options.CheckBox(L"WideScreen")->IsEnabled());

    // A slider at 100 stores 100 * 0.9 = 90, and the sound layer has the same 90 without a frame
    // in between. Ambience at 20 stores 18 in the same way.
    options.Slider(L"MusicVolume")->SetValue(100);
    EXPECT_EQ(profile.musicVolume, 90.0f);
    EXPECT_EQ(Core::GetGameSound().GetGroupVolume(Core::CGameSound::MusicGroup), 90);
    options.Slider(L"AmbientVolume")->SetValue(20);
    EXPECT_EQ(profile.ambientVolume, 18.0f);
    options.Slider(L"SoundVolume")->SetValue(40);
    EXPECT_EQ(profile.soundVolume, 40.0f);

    // FullScreen goes first, since WideScreen is disabled in a window and becomes enabled through
    // this switch.
    Toggle(options.CheckBox(L"FullScreen"));
    EXPECT_TRUE(options.CheckBox(L"WideScreen")->IsEnabled());
    EXPECT_EQ(profile.fullScreen, 1);
    // Starting values are read, not assumed, because the second dialog runs with switches the
    // first one has flipped.
    const bool wide = profile.wideScreen != 0, tutorials = profile.showTutorials != 0;
    Toggle(options.CheckBox(L"WideScreen"));
    EXPECT_EQ(profile.wideScreen != 0, !wide);
    Toggle(options.CheckBox(L"ShowTutorial"));
    EXPECT_EQ(profile.showTutorials != 0, !tutorials);
    const bool cursor = profile.customCursor != 0;
    Toggle(options.CheckBox(L"CustomCursor"));
    EXPECT_EQ(profile.customCursor != 0, !cursor);
    // cursor holds the state before the toggle, so a cursor that was on means the option is now 0.
    EXPECT_EQ(profile.customCursorOption, cursor ? 0 : 1);
}

TEST_F(OptionControlsTest, BothLayoutsReadTheProfileAndApplyEachChangeAtOnce)
{
    Profile().musicVolume = 50;
    Profile().soundVolume = 80;
    ExpectReadsProfileAndAppliesAtOnce(Open<COptionsScreen>());
    // The first pass leaves full screen on, music at 90 and sound at 40, so the helper's starting
    // values are set again. The options dialog is not closed and stays beneath the menu.
    SetWindowed(true);
    Profile().musicVolume = 50;
    Profile().soundVolume = 80;
    ExpectReadsProfileAndAppliesAtOnce(Open<CMenuScreen>());
}

TEST_F(OptionControlsTest, TheOptionsFollowAWindowModeChangeMadeElsewhere)
{
    const THolder<COptionsScreen> options = Open<COptionsScreen>();
    EXPECT_EQ(Profile().fullScreen, 0);
    SetWindowed(false);
    // The mode was changed at the engine, past the check box. A frame has to run before the
    // profile and the boxes are expected to follow.
    RunFrames(1);
    EXPECT_EQ(Profile().fullScreen, 1);
    EXPECT_TRUE(options->Options().CheckBox(L"FullScreen")->IsChecked());
    EXPECT_TRUE(options->Options().CheckBox(L"WideScreen")->IsEnabled());
}

TEST_F(OptionControlsTest, TheVersionLabelShowsItsTextOrItsKey)
{
    for (bool missing : {false, true}) {
        // The loop does not refill the group, so the missing case has to come second. Without an
        // entry the label shows the key itself.
        if (missing) Core::GetTextTable().Group(L"VERSION").clear();
        const THolder<COptionsScreen> options = Open<COptionsScreen>();
        const THolder<Core::CLabel> version = options->GetVersionLabel();
        ASSERT_TRUE(version);
        EXPECT_EQ(version->GetText(), missing ? L"Version.ID" : L"1.0");
        EXPECT_EQ(version->GetPosition().x, 85.0f);
        EXPECT_EQ(version->GetPosition().y, 200.0f);
        EXPECT_FLOAT_EQ(version->GetAlpha(), 0.8f);
        EXPECT_EQ(version->GetLayer(), options->GetLayer() + 1000);
        options->Close(false);
    }
}

TEST_F(OptionControlsTest, OkAnswersZeroAndFadesOut)
{
    const THolder<COptionsScreen> options = Open<COptionsScreen>();
    Press(options->GetRole<Core::UI::CButton>(L"OkButton"));
    // The result is expected right after the press, before the fade has closed the dialog.
    EXPECT_EQ(options->GetResult(), DialogResult::Ok);
    EXPECT_GE(PlaysOf("Dialog window closes"), 1);
    Settle();
    EXPECT_FALSE(IsOpen(THolder<CScreenBase>(options)));
}

// The leave button is a long button, the other two short ones: each carries its caption.
TEST_F(OptionControlsTest, TheMenusButtonsCarryTheirCaptions)
{
    const THolder<CMenuScreen> menu = Open<CMenuScreen>();
    EXPECT_EQ(Caption(menu->GetRole<Anims::CButtonBase>(L"ResumeButton")), L"Resume");
    EXPECT_EQ(Caption(menu->GetRole<Anims::CButtonBase>(L"HelpButton")), L"Help");
    EXPECT_EQ(Caption(menu->GetRole<Anims::CLongButtonBase>(L"ExitButton")), L"Main menu");
}

TEST_F(OptionControlsTest, TheMenuResumesOrLeavesForTheMainMenu)
{
    const struct {
        const wchar_t* button;
        DialogResult result;
        bool menuMusic;
    } cases[] = {{L"ResumeButton", DialogResult::Ok, false}, {L"ExitButton", DialogResult::Yes, true}};
    for (const auto& c : cases) {
        // Starts each round from a mode other than 4, so finding 4 after the press shows that
        // leaving through the menu set it.
        MusicPlayer::Instance().SetMode(3);
        // The play count carries over from round to round, so each round compares with its own
        // starting count.
        const int closes = PlaysOf("Dialog window closes");
        const THolder<CMenuScreen> menu = Open<CMenuScreen>();
        Press(menu->GetRole<Core::UI::CButton>(c.button));
        EXPECT_EQ(menu->GetResult(), c.result);
        EXPECT_EQ(PlaysOf("Dialog window closes"), closes + 1);
        EXPECT_EQ(MusicPlayer::Instance().GetMode() == 4, c.menuMusic);
        RunFrames(4); // 0.2 s: still fading
        EXPECT_TRUE(IsOpen(THolder<CScreenBase>(menu)));
        Settle();
        EXPECT_FALSE(IsOpen(THolder<CScreenBase>(menu)));
    }
}

TEST_F(OptionControlsTest, HelpKeepsTheMenuBeneathAndReturnsToIt)
{
    const THolder<CMenuScreen> menu = Open<CMenuScreen>();
    Press(menu->GetRole<Core::UI::CButton>(L"HelpButton"));
    const THolder<CHelpScreen> help = Core::DynamicCast<CHelpScreen>(Top());
    ASSERT_TRUE(help);
    EXPECT_EQ(help->GetSceneOwner(), THolder<CScreenBase>(menu));
    Settle();
    EXPECT_TRUE(IsOpen(THolder<CScreenBase>(menu)));
    // The menu is disabled while the help lies over it. Closing the help must enable it again, or
    // the player would be left with a menu that cannot be used.
    EXPECT_FALSE(menu->IsEnabled());
    Press(help->GetOkButton());
    Settle();
    EXPECT_EQ(Top(), THolder<CScreenBase>(menu));
    EXPECT_TRUE(menu->IsEnabled());
}

} // namespace
