// A remark said while a close-up is open leaves the close-up's cross in sight, and a click on the
// cross closes the close-up while the remark still shows.
#include "game/scene/InsetStrategy.h"
#include "support/PixelCheck.h"
#include "support/ProfessorsRoomRun.h"

#include <gmock/gmock.h>

namespace {

using testing::IsEmpty;

class RemarkLeavesInsetCloseTest : public gamescreentest::ProfessorsRoomRun {
protected:
    // The professor's room after its opening dialog, without tutorials, the safe's close-up open.
    Core::THolder<Screens::CGameScreen> OpenSafe()
    {
        const auto room = EnterProfessorsRoom(Tutorials::Off);
        if (!room) return room;
        const auto safe = room->GetPlayer()->FindGameObject("it_safe");
        if (!safe) return {};
        const Core::Rect bounds = safe->GetBounds();
        ClickAt((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2);
        RunFrames(20);
        return room;
    }
    static Core::THolder<Core::UI::CControlBase> CloseCross(const ISpy::CInsetStrategy& inset)
    {
        Core::THolder<Core::CComponent> frame;
        if (inset.GetInset()) inset.GetInset()->GetFrame(frame);
        const auto container = Core::DynamicCast<Core::CContainer>(frame);
        return container ? Core::DynamicCast<Core::UI::CControlBase>(container->FindChild(L"InsetCloseBtn")) : nullptr;
    }
};

// The demo's close-ups, each opened in the professor's room as its scene opens it.
const char* const kInsets[] = {
    "insetSafe",           "insetAttache",      "insetBarrels",          "insetBlueprints",    "insetBlueprints2",
    "insetBusWheel",       "insetCaptainPhoto", "insetFirePlace",        "insetFloorGrate",    "insetFountain",
    "insetFourthDrawer",   "insetLargeCandle",  "insetLastJournalsPage", "insetLetterFromGML", "insetMedallion",
    "insetNoteOnTable",    "insetPiano",        "insetSecondDrawer",     "insetThirdDrawer",   "insetTrunk",
    "insetVerandahLetter", "insetWardrobe",     "insetWardrobeLock",     "insetWhiskeyBox",    "insetWoodenPanel1",
};

TEST_F(RemarkLeavesInsetCloseTest, TheCrossShowsAndClosesTheInsetWhileARemarkShows)
{
    const auto room = OpenSafe();
    ASSERT_TRUE(room);
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
    ASSERT_TRUE(inset);
    for (const char* name : kInsets) {
        if (std::string(name) != "insetSafe") { // open already
            room->GetPlayer()->SendValue(ISpy::OpenInset, ISpy::CScreenValueData(std::string(name)));
            RunFrames(20);
        }
        ASSERT_TRUE(inset->GetInset()) << name << " did not open";
        const auto cross = CloseCross(*inset);
        ASSERT_TRUE(cross) << name;
        room->GetPlayer()->Remark("incorrectspot");
        RunFrames(20); // the remark's fade-in
        {
            const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
            testsupport::PixelCheck check(*engine, quads);
            SavePngIfAsked(std::string("remark-over-") + name);
            EXPECT_THAT(check.CheckVisible(name, Core::THolder<Core::CComponent>(cross)), IsEmpty());
            // The cross whole: each edge's middle, a few pixels in.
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
    }
}

} // namespace
