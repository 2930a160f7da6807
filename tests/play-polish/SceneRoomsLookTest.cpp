// Rooms look as the walkthrough and their remarks say: the engine room is dark but round its lamp,
// the purser's office has a bell under its "Pull the bell" sign, and chapter 1's journal strikes
// only the tasks the player has met.
#include "SceneRoomRun.h"
#include "core2/Animation.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include "support/JournalKit.h"
#include <gmock/gmock.h>

using namespace Screens;

namespace {

using Core::THolder;

// Holds the lookup of scene animations that the room tests share; entering a room, moving the
// pointer and running frames come from the base.
class SceneRoomsLookTest : public playpolish::SceneRoomRun {
protected:
    // Looks only at the direct children of the scene's root and stops at the first one so named.
    // Null means no such child, or one that is no CAnimation, so callers assert the result before
    // using it.
    static THolder<Core::CAnimation> Back(const CGameScreen& room, const wchar_t* name)
    {
        for (const auto& child : room.GetPlayer()->GetRoot()->GetChildren())
            if (child->GetName() == name) return Core::DynamicCast<Core::CAnimation>(child);
        return nullptr;
    }
};

TEST_F(SceneRoomsLookTest, TheEngineRoomIsDarkButRoundItsLamp)
{
    const THolder<CGameScreen> room = EnterAt("ReciprocatingEngineRoom", 1);
    ASSERT_TRUE(room && room->GetPlayer());
    const THolder<Core::CAnimation> lamp = Back(*room, L"REC_Lamp");
    ASSERT_TRUE(lamp && lamp->IsVisible());
    // The pointer rests here through all four readings, so whatever it adds to the picture is the
    // same with and without the lamp.
    Pointer(900, 100, 5);
    // Each call runs a frame and measures that one, so the same lambda serves before and after the
    // lamp is hidden.
    auto far = [&] {
        return playpolish::MeanLight(
            *engine, [&] { RunFrames(1); }, 820, 80, 120, 120);
    };
    auto near = [&] {
        return playpolish::MeanLight(
            *engine, [&] { RunFrames(1); }, 225, 500, 30, 30);
    };
    const float farDark = far(), nearDark = near();
    EXPECT_TRUE(testsupport::SaveFramePng(
        *engine, [&] { RunFrames(1); }, playpolish::FramePath("engine-room-dark")));
    // The lamp animation draws the darkness with the lit circle in it. Hiding it gives the bare
    // room, against which both patches are measured.
    lamp->SetVisible(false);
    const float farLit = far(), nearLit = near();
    // Put back before the assertion below, which may leave the test early.
    lamp->SetVisible(true);
    // Against a patch that is nearly black by itself the ratios would mean little. With a bare
    // light of 100, the far side must fall below 55 and the lamp's circle stay above 75.
    ASSERT_GT(farLit, 20.0f);
    EXPECT_LT(farDark, 0.55f * farLit) << "the far side of the room is drawn lit";
    EXPECT_GT(nearDark, 0.75f * nearLit) << "the lamp's circle is dark";
}

TEST_F(SceneRoomsLookTest, ThePursersOfficeHasABellUnderItsSign)
{
    const THolder<CGameScreen> room = EnterAt("PursersOffice", 3);
    ASSERT_TRUE(room && room->GetPlayer());
    const THolder<Core::CAnimation> sign = Back(*room, L"PO_Bell");
    ASSERT_TRUE(sign && sign->IsVisible());
    const auto bell = room->GetPlayer()->FindGameObject("it_bell");
    ASSERT_TRUE(bell && bell->IsVisible()) << "no bell to pull";
    const Core::Rect words = sign->GetBounds(), pull = bell->GetBounds();
    const float wordsMiddle = (words.left + words.right) / 2;
    EXPECT_GT(wordsMiddle, pull.left);
    EXPECT_LT(wordsMiddle, pull.right);
    // With the sign's bottom at 200, the bell's top may lie from 198 to just short of 240.
    EXPECT_GE(pull.top, words.bottom - 2) << "the bell hangs under its sign";
    EXPECT_LT(pull.top, words.bottom + 40);

    const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
    testsupport::PixelCheck check(*engine, quads);
    EXPECT_THAT(check.CheckVisible("it_bell", THolder<Core::CComponent>(bell),
                                   [&](const Core::Vector2& p) { return bell->HitTest(p); }),
                testing::IsEmpty());
    EXPECT_TRUE(testsupport::SaveFramePng(
        *engine, [&] { RunFrames(1); }, playpolish::FramePath("purser-bell")));

    ClickObject(*room, "it_bell");
    RunFrames(10);
    const auto scripts = Strategy<ISpy::CInteractiveItemsStrategy>(*room);
    EXPECT_TRUE(scripts && scripts->Tip) << "pulling the bell says nothing";
    // A rocking that ended within the ten frames still counts, provided its time stayed above 0.
    EXPECT_TRUE(sign->IsPlaying() || sign->GetTime() > 0) << "the sign does not rock";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

class SceneJournalTest : public journaltest::JournalRunTest {};

// Chapter 1's journal: notes written, the map found, no attaché key or powder brush, which the walk
// never offers: no task of the contents is left open, with or without the key.
TEST_F(SceneJournalTest, NoTaskIsLeftOpenOnceNotesAreWritten)
{
    StartWith(3, 0);
    Profile().mapAvailable = 1;
    Profile().inventory.clear();
    // The keyless pass must come first: the inventory is cleared only once, before the loop, and
    // the key stays in it afterwards.
    for (bool found : {false, true}) {
        SCOPED_TRACE(found ? "key found" : "no key");
        if (found) Core::InsertKeyed(Profile().inventory, std::string("attachekey")).count = 1;
        const THolder<CJournalScreen> journal = Open();
        ASSERT_TRUE(journal);
        const THolder<CJournalPage> page = journal->GetLeftPage();
        ASSERT_TRUE(page && page->GetLine2() && page->GetLine3() && page->GetLine4());
        EXPECT_FLOAT_EQ(page->GetLine2()->GetAlpha(), 1.0f);
        EXPECT_FLOAT_EQ(page->GetLine3()->GetAlpha(), 1.0f);
        EXPECT_FLOAT_EQ(page->GetLine4()->GetAlpha(), 1.0f);
        // Closed before the next pass, which opens a journal anew with the key in the inventory.
        journal->OnClose(nullptr, Core::Vector2{}, Core::Input::Key{});
        RunFrames(2);
    }
}

} // namespace
