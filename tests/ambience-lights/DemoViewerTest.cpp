// The lights in the running program: the developer viewer opened on them over the demo content,
// frames run headless.
#include "support/ViewerKit.h"
#include "core2/Label.h"

#include <cmath>

using namespace Screens;

namespace comictest {
namespace {

// Adds ways to reach the viewer's current subject and to bring its timeline to an exact moment, so
// the tests can compare values at chosen times instead of counting frames.
class LightsViewerTest : public ViewerTest {
protected:
    // Fetch this again after anything that makes the viewer replace its subject; an earlier holder
    // keeps pointing at the old object. Callers assert the result before they use it.
    Core::THolder<Core::CAnimation> Subject(CDevViewerScreen& viewer)
    {
        return Core::DynamicCastToAnimation(Core::THolder<Core::CComponent>(viewer.GetSubject()));
    }
    // One frame that brings the playing subject's timeline to `seconds`.
    void FrameTo(const Core::THolder<Core::CAnimation>& subject, float seconds)
    {
        // Reaches the time in a single frame of just the missing length: from 1.24 s to 1.36 s is
        // one frame of 0.12 s. It can only go forward, so the target must lie ahead of the current
        // time and within the same loop.
        const float step = seconds - subject->GetTime();
        ASSERT_GT(step, 0.0f);
        engine->SetDefaultDelta(step);
        RunFrames(1);
        // Puts the normal frame length back, so that later RunFrames calls do not repeat the long
        // step.
        engine->SetDefaultDelta(kFrame);
    }
    // The subject's frames until it plays.
    void RunUntilPlaying(const Core::THolder<Core::CAnimation>& subject)
    {
        // Gives up after 20 frames, so callers still have to check that the subject really plays.
        for (int i = 0; i < 20 && !subject->IsPlaying(); ++i)
            RunFrames(1);
    }
    // The quads of one frame with some opacity.
    std::size_t VisibleQuads()
    {
        // Clearing first leaves only the quads of the frame run here. That frame also moves the
        // subject's timeline on, so values for an exact time must be read before this call.
        engine->ClearRecord();
        RunFrames(1);
        std::size_t shown = 0;
        // The top byte of the colour is its alpha, and the first corner decides for the whole
        // quad.
        for (const auto& q : engine->Quads())
            if ((q.quad.v[0].col >> 24) != 0) ++shown;
        return shown;
    }
};

TEST_F(LightsViewerTest, TheLanternSwingsItsBeamAndPulsesItsAuras)
{
    Core::THolder<CDevViewerScreen> viewer = StartViewer("Backs/FCB_lantern");
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->GetTitle()->GetText(), L"Backs/FCB_lantern");
    Core::THolder<Core::CAnimation> lantern = Subject(*viewer);
    ASSERT_TRUE(lantern);
    EXPECT_TRUE(lantern->IsPlaying());
    EXPECT_EQ(lantern->GetPosition().x, 512.0f);
    ASSERT_LT(lantern->GetTime(), 1.79f);
    FrameTo(lantern, 1.79f);
    Core::THolder<Core::CComponent> aura = lantern->FindChild(L"tempComponent3");
    EXPECT_NEAR(aura->GetScale().x, 193.0f, 0.07f);
    EXPECT_NEAR(aura->GetScale().y, 193.0f, 0.07f);
    EXPECT_NEAR(aura->GetAlpha(), 0.775f, 0.0025f);
    // The beam swings out between 9 degrees (at 1.21 s) and 16 degrees (at 1.93 s); all eight
    // pictures are drawn.
    const float beam = lantern->FindChild(L"tempComponent7")->GetAngle();
    // The limits are 9 and 16 degrees in radians, 9 times 0.01745329 being 0.1570796.
    EXPECT_GT(beam, 0.1570796f);
    EXPECT_LT(beam, 0.2792527f);
    EXPECT_GE(VisibleQuads(), 8u);
}

TEST_F(LightsViewerTest, TheControlBoxBlinksOutAndBack)
{
    Core::THolder<CDevViewerScreen> viewer = StartViewer("Backs/FirstClassBaggage_light2");
    ASSERT_TRUE(viewer);
    Core::THolder<Core::CAnimation> box = Subject(*viewer);
    ASSERT_TRUE(box);
    const float start = box->GetTime();
    // The viewer has already run some frames, so this makes sure the first key to be checked still
    // lies ahead.
    ASSERT_LT(start, 1.24f);
    FrameTo(box, 1.24f);
    Core::THolder<Core::CComponent> lit = box->FindChild(L"tempComponent2");
    EXPECT_NEAR(lit->GetAlpha(), 0.0f, 1e-5f) << "out at 1.24 s";
    FrameTo(box, 1.36f);
    EXPECT_NEAR(lit->GetAlpha(), 1.0f, 1e-4f) << "back at 1.36 s";
    FrameTo(box, 1.48f);
    EXPECT_NEAR(lit->GetAlpha(), 0.0f, 1e-4f) << "out again at 1.48 s";
}

TEST_F(LightsViewerTest, ThePullBellRocksOnceAndAgainOnEachClick)
{
    Core::THolder<CDevViewerScreen> viewer = StartViewer("Backs/PO_Bell");
    ASSERT_TRUE(viewer);
    Core::THolder<Core::CAnimation> bell = Subject(*viewer);
    ASSERT_TRUE(bell);
    // The demo text table holds the bell's text.
    auto label = Core::DynamicCast<Core::CLabel>(bell->FindChild(L"tempComponent0"));
    ASSERT_TRUE(label);
    EXPECT_NE(label->GetText(), L"Texts.PullBell");
    RunUntilPlaying(bell);
    ASSERT_TRUE(bell->IsPlaying()) << "the viewer plays what does not play by itself";
    // Long enough for the bell's one-second timeline, which has no further loops, to run out.
    RunFrames(30);
    EXPECT_FALSE(bell->IsPlaying()) << "once";
    EXPECT_NEAR(label->GetPosition().y, -322.0f, 1e-4f);
    // The bell keeps the pose of its end after stopping: 0.01745329 is one degree.
    EXPECT_NEAR(label->GetAngle(), 0.01745329f, 1e-6f);

    Click(512.0f, 384.0f);
    Core::THolder<Core::CAnimation> again = Subject(*viewer);
    ASSERT_TRUE(again);
    // A click makes the viewer build a new object and not rewind the old one, so the subject is
    // fetched anew and its child is looked up again below.
    EXPECT_NE(again, bell);
    RunUntilPlaying(again);
    ASSERT_TRUE(again->IsPlaying());
    ASSERT_LT(again->GetTime(), 0.5f);
    FrameTo(again, 0.5f);
    Core::THolder<Core::CComponent> rocked = again->FindChild(L"tempComponent0");
    EXPECT_NEAR(rocked->GetPosition().y, -319.5f, 1e-4f);
    // Halfway through, the label has turned a quarter of a degree the other way and stands 2.5
    // units from its final height of -322.
    EXPECT_NEAR(rocked->GetAngle(), -0.00436333f, 1e-6f);
    EXPECT_GT(VisibleQuads(), 1u) << "the label's glyphs over the ground";
}

} // namespace
} // namespace comictest
