/*
 * Checks how animations advance, loop, stop and leave the updater's list. Timeline drives one
 * animation of length 1 with fixed frame times and records the positions that its animator
 * receives. Walk covers finished handlers that stop, remove or start animations while the updater
 * is still going through its list. That list is static and shared by all the tests, so both
 * fixtures clear it before and after each one.
 */
#include "core2/Animation.h"
#include "core2/AnimationUpdater.h"
#include "core2/Delegate.h"
#include <gtest/gtest.h>
#include <vector>

using Core::AnimationUpdater;
using Core::CAnimation;
using Core::THolder;

namespace {

// Records every position it is given.
class Recorder : public Core::IUpdateble {
public:
    void Update(const float& position) override { positions.push_back(position); }
    std::vector<float> positions;
};

struct Timeline : ::testing::Test {
    THolder<CAnimation> anim = CAnimation::Create();
    THolder<Recorder> recorder{new Recorder};
    int finished = 0;

    void SetUp() override
    {
        AnimationUpdater::Clear();
        anim->SetLength(1);
        anim->SetStart(0);
        anim->SetEnd(1);
        anim->AddAnimator(recorder);
        anim->GetFinishedEvent() += Core::MakeDelegate(this, &Timeline::OnFinished);
    }
    void TearDown() override
    {
        // This also runs after tests that leave the animation playing, such as the one with
        // endless loops.
        anim->Remove(false);
        AnimationUpdater::Clear();
    }
    void OnFinished(THolder<CAnimation> sender)
    {
        EXPECT_EQ(sender, anim);
        ++finished;
    }
    // Earlier positions are dropped first, so the result covers this run alone. It can be shorter
    // than the number of frames, because a stopped or hidden animation gets no updates.
    std::vector<float> Run(int frames, float dt)
    {
        recorder->positions.clear();
        for (int i = 0; i < frames; ++i)
            AnimationUpdater::Update(dt);
        return recorder->positions;
    }
};

void ExpectPositions(const std::vector<float>& actual, const std::vector<float>& expected)
{
    // On a size mismatch this returns before the loop can index past the shorter list; the calling
    // test still goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << i;
}

TEST_F(Timeline, PlaysOnceAndStops)
{
    anim->Play();
    EXPECT_TRUE(AnimationUpdater::Contains(anim.Get()));
    // The third frame would reach 1.2 and is cut to the end, 1.0. The animation then stops, so the
    // fourth frame records nothing.
    ExpectPositions(Run(4, 0.4f), {0.4f, 0.8f, 1.0f});
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_FALSE(AnimationUpdater::Contains(anim.Get()));
}

TEST_F(Timeline, LoopsRestartFromTheStartWithoutOvershoot)
{
    anim->SetLoops(2);
    anim->Play();
    // Two loops are two repeats after the first pass, so there are three passes and three finished
    // events. When 0.8 + 0.4 passes the end, the position becomes 0.0 and the extra 0.2 is
    // dropped; only the last pass reports 1.0.
    ExpectPositions(Run(9, 0.4f), {0.4f, 0.8f, 0.0f, 0.4f, 0.8f, 0.0f, 0.4f, 0.8f, 1.0f});
    EXPECT_EQ(finished, 3);
    EXPECT_FALSE(anim->IsPlaying());
}

TEST_F(Timeline, PingPongRunsBackAndStopsAtTheStart)
{
    anim->SetLoops(1);
    anim->SetPingPong(true);
    anim->Play();
    // The single loop is the way back. Unlike a plain loop, the end itself is shown: 1.2 is cut to
    // 1.0, the speed changes sign, and 0.2 - 0.4 is cut to 0.0, where it stops. The seventh frame
    // adds nothing.
    ExpectPositions(Run(7, 0.4f), {0.4f, 0.8f, 1.0f, 0.6f, 0.2f, 0.0f});
    EXPECT_EQ(finished, 2);
    EXPECT_FLOAT_EQ(anim->GetSpeed(), -1.0f);
    EXPECT_FLOAT_EQ(anim->GetTime(), 0.0f);
}

TEST_F(Timeline, NegativeSpeedRunsFromTheEnd)
{
    anim->SetSpeed(-1);
    anim->Play();
    // With a negative speed, Play places the time at the end, so there is a whole pass to run
    // down.
    EXPECT_FLOAT_EQ(anim->GetTime(), 1.0f);
    // A zero frame time right after Play does not count as reaching an end.
    ExpectPositions(Run(1, 0.0f), {1.0f});
    EXPECT_EQ(finished, 0);
    ExpectPositions(Run(4, 0.4f), {0.6f, 0.2f, 0.0f});
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(anim->IsPlaying());
}

TEST_F(Timeline, SegmentPositionsAreAbsoluteOnTheTimeline)
{
    anim->SetStart(0.24f);
    anim->SetEnd(0.49f);
    anim->Play();
    // Positions count from the start of the timeline, not of the segment: 0.24 + 0.1 = 0.34, then
    // 0.44, and 0.54 is cut to the segment's end, 0.49.
    ExpectPositions(Run(3, 0.1f), {0.34f, 0.44f, 0.49f});
}

TEST_F(Timeline, EndlessLoopsNeverStop)
{
    anim->SetLoops(-1);
    anim->Play();
    Run(100, 0.3f);
    EXPECT_TRUE(anim->IsPlaying());
    // A pass takes four frames (0.3, 0.6, 0.9, back to 0), so 100 frames finish about 25 passes
    // and the bound leaves some room. The negative loop count has to stay negative, or the looping
    // would end.
    EXPECT_GT(finished, 20);
    EXPECT_LT(anim->GetLoops(), 0);
}

TEST_F(Timeline, HiddenAnimationIsNotListedUntilShown)
{
    anim->SetVisible(false);
    anim->Play();
    EXPECT_FALSE(AnimationUpdater::Contains(anim.Get()));
    EXPECT_TRUE(Run(2, 0.4f).empty());
    anim->SetVisible(true);
    // Time stands still while hidden: the first position after showing is 0.4, not the 1.2 that
    // counting the two hidden frames would give.
    ExpectPositions(Run(1, 0.4f), {0.4f});
    anim->SetVisible(false);
    EXPECT_FALSE(AnimationUpdater::Contains(anim.Get()));
    EXPECT_TRUE(anim->IsPlaying());
}

TEST_F(Timeline, ZeroLengthIsNeverListed)
{
    anim->SetLength(0);
    // Play does not list an animation of length 0, whereas the visibility change further down
    // lists it without regard to its length.
    anim->Play();
    EXPECT_FALSE(AnimationUpdater::Contains(anim.Get()));
    // Showing it lists it; stopping takes it out again.
    anim->SetVisible(false);
    anim->SetVisible(true);
    EXPECT_TRUE(AnimationUpdater::Contains(anim.Get()));
    anim->Stop();
    EXPECT_FALSE(AnimationUpdater::Contains(anim.Get()));
}

TEST_F(Timeline, SetPositionIsNotClamped)
{
    // Neither Play nor an updater step is needed: the animators get the value at once, even though
    // 1.5 lies beyond the end.
    anim->SetPosition(1.5f);
    ExpectPositions(recorder->positions, {1.5f});
    EXPECT_FLOAT_EQ(anim->GetAnimPosition(), 1.5f);
}

TEST_F(Timeline, AutoRemoveTakesTheAnimationOutOfItsParent)
{
    auto parent = Core::CContainer::Create();
    parent->AddChild(anim);
    anim->SetAutoRemove(true);
    anim->Play();
    // The third frame reaches the end. The finished handlers run before the removal empties the
    // event, so the count still becomes 1.
    Run(3, 0.4f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(parent->GetChildCount(), 0u);
    EXPECT_FALSE(Core::ParentContainerOf(*anim));
    EXPECT_TRUE(anim->GetFinishedEvent().IsEmpty());
    EXPECT_TRUE(anim->GetAnimators().empty());
    parent->Remove(false);
}

TEST_F(Timeline, CloneIsAPlainContainer)
{
    anim->AddChild(Core::CContainer::Create());
    auto clone = anim->Clone();
    // Children are copied but the timeline is not, so a clone cannot be played.
    EXPECT_FALSE(Core::DynamicCastToAnimation(clone));
    EXPECT_EQ(Core::DynamicCast<Core::CContainer>(clone)->GetChildCount(), 1u);
    clone->Remove(false);
}

TEST_F(Timeline, PlayingAnimationIsKeptAliveByTheUpdater)
{
    Core::CAnimation* raw = anim.Get();
    anim->Play();
    // One reference is the fixture's own and at least one more exists while the animation plays.
    // Stopping must give back exactly one.
    const int count = raw->GetRefCount();
    EXPECT_GE(count, 2);
    anim->Stop();
    EXPECT_EQ(raw->GetRefCount(), count - 1);
}

// Stops itself, or another animation, from its finished handler during the updater's walk.
struct Walk : ::testing::Test {
    void SetUp() override { AnimationUpdater::Clear(); }
    void TearDown() override { AnimationUpdater::Clear(); }

    // The animation is already listed on return, so the order of these calls is the order in which
    // the walk meets the animations. Loops of 0 give a single pass, -1 an endless one.
    static THolder<CAnimation> Playing(float length, int loops)
    {
        auto a = CAnimation::Create();
        a->SetLength(length);
        a->SetEnd(length);
        a->SetLoops(loops);
        a->Play();
        return a;
    }
};

// Changes the updater's list from inside a finished handler. When dropOwn is set, own must point
// to the test's holder, because it is dereferenced without a check.
class Stopper {
public:
    THolder<CAnimation> victim;
    bool dropOwn = false;
    THolder<CAnimation>* own = nullptr;
    void OnFinished(THolder<CAnimation> sender)
    {
        if (victim) victim->Stop();
        if (dropOwn) {
            sender->Remove(false);
            *own = nullptr; // the updater's walk still holds it
        }
    }
};

TEST_F(Walk, AnimationRemovedDuringItsOwnUpdate)
{
    auto a = Playing(0.5f, 0);
    auto b = Playing(10.0f, -1);
    Stopper stopper;
    stopper.dropOwn = true;
    stopper.own = &a;
    // The handler removes the animation and auto-remove is on too, so both removals meet within
    // one update.
    a->SetAutoRemove(true);
    a->GetFinishedEvent() += Core::MakeDelegate(&stopper, &Stopper::OnFinished);
    AnimationUpdater::Update(1.0f);
    EXPECT_FALSE(a);
    EXPECT_EQ(AnimationUpdater::Count(), 1u);
    EXPECT_FLOAT_EQ(b->GetTime(), 1.0f); // the walk went on to the next entry
    b->Remove(false);
}

TEST_F(Walk, AnimationStoppedBeforeTheWalkReachesItIsNotUpdated)
{
    auto first = Playing(0.5f, 0);
    auto second = Playing(10.0f, -1);
    Stopper stopper;
    stopper.victim = second;
    first->GetFinishedEvent() += Core::MakeDelegate(&stopper, &Stopper::OnFinished);
    AnimationUpdater::Update(1.0f);
    // The second animation was listed when the walk began, yet its time stays 0, so a stop must
    // take effect within the same update.
    EXPECT_FLOAT_EQ(second->GetTime(), 0.0f);
    EXPECT_EQ(AnimationUpdater::Count(), 0u);
    stopper.victim = nullptr;
    first->Remove(false);
    second->Remove(false);
}

class Starter {
public:
    THolder<CAnimation> late;
    void OnFinished(THolder<CAnimation>) { late->Play(); }
};

TEST_F(Walk, AnimationAddedDuringTheWalkIsUpdatedInIt)
{
    auto first = Playing(0.5f, 0);
    auto late = CAnimation::Create();
    late->SetLength(10);
    late->SetEnd(10);
    Starter starter{late};
    first->GetFinishedEvent() += Core::MakeDelegate(&starter, &Starter::OnFinished);
    AnimationUpdater::Update(1.0f);
    // The newcomer gets the full step of 1.0, not just the 0.5 left after the first one ended. A
    // walk limited to the entries present at its start would leave it at 0.
    EXPECT_FLOAT_EQ(late->GetTime(), 1.0f);
    first->Remove(false);
    late->Remove(false);
}

} // namespace
