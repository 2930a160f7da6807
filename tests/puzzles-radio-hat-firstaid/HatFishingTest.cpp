// The hat fishing: its layout, hat, rod and cross, the aim and the sway, the throw and the checklist.
#include "families/minigames/PuzzleLayouts.h"
#include "anims/pieces/RadioHatAidPieces.h"
#include "core2/Device.h"
#include "game/minigames/GameRand.h"
#include "game/minigames/HatFishingCore.h"
#include "platform/EngineInterface.h"
#include "support/minigame/MinigameChecklist.h"
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>

using namespace Minigames;

namespace {

using namespace testsupport::minigame;
using Core::Vector2;

// Drives the hat minigame by pointer input and checks the rule that the other checks rest on: a
// throw lands at the pointer plus the current sway. The fixture hosts the core, calls Init and
// waits for the entry to pass; a test then moves, presses or clicks and reads the aim, sway, rod
// and finishes back from the core. Because the sway changes from frame to frame, a test either
// pins it or reads it right before the press. The board tests build the layout pieces without a
// hosted game, and the end of the code hands a one-click solver to the shared checklist.
constexpr char kThrow[] = "minigames\\Fishing_in";
const Vector2 kHatAt = kOrigin + Vector2{25, -180};

bool CursorHidden()
{
    EngineInterface* engine = Core::CDevice::Instance().GetEngine();
    return engine && engine->System_GetStateBool(HideMouse);
}

class HatTest : public MinigameChecklist {
public:
    CHatFishingCore& Hat() { return dynamic_cast<CHatFishingCore&>(*Core()); }

    CHatFishingCore& Enter()
    {
        Host("hatfishing");
        Hat().Init(); // as the host does when it adds the core as a control
        Wait(0.9f);
        return Hat();
    }
    // A click where the throw lands on the hat's centre, the sway as it is when the press comes.
    void ClickHat() { Click(kHatAt - Hat().Drift()); }
};

TEST(HatFishingBoard, TheLayoutHoldsHatFrameRodAndAnUnseenPlace)
{
    auto layout = Anims::Chatfishing::Create();
    const auto& children = layout->GetChildren();
    // Ends the test before the loop indexes four children; a longer list passes.
    ASSERT_GE(children.size(), 4u);
    const wchar_t* names[] = {L"Hat", L"MinigamesAnim", L"hatfishingrod", L"Place"};
    const std::int32_t layers[] = {801, 800, 802, 0};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(children[i]->GetName(), names[i]) << i;
        EXPECT_EQ(children[i]->GetLayer(), layers[i]) << i;
    }
    std::vector<std::string> mapped;
    for (const auto& [name, part] : layout->GetChildMap())
        mapped.push_back(name);
    EXPECT_EQ(mapped, (std::vector<std::string>{"Hat", "hatfishingrod", "Place"}));
    Core::THolder<Anims::CPlace> place;
    layout->GetPlace(place);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->GetAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(place->GetScale().y, 7.9f);
    EXPECT_EQ(children[0]->GetPosition(), (Vector2{25, -180}));
    EXPECT_EQ(children[2]->GetPosition(), (Vector2{0, 372}));
    layout->Remove(false);
}

TEST(HatFishingBoard, AQuarterTurnSwingsTheRodTip459PixelsAboutItsPivot)
{
    auto rod = Anims::Chatfishingrod::Create();
    ASSERT_EQ(rod->GetChildren().size(), 1u);
    EXPECT_EQ(rod->GetChildren()[0]->GetPosition(), (Vector2{0, -224}));
    rod->SetAngle(3.1415927f / 2);
    const auto& m = rod->GetWorldMatrix();
    // The point (0, -459) is put through the matrix by hand: with x = 0 the first row drops out,
    // leaving m10 and m11 plus the translation. After a quarter turn m11 is near 0 and m10 is near
    // 1 in size, so the tip lies 459 pixels to one side and level with the pivot. The fabs leaves
    // the side open.
    const Vector2 tip{-459 * m.m10 + m.m20, -459 * m.m11 + m.m21};
    EXPECT_NEAR(std::fabs(tip.x), 459.0f, 1e-3f);
    EXPECT_NEAR(tip.y, 0.0f, 1e-3f);
    rod->Remove(false);
}

