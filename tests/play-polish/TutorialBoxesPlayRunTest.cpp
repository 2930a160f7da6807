// The tutorial boxes as a new player meets them in the demo: the search's first box leaves the
// objects free and goes at the first press on one of them, which finds it; each box the program
// posts shows its own words on the screen; a name the tutorial file lacks shows no box at all.
#include "game/scene/TutorialCore.h"
#include "game/scene/TutorialStrategy.h"
#include "core2/StringUtils.h"
#include "support/ScreenRunTest.h"
#include "support/PixelCheck.h"
#include "support/TextIdCheck.h"

#include <gmock/gmock.h>

using namespace ISpy;
using namespace Screens;
using namespace State;

namespace {

using Core::THolder;
using testing::IsEmpty;

class TutorialBoxesPlayRunTest : public gamescreentest::ScreenRunTest {
protected:
    // The demo room after its opening dialog, for a player who has seen no tutorial.
    THolder<CGameScreen> Room()
    {
        StartSeasonedPlayer();
        SceneState& roomState = Profile().scenes["ProfessorsRoom_0"];
        roomState.stateChanged = 0;
        roomState.stateName.clear();
        Profile().shownTutorials.clear();
        Profile().showTutorials = 1;
        return PressPlay();
    }
    bool BoxShown(const THolder<ISpy::CTutorialStrategy>& tutorials)
    {
        return RunUntil([&] { return tutorials->GetBox() && tutorials->GetBox()->GetWorldAlpha() > 0.99f; });
    }
};

TEST_F(TutorialBoxesPlayRunTest, TheSearchsFirstBoxGoesAtThePressThatFindsTheClock)
{
    StartProgram(); // a new player's first minutes: the room's dialog, the help page, the door
    const THolder<CGameScreen> room = PressPlay();
    ASSERT_TRUE(room);
    PressThroughRoomDialogs(*room);
    Settle();
    ASSERT_TRUE(PressThroughHelp());
    ClickAt(170, 330);
    RunUntil([&] {
        const auto top = TopAs<CGameScreen>();
        return top && top != room && top->GetPlayer();
    });
    Settle();
    const THolder<CGameScreen> level = TopAs<CGameScreen>();
    ASSERT_TRUE(level && level->GetPlayer());
    const auto tutorials = Strategy<ISpy::CTutorialStrategy>(*level);
    ASSERT_TRUE(tutorials && BoxShown(tutorials));
    EXPECT_EQ(tutorials->GetBox()->name, L"HiddenObjectPlay");
    SavePngIfAsked("search-first-box");
    ClickAt(150, 180); // the clock, the search's last object on the second card
    RunFrames(40);
    EXPECT_FALSE(tutorials->GetBox()) << "the box stays after a press beside it";
    const auto clock = level->GetPlayer()->FindGameObject("im_clock");
    EXPECT_FALSE(clock && clock->IsVisible()) << "the press on the clock did not find it";
}

TEST_F(TutorialBoxesPlayRunTest, EachBoxTheProgramPostsShowsItsWordsAndAnUnlistedNameNone)
{
    const THolder<CGameScreen> room = Room();
    ASSERT_TRUE(room);
    ASSERT_TRUE(PressThroughRoomDialogs(*room));
    const auto tutorials = Strategy<ISpy::CTutorialStrategy>(*room);
    ASSERT_TRUE(tutorials);
    for (const char* name : {"JournalTutorial", "ClickandDrag", "InventoryItemIcon", "CompletedIcon"}) {
        // A box stays until the player closes it: the one before goes at a press beside it.
        if (tutorials->GetBox()) {
            ClickAt(512, 300);
            ASSERT_TRUE(RunUntil([&] { return !tutorials->GetBox(); })) << "the box before " << name << " stays";
        }
        room->GetPlayer()->SendValue(ISpy::ShowTutorial, ISpy::CScreenValueData(name));
        ASSERT_TRUE(BoxShown(tutorials)) << name;
        const THolder<CTutorialCore> box = tutorials->GetBox();
        EXPECT_EQ(box->name, Core::Utf8ToWide(name));
        EXPECT_FALSE(box->text.empty()) << name;
        EXPECT_THAT(testsupport::CheckNoRawIds(THolder<Core::CComponent>(box)), IsEmpty());
        SavePngIfAsked(name);
        testsupport::PixelCheck check(*engine, testsupport::FrameQuads(*engine, [&] { RunFrames(1); }));
        EXPECT_THAT(check.CheckInside(name, THolder<Core::CComponent>(box->GetBox()->GetTextBox())), IsEmpty());
    }
    room->GetPlayer()->SendValue(ISpy::ShowTutorial, ISpy::CScreenValueData("NoSuchTutorial"));
    RunFrames(30);
    EXPECT_EQ(tutorials->GetBox()->name, L"CompletedIcon") << "an unlisted name took the box's place";
    EXPECT_FALSE(Profile().shownTutorials.contains("NoSuchTutorial"));
}

} // namespace
