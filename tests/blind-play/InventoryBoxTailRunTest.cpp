// The boxes that send the player to the inventory row point their tail at the raised row, in the
// professor's room and in the chapters' rooms alike, where the room's objects fill the place just
// above the row; the box stays wholly on the screen and off the row.
#include "SearchRun.h"
#include "core2/Sprite.h"
#include "game/scene/ScreenValueData.h"
#include "game/scene/TutorialStrategy.h"
#include "state/ProfileManager.h"
#include "support/CheatMode.h"

#include <gtest/gtest.h>

namespace {

struct TailCase {
    int chapter; // 0: the professor's room
    const char* name;
};

class InventoryBoxTailRunTest : public blindplay::SearchRun, public testing::WithParamInterface<TailCase> {
protected:
    // The chapter's first room, started from the title with its cheat key, its dialogs pressed through.
    Screen ReachRoom(int chapter)
    {
        if (chapter == 0) return ReachTheDoor();
        StartProgram();
        testsupport::SetCheatMode(true);
        Type(std::wstring(1, static_cast<wchar_t>(L'0' + chapter)));
        testsupport::SetCheatMode(false);
        const Screen room = PressPlay();
        if (!room || !room->GetPlayer()) return nullptr;
        PressThroughRoomDialogs(*room);
        Settle();
        return room;
    }
    static Core::THolder<Core::CSprite> DownTail(ISpy::CTutorialBox& look)
    {
        for (const auto& tail : {look.GetBottomLeftTail(), look.GetBottomRightTail()})
            if (tail && tail->GetWorldAlpha() > 0.5f) return tail;
        return nullptr;
    }
};

TEST_P(InventoryBoxTailRunTest, TheBoxPointsAtTheRow)
{
    const auto [chapter, name] = GetParam();
    const Screen room = ReachRoom(chapter);
    ASSERT_TRUE(room);
    const auto tutorials = Strategy<ISpy::CTutorialStrategy>(*room);
    ASSERT_TRUE(tutorials);
    State::CProfileManager::Current().shownTutorials.clear();
    room->GetPlayer()->SendValue(ISpy::ShowTutorial, ISpy::CScreenValueData(name));
    ASSERT_TRUE(RunUntil([&] { return tutorials->GetBox() && tutorials->GetBox()->GetWorldAlpha() > 0.99f; }, 80));
    Pointer(512, 762, 40); // rests on the screen's foot: the row rises, as it does when an item flies in
    SavePngIfAsked("inventory-box-" + std::to_string(chapter) + "-" + name);
    const auto bar = Core::DynamicCast<Core::CContainer>(room->HudPart(L"InventoryPanel"));
    const auto cards = bar ? bar->FindChild(L"Panel") : nullptr;
    ASSERT_TRUE(cards);
    const Core::Rect row = cards->GetBounds();
    ISpy::CTutorialBox& look = *tutorials->GetBox()->GetBox();
    const auto shown = DownTail(look);
    ASSERT_TRUE(shown) << name << ": no tail points down";
    const Core::Rect tail = shown->GetBounds();
    EXPECT_LE(row.top - tail.bottom, 40.0f) << name << " in chapter " << chapter << ": the tail's tip (" << tail.left
                                            << ", " << tail.bottom << ") stands far above the row's top " << row.top;
    EXPECT_LE(tail.bottom, row.top + 1.0f) << name << ": the tail reaches into the row";
    EXPECT_GE(tail.left, row.left) << name << ": the tail stands left of the row";
    EXPECT_LE(tail.right, row.right) << name << ": the tail stands right of the row";
    const Core::Rect words = look.GetTextBox()->GetBounds();
    EXPECT_GE(words.left, 0.0f) << name;
    EXPECT_GE(words.top, 0.0f) << name;
    EXPECT_LE(words.right, 1024.0f) << name;
    EXPECT_LE(words.bottom, row.top + 1.0f) << name << ": the box lies over the row";
}

INSTANTIATE_TEST_SUITE_P(Rooms, InventoryBoxTailRunTest,
                         testing::Values(TailCase{0, "InventoryItem"}, TailCase{0, "UseInventory"},
                                         TailCase{1, "UseInventory2"}, TailCase{4, "InventoryItem"}),
                         [](const testing::TestParamInfo<TailCase>& info) {
                             return info.param.name + std::string("_chapter") + std::to_string(info.param.chapter);
                         });

} // namespace
