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

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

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
    static bool Shown(Core::CComponent& part)
    {
        for (const Core::CComponent* c = &part; c; c = Core::ParentContainerOf(*c).Get())
            if (!c->IsVisible()) return false;
        return part.GetWorldAlpha() > 0.01f;
    }
    static std::string Describe(const Core::Rect& r)
    {
        return "(" + std::to_string(static_cast<int>(r.left)) + ", " + std::to_string(static_cast<int>(r.top)) + " - " +
               std::to_string(static_cast<int>(r.right)) + ", " + std::to_string(static_cast<int>(r.bottom)) + ")";
    }
    // The bubble's own picture and words, without the tails.
    static Core::Rect Bubble(ISpy::CTutorialBox& look)
    {
        Core::Rect bubble = Core::Rect::Empty();
        const std::vector<Core::THolder<Core::CSprite>> tails = {look.GetTopLeftTail(), look.GetTopRightTail(),
                                                                 look.GetBottomLeftTail(), look.GetBottomRightTail()};
        for (const auto& part : look.GetChildren())
            if (part && Shown(*part) && std::find(tails.begin(), tails.end(), part) == tails.end())
                part->ExtendBounds(bubble);
        return bubble;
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

// After the search the key on the floor goes to the row, and its box comes: it stands over neither
// the room's objects (the box the key opens is the next click) nor the bar's buttons, its tail still
// on the row.
TEST_F(InventoryBoxTailRunTest, TheKeysBoxLeavesTheRoomsObjectsAndTheBarClear)
{
    const Screen level = EnterSearch();
    ASSERT_TRUE(level);
    for (const char* object : {"im_cup", "im_book", "im_globe", "im_pipe", "im_clock", "im_lamp"})
        Find(*level, object);
    ASSERT_TRUE(RunUntil([&] {
        const Screen top = TopAs<Screens::CGameScreen>();
        return top && top != level && top->GetPlayer() && top->GetPlayer()->FindGameObject("it_key");
    }));
    const Screen room = TopAs<Screens::CGameScreen>();
    PressThroughRoomDialogs(*room);
    Settle();
    ClickAt(Middle(*room, "it_key"));
    const auto tutorials = Strategy<ISpy::CTutorialStrategy>(*room);
    ASSERT_TRUE(tutorials);
    ASSERT_TRUE(RunUntil([&] { return tutorials->GetBox() && tutorials->GetBox()->GetWorldAlpha() > 0.99f; }, 120));
    Pointer(512, 762, 40);
    SavePngIfAsked("inventory-box-after-the-key");
    ASSERT_TRUE(tutorials->GetBox());
    ISpy::CTutorialBox& look = *tutorials->GetBox()->GetBox();
    const auto tail = DownTail(look);
    ASSERT_TRUE(tail) << "no tail points down";
    const auto bar = Core::DynamicCast<Core::CContainer>(room->HudPart(L"InventoryPanel"));
    const auto cards = bar ? bar->FindChild(L"Panel") : nullptr;
    ASSERT_TRUE(cards);
    const Core::Rect row = cards->GetBounds(), tip = tail->GetBounds(), bubble = Bubble(look);
    EXPECT_LE(row.top - tip.bottom, 40.0f) << "the tail's tip stands far above the row";
    EXPECT_LE(tip.bottom, row.top + 1.0f) << "the tail reaches into the row";
    EXPECT_GE(tip.left, row.left);
    EXPECT_LE(tip.right, row.right);
    std::vector<std::pair<std::string, Core::Rect>> clear;
    for (const auto& object : room->GetPlayer()->GetSceneAnimation()->GetObjects()) {
        const std::string name = object ? object->GetObjectName() : std::string();
        if ((name.starts_with("it_") || name.starts_with("im_")) && Shown(*object))
            clear.emplace_back(name, object->GetBounds());
    }
    const auto hint = Core::DynamicCast<Core::CContainer>(bar->FindChild(L"HintButton"));
    const auto wheel = hint ? hint->FindChild(L"Wheel") : nullptr;
    const auto menu = bar->FindChild(L"MenuButton");
    ASSERT_TRUE(wheel && menu);
    clear.emplace_back("the hint wheel", wheel->GetBounds());
    clear.emplace_back("the menu button", menu->GetBounds());
    EXPECT_GE(clear.size(), 5u);
    for (const auto& [what, place] : clear) {
        EXPECT_FALSE(bubble.Overlaps(place))
            << "the box " << Describe(bubble) << " covers " << what << " " << Describe(place);
        EXPECT_FALSE(tip.Overlaps(place))
            << "the tail " << Describe(tip) << " covers " << what << " " << Describe(place);
    }
}

} // namespace
