// A new player sent to chapter 4 by the cheat key met the inventory row's box first on the fore deck,
// as the mail-slot key flew into the row, and clicked the row to take the key while the box still
// came in: the box went unread but stayed recorded, and no later thing taken brought it. A box that
// goes before it came in whole (clicked away, or left with its room, or so kept in a save) is not met:
// the next thing taken brings it, with "Don't show tutorials" as the player's first box.
#include "core2/UI/CheckBox.h"
#include "game/scene/TutorialBox.h"
#include "game/scene/TutorialCore.h"
#include "game/scene/TutorialStrategy.h"
#include "state/ProfileManager.h"
#include "support/CheatMode.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Core::THolder;

enum class Lost { ClickedAway, LeftWithTheRoom, UnreadInTheSave };

class RowBoxAfterChapterKeyRunTest : public gamescreentest::ScreenRunTest, public testing::WithParamInterface<Lost> {
protected:
    // A new player's Play into chapter 4 as the title's cheat key sends them, past the deck's words.
    THolder<Screens::CGameScreen> EnterChapterFour()
    {
        StartProgram();
        testsupport::SetCheatMode(true);
        Type(L"4");
        testsupport::SetCheatMode(false);
        THolder<Screens::CGameScreen> room = PressPlay();
        if (!room || !room->GetPlayer() || !PressThroughRoomDialogs(*room)) return nullptr;
        Settle();
        return room;
    }
    static THolder<ISpy::CTutorialCore> Box(const Screens::CGameScreen& room)
    {
        const auto tutorials = room.GetPlayer() ? Strategy<ISpy::CTutorialStrategy>(room) : nullptr;
        return tutorials ? tutorials->GetBox() : nullptr;
    }
    void Take(const Screens::CGameScreen& room, const std::string& item)
    {
        ClickObject(room, item);
        Pointer(330, 470, 1); // off the thing
    }
    // The room of that name once it stands with its scene.
    THolder<Screens::CGameScreen> TravelTo(const THolder<Screens::CGameScreen>& from, const std::string& location)
    {
        from->ChangeLocation(location, false);
        RunUntil([&] {
            const auto room = TopAs<Screens::CGameScreen>();
            return room && room != from && room->GetPlayer();
        });
        Settle();
        const auto room = TopAs<Screens::CGameScreen>();
        if (room && room != from) PressThroughRoomDialogs(*room);
        return room != from ? room : nullptr;
    }
    static bool Whole(const THolder<ISpy::CTutorialCore>& box)
    {
        return box && box->IsVisible() && box->GetWorldAlpha() > 0.99f;
    }
};

TEST_P(RowBoxAfterChapterKeyRunTest, TheNextThingTakenBringsTheRowsBox)
{
    const THolder<Screens::CGameScreen> deck = EnterChapterFour();
    ASSERT_TRUE(deck);
    ASSERT_FALSE(Box(*deck)) << "a box came before the key";
    if (GetParam() == Lost::UnreadInTheSave) {
        State::ShownTutorial& unread = Core::InsertKeyed(Profile().shownTutorials, std::string("InventoryItem"));
        unread.name = "InventoryItem";
    } else {
        ASSERT_NO_FATAL_FAILURE(Take(*deck, "it_mailslotkey"));
        const THolder<ISpy::CTutorialCore> coming = Box(*deck);
        ASSERT_TRUE(coming && coming->name == L"InventoryItem");
        ASSERT_FALSE(Whole(coming));
        if (GetParam() == Lost::ClickedAway) {
            ClickAt(400, 700); // on the row where the key lands, as the box still comes in
            RunFrames(40);
            ASSERT_FALSE(Box(*deck)) << "the click left the box";
        }
    }

    const THolder<Screens::CGameScreen> platform = TravelTo(deck, "CompassPlatform");
    ASSERT_TRUE(platform && platform->GetPlayer());
    ASSERT_NO_FATAL_FAILURE(Take(*platform, "it_panelkey"));
    THolder<ISpy::CTutorialCore> box;
    ASSERT_TRUE(RunUntil(
        [&] {
            box = Box(*platform);
            return Whole(box);
        },
        100))
        << "the panel key brought no box";
    EXPECT_EQ(Core::WideToUtf8(box->name), "InventoryItem");
    const auto check = box->GetBox()->GetDontShowCheckBox();
    EXPECT_TRUE(check && check->IsVisible()) << "the player's first box read has no \"Don't show\"";
}

INSTANTIATE_TEST_SUITE_P(Lost, RowBoxAfterChapterKeyRunTest,
                         testing::Values(Lost::ClickedAway, Lost::LeftWithTheRoom, Lost::UnreadInTheSave),
                         [](const auto& info) {
                             switch (info.param) {
                             case Lost::ClickedAway: return std::string("ClickedAway");
                             case Lost::LeftWithTheRoom: return std::string("LeftWithTheRoom");
                             default: return std::string("UnreadInTheSave");
                             }
                         });

} // namespace
