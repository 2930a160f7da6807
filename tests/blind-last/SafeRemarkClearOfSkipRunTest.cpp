// The safe's remarks stand clear of its Skip as well as of the close-up's red cross, before and
// after Skip charges; and a remark said again while it shows lights up for a moment, so that a new
// try reads as new rather than as the old words left up.
#include "support/RemarkRunTest.h"
#include "support/ScreenPixels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

class SafeRemarkClearOfSkipRunTest : public blindplay::RemarkRunTest {
protected:
    static Core::Rect TipBounds(const Screens::CGameScreen& room)
    {
        const auto items = Strategy<ISpy::CInteractiveItemsStrategy>(room);
        return items && items->Tip ? items->Tip->GetBounds() : Core::Rect();
    }
    static bool Overlap(const Core::Rect& a, const Core::Rect& b)
    {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    }
    // Pixels of the remark's words drawn in the flash's gold rather than white.
    int GoldPixels(const Screens::CGameScreen& room)
    {
        const auto label = RemarkLabel(room);
        if (!label) return 0;
        const Core::Rect b = label->GetBounds();
        const blindplay::ScreenPixels shot(*engine, [&] { RunFrames(1); });
        int gold = 0;
        for (int y = static_cast<int>(b.top); y < static_cast<int>(b.bottom); ++y)
            for (int x = static_cast<int>(b.left); x < static_cast<int>(b.right); ++x) {
                const blindplay::Colour c = shot.At(x, y);
                gold += c.r > 200 && c.g > 150 && c.b < 120 ? 1 : 0;
            }
        return gold;
    }
    static Core::THolder<Core::CLabel> RemarkLabel(const Screens::CGameScreen& room)
    {
        const auto items = Strategy<ISpy::CInteractiveItemsStrategy>(room);
        return items && items->Tip ? Core::DynamicCast<Core::CLabel>(items->Tip->FindChild(L"Text")) : nullptr;
    }
};

TEST_F(SafeRemarkClearOfSkipRunTest, TheRemarkStandsClearOfSkipAndTheCross)
{
    SafeDial safe;
    ASSERT_NO_FATAL_FAILURE(OpenSafeDial(safe));
    ISpy::CSafeLock::ControlHolder skip;
    ASSERT_TRUE(safe.special->GetSkip(skip));
    const auto cross = safe.inset->GetCloseButton();
    ASSERT_TRUE(cross);
    // Said while Skip charges, and again once it is charged.
    for (const bool charged : {false, true}) {
        if (charged) RunFrames(static_cast<int>((ISpy::CSafeLock::kSkipChargeSeconds + 1) / kFrame));
        DragRing(safe, charged ? 0.3f : -0.4f, 4.71f, 12, 1); // let go off its number each time
        RunFrames(20);
        ASSERT_EQ(Said(*safe.room, Seen::Inside), Core::GetTextByKey(L"Texts.safe_dial_wrong"));
        const Core::Rect tip = TipBounds(*safe.room);
        SavePngIfAsked(std::string("safe-remark-") + (charged ? "charged" : "charging"));
        EXPECT_FALSE(Overlap(tip, skip->GetBounds()))
            << "the remark covers the safe's Skip (charged: " << charged << ")";
        EXPECT_FALSE(Overlap(tip, cross->GetBounds())) << "the remark covers the red cross";
        EXPECT_GE(tip.top, 0.0f);
        EXPECT_LE(tip.bottom, 768.0f);
        RunFrames(400);
    }
}

TEST_F(SafeRemarkClearOfSkipRunTest, ARemarkSaidAgainLightsUpForAMoment)
{
    SafeDial safe;
    ASSERT_NO_FATAL_FAILURE(OpenSafeDial(safe));
    DragRing(safe, -0.2f, 4.71f, 12, 1);
    RunFrames(40);
    ASSERT_EQ(Said(*safe.room, Seen::Inside), Core::GetTextByKey(L"Texts.safe_dial_wrong"));
    EXPECT_EQ(GoldPixels(*safe.room), 0) << "the first saying is lit";
    DragRing(safe, -0.05f, 4.71f, 12, 1); // let go off the number again, while the words still show
    const int lit = GoldPixels(*safe.room);
    SavePngIfAsked("safe-remark-renewed");
    EXPECT_GT(lit, 50) << "the words said again look just as before";
    RunFrames(60);
    EXPECT_EQ(GoldPixels(*safe.room), 0) << "the words stay lit";
    EXPECT_EQ(Said(*safe.room, Seen::Inside), Core::GetTextByKey(L"Texts.safe_dial_wrong"));
}

} // namespace
