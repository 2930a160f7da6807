// The pull bell's label: at rest until its owner plays it, then one rise and rock, and again on
// each later play.
#include "LightKit.h"
#include "families/ambience/PullBell.h"
#include "core2/Label.h"
#include "core2/TextTable.h"
#include "support/HeadlessEngineScope.h"

#include <gtest/gtest.h>

using namespace lightstest;

namespace {

// Builds a bell in a headless engine, takes its one child label and compares the label's place and
// angle with fixed poses while the test moves time by hand. Updates leave the label at rest until
// Play is called; after that the sum of the update steps decides the pose. The second test reads
// the label's text, box and drawing settings with the text table emptied.
struct Pose {
    float x, y, angle;
};

// Scale and alpha are compared exactly with 1, so a motion that touched either would fail here.
void ExpectPose(const Core::CComponent& label, Pose pose, const char* when, float tolerance = 1e-6f)
{
    EXPECT_NEAR(label.GetPosition().x, pose.x, 1e-5f) << when;
    EXPECT_NEAR(label.GetPosition().y, pose.y, 1e-5f) << when;
    EXPECT_NEAR(label.GetAngle(), pose.angle, tolerance) << when;
    EXPECT_EQ(label.GetScale().x, 1.0f) << when;
    EXPECT_EQ(label.GetAlpha(), 1.0f) << when;
}

// Angles are radians: -1.5 degrees at rest, -1.25 at 0.1 s and 1 at the end. Height falls by 5 a
// second, so 0.1 s gives -317.5 and 0.5 s gives -319.5.
constexpr Pose kRest{104, -317, -0.02617994f};
constexpr Pose kSecond{104, -317.5f, -0.02181662f};
constexpr Pose kEnd{104, -322, 0.01745329f};

} // namespace

TEST(PullBell, RestsUntilPlayedThenRisesAndRocksOnceAndStays)
{
    testsupport::HeadlessEngineScope engine;
    Core::THolder<Anims::CPO_Bell> bell = Anims::CPO_Bell::Create();
    ASSERT_EQ(bell->GetChildCount(), 1u);
    Core::THolder<Core::CComponent> label = bell->GetChildren()[0];
    EXPECT_FALSE(bell->IsPlaying());
    ExpectPose(*label, kRest, "built");
    bell->Update(2.0f);
    ExpectPose(*label, kRest, "unplayed");

    bell->Play();
    bell->Update(0.1f);
    ExpectPose(*label, kSecond, "0.1 s");
    bell->Update(0.4f);
    EXPECT_NEAR(label->GetPosition().y, -319.5f, 1e-5f);
    EXPECT_NEAR(label->GetAngle(), -0.00436333f, 1e-6f);
    // The steps now add up to 1.1 s, past the end of the motion at 1 s.
    bell->Update(0.6f);
    EXPECT_FALSE(bell->IsPlaying());
    ExpectPose(*label, kEnd, "ended");
    bell->Update(3.0f);
    ExpectPose(*label, kEnd, "stays");

    bell->Play();
    // A zero step applies the first keys without moving time, which brings the label back from its
    // end pose.
    bell->Update(0.0f);
    ExpectPose(*label, kRest, "a second play");
    bell->Update(0.05f);
    EXPECT_NEAR(label->GetPosition().y, -317.25f, 1e-5f);
    bell->Remove(false);
}

TEST(PullBell, TheLabelIsTheButtonFontsCentredTopAlignedBoxOfTheText)
{
    testsupport::HeadlessEngineScope engine;
    // Emptied before the bell is built, so that no loaded text can stand in for the key.
    Core::GetTextTable().Clear();
    Core::THolder<Anims::CPO_Bell> bell = Anims::CPO_Bell::Create();
    Core::THolder<Core::CLabel> label = Core::DynamicCast<Core::CLabel>(bell->GetChildren()[0]);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetName(), L"tempComponent0");
    EXPECT_EQ(label->GetText(), L"Texts.PullBell") << "without the text, the key shows";
    EXPECT_EQ(label->GetBoxSize().x, 170.0f);
    EXPECT_EQ(label->GetBoxSize().y, 20.0f);
    EXPECT_EQ(label->GetLayer(), 0);
    EXPECT_EQ(label->GetHAlign(), 2);
    EXPECT_EQ(label->GetVAlign(), 0);
    EXPECT_FALSE(label->GetWrap());
    EXPECT_FALSE(label->GetNoMarkup());
    EXPECT_EQ(label->GetColor(), 0xFFFFFFFFu);
    EXPECT_EQ(label->GetBlendSource(), 1);
    EXPECT_EQ(label->GetBlendDest(), 6);
    EXPECT_STREQ(Anims::kPO_BellLook.rows[0].label.font, "fonts/ButtonFont.bin");
    bell->Remove(false);
}
