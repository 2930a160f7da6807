// A click on the room as soon as a close-up has gone is taken, though the remark bubble at the top
// of the screen still stands (or fades) over the object clicked: the bubble is words only. The
// smoke room's fireplace, under the bubble, once needed a second click to open again.
#include "support/WordsRun.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include "platform/EngineKeys.h"

#include <gtest/gtest.h>

namespace {

class FireplaceQuickReopenRunTest : public blindlast::RemarkRun, public testing::WithParamInterface<bool> {
protected:
    void OpenFireplace(const Screens::CGameScreen& room)
    {
        ClickObject(room, "it_fireplace");
        ASSERT_TRUE(RunUntil([&] { return bool(OpenInset(room)); }, 100)) << "the fireplace did not open";
    }
    // The remark bubble while it still stands over the middle of that room object, or null.
    Core::THolder<Core::CContainer> BubbleOver(const Screens::CGameScreen& room, const std::string& name)
    {
        const auto items = Strategy<ISpy::CInteractiveItemsStrategy>(room);
        const auto object = room.GetPlayer()->FindGameObject(name);
        if (!items || !items->Tip || !items->Tip->GetParent() || !object) return {};
        const Core::Rect b = object->GetBounds();
        return items->Tip->HitTest({(b.left + b.right) / 2, (b.top + b.bottom) / 2}) ? items->Tip : nullptr;
    }
};

// The parameter: whether the click comes as the bubble fades out (else while it stands).
TEST_P(FireplaceQuickReopenRunTest, TheFirstClickAfterTheCloseUpHasGoneOpensItAgain)
{
    const auto room = PlayRoom("SmokeRoom", 6);
    ASSERT_TRUE(room);
    ASSERT_NO_FATAL_FAILURE(OpenFireplace(*room));
    RunFrames(200);
    ClickPart(*room, "grate_close");
    ASSERT_FALSE(WaitForRemark(*room, L"ashes").empty()) << "the open grate says nothing";
    RunFrames(10);
    PressKey(KeyEscape);
    ASSERT_TRUE(RunUntil([&] { return !OpenInset(*room); }, 100)) << "Escape did not shut the fireplace";
    RunFrames(2);
    if (GetParam()) {
        RunUntil([&] {
            const auto bubble = BubbleOver(*room, "it_fireplace");
            const auto words = bubble ? bubble->FindChild(L"Text") : nullptr;
            return !words || words->GetWorldAlpha() < 0.5f;
        });
    }
    ASSERT_TRUE(BubbleOver(*room, "it_fireplace")) << "the case wants the bubble still over the fireplace";
    ClickObject(*room, "it_fireplace");
    EXPECT_TRUE(RunUntil([&] { return bool(OpenInset(*room)); }, 100))
        << "the first click on the fireplace after the close-up had gone was lost";
}

INSTANTIATE_TEST_SUITE_P(Delays, FireplaceQuickReopenRunTest, testing::Bool());

} // namespace
