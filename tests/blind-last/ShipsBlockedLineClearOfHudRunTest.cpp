// The ships opened in the game, under the HUD: a ship pushed against the board's edge is told so
// in a line under the board that stands whole in the clear middle of the screen's foot, not under
// the hint wheel nor against the journal and map buttons.
#include "core2/Container.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/minigames/RushHourCore.h"
#include "support/PixelCheck.h"
#include "support/ScreenPixels.h"
#include "support/ScreenRunTest.h"

#include <gmock/gmock.h>
#include <algorithm>
#include <string>

using namespace Minigames;

namespace {

class ShipsBlockedLineClearOfHudRunTest : public gamescreentest::ScreenRunTest {
protected:
    // The bridge's ships opened from their object by a player who has the map and the journal.
    void OpenShips()
    {
        StartSeasonedPlayer();
        Profile().location = "WheelhouseBridge";
        Profile().chapter = 3;
        Profile().mapAvailable = 1;
        Profile().journalAvailable = 1;
        Profile().showTutorials = 0;
        Profile().scenes["WheelhouseBridge_3"].stateChanged = 0;
        room = PressPlay();
        ASSERT_TRUE(room && PressThroughRoomDialogs(*room));
        ClickObject(*room, "it_rushhour");
        const auto host = Strategy<ISpy::CMinigameStrategy>(*room);
        ASSERT_TRUE(host && RunUntil([&] { return bool(host->GetCore()); }, 100));
        core = Core::DynamicCast<CRushHourCore>(host->GetCore());
        ASSERT_TRUE(core);
        RunUntil([&] { return !core->IsBusy() && core->FrameAnim() && core->FrameAnim()->GetWorldAlpha() >= 1.0f; },
                 400);
        RunFrames(10);
    }
    // The middle of a ship's hull on the screen.
    static Core::Vector2 Hull(const CRushHourCore::Pipe& ship)
    {
        const auto look = Core::DynamicCast<Core::CContainer>(ship->look);
        const Core::Rect b = look->GetChildren().at(1)->GetBounds(); // "ship" over its "shadow"
        return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    }
    void DragAlong(Core::Vector2 from, Core::Vector2 to)
    {
        Pointer(from.x, from.y, 2);
        Pointer(from.x, from.y, 1, true);
        for (int i = 1; i <= 6; ++i) {
            const Core::Vector2 at = from + (to - from) * (static_cast<float>(i) / 6);
            Pointer(at.x, at.y, 1);
        }
        Pointer(to.x, to.y, 1, false, true);
    }
    static std::string Box(const Core::Rect& r)
    {
        return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + " to " + std::to_string(r.right) + ", " +
               std::to_string(r.bottom) + ")";
    }

    Core::THolder<Screens::CGameScreen> room;
    Core::THolder<CRushHourCore> core;
};

TEST_F(ShipsBlockedLineClearOfHudRunTest, TheLineStandsClearOfTheWheelAndTheButtons)
{
    ASSERT_NO_FATAL_FAILURE(OpenShips());
    const auto across = std::find_if(core->Pieces().begin(), core->Pieces().end(),
                                     [](const auto& ship) { return !ship->IsVertical(); });
    ASSERT_NE(across, core->Pieces().end()) << "no ship lies across the board";
    // Against the board's left edge, pushed on far past it.
    const Core::Vector2 from = Hull(*across);
    DragAlong(from, from + Core::Vector2{-400, 0});
    RunFrames(10);
    const auto& line = core->BlockedLine();
    ASSERT_TRUE(line && line->IsShown()) << "the ship stopped without a word";
    EXPECT_EQ(line->Label()->GetText(), Core::GetTextByKey(L"Texts.rushhourpuzzle_blocked"));
    const auto frame = [&] { RunFrames(1); };
    blindplay::SaveForLook(*engine, frame, "ships-blocked-in-game");
    const Core::Rect plate = line->PlateBounds();
    const auto hint = room->HudPart(L"HintButton");
    ASSERT_TRUE(hint);
    const auto wheel = hint->FindChild(L"Wheel");
    ASSERT_TRUE(wheel);
    EXPECT_FALSE(plate.Overlaps(wheel->GetBounds()))
        << "the line " << Box(plate) << " lies under the hint wheel " << Box(wheel->GetBounds());
    for (const wchar_t* name : {L"JournalButton", L"MapButton", L"MenuButton"}) {
        const auto button = room->HudPart(name);
        ASSERT_TRUE(button);
        if (!button->IsVisible()) continue;
        EXPECT_FALSE(plate.Overlaps(button->GetBounds())) << "the line " << Box(plate) << " touches the "
                                                          << Core::WideToUtf8(name) << " " << Box(button->GetBounds());
    }
    // Whole on the screen and over by nothing, the HUD included.
    testsupport::PixelCheck check(*engine, testsupport::FrameQuads(*engine, frame));
    const Core::THolder<Core::CComponent> words(line->Label());
    EXPECT_THAT(check.CheckTextInside("blocked line", words), testing::IsEmpty());
    EXPECT_THAT(check.CheckUncovered("blocked line", words), testing::IsEmpty());
    for (const auto& ship : core->Pieces())
        EXPECT_FALSE(plate.Overlaps(ship->look->GetBounds())) << "the line lies over a ship";
}

} // namespace