TEST(HatFishingBoard, TheCrossIsOneBoxHitPicture)
{
    auto cross = Anims::CCross::Create();
    ASSERT_EQ(cross->GetChildren().size(), 1u);
    EXPECT_EQ(cross->GetChildren()[0]->GetScale(), (Vector2{106, 106}));
    cross->Remove(false);
}

TEST_F(HatTest, EntryHidesTheCursorAndAddsTheCrossAboveTheLayerBase)
{
    auto& hat = Enter();
    EXPECT_TRUE(CursorHidden());
    EXPECT_FALSE(hat.IsBusy());
    ASSERT_TRUE(hat.CrossTarget());
    EXPECT_EQ(hat.CrossTarget()->GetLayer(), hat.BaseLayer() + 3);
    EXPECT_EQ(hat.DriftRange(), 260);
    EXPECT_EQ(hat.DriftSpeed(), 240.0f);
}

TEST_F(HatTest, TheAimFollowsThePointerStopsWithin10AndStaysInItsClamps)
{
    auto& hat = Enter();
    // The aim is held to 50..974 across and 50..718 down, and may stop up to 10 pixels short. The
    // pointer (1024, 768) is thus clamped to (974, 718), and an aim that comes from the upper left
    // rests between 964 and 974 across.
    const struct {
        Vector2 pointer, low, high;
    } cases[] = {
        {{300, 500}, {290, 490}, {310, 510}},
        {{0, 0}, {50, 50}, {60, 60}},
        {{1024, 768}, {964, 708}, {974, 718}},
        {{-500, 2000}, {50, 708}, {60, 718}},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < 300; ++i)
            Move(c.pointer);
        EXPECT_GE(hat.Aim().x, c.low.x) << c.pointer.x;
        EXPECT_LE(hat.Aim().x, c.high.x) << c.pointer.x;
        EXPECT_GE(hat.Aim().y, c.low.y) << c.pointer.y;
        EXPECT_LE(hat.Aim().y, c.high.y) << c.pointer.y;
        const Vector2 cross = hat.CrossTarget()->GetPosition();
        // The cross shows aim plus sway, moved from screen to layout space by 512 and cut to a
        // whole pixel. The cut goes towards zero, so a floor would differ left of the centre.
        EXPECT_EQ(cross.x, std::trunc(hat.Aim().x - 512 + hat.Drift().x));
    }
}

TEST_F(HatTest, SwayTargetsLieFarFromTheCentreAndFromTheLastTarget)
{
    auto& hat = Enter();
    SeedGameRand(7);
    for (int i = 0; i < 200; ++i) {
        const Vector2 last = hat.DriftTarget();
        hat.NewDriftTarget();
        const Vector2 next = hat.DriftTarget();
        EXPECT_GE(std::hypot(next.x, next.y), 50.0f);
        EXPECT_GE(std::hypot(next.x - last.x, next.y - last.y), 100.0f);
        // The range of 260 is centred on 0, which gives -130 to 129 and not 130.
        EXPECT_GE(next.x, -130.0f);
        EXPECT_LE(next.x, 129.0f);
    }
    // And the sway keeps moving with the pointer held still.
    const Vector2 before = hat.Drift();
    for (int i = 0; i < 10; ++i)
        Move({400, 400});
    EXPECT_NE(hat.Drift(), before);
}

TEST_F(HatTest, TheRodKeepsItsLastAngleWhenTheAimMeetsItsPivot)
{
    auto& hat = Enter();
    // A still sway and an aim already at the pointer.
    hat.HoldSway({0, 0});
    hat.SetAim({900, 300});
    Move({900, 300});
    const float target = hat.RodTargetAngle();
    // The angle must differ from 0 here, or keeping it could not be told from a reset to 0.
    EXPECT_GT(target, 0.0f);
    // The aimed point on the pivot (12 pixels above the screen's bottom): no direction to turn to.
    hat.SetAim({512, 718});
    // The aim cannot go below 718, so the sway adds the missing 38: (512, 718) + (0, 38) = (512,
    // 756), which is the pivot. The distance is then 0, and dividing by it would turn the rod's
    // angle into NaN.
    hat.HoldSway({0, 38});
    Move({512, 718});
    EXPECT_EQ(hat.RodTargetAngle(), target);
    EXPECT_FALSE(std::isnan(hat.FishingRod()->GetAngle()));
}

