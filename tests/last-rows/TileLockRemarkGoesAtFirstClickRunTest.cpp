// The well deck's two tile locks each say their rule in a remark as their close-up opens: the upper
// one the order its tiles open at, the lower one that any four clicks in one opening do. The first
// click on a tile closes that remark, so that the tiles are worked in plain sight; the upper lock's
// order stays written on its plate. The remark once stood on after the clicks.
#include "game/scene/InteractiveItemsStrategy.h"
#include "support/PartRunKit.h"
#include "support/TileLockRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct RemarkCase {
    const char* item;
    const wchar_t* words; // part of the remark the close-up opens with
};

class TileLockRemarkGoesAtFirstClickRunTest : public testsupport::TileLockRun,
                                              public ::testing::WithParamInterface<RemarkCase> {
protected:
    // The words of the remark bubble in sight; empty when none shows.
    std::wstring Shown()
    {
        const auto items = Strategy<ISpy::CInteractiveItemsStrategy>(*room);
        if (!items || !items->Tip || !items->Tip->GetParent()) return {};
        const auto label = testsupport::RemarkLabel(*room);
        return label ? label->GetText() : std::wstring();
    }
};

TEST_P(TileLockRemarkGoesAtFirstClickRunTest, TheOpeningRemarkGoesAtTheFirstClickOnATile)
{
    const RemarkCase lockCase = GetParam();
    const auto lock = OpenLock(lockCase.item);
    ASSERT_TRUE(lock);
    ASSERT_NE(Shown().find(lockCase.words), std::wstring::npos) << "the close-up opened without its remark";
    const auto button = lock->GetButtons().find("button1");
    ASSERT_TRUE(button != lock->GetButtons().end() && button->second);
    const Core::Rect b = button->second->GetBounds();
    ClickAt({(b.left + b.right) / 2, (b.top + b.bottom) / 2});
    ASSERT_TRUE(RunUntil([&] { return !lock->IsBusy(); }, 60));
    RunFrames(10);
    SavePngIfAsked(std::string("tilelock-first-click-") + lockCase.item);
    EXPECT_EQ(Shown().find(lockCase.words), std::wstring::npos) << "the remark still stands after the first click";
    EXPECT_EQ(lock->GetChanges(), 1);
    ASSERT_TRUE(host->GetInset()) << "one click opened the lock";
}

INSTANTIATE_TEST_SUITE_P(Locks, TileLockRemarkGoesAtFirstClickRunTest,
                         ::testing::Values(RemarkCase{"it_tilelock", L"one, two, five, three, four"},
                                           RemarkCase{"it_tilelockA", L"any four clicks"}),
                         [](const ::testing::TestParamInfo<RemarkCase>& info) {
                             return info.index == 0 ? std::string("Upper") : std::string("Lower");
                         });

} // namespace
