// Tutorial boxes as a player meets them on the fore deck (chapter 4), the mail slot's key taken into
// the row: the first box the player sees offers "Don't show tutorials" even when the hint was used
// before any box came, and a box stays in sight until the player closes it, the hint's own box
// waiting behind it.
#include "core2/Label.h"
#include "core2/UI/CheckBox.h"
#include "game/scene/AdventureHintStrategy.h"
#include "game/scene/TutorialBox.h"
#include "game/scene/TutorialCore.h"
#include "game/scene/TutorialStrategy.h"
#include "state/ProfileManager.h"
#include "support/HintRunTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using Core::THolder;
using testing::IsEmpty;

class TutorialBoxSeenRunTest : public blindplay::HintRunTest {
protected:
    // The fore deck for a player who has met no tutorial box yet, the hint charged.
    void EnterDeckAsNewToBoxes()
    {
        StartSeasonedPlayer();
        Profile().location = "ForecastleWellDeck";
        Profile().chapter = 4;
        Profile().hintRecharge = 0.0f;
        Profile().shownTutorials.clear();
        room = PressPlay();
        ASSERT_TRUE(room && room->GetPlayer());
        ASSERT_TRUE(PressThroughRoomDialogs(*room));
        Settle();
        tutorials = Strategy<ISpy::CTutorialStrategy>(*room);
        hint = Strategy<ISpy::CAdventureHintStrategy>(*room);
        ASSERT_TRUE(tutorials && hint);
        ASSERT_FALSE(tutorials->GetBox()) << "a box came before the test's own";
        ASSERT_EQ(Profile().showTutorials, 1);
    }
    void TakeTheKey()
    {
        const auto key = room->GetPlayer()->FindGameObject("it_mailslotkey");
        ASSERT_TRUE(key);
        const Core::Rect r = key->GetBounds();
        ClickAt({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        Pointer(330, 470, 1); // off the key
    }
    // The box of that name drawn in full with its words in the next frame.
    bool BoxInSight(const std::wstring& name)
    {
        const THolder<ISpy::CTutorialCore> box = tutorials->GetBox();
        if (!box || box->name != name || !testsupport::PixelCheck::Shown(*box) || box->GetWorldAlpha() < 0.99f)
            return false;
        testsupport::PixelCheck check(*engine, testsupport::FrameQuads(*engine, [&] { RunFrames(1); }));
        const THolder<Core::CComponent> words(box->GetBox()->GetTextLabel());
        EXPECT_THAT(check.CheckTextInside(Core::WideToUtf8(name), words), IsEmpty());
        return true;
    }

    THolder<Screens::CGameScreen> room;
    THolder<ISpy::CTutorialStrategy> tutorials;
    THolder<ISpy::CAdventureHintStrategy> hint;
};

TEST_F(TutorialBoxSeenRunTest, TheFirstBoxSeenAfterAHintOffersDontShow)
{
    ASSERT_NO_FATAL_FAILURE(EnterDeckAsNewToBoxes());
    ASSERT_TRUE(hint->IsCharged());
    ClickHintButton(*room);
    RunFrames(10);
    ASSERT_FALSE(hint->IsCharged()) << "the hint showed nothing";
    ASSERT_FALSE(tutorials->GetBox()) << "the hint brought a box";
    RunFrames(120);

    ASSERT_NO_FATAL_FAILURE(TakeTheKey());
    ASSERT_TRUE(RunUntil([&] { return BoxInSight(L"InventoryItem"); }, 200)) << "no box came for the key";
    SavePngIfAsked("first-box-after-hint");
    const auto check = tutorials->GetBox()->GetBox()->GetDontShowCheckBox();
    ASSERT_TRUE(check);
    ASSERT_TRUE(testsupport::PixelCheck::Shown(*check)) << "the first box seen offers no \"Don't show\"";
    testsupport::PixelCheck frame(*engine, testsupport::FrameQuads(*engine, [&] { RunFrames(1); }));
    EXPECT_THAT(frame.CheckVisible("the check box", THolder<Core::CComponent>(check)), IsEmpty());
    const auto words = tutorials->GetBox()->GetBox()->GetDontShowLabel();
    ASSERT_TRUE(words);
    EXPECT_THAT(frame.CheckTextInside("the check box's words", THolder<Core::CComponent>(words)), IsEmpty());
}

// The hint's box falls due a moment after the key's box came: the key's box stays until the player's
// click beside it, then the hint's box comes, without the check box (the player has seen one).
TEST_F(TutorialBoxSeenRunTest, ABoxStaysUntilClosedAndTheNextWaitsForIt)
{
    ASSERT_NO_FATAL_FAILURE(EnterDeckAsNewToBoxes());
    ASSERT_TRUE(RunUntil([&] { return hint->GetTutorialDelay() < 1.5f; }, 4000)) << "the hint's box never falls due";
    ASSERT_GT(hint->GetTutorialDelay(), 0.0f);
    ASSERT_NO_FATAL_FAILURE(TakeTheKey());
    ASSERT_TRUE(RunUntil([&] { return BoxInSight(L"InventoryItem"); }, 200)) << "no box came for the key";
    const THolder<ISpy::CTutorialCore> keyBox = tutorials->GetBox();
    RunFrames(300); // the hint's box falls due meanwhile; no click
    ASSERT_LT(hint->GetTutorialDelay(), 0.0f);
    EXPECT_TRUE(BoxInSight(L"InventoryItem")) << "the key's box went with no click";
    EXPECT_EQ(tutorials->GetBox(), keyBox);

    ClickAt(330, 300); // beside the box, in the room
    ASSERT_TRUE(RunUntil([&] { return BoxInSight(L"AdventureHints"); }, 200)) << "the hint's box never came";
    SavePngIfAsked("hint-box-after-key-box");
    EXPECT_FALSE(testsupport::PixelCheck::Shown(*tutorials->GetBox()->GetBox()->GetDontShowCheckBox()));
}

} // namespace
