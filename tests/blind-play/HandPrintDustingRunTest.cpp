// The powder brush on the wireless panel's smudge: the print shows from the first strokes on (its
// parts' alpha is the share of the dusting done, its picture dark enough to read at a quarter), and
// once it is whole it counts as found at once: the close-up closes, the brush goes back to the row
// and a remark says what was found, readable in the room.
#include "core2/Label.h"
#include "core2/TextTable.h"
#include "game/scene/HandPrint.h"
#include "game/scene/InsetStrategy.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include "game/scene/InventoryController.h"
#include "game/scene/InventoryStrategy.h"
#include "support/HandPrintRun.h"
#include "support/RemarkRunTest.h"
#include "support/ScreenPixels.h"

#include <gmock/gmock.h>

namespace {

class HandPrintDustingRunTest : public testsupport::HandPrintRun<blindplay::RemarkRunTest> {
protected:
    // Strokes to and fro over the print until that much of the dusting is done.
    void Dust(const ISpy::CHandPrint& print, const Core::Vector2& centre, float upTo)
    {
        DustStrokes(centre, 40, [&] { return !(print.GetProgress() < upTo); });
    }
    using Dusting = OpenCloseUp<ISpy::CHandPrint>;
    // The wireless panel's smudge opened in close-up, its opening words read out, the brush in hand.
    void OpenWithBrush(Dusting& d)
    {
        d.room = WirelessRoomWithBrush();
        ASSERT_TRUE(d.room);
        ClickObject(*d.room, "it_handprint");
        RunFrames(120); // the opening words read out
        d.inset = Strategy<ISpy::CInsetStrategy>(*d.room);
        ASSERT_TRUE(d.inset && d.inset->GetInset());
        d.special = Core::DynamicCast<ISpy::CHandPrint>(d.inset->GetHelperSpecial());
        ASSERT_TRUE(d.special);
        ASSERT_NO_FATAL_FAILURE(PickBrush(*d.room));
        const Core::Rect b = d.special->GetBounds();
        d.centre = {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    }
};

TEST_F(HandPrintDustingRunTest, ThePrintShowsPlainlyAndItsFindIsSaid)
{
    Dusting d;
    ASSERT_NO_FATAL_FAILURE(OpenWithBrush(d));
    ASSERT_FALSE(d.special->GetParts().empty());
    const Core::Rect b = d.special->GetParts().front()->GetBounds();
    // Points across the print's picture, drawn before any dusting and a quarter of the way.
    std::vector<Core::Vector2> points;
    for (int i = 1; i < 8; ++i)
        for (int j = 1; j < 8; ++j)
            points.push_back({b.left + (b.right - b.left) * static_cast<float>(i) / 8,
                              b.top + (b.bottom - b.top) * static_cast<float>(j) / 8});
    const blindplay::ScreenPixels before(*engine, [&] { RunFrames(1); });
    Dust(*d.special, d.centre, ISpy::CHandPrint::kMaximum / 4);
    // The parts' alpha is the share of the dusting done.
    EXPECT_NEAR(d.special->GetParts().front()->GetAlpha(), d.special->GetProgress() / ISpy::CHandPrint::kMaximum,
                1e-5f);
    EXPECT_FLOAT_EQ(d.special->GetWorldAlpha(), 1.0f) << "the print is not shown from the first strokes";
    // A quarter of the way, the print's picture already reads over much of its area.
    const blindplay::ScreenPixels quarter(*engine, [&] { RunFrames(1); });
    int changed = 0;
    for (const Core::Vector2& p : points) {
        const auto x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        const auto c0 = before.At(x, y), c1 = quarter.At(x, y);
        changed += std::abs(c0.r - c1.r) + std::abs(c0.g - c1.g) + std::abs(c0.b - c1.b) > 30;
    }
    EXPECT_GT(changed * 2, static_cast<int>(points.size())) << "a quarter of the way, the print is a faint trace";
    SavePngIfAsked("hand-print-quarter");
    Dust(*d.special, d.centre, ISpy::CHandPrint::kMaximum);
    ASSERT_FLOAT_EQ(d.special->GetProgress(), ISpy::CHandPrint::kMaximum);
    ASSERT_TRUE(RunUntil([&] { return d.special->WasSolvedReported(); }, 60));
    RunUntil([&] { return !d.inset->GetInset(); }, 80);
    RunFrames(30);
    EXPECT_EQ(Said(*d.room), Core::GetTextByKey(L"Texts.ins_handprint"));
    EXPECT_EQ(d.room->GetPlayer()->GetHeldItem(), "") << "the brush stays in hand after the close-up";
    SavePngIfAsked("hand-print-found");
}

TEST_F(HandPrintDustingRunTest, TheWholePrintIsFoundAtOnce)
{
    Dusting d;
    ASSERT_NO_FATAL_FAILURE(OpenWithBrush(d));
    Dust(*d.special, d.centre, ISpy::CHandPrint::kMaximum);
    ASSERT_FLOAT_EQ(d.special->GetProgress(), ISpy::CHandPrint::kMaximum);
    ASSERT_FALSE(d.special->GetParts().empty());
    EXPECT_FLOAT_EQ(d.special->GetParts().front()->GetWorldAlpha(), 1.0f) << "the whole print is not fully shown";
    RunFrames(2);
    EXPECT_TRUE(d.special->WasSolvedReported()) << "the whole print is not found at once";
    ASSERT_TRUE(RunUntil([&] { return !d.inset->GetInset(); }, 80)) << "the close-up never closed";
    RunFrames(30);
    EXPECT_EQ(Said(*d.room, Seen::InsideAndUncovered), Core::GetTextByKey(L"Texts.ins_handprint"));
}

} // namespace
