// The dog of the third-class general room.
#include "support/AmbienceFixtures.h"

#include "families/ambience/Dog.h"
#include "core2/UI/WarmUpQueue.h"
#include "support/HeadlessEngineScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace ambience_test;

namespace {

// Drives the dog's 3.5 s timeline and checks which of its twelve frames show, where they are and
// when it ends. This list gives the child names in build order, and both the order checks and
// Shown rely on it. Tests move time with Advance or jump with SetPosition, which takes a fraction
// of the length, so key 0.51 lies at 1.785 s. The stepwise test also needs the shared warm-up
// queue, which builds one child per call and must be empty again at the end.
const wchar_t* const kFrames[] = {L"mask", L"dog1", L"dog2", L"dog3", L"dog4",  L"dog5",
                                  L"dog6", L"dog7", L"dog8", L"dog9", L"dog10", L"dog5_motion"};

// The kept children whose alpha is above zero.
std::vector<std::wstring> Shown(const Anims::CTCGR_Dog& dog)
{
    // Names are gathered in the order of kFrames, so callers can compare the result with a plain
    // list. A name with no child is skipped, and an alpha up to 0.001 counts as hidden.
    std::vector<std::wstring> shown;
    for (const wchar_t* name : kFrames) {
        Core::THolder<Core::CComponent> c = dog.GetRole(name);
        if (c && c->GetAlpha() > 1e-3f) shown.push_back(name);
    }
    return shown;
}

} // namespace

TEST(Dog, KeepsItsTwelveFramesInOrderAndShowsTheFirstWithTheMask)
{
    testsupport::HeadlessEngineScope engine;
    Core::THolder<Anims::CTCGR_Dog> dog = Anims::CTCGR_Dog::Create();
    ASSERT_EQ(dog->GetChildCount(), 12u);
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(dog->GetChildren()[i]->GetName(), kFrames[i]);
        // The kept slots have to hold the very same objects as the child list, not equal copies.
        EXPECT_EQ(dog->GetKept(i).Get(), dog->GetChildren()[i].Get());
    }
    EXPECT_TRUE(dog->IsPlaying());
    EXPECT_EQ(Shown(*dog), (std::vector<std::wstring>{L"mask", L"dog1"}));
    // One layer above the frames, so the mask covers the dog.
    EXPECT_EQ(dog->GetRole(L"mask")->GetLayer(), 1);
    EXPECT_EQ(dog->GetRole(L"dog1")->GetLayer(), 0);
    dog->Remove(false);
}

// Two keys share the time 0.51 and two more share 0.54, so values jump there instead of sliding.
TEST(Dog, Dog5JumpsUnseenThenFadesInWhileMovingBackAndDropsToSevenTenths)
{
    testsupport::HeadlessEngineScope engine;
    Core::THolder<Anims::CTCGR_Dog> dog = Anims::CTCGR_Dog::Create();
    Core::THolder<Core::CComponent> dog5 = dog->GetRole(L"dog5");
    Advance(1.7f);
    EXPECT_EQ(dog5->GetPosition().x, 140.0f);
    // 1.786 s in all, 0.001 s past the key. Moving 4 units back takes 0.105 s, so x has drifted by
    // about 0.04, within the 0.2 allowed.
    Advance(0.086f); // just past 0.51
    EXPECT_NEAR(dog5->GetPosition().x, 144.0f, 0.2f);
    EXPECT_NEAR(dog5->GetPosition().y, 64.0f, 0.2f);
    EXPECT_NEAR(dog5->GetAlpha(), 0.0f, 0.02f);
    Advance(0.105f); // just past 1.89 s: the second key at 0.54 holds
    EXPECT_NEAR(dog5->GetPosition().x, 140.0f, 0.2f);
    EXPECT_NEAR(dog5->GetPosition().y, 60.0f, 0.2f);
    EXPECT_NEAR(dog5->GetAlpha(), 0.7f, 0.02f);
    dog->Remove(false);
}

