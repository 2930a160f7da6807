// The check box and the list row: their states as windows, the mark following the flag.
#include "LookProbe.h"
#include "anims/controls/Toggles.h"
#include "support/HeadlessEngineScope.h"
#include <gtest/gtest.h>

namespace {

using controllooks::AlphaOf;
using controllooks::PlayOut;

// Steps the check box and list row looks by hand and reads the alphas of their named children. A
// state setter selects a window of the look's timeline, Update moves through it by the given
// seconds, and PlayOut runs to its end. AlphaOf yields -1 for a child that is not found, so a
// missing part cannot pass for a transparent one.
class ToggleLooksTest : public ::testing::Test {
protected:
    testsupport::HeadlessEngineScope engine;
};

TEST_F(ToggleLooksTest, NewCheckBoxIsCheckedWithItsMarkAndPlate)
{
    auto box = Anims::CCheckBoxControl::Create();
    box->Init();
    PlayOut(*box);
    EXPECT_TRUE(box->IsChecked());
    ASSERT_TRUE(box->GetCheckMark());
    EXPECT_EQ(box->GetCheckMark(), box->FindChild(L"Check"));
    EXPECT_TRUE(box->GetCheckMark()->IsVisible());
    EXPECT_FLOAT_EQ(AlphaOf(*box, L"Check"), 1.0f);
    EXPECT_FLOAT_EQ(AlphaOf(*box, L"tempComponent1"), 1.0f);
    EXPECT_FLOAT_EQ(AlphaOf(*box, L"tempComponent2"), 0.0f);
    box->SetChecked(false);
    // The mark's visibility changes inside SetChecked, without an Update, whereas alphas move with
    // the timeline.
    EXPECT_FALSE(box->GetCheckMark()->IsVisible());
    box->SetChecked(true);
    EXPECT_TRUE(box->GetCheckMark()->IsVisible());
    box->Remove(false);
}

TEST_F(ToggleLooksTest, DisabledBoxesEndInTheLockPlateByDifferentFades)
{
    struct Case {
        bool checked;
        float plateHalfway, lockHalfway;
    };
    // Expected alphas 0.1 s after disabling. Unchecked, the two plates cross-fade and both stand
    // at 0.5; checked, the lock plate is already at 1.0 while the other plate is still at 0.5.
    const Case cases[] = {{false, 0.5f, 0.5f}, {true, 0.5f, 1.0f}};
    for (const Case& c : cases) {
        auto box = Anims::CCheckBoxControl::Create();
        box->Init();
        PlayOut(*box);
        // The flag has to be set before disabling, because it decides which of the two disabled
        // fades plays.
        box->SetChecked(c.checked);
        box->SetEnabled(false);
        box->Update(0.1f);
        EXPECT_NEAR(AlphaOf(*box, L"tempComponent1"), c.plateHalfway, 1e-5) << c.checked;
        EXPECT_NEAR(AlphaOf(*box, L"tempComponent2"), c.lockHalfway, 1e-5) << c.checked;
        PlayOut(*box);
        EXPECT_FLOAT_EQ(AlphaOf(*box, L"Check"), 0.0f) << c.checked;
        EXPECT_FLOAT_EQ(AlphaOf(*box, L"tempComponent1"), 0.0f) << c.checked;
        EXPECT_FLOAT_EQ(AlphaOf(*box, L"tempComponent2"), 1.0f) << c.checked;
        // Enabling shows the mark again at once: the enabled window starts at its full alphas.
        box->SetEnabled(true);
        // A zero step applies the alphas at the window's start without moving on in time.
        box->Update(0.0f);
        EXPECT_FLOAT_EQ(AlphaOf(*box, L"Check"), 1.0f) << c.checked;
        EXPECT_FLOAT_EQ(AlphaOf(*box, L"tempComponent1"), 1.0f) << c.checked;
        EXPECT_FLOAT_EQ(AlphaOf(*box, L"tempComponent2"), 0.0f) << c.checked;
        // Alpha and visibility are separate: an unchecked box has a mark at alpha 1 here, yet it
        // stays hidden.
        EXPECT_EQ(box->GetCheckMark()->IsVisible(), c.checked);
        box->Remove(false);
    }
}

TEST_F(ToggleLooksTest, RowSelectionFadesInOverATenthOfASecond)
{
    auto row = Anims::CListBoxItemControl::Create();
    // These values hold straight after Create, before any Init or Update.
    EXPECT_FLOAT_EQ(AlphaOf(*row, L"ItemText"), 0.5f);
    EXPECT_FLOAT_EQ(AlphaOf(*row, L"tempComponent1"), 0.0f);
    EXPECT_EQ(row->GetLabel(), row->FindChild(L"ItemText"));
    EXPECT_FALSE(row->GetSecondLabel());
    row->SetText(L"Ada");
    EXPECT_EQ(row->GetText(), L"Ada");
    row->SetSelected(true);
    row->Update(0.05f);
    // Half of the 0.1 s fade has passed: the text goes from 0.5 to 1, so it is at 0.75, and the
    // highlight goes from 0 to 1, so it is at 0.5.
    EXPECT_NEAR(AlphaOf(*row, L"ItemText"), 0.75f, 1e-5);
    EXPECT_NEAR(AlphaOf(*row, L"tempComponent1"), 0.5f, 1e-5);
    PlayOut(*row);
    EXPECT_FLOAT_EQ(AlphaOf(*row, L"ItemText"), 1.0f);
    EXPECT_FLOAT_EQ(AlphaOf(*row, L"tempComponent1"), 1.0f);
    row->SetSelected(false);
    PlayOut(*row);
    EXPECT_FLOAT_EQ(AlphaOf(*row, L"ItemText"), 0.5f);
    EXPECT_FLOAT_EQ(AlphaOf(*row, L"tempComponent1"), 0.0f);
    row->Remove(false);
}

TEST_F(ToggleLooksTest, DeselectingWithinATenthRestartsAtTheFullHighlight)
{
    auto row = Anims::CListBoxItemControl::Create();
    row->SetSelected(true);
    row->Update(0.03f);
    row->SetSelected(false);
    row->Update(0.0f);
    // Selecting had got only to 0.03 s, where the highlight is about 0.3. Deselecting does not
    // fade back from there but jumps to 0.1 s, where both parts are at full alpha.
    EXPECT_FLOAT_EQ(row->GetTime(), 0.1f);
    EXPECT_FLOAT_EQ(AlphaOf(*row, L"ItemText"), 1.0f);
    EXPECT_FLOAT_EQ(AlphaOf(*row, L"tempComponent1"), 1.0f);
    row->Remove(false);
}

TEST_F(ToggleLooksTest, SettingTheSameSelectionPlaysNothing)
{
    auto row = Anims::CListBoxItemControl::Create();
    // A new row is already unselected, so this is no change and starts no window.
    row->SetSelected(false);
    EXPECT_FALSE(row->IsPlaying());
    row->SetSelected(true);
    // The first selection must finish here, or IsPlaying would still be true because of it.
    PlayOut(*row);
    row->SetSelected(true);
    EXPECT_FALSE(row->IsPlaying());
    row->Remove(false);
}

} // namespace
