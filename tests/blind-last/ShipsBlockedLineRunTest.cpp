// The ships on the developer route: a ship dragged on against what stops it (another ship, the
// board's edge) is told so in words under the board, on a dark plate, until the next ship is taken;
// a ship moved freely is told nothing.
#include "support/ScreenPixels.h"
#include "core2/Container.h"
#include "core2/TextTable.h"
#include "game/minigames/RushHourCore.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"

#include <gmock/gmock.h>

using namespace Minigames;

namespace {

class ShipsBlockedLineRunTest : public testsupport::DevRouteTest {
protected:
    void Open()
    {
        blindplay::GameScreenSize(*engine);
        ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "rushhourpuzzle-devdone-0"));
    }
    // The middle of ship n's hull on the screen.
    Core::Vector2 Hull(std::size_t n) const
    {
        const auto look = Core::DynamicCast<Core::CContainer>(core->Pieces().at(n)->look);
        const Core::Rect b = look->GetChildren().at(1)->GetBounds(); // "ship" over its "shadow"
        return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    }
    bool Told() const
    {
        const std::wstring words = Core::GetTextByKey(L"Texts.rushhourpuzzle_blocked");
        return bool(testsupport::PixelCheck::ShownLabel(Core::THolder<Core::CComponent>(Top()),
                                                        [&](const std::wstring& text) { return text == words; }));
    }
    Core::THolder<CRushHourCore> core;
};

TEST_F(ShipsBlockedLineRunTest, AShipDraggedAgainstWhatStopsItIsToldSo)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_FALSE(Told());
    // The marked ship, one cell below the top row, pushed down far past the cells it can reach.
    const Core::Vector2 from = Hull(0);
    Drag(from, from + Core::Vector2{0, 330});
    RunFrames(10);
    EXPECT_FALSE(core->IsSolved());
    ASSERT_TRUE(Told()) << "the ship stopped without a word";
    const auto& line = core->BlockedLine();
    ASSERT_TRUE(line);
    const auto frame = [&] { RunFrames(1); };
    blindplay::SaveForLook(*engine, frame, "ships-blocked");
    testsupport::PixelCheck check(*engine, testsupport::FrameQuads(*engine, frame));
    const Core::THolder<Core::CComponent> words(line->Label());
    EXPECT_THAT(check.CheckTextInside("blocked line", words), testing::IsEmpty());
    EXPECT_THAT(check.CheckUncovered("blocked line", words), testing::IsEmpty());
    // Under the board, over no ship.
    for (const auto& ship : core->Pieces())
        EXPECT_FALSE(line->PlateBounds().Overlaps(ship->look->GetBounds())) << "the line lies over a ship";
    // On a dark plate: white words read on it.
    const blindplay::ScreenPixels pixels(*engine, frame);
    const Core::Rect plate = line->PlateBounds();
    EXPECT_LT(pixels.At(static_cast<int>(plate.left + 3), static_cast<int>(plate.top + 3)).Brightness(), 60.0f);
    // The next ship taken clears it.
    const Core::Vector2 again = Hull(0);
    Drag(again, again + Core::Vector2{0, 1});
    RunFrames(5);
    EXPECT_FALSE(Told()) << "the line outstays the next move";
}

TEST_F(ShipsBlockedLineRunTest, AFreeMoveIsToldNothing)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    const Core::Vector2 from = Hull(0);
    Drag(from, from + Core::Vector2{0, -70}); // the README's move, into the top row
    RunFrames(10);
    EXPECT_TRUE(core->IsSolved());
    EXPECT_FALSE(Told());
}

} // namespace