// Both settings end the motion at the same moment; they differ in whether the dog then leaves its
// parent.
TEST(Dog, EndsAfterThreeAndAHalfSecondsWithOnlyTheMask)
{
    testsupport::HeadlessEngineScope engine;
    struct Case {
        bool autoRemove;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        Core::THolder<Core::CContainer> scene = Core::CContainer::Create();
        Core::THolder<Anims::CTCGR_Dog> dog = Anims::CTCGR_Dog::Create();
        dog->SetAutoRemove(c.autoRemove);
        scene->AddChild(Core::THolder<Core::CComponent>(dog));
        Advance(3.43f);
        EXPECT_EQ(Shown(*dog), (std::vector<std::wstring>{L"mask"})) << c.autoRemove;
        // 3.49 s in all, still inside the timeline, so the dog must be in the scene with either
        // setting. The next 0.02 s crosses the end.
        Advance(0.06f);
        EXPECT_EQ(scene->GetChildCount(), 1u) << c.autoRemove;
        Advance(0.02f);
        EXPECT_FALSE(dog->IsPlaying()) << c.autoRemove;
        EXPECT_EQ(scene->GetChildCount(), c.autoRemove ? 0u : 1u) << c.autoRemove;
        if (!c.autoRemove) {
            EXPECT_EQ(Shown(*dog), (std::vector<std::wstring>{L"mask"}));
            EXPECT_EQ(dog->GetChildCount(), 12u);
        }
        scene->Remove(false);
        // Needed apart from the scene's removal, because an auto-removed dog is no longer among
        // the scene's children.
        dog->Remove(false);
    }
}

TEST(Dog, StepwiseTwelveStepsMaskFirstEachRestartingTheTimeline)
{
    testsupport::HeadlessEngineScope engine;
    Core::THolder<Anims::CTCGR_Dog> dog = Anims::CTCGR_Dog::CreateChild(true);
    EXPECT_EQ(dog->GetChildCount(), 0u);
    EXPECT_EQ(dog->GetBuildStepCount(), 12);
    EXPECT_TRUE(dog->IsPlaying()) << "the tail ran at step -1";
    auto& queue = WarmUpQueue::Instance();
    for (std::size_t step = 1; step <= 12; ++step) {
        // Time has to be clearly above zero before the step, or the reset to zero after it would
        // prove nothing.
        Advance(0.1f);
        EXPECT_GT(dog->GetTime(), 0.05f);
        queue.ProcessOne();
        ASSERT_EQ(dog->GetChildCount(), step);
        EXPECT_EQ(dog->GetChildren()[step - 1]->GetName(), kFrames[step - 1]);
        EXPECT_EQ(dog->GetTime(), 0.0f) << "step " << step;
    }
    // The queue may need further calls after the last child. The limit makes a queue that never
    // empties fail the test instead of hanging it.
    for (int frames = 0; !queue.IsEmpty() && frames < 10; ++frames)
        queue.ProcessOne();
    EXPECT_TRUE(queue.IsEmpty());
    dog->Remove(false);
}

// Keys at the same time leave a span of zero length, and dividing by it to find the fraction
// between them could give NaN. Steps of 0.005 s go through the whole timeline in about 700
// updates.
TEST(Dog, SameTimeKeysNeverGiveNaN)
{
    testsupport::HeadlessEngineScope engine;
    Core::THolder<Anims::CTCGR_Dog> dog = Anims::CTCGR_Dog::Create();
    for (float t = 0; t < 3.5f; t += 0.005f) {
        Advance(0.005f, 0.005f);
        for (const auto& child : dog->GetChildren()) {
            ASSERT_FALSE(std::isnan(child->GetAlpha())) << "at " << t;
            ASSERT_FALSE(std::isnan(child->GetPosition().x)) << "at " << t;
            ASSERT_FALSE(std::isnan(child->GetPosition().y)) << "at " << t;
        }
    }
    // Exactly at the doubled keys too.
    for (float p : {0.43f, 0.51f, 0.54f, 0.64f}) {
        // Stepping may pass over the exact key times, so they are set directly; 0.43 is 1.505 s.
        dog->SetPosition(p);
        for (const auto& child : dog->GetChildren())
            ASSERT_FALSE(std::isnan(child->GetAlpha())) << "at " << p;
    }
    dog->Remove(false);
}
