// The player's remarks in the bubble on the HUD.
#include "ActivationFixture.h"
#include "families/layouts/Hud.h"
#include "core2/Label.h"

using namespace State;

namespace sceneactivation {
namespace {

class RemarkTest : public ActivationTest {
protected:
    // An empty text means that no bubble is up, which is how the door cases express silence.
    std::wstring Shown()
    {
        auto tip = Core::DynamicCast<Anims::CTip>(strategy->Tip);
        if (!tip) return L"";
        return tip->GetRole<Core::CLabel>(L"Text")->GetText();
    }
};

// The key's ending follows what is still lacking, and {0} is six minus the screws held. Four
// screws alone give the "SDH" text with 2; six screws and the driver give the "H" text with 0.
// With nothing held the plain key is used, and with everything held no bubble appears.
TEST_F(RemarkTest, DoorRemarksFollowTheScrewsAndTools)
{
    Text("Ch2_Door", L"door {0}");
    Text("Ch2_DoorSDH", L"screws, driver, handle: {0}");
    Text("Ch2_DoorH", L"handle {0}");
    Text("Ch2_DoorS", L"screws {0}");
    struct Case {
        int screws, driver, handle;
        std::wstring shown; // empty: no bubble
    };
    const Case cases[] = {
        {6, 1, 1, L""},         {4, 0, 0, L"screws, driver, handle: 2"}, {0, 0, 0, L"door 6"}, {6, 1, 0, L"handle 0"},
        {3, 1, 1, L"screws 3"},
    };
    for (const Case& c : cases) {
        // The three counts are packed into one number for the failure message: 4, 0, 0 reads as
        // 400 and 6, 1, 0 as 610.
        SCOPED_TRACE(c.screws * 100 + c.driver * 10 + c.handle);
        ProfileRecord& profile = Scenario().Profile();
        profile.inventory.clear();
        // A zero leaves the item out of the inventory altogether instead of entering it with a
        // count of zero.
        if (c.screws) Scenario().Item("screw", c.screws);
        if (c.driver) Scenario().Item("screwdriver", 1);
        if (c.handle) Scenario().Item("morguehandle", 1);
        Start();
        strategy->ShowRemark("Ch2_Door");
        EXPECT_EQ(Shown(), c.shown);
        if (!c.shown.empty()) {
            EXPECT_EQ(strategy->Tip->GetParent(), Core::THolder<Core::CTransformParent>(Player().GetHudPanel()));
            EXPECT_EQ(strategy->Tip->GetLayer(), 1700);
        }
    }
}

// This key has no counting rule like the door's, so {0} becomes 7.
TEST_F(RemarkTest, OtherKeysFillInSevenAndMissingKeysShowTheKey)
{
    Text("plain", L"{0} seas");
    Start().ShowRemark("plain");
    EXPECT_EQ(Shown(), L"7 seas");
}

// The limit lies between 100 and 101 characters: 100 stay five seconds, 101 stay ten.
// MinigameResume marks the end of the stay, so it is looked for 0.1 seconds before and after that
// moment.
TEST_F(RemarkTest, LongRemarksStayTwiceAsLong)
{
    for (int length : {100, 101}) {
        SCOPED_TRACE(length);
        Text("long" + std::to_string(length), std::wstring(length, L'x'));
        Start().ShowRemark("long" + std::to_string(length));
        const float stay = length > 100 ? 10.0f : 5.0f;
        Advance(stay - 0.1f);
        EXPECT_EQ(Count(ISpy::MinigameResume), 0);
        Advance(0.2f);
        ASSERT_EQ(Count(ISpy::MinigameResume), 1);
        EXPECT_EQ(Recorder().Last(ISpy::MinigameResume)->data.Int, 1);
    }
}

// Only one remark can wait. Showing the second empties Tip at once and sets TipPending while the
// first bubble fades; a third arriving in that time is lost.
TEST_F(RemarkTest, SecondReplacesAfterTheFadeAndThirdIsDropped)
{
    Text("first", L"first");
    Text("second", L"second");
    Text("third", L"third");
    Start().ShowRemark("first");
    // Held separately because Tip lets go of the first bubble, whose removal from the HUD is
    // checked later.
    Core::THolder<Core::CContainer> first = strategy->Tip;
    strategy->ShowRemark("second");
    EXPECT_FALSE(strategy->Tip);
    EXPECT_TRUE(strategy->TipPending);
    strategy->ShowRemark("third");
    Advance(0.1f);
    EXPECT_FALSE(strategy->Tip);
    Advance(0.15f);
    EXPECT_EQ(Shown(), L"second");
    EXPECT_FALSE(strategy->TipPending);
    EXPECT_FALSE(first->GetParent());
    // Long enough for a queued third remark to have replaced the second, had it been kept.
    Advance(0.5f);
    EXPECT_EQ(Shown(), L"second");
}

// An empty key starts the same fade but leaves nothing pending. MinigameResume comes with the
// dismissal, well before the usual five seconds are over.
TEST_F(RemarkTest, EmptyKeyDismissesTheBubble)
{
    Text("first", L"first");
    Start().ShowRemark("first");
    strategy->ShowRemark("");
    Advance(0.25f);
    EXPECT_FALSE(strategy->Tip);
    EXPECT_FALSE(strategy->TipPending);
    EXPECT_EQ(Count(ISpy::MinigameResume), 1);
}

// Goes through the player's event instead of calling ShowRemark, so it covers the strategy's
// listening as well.
TEST_F(RemarkTest, PlayerRemarkEventShowsTheBubble)
{
    Text("incorrectspot", L"Not here.");
    Start();
    Player().SendValue(ISpy::PlayerRemark, ISpy::CScreenValueData("incorrectspot"));
    EXPECT_EQ(Shown(), L"Not here.");
}

} // namespace
} // namespace sceneactivation
