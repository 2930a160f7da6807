// A remark already showing when a close-up opens under it (a "not yet" on the boiler room's valve,
// then at once the barrels) moves aside of the close-up's red cross as one said over an open
// close-up does: the cross shows whole and a click on it closes the close-up.
#include "game/scene/InsetStrategy.h"
#include "support/PixelCheck.h"
#include "support/ProfessorsRoomRun.h"

#include <gmock/gmock.h>
#include <string>

namespace {

using testing::IsEmpty;

class RemarkClearOfLaterCloseUpRunTest : public gamescreentest::ProfessorsRoomRun {
protected:
    static Core::THolder<Core::UI::CControlBase> CloseCross(const ISpy::CInsetStrategy& inset)
    {
        Core::THolder<Core::CComponent> frame;
        if (inset.GetInset()) inset.GetInset()->GetFrame(frame);
        const auto container = Core::DynamicCast<Core::CContainer>(frame);
        return container ? Core::DynamicCast<Core::UI::CControlBase>(container->FindChild(L"InsetCloseBtn")) : nullptr;
    }
};

// Close-ups whose cross stands under the remark's bar where it first shows.
const char* const kInsets[] = {"insetBarrels", "insetSafe", "insetWardrobe", "insetPiano", "insetTrunk"};

TEST_F(RemarkClearOfLaterCloseUpRunTest, TheCrossOfACloseUpOpenedUnderARemarkShowsAndCloses)
{
    const auto room = EnterProfessorsRoom(Tutorials::Off);
    ASSERT_TRUE(room);
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
    ASSERT_TRUE(inset);
    for (const char* name : kInsets) {
        // A remark of two lines, as the valve's "not yet" is.
        room->GetPlayer()->Remark("hint_nothing_here");
        RunFrames(10);
        room->GetPlayer()->SendValue(ISpy::OpenInset, ISpy::CScreenValueData(std::string(name)));
        RunFrames(20);
        ASSERT_TRUE(inset->GetInset()) << name << " did not open";
        const auto cross = CloseCross(*inset);
        ASSERT_TRUE(cross) << name;
        {
            const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
            testsupport::PixelCheck check(*engine, quads);
            SavePngIfAsked(std::string("close-up-under-remark-") + name);
            EXPECT_THAT(check.CheckVisible(name, Core::THolder<Core::CComponent>(cross)), IsEmpty());
            const Core::Rect c = cross->GetBounds();
            const float midX = (c.left + c.right) / 2, midY = (c.top + c.bottom) / 2;
            for (const Core::Vector2 p : {Core::Vector2{midX, c.top + 4}, Core::Vector2{c.left + 4, midY},
                                          Core::Vector2{c.right - 4, midY}, Core::Vector2{midX, c.bottom - 4}})
                EXPECT_TRUE(check.ShowsAt(*cross, p))
                    << name << ": at " << p.x << "," << p.y << " the cross lies under " << check.ShownAt(p);
        }
        const Core::Rect b = cross->GetBounds();
        ClickAt((b.left + b.right) / 2, (b.top + b.bottom) / 2);
        RunFrames(30);
        EXPECT_FALSE(inset->GetInset()) << "the click on the cross left " << name << " open";
        if (inset->GetInset()) return;
        room->GetPlayer()->Remark("");
        RunFrames(10);
    }
}

} // namespace
