/*
 * Tests a plate with two tilted name labels that fade into each other along a three-second
 * timeline. The fixture owns the plate, so a test only makes it and TearDown removes it. Time
 * moves only through explicit Update calls, which lets the tests read the alphas at exact moments.
 * When the plate is built stepwise, the warm-up queue adds one label at a time and the timeline
 * begins anew with each.
 */
#include "LooksFixture.h"
#include "families/minigames/SharedMinigameVisuals.h"
#include "core2/Label.h"

namespace shared_looks_test {
namespace {

using Anims::CKorvaneToPellmor;
using Core::CLabel;
using Core::THolder;

// An index past the end and a child that is no label both give null.
THolder<CLabel> LabelAt(const Core::CContainer& plate, std::size_t i)
{
    return i < plate.GetChildCount() ? Core::DynamicCast<CLabel>(plate.GetChildren()[i]) : nullptr;
}

class NamePlateTest : public LooksTest {
protected:
    // The plate goes before the base fixture is torn down. It is still null if a test stopped
    // before making it.
    void TearDown() override
    {
        if (plate) plate->Remove(false);
        plate = nullptr;
        LooksTest::TearDown();
    }

    // A wrong child count leaves this helper before the labels are touched, but the calling test
    // goes on.
    void ExpectAlphas(float first, float second, const char* when)
    {
        SCOPED_TRACE(when);
        ASSERT_EQ(plate->GetChildCount(), 2u);
        EXPECT_NEAR(LabelAt(*plate, 0)->GetAlpha(), first, 1e-5f);
        EXPECT_NEAR(LabelAt(*plate, 1)->GetAlpha(), second, 1e-5f);
    }

    THolder<CKorvaneToPellmor> plate;
};

TEST_F(NamePlateTest, TwoNamesLieTiltedOnePixelApart)
{
    plate = CKorvaneToPellmor::CreateChild(false);
    EXPECT_EQ(plate->GetAssetName(), L"KorvaneToPellmor");
    ASSERT_EQ(plate->GetChildCount(), 2u);
    const struct {
        const wchar_t* name;
        const wchar_t* text;
        float y;
    } expected[] = {{L"tempComponent0", L"Korvane", 2.0f}, {L"tempComponent1", L"Pellmor", 1.0f}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        THolder<CLabel> label = LabelAt(*plate, i);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->GetName(), expected[i].name);
        EXPECT_EQ(label->GetText(), expected[i].text);
        EXPECT_FLOAT_EQ(label->GetPosition().x, -9.0f);
        EXPECT_FLOAT_EQ(label->GetPosition().y, expected[i].y);
        // The angle is in radians: -0.3490658 is -20 degrees.
        EXPECT_FLOAT_EQ(label->GetAngle(), -0.3490658f);
        EXPECT_FLOAT_EQ(label->GetBoxSize().x, 220.0f);
        EXPECT_FLOAT_EQ(label->GetBoxSize().y, 40.0f);
        EXPECT_EQ(label->GetHAlign(), 2);
        EXPECT_EQ(label->GetVAlign(), 2);
        EXPECT_EQ(label->GetLayer(), 0);
    }
}

TEST_F(NamePlateTest, CrossFadesOnceOverThreeSeconds)
{
    plate = CKorvaneToPellmor::CreateChild(false);
    EXPECT_TRUE(plate->IsPlaying());
    EXPECT_FLOAT_EQ(plate->GetLength(), 3.0f);
    ExpectAlphas(1.0f, 0.0f, "at 0 s");
    // Half of the 3 s has passed, so the first name is down to 1 - 1.5 / 3 = 0.5 and the second is
    // up to 0.5.
    plate->Update(1.5f);
    ExpectAlphas(0.5f, 0.5f, "at 1.5 s");
    EXPECT_TRUE(plate->IsPlaying());
    plate->Update(1.5f);
    ExpectAlphas(0.0f, 1.0f, "at 3 s");
    EXPECT_FALSE(plate->IsPlaying());
    // Time past the end must not wrap round or change the alphas, because the timeline plays once.
    plate->Update(1.0f);
    ExpectAlphas(0.0f, 1.0f, "held after");
}

TEST_F(NamePlateTest, BuiltStepwiseEveryStepRestartsTheTimeline)
{
    plate = CKorvaneToPellmor::CreateChild(true);
    EXPECT_EQ(plate->GetBuildStepCount(), 2);
    EXPECT_EQ(plate->GetChildCount(), 0u);
    // Even the call that builds nothing yet ends with the timeline.
    EXPECT_TRUE(plate->IsPlaying());
    for (std::size_t step = 0; step < 2; ++step) {
        SCOPED_TRACE(step);
        // The clock is moved to 1 s first; otherwise a time of 0 after the build step would not
        // prove a restart.
        plate->Update(1.0f);
        ASSERT_FLOAT_EQ(plate->GetTime(), 1.0f);
        WarmUpQueue::Instance().ProcessOne();
        EXPECT_EQ(plate->GetChildCount(), step + 1);
        EXPECT_TRUE(plate->IsPlaying());
        EXPECT_FLOAT_EQ(plate->GetTime(), 0.0f);
        EXPECT_FLOAT_EQ(plate->GetEnd(), 3.0f);
    }
    // The last step put the time back to 0, so the fade needs its full 3 s from here.
    plate->Update(3.0f);
    ExpectAlphas(0.0f, 1.0f, "after the last step");
}

TEST_F(NamePlateTest, AMissingNameShowsItsKey)
{
    // The table is emptied before the plate is made, so the labels find no entry for their keys
    // while they are built.
    Core::GetTextTable().Clear();
    plate = CKorvaneToPellmor::CreateChild(false);
    ASSERT_EQ(plate->GetChildCount(), 2u);
    EXPECT_EQ(LabelAt(*plate, 0)->GetText(), L"Texts.Korvane");
    EXPECT_EQ(LabelAt(*plate, 1)->GetText(), L"Texts.Pellmor");
}

} // namespace
} // namespace shared_looks_test
