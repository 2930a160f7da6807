// The first-aid kit opened in the steam baths, as a player opens it: the words saying why a piece
// does not fit stand whole in sight, clear of the inventory row at the screen's foot. Their second
// line once lay under the row.
#include "support/WordsRun.h"
#include "game/minigames/FirstAidFitPuzzleCore.h"
#include "game/scene/MinigameStrategy.h"
#include "support/PixelCheck.h"

#include <gmock/gmock.h>

namespace {

using Minigames::CFirstAidFitPuzzleCore;

class FirstAidRefusalInRoomRunTest : public gamescreentest::ScreenRunTest {
protected:
    void Drag(Core::Vector2 from, Core::Vector2 to)
    {
        Pointer(from.x, from.y, 1, true);
        for (int i = 1; i <= 4; ++i) {
            const Core::Vector2 at = from + (to - from) * (static_cast<float>(i) / 4);
            Pointer(at.x, at.y, 1);
        }
        Pointer(to.x, to.y, 1, false, true);
    }
};

TEST_F(FirstAidRefusalInRoomRunTest, TheWordsStandClearOfTheRow)
{
    StartSeasonedPlayer();
    Profile().location = "Steambaths";
    Profile().chapter = 5;
    const auto room = PressPlay();
    ASSERT_TRUE(room && PressThroughRoomDialogs(*room));
    RunFrames(120);
    ClickObject(*room, "it_firstaid");
    const auto host = Strategy<ISpy::CMinigameStrategy>(*room);
    ASSERT_TRUE(host && RunUntil([&] { return bool(host->GetCore()); }, 100)) << "the kit did not open";
    const auto core = Core::DynamicCast<CFirstAidFitPuzzleCore>(host->GetCore());
    ASSERT_TRUE(core);
    RunUntil([&] { return !core->IsBusy() && core->GetWorldAlpha() >= 1.0f; }, 400);
    RunFrames(60);
    CFirstAidFitPuzzleCore::Pipe loose;
    for (const auto& pipe : core->RecordOrder())
        if (pipe && pipe->piece && !pipe->placed) loose = pipe;
    ASSERT_TRUE(loose) << "no loose piece";
    const Core::Rect r = loose->piece->GetBounds();
    const Core::Vector2 from{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    // Onto the kit's top left cell, which a packed piece fills.
    const Core::Vector2 origin = core->LocalToWorld({0, 0});
    const Core::Vector2 onKit = origin + core->SnapPoints()[0][0];
    Drag(from, from + (onKit - core->LocalToWorld(loose->piece->GetPosition())));
    RunFrames(30);
    ASSERT_FALSE(loose->placed);
    const auto& line = core->RefusalLine();
    ASSERT_TRUE(line && line->IsShown()) << "no words say why";
    EXPECT_EQ(line->Label()->GetText(), Core::GetTextByKey(L"Texts.firstaidfitpuzzle_refused_taken"));
    const auto frame = [&] { RunFrames(1); };
    const testsupport::PixelCheck check(*engine, testsupport::FrameQuads(*engine, frame));
    SavePngIfAsked("firstaid-refused-in-room");
    const Core::THolder<Core::CComponent> words(line->Label());
    EXPECT_THAT(check.CheckTextInside("refusal", words), testing::IsEmpty());
    EXPECT_THAT(check.CheckUncovered("refusal", words), testing::IsEmpty());
}

} // namespace
