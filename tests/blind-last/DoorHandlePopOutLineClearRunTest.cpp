// The door handle in its room: the line that says a screw sat in another screw's hole stands where
// it hides no screw, no hole with its name and no screw's number tag, while the lower holes are in use.
#include "support/DoorHandleRoute.h"
#include "core2/TextTable.h"
#include "game/minigames/DoorHandleCore.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include "game/scene/InventoryStrategy.h"
#include "game/scene/MinigameStrategy.h"
#include "support/PixelCheck.h"
#include "support/RemarkRunTest.h"

#include <gmock/gmock.h>

#include <string>

using namespace Minigames;
using Core::Vector2;

namespace {

class DoorHandlePopOutLineClearRunTest : public blindplay::DoorHandleInRoomRun {
protected:
    // The handle open with the screwdriver in hand, its entry line read.
    void Open() { ASSERT_NO_FATAL_FAILURE(DoorHandleInRoomRun::Open(true)); }
    // A click lifts loose screw i, a click on hole j sets it there.
    void Set(std::size_t i, std::size_t j)
    {
        ClickAt(blindplay::LooseScrewAt(*core, i));
        RunFrames(4);
        ClickAt(blindplay::HoleAt(*core, j));
        RunFrames(20);
        ASSERT_EQ(core->Screws()[i]->hole, static_cast<std::int32_t>(j)) << "screw " << i;
    }
};

TEST_F(DoorHandlePopOutLineClearRunTest, ThePopOutLineHidesNoScrewHoleOrTag)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    // The lower holes in use, as a player has them by then: 4 and 5 in their own, 3 and 2 swapped.
    for (const auto& [screw, hole] : {std::pair<std::size_t, std::size_t>{4, 4}, {5, 5}, {3, 2}, {2, 3}})
        ASSERT_NO_FATAL_FAILURE(Set(screw, hole));
    ClickAt(blindplay::HoleAt(*core, 2)); // the screwdriver on screw 3, in hole 2: it pops out
    Pointer(60, 300, 40);                 // the pointer (and the tool by it) off the board
    ASSERT_EQ(core->Screws()[3]->state, 0) << "the screw did not pop out";
    ASSERT_EQ(Said(*room, Seen::InsideAndUncovered), Core::GetTextByKey(L"Texts.doorhandle_wrong_hole"));
    const auto items = Strategy<ISpy::CInteractiveItemsStrategy>(*room);
    ASSERT_TRUE(items && items->Tip);
    const Core::Rect bubble = items->Tip->GetBounds();

    const auto frame = [&] { RunFrames(1); };
    SavePngIfAsked("door-handle-pop-out-line");
    const testsupport::PixelCheck check(*engine, testsupport::FrameQuads(*engine, frame));
    using Getter = CHandleScrew::Part& (CHandleScrew::*)(CHandleScrew::Part&);
    for (std::size_t i = 0; i < core->Screws().size(); ++i) {
        for (const Getter part : {&CHandleScrew::GetScrew0, &CHandleScrew::GetScrew1, &CHandleScrew::GetScrew2}) {
            CHandleScrew::Part picture;
            if (!((*core->Screws()[i]).*part)(picture) || !picture || !testsupport::PixelCheck::Shown(*picture))
                continue;
            EXPECT_THAT(check.CheckUncovered("screw " + std::to_string(i), Core::THolder<Core::CComponent>(picture)),
                        testing::IsEmpty());
        }
        const auto& tag = core->SetNumbers()[i];
        if (testsupport::PixelCheck::Shown(*tag->Root()))
            EXPECT_THAT(check.CheckUncovered("screw " + std::to_string(i) + "'s tag",
                                             Core::THolder<Core::CComponent>(tag->Label())),
                        testing::IsEmpty());
    }
    // Each hole with the name written over it stays clear of the bubble.
    constexpr float kHoleAndName = 40.0f;
    for (std::size_t j = 0; j < core->Board()->GetEmptyPlaces().size(); ++j) {
        const Vector2 h = blindplay::HoleAt(*core, j);
        const Core::Rect around{h.x - kHoleAndName, h.x + kHoleAndName, h.y - kHoleAndName, h.y + kHoleAndName};
        EXPECT_FALSE(bubble.Overlaps(around)) << "the line lies over hole No." << j;
    }
    // The puzzle's buttons stay in sight above it.
    for (const auto* button : {&core->SkipButton(), &core->ResetButton(), &core->ExitButton()})
        if (*button) EXPECT_GE(bubble.top, (*button)->GetBounds().bottom) << "the line lies over the puzzle's buttons";
}

} // namespace
