// A charged hint pressed where it has nothing to point at, or in a search once the box that asks
// for a task card has gone, says so in a line; the wheel shows how far the hint has charged.
#include "core2/Label.h"
#include "core2/TextTable.h"
#include "game/scene/AdventureHintStrategy.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include "blind-play/ScreenPixels.h"
#include "blind-play/RemarkRunTest.h"

#include <gmock/gmock.h>
#include <functional>
#include <string>
#include <vector>

namespace {

class HintSaysWhyRunTest : public blindplay::RemarkRunTest {
protected:
    // A seasoned player with a full hint, in that scene of that chapter.
    Core::THolder<Screens::CGameScreen> PlayCharged(const std::string& location, std::int32_t chapter)
    {
        StartSeasonedPlayer();
        Profile().location = location;
        Profile().chapter = chapter;
        Profile().hintRecharge = 0.0f;
        Profile().shownTutorials["ChooseAnItem"].shown = 1;
        const auto room = PressPlay();
        if (room && room->GetPlayer()) PressThroughRoomDialogs(*room);
        RunFrames(10);
        return room;
    }
    // The hint wheel pressed where it takes the mouse.
    void PressHint(const Screens::CGameScreen& room)
    {
        const auto hint = room.HudPart(L"HintButton");
        ASSERT_TRUE(hint);
        const auto box = hint->FindChild(L"HitBox");
        ASSERT_TRUE(box);
        ClickAt(box->LocalToWorld({0, 0}));
        RunFrames(20);
    }
};

TEST_F(HintSaysWhyRunTest, InARoomWithNothingToDoTheHintSaysSoAndKeepsItsCharge)
{
    const auto room = PlayCharged("PoopDeck", 2);
    ASSERT_TRUE(room && room->GetPlayer());
    const auto hint = Strategy<ISpy::CAdventureHintStrategy>(*room);
    ASSERT_TRUE(hint && hint->IsCharged());
    PressHint(*room);
    EXPECT_EQ(Said(*room, Seen::Inside), Core::GetTextByKey(L"Texts.hint_nothing_here"));
    EXPECT_TRUE(hint->IsCharged());
    SavePngIfAsked("hint-nothing-here");
}

TEST_F(HintSaysWhyRunTest, InASearchTheHintAsksForATaskCardOnceItsBoxHasGone)
{
    const auto level = PlayCharged("MailRoom_HO", 4);
    ASSERT_TRUE(level && level->GetPlayer());
    const auto hint = Strategy<ISpy::CAdventureHintStrategy>(*level);
    ASSERT_TRUE(hint && hint->IsCharged());
    ASSERT_EQ(hint->GetHiddenObjectMode(), 1);
    PressHint(*level);
    EXPECT_EQ(hint->GetHintState(), 2) << "the hint does not wait for a card";
    EXPECT_EQ(Said(*level, Seen::Inside), Core::GetTextByKey(L"Texts.hint_pick_a_card"));
    SavePngIfAsked("hint-pick-a-card");
}

} // namespace

namespace {

// Share of the wheel's box drawn dark.
float DarkShare(platform::HeadlessEngine& engine, const std::function<void()>& draw, const Core::Rect& box)
{
    const blindplay::ScreenPixels frame(engine, draw);
    int all = 0, dark = 0;
    for (int y = static_cast<int>(box.top); y < static_cast<int>(box.bottom); ++y)
        for (int x = static_cast<int>(box.left); x < static_cast<int>(box.right); ++x, ++all)
            dark += frame.At(x, y).Brightness() < 90 ? 1 : 0;
    return all ? static_cast<float>(dark) / static_cast<float>(all) : 0.0f;
}

// The wheel shows its charge: dark while empty, lit over a growing part as it charges, lit all over
// when the hint is ready.
TEST_F(HintSaysWhyRunTest, TheWheelIsLitAsFarAsTheHintIsCharged)
{
    std::vector<float> shares;
    for (const float left : {30.0f, 15.0f, 0.0f}) {
        SCOPED_TRACE(left);
        StartSeasonedPlayer();
        Profile().location = "PoopDeck";
        Profile().chapter = 2;
        Profile().hintRecharge = left;
        const auto room = PressPlay();
        ASSERT_TRUE(room);
        RunFrames(4);
        const auto hint = room->HudPart(L"HintButton");
        ASSERT_TRUE(hint);
        const auto wheel = hint->FindChild(L"Wheel");
        ASSERT_TRUE(wheel);
        const Core::Rect box = wheel->GetBounds();
        shares.push_back(DarkShare(
            *engine, [&] { RunFrames(1); }, box));
        SavePngIfAsked("hint-wheel-" + std::to_string(static_cast<int>(left)));
        RestartEngine();
    }
    EXPECT_GT(shares[0], shares[2] + 0.1f) << "an empty wheel looks as a full one";
    EXPECT_GT(shares[0], shares[1] + 0.04f) << "half a charge does not show";
    EXPECT_GT(shares[1], shares[2] + 0.02f) << "half a charge does not show";
}

} // namespace
