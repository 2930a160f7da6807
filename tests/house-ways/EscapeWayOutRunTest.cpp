// Escape in the real program, one screen kind to a row, does what that screen's own way out does:
// a dialog closes by its No, OK, Close or Cancel, the credits and a splash picture take it as a
// click, a cut scene skips its comic, the title asks before leaving; the ship map takes none. (The
// room, its in-game menu, journal and help page have their rows where Escape is played in a room.)
#include "core2/UI/DialogResult.h"
#include "game/screens/BonusScreen.h"
#include "game/screens/ChangePlayerScreen.h"
#include "game/screens/ConfirmScreen.h"
#include "game/screens/CreditsScreen.h"
#include "game/screens/DialogPattern.h"
#include "game/screens/HelpScreen.h"
#include "game/screens/MapScreen.h"
#include "game/screens/MessageScreen.h"
#include "game/screens/OptionsScreen.h"
#include "game/screens/SplashScreen.h"
#include "support/EscapeRun.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Screens;

namespace {

using Core::THolder;
using Core::UI::CScreenBase;

class EscapeWayOutRunTest : public gamescreentest::EscapeRunTest {
public:
    // The dialog pushed over the top screen and faded in; empty if it does not come.
    template <class T>
    THolder<T> Push()
    {
        const THolder<T> dialog = PushDialog<T>(Top());
        ShowDialogWithFade(Top(), THolder<CScreenBase>(dialog));
        return WaitFor<T>();
    }
};

// Each dialog over the title: Escape closes it and the title is on top again.
TEST_F(EscapeWayOutRunTest, EveryDialogClosesByItsWayOut)
{
    struct Row {
        const char* kind;
        std::function<THolder<CScreenBase>(EscapeWayOutRunTest&)> open;
        std::function<int()> open_count;
    };
    const Row rows[] = {
        {"message (OK)", [](EscapeWayOutRunTest& t) { return THolder<CScreenBase>(t.Push<CMessageScreen>()); },
         [] { return Open<CMessageScreen>(); }},
        {"question (No)", [](EscapeWayOutRunTest& t) { return THolder<CScreenBase>(t.Push<CConfirmScreen>()); },
         [] { return Open<CConfirmScreen>(); }},
        {"help (OK)", [](EscapeWayOutRunTest& t) { return THolder<CScreenBase>(t.Push<CHelpScreen>()); },
         [] { return Open<CHelpScreen>(); }},
        {"options (OK)", [](EscapeWayOutRunTest& t) { return THolder<CScreenBase>(t.Push<COptionsScreen>()); },
         [] { return Open<COptionsScreen>(); }},
        {"player list (OK)", [](EscapeWayOutRunTest& t) { return THolder<CScreenBase>(t.Push<CChangePlayerScreen>()); },
         [] { return Open<CChangePlayerScreen>(); }},
        {"wallpapers (Close)", [](EscapeWayOutRunTest& t) { return THolder<CScreenBase>(t.Push<CBonusScreen>()); },
         [] { return Open<CBonusScreen>(); }},
    };
    StartSeasonedPlayer();
    const THolder<CMainMenuScreen> title = TopAs<CMainMenuScreen>();
    ASSERT_TRUE(title);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        const THolder<CScreenBase> dialog = row.open(*this);
        ASSERT_TRUE(dialog) << "the dialog did not open";
        ASSERT_EQ(row.open_count(), 1);
        Escape();
        EXPECT_EQ(row.open_count(), 0) << "Escape left the dialog open";
        EXPECT_EQ(Top(), THolder<CScreenBase>(title));
        if (const THolder<CConfirmScreen> question = Core::DynamicCast<CConfirmScreen>(dialog))
            EXPECT_EQ(question->GetResult(), Core::UI::DialogResult::No);
    }
}

// The credits over the options are left by Escape as by a click, back to the options.
TEST_F(EscapeWayOutRunTest, TheCreditsTakeEscapeAsAClick)
{
    StartSeasonedPlayer();
    const THolder<COptionsScreen> options = Push<COptionsScreen>();
    ASSERT_TRUE(options);
    options->OnCredits(nullptr, {}, {});
    const THolder<CCreditsScreen> credits = WaitFor<CCreditsScreen>();
    ASSERT_TRUE(credits);
    Escape();
    EXPECT_TRUE(RunUntil([] { return Open<CCreditsScreen>() == 0; }, 100)) << "Escape did not leave the credits";
    EXPECT_EQ(Top(), THolder<CScreenBase>(options));
}

// A splash picture that a click skips is skipped by Escape as well.
TEST_F(EscapeWayOutRunTest, ASplashPictureTakesEscapeAsAClick)
{
    StartApplication();
    const THolder<CSplashScreen> splash = RunUntilTop<CSplashScreen>(5);
    ASSERT_TRUE(splash);
    ASSERT_TRUE(RunUntil([&] { return splash->IsPictureShown(); }, 200));
    ASSERT_FALSE(splash->GetEntries().empty());
    ASSERT_TRUE(splash->GetEntries()[static_cast<std::size_t>(splash->GetCurrentIndex())].skip);
    PressKey(KeyEscape);
    RunFrames(1);
    EXPECT_FALSE(splash->IsPictureShown()) << "Escape did not skip the picture";
}

// The title's Exit asks first; Escape on the question answers No and the title stays.
TEST_F(EscapeWayOutRunTest, OnTheTitleEscapeAsksAndEscapeAgainAnswersNo)
{
    StartSeasonedPlayer();
    const THolder<CMainMenuScreen> title = TopAs<CMainMenuScreen>();
    ASSERT_TRUE(title);
    Escape();
    ASSERT_TRUE(TopAs<CConfirmScreen>()) << "no question came";
    Escape();
    EXPECT_EQ(Open<CConfirmScreen>(), 0);
    EXPECT_EQ(Top(), THolder<CScreenBase>(title)) << "the program has ended";
}

// A cut scene skips the comic on show, as its skip button does.
TEST_F(EscapeWayOutRunTest, ACutSceneSkipsItsComic)
{
    const THolder<CCutSceneScreen> screen = OpenCutScene("CutScene0001");
    ASSERT_TRUE(screen && screen->GetCutScene() && screen->GetCutScene()->GetCurrentComic());
    const THolder<CCutScene> cut = screen->GetCutScene();
    ASSERT_TRUE(RunUntil([&] { return screen->GetSkipButton()->GetWorldAlpha() > 0.0f; }, 100));
    const std::wstring first = cut->GetCurrentComic()->GetName();
    Escape();
    EXPECT_TRUE(RunUntil([&] { return !cut->GetCurrentComic() || cut->GetCurrentComic()->GetName() != first; }, 100))
        << "Escape did not skip the comic";
}

// The ship map has no way out but a room: Escape leaves it as it is.
TEST_F(EscapeWayOutRunTest, TheMapTakesNoEscape)
{
    const THolder<CMapScreen> map = OpenShipMap();
    ASSERT_TRUE(map);
    EXPECT_FALSE(map->WayOut());
    ExpectEscapeKeepsMap(map);
}

} // namespace
