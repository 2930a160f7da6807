// The well deck's upper tile lock opens at one order of its tiles, and a remark gives it as the
// close-up opens; the first click on a tile closes that remark. The order must stay readable while
// the lock is worked: on the screen, whole, under nothing. The lower lock, which any four clicks
// open, shows no order.
#include "core2/Label.h"
#include "game/scene/NauticalLock.h"
#include "support/PixelCheck.h"
#include "support/TileLockRun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

const std::wstring kOrder = L"one, two, five, three, four";

struct OrderCase {
    const char* item;
    const char* clicks; // worked before each look, one by one
    bool shown;
};

class TileLockOrderStaysRunTest : public testsupport::TileLockRun, public ::testing::WithParamInterface<OrderCase> {
protected:
    // The order's words as the next frame draws them: where it shows, inside the screen and uncovered.
    bool OrderReads(const std::string& when)
    {
        const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
        testsupport::PixelCheck check(*engine, quads);
        // On the close-up itself: the remark's bubble comes and goes on its own.
        const auto label = testsupport::PixelCheck::ShownLabel(
            Core::THolder<Core::CComponent>(host->GetInset()),
            [](const std::wstring& text) { return text.find(kOrder) != std::wstring::npos; });
        if (!label) return false;
        const Core::THolder<Core::CComponent> words(label);
        EXPECT_THAT(check.CheckTextInside("the order", words), testing::IsEmpty()) << when;
        EXPECT_THAT(check.CheckUncovered("the order", words), testing::IsEmpty()) << when;
        return true;
    }
};

TEST_P(TileLockOrderStaysRunTest, TheOrderReadsWhileTheLockIsWorked)
{
    const OrderCase lockCase = GetParam();
    const auto lock = OpenLock(lockCase.item);
    ASSERT_TRUE(lock);
    std::istringstream columns(lockCase.clicks);
    std::string name;
    for (int clicked = 1; columns >> name; ++clicked) {
        const auto button = lock->GetButtons().find(name);
        ASSERT_TRUE(button != lock->GetButtons().end() && button->second) << name;
        const Core::Rect b = button->second->GetBounds();
        ClickAt({(b.left + b.right) / 2, (b.top + b.bottom) / 2});
        ASSERT_TRUE(RunUntil([&] { return !lock->IsBusy(); }, 60));
        RunFrames(10);
        const std::string when = "after click " + std::to_string(clicked) + " (" + name + ")";
        EXPECT_EQ(OrderReads(when), lockCase.shown) << when;
        if (clicked == 1) SavePngIfAsked(std::string("tilelock-order-") + lockCase.item);
    }
    ASSERT_TRUE(host->GetInset()) << "the clicks opened the lock";
}

INSTANTIATE_TEST_SUITE_P(Locks, TileLockOrderStaysRunTest,
                         ::testing::Values(OrderCase{"it_tilelock", "button2 button0 button2", true},
                                           OrderCase{"it_tilelockA", "button0 button1 button0", false}),
                         [](const ::testing::TestParamInfo<OrderCase>& info) {
                             return info.index == 0 ? std::string("Upper") : std::string("Lower");
                         });

} // namespace
