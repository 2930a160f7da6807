// Escape in a room does what the top layer's own way out does: an open close-up closes (its red
// cross), an open puzzle is left (its Exit), and only with neither up does the in-game menu open.
#include "game/scene/InsetStrategy.h"
#include "game/scene/MinigameStrategy.h"
#include "game/screens/MenuScreen.h"
#include "support/ProfessorsRoomRun.h"

#include <gtest/gtest.h>

namespace {

class RoomEscapeRunTest : public gamescreentest::ProfessorsRoomRun {
protected:
    // The professor's room after its opening dialog, without tutorials.
    Core::THolder<Screens::CGameScreen> EnterRoom()
    {
        const auto room = EnterProfessorsRoom(Tutorials::Off);
        if (room) Settle();
        return room;
    }
    void Escape()
    {
        PressKey(KeyEscape);
        RunFrames(60);
    }
};

TEST_F(RoomEscapeRunTest, EscapeClosesTheCloseUpThenOpensTheMenu)
{
    const auto room = EnterRoom();
    ASSERT_TRUE(room);
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
    ASSERT_TRUE(inset);
    const auto safe = room->GetPlayer()->FindGameObject("it_safe");
    ASSERT_TRUE(safe);
    const Core::Rect bounds = safe->GetBounds();
    ClickAt((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2);
    ASSERT_TRUE(RunUntil([&] { return bool(inset->GetInset()); }));
    RunFrames(30);
    Escape();
    EXPECT_FALSE(TopAs<Screens::CMenuScreen>()) << "Escape opened the menu over the close-up";
    EXPECT_TRUE(RunUntil([&] { return !inset->GetInset(); })) << "Escape left the close-up open";
    Escape();
    EXPECT_TRUE(TopAs<Screens::CMenuScreen>()) << "with the close-up shut Escape opens the menu";
}

TEST_F(RoomEscapeRunTest, EscapeLeavesThePuzzleAsItsExitDoes)
{
    const auto room = EnterRoom();
    ASSERT_TRUE(room);
    const auto host = Strategy<ISpy::CMinigameStrategy>(*room);
    ASSERT_TRUE(host);
    room->GetPlayer()->SendValue(ISpy::StartMinigame, ISpy::CScreenValueData(std::string("doorhandle-escdone-0")));
    ASSERT_TRUE(RunUntil([&] { return host->GetCore() && !host->GetCore()->IsBusy(); }, 400));
    RunFrames(30);
    const auto core = host->GetCore();
    ASSERT_TRUE(core->ExitButton());
    // The frame, with its Exit, fades in over the board.
    ASSERT_TRUE(RunUntil([&] { return core->ExitButton()->GetWorldAlpha() > 0.9f; }, 300));
    Escape();
    EXPECT_FALSE(TopAs<Screens::CMenuScreen>()) << "Escape opened the menu over the puzzle";
    EXPECT_TRUE(RunUntil([&] { return !host->GetCore(); }, 400)) << "Escape did not leave the puzzle";
    EXPECT_FALSE(core->IsSolved());
    Escape();
    EXPECT_TRUE(TopAs<Screens::CMenuScreen>()) << "with the puzzle left Escape opens the menu";
}

} // namespace