TEST_F(HatTest, TheRodTurnsTowardTheAimAtAQuarterPiPerSecond)
{
    auto& hat = Enter();
    hat.HoldSway({0, 0});
    hat.SetAim({974, 384});
    hat.FishingRod()->SetAngle(0);
    for (int i = 0; i < 60; ++i)
        Move({974, 384});
    // The aim lies 462 to the right of the pivot and 372 above it, so the asin gives about 0.893,
    // and the fixed 0.026 (1.5 degrees) makes a target of about 0.919. One second of turning
    // covers 0.785, so the rod is still on its way when its angle is checked.
    EXPECT_NEAR(hat.RodTargetAngle(), std::asin(462 / std::hypot(462.0f, 372.0f)) + 0.02617994f, 1e-4f);
    // One second of turning to the right.
    EXPECT_NEAR(hat.FishingRod()->GetAngle(), 0.7853982f, 0.02f);
}

TEST_F(HatTest, AMissFliesTheCrossBackAndIgnoresThrowsFor06Seconds)
{
    auto& hat = Enter();
    Click({100, 700});
    EXPECT_EQ(PlayCount(kThrow), 1);
    EXPECT_TRUE(hat.IsBusy());
    EXPECT_EQ(hat.Aim(), (Vector2{512, 584}));
    Click({100, 700});
    EXPECT_EQ(PlayCount(kThrow), 1);
    Wait(0.6f);
    EXPECT_FALSE(hat.IsBusy());
    EXPECT_EQ(hat.DriftTarget(), (Vector2{0, -150}));
    EXPECT_TRUE(Finishes().empty());
    Click({100, 700});
    EXPECT_EQ(PlayCount(kThrow), 2);
}

TEST_F(HatTest, ACatchFinishesWithOneAtOnceWithoutBannerOrCompleteSound)
{
    auto& hat = Enter();
    for (int i = 0; i < 20; ++i)
        Move({600, 300});
    // With no sway the press below would hit the hat without proving that the shift is applied.
    ASSERT_NE(hat.Drift(), (Vector2{0, 0}));
    Press(kHatAt - hat.Drift());
    EXPECT_EQ(Finishes(), std::vector<int>{1});
    EXPECT_TRUE(hat.Caught());
    EXPECT_FALSE(hat.CrossTarget()->IsVisible());
    EXPECT_FALSE(hat.HasWinBanner());
    EXPECT_EQ(PlayCount("The level is complete"), 0);
}

TEST_F(HatTest, TheThrowIsTestedAtThePointerShiftedByTheSway)
{
    auto& hat = Enter();
    for (int i = 0; i < 20; ++i)
        Move({600, 300});
    const Vector2 drift = hat.Drift();
    // The press below lands at the hat plus twice the sway, so a sway over 60 pixels puts the
    // throw more than 120 from the hat's centre. A core that subtracted the sway would hit the hat
    // exactly, so the miss also fixes the sign.
    ASSERT_GT(std::hypot(drift.x, drift.y), 60.0f);
    // Where the hat stands unshifted is a miss while the sway is wide.
    Press(kHatAt + drift);
    EXPECT_TRUE(Finishes().empty());
}

TEST_F(HatTest, TheCursorShowsAfterLeaving)
{
    Enter();
    EXPECT_TRUE(CursorHidden());
    Click(ExitButtonAt());
    EXPECT_EQ(Finishes(), std::vector<int>{0});
    EXPECT_FALSE(CursorHidden());
}

// The downcast holds because HatChecklistRow, the fixture that runs this solver, derives from
// HatTest. Under a fixture built on MinigameChecklist alone it would be undefined behaviour.
void SolveHat(MinigameChecklist& test) { static_cast<HatTest&>(test).ClickHat(); }

class HatChecklistRow : public HatTest, public ::testing::WithParamInterface<ChecklistRow> {};

TEST_P(HatChecklistRow, Passes) { RunChecklist(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Hat, HatChecklistRow,
                         ::testing::Values(ChecklistRow{.key = "hatfishing",
                                                        .solve = SolveHat,
                                                        .arrangement = {},
                                                        .entryRemark = "",
                                                        .winBanner = false,
                                                        .hasLevels = false,
                                                        .levels = {}}));

} // namespace
