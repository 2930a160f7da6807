// What the lights do beyond their worked values: the darkening that tiles the screen, the inset
// lamp built stepwise, draw orders, loop boundaries, tracks that hold still or set nothing.
#include "LightKit.h"
#include "families/ambience/InsetLights.h"
#include "families/ambience/RoomLights.h"
#include "core2/UI/WarmUpQueue.h"
#include "support/HeadlessEngineScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace lightstest;

namespace {

// Children in the order the scene draws them: by layer, then in creation order.
std::vector<std::wstring> DrawOrder(const Core::THolder<Core::CAnimation>& a)
{
    std::vector<Core::THolder<Core::CComponent>> children(a->GetChildren().begin(), a->GetChildren().end());
    // The sort has to be stable, since children on the same layer keep their creation order.
    // Layers 2, 3, 1, 0 give the order 3, 2, 0, 1. It works on a copy, so the animation's own
    // child list is left as it was.
    std::stable_sort(children.begin(), children.end(),
                     [](const auto& l, const auto& r) { return l->GetLayer() < r->GetLayer(); });
    std::vector<std::wstring> names;
    for (const auto& c : children)
        names.push_back(c->GetName());
    return names;
}

// Builds the default names of children that have no name of their own; the number is the child's
// place in creation order, not in drawing order.
std::vector<std::wstring> Temp(std::initializer_list<int> indices)
{
    std::vector<std::wstring> names;
    for (int i : indices)
        names.push_back(L"tempComponent" + std::to_wstring(i));
    return names;
}

} // namespace

TEST(LightsBehaviour, TheEngineRoomLampsDarkeningTilesTheScreenRectangleExactly)
{
    testsupport::HeadlessEngineScope engine;
    Core::THolder<Core::CAnimation> lamp = Made("REC_Lamp");
    ASSERT_EQ(lamp->GetChildCount(), 7u);
    // The limits start far outside the screen on the wrong side, so the first piece replaces all
    // four of them.
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f, area = 0.0f;
    // Child 0 is the holder and child 6 is not part of the darkening, so only children 1 to 5 are
    // measured.
    for (std::size_t i = 1; i <= 5; ++i) {
        const auto piece = Child(lamp, i);
        const float x = piece->GetPosition().x, y = piece->GetPosition().y;
        const float w = piece->GetScale().x, h = piece->GetScale().y;
        // A piece's position is its centre and its scale is its full size, hence half the scale to
        // each side.
        left = std::min(left, x - w / 2);
        right = std::max(right, x + w / 2);
        top = std::min(top, y - h / 2);
        bottom = std::max(bottom, y + h / 2);
        area += w * h;
        EXPECT_EQ(piece->GetAlpha(), 0.6f) << i;
    }
    EXPECT_EQ(left, -513.0f);
    EXPECT_EQ(right, 513.0f);
    EXPECT_EQ(top, -384.0f);
    EXPECT_EQ(bottom, 384.0f);
    // The outer rectangle is 1026 by 768, or 787968 in area. A gap would make the summed area
    // smaller and an overlap would make it larger, so the sum is checked together with the four
    // edges.
    EXPECT_EQ(area, 1026.0f * 768.0f) << "no gap, no overlap";
    // The holder, made first, draws over the six layer-0 children.
    EXPECT_EQ(DrawOrder(lamp), Temp({1, 2, 3, 4, 5, 6, 0}));
    // Well inside the ten-second loop, a track that moved at all would have changed an alpha by
    // now.
    lamp->Update(7.5f);
    for (std::size_t i = 0; i <= 5; ++i)
        EXPECT_EQ(Child(lamp, i)->GetAlpha(), i == 0 ? 1.0f : 0.6f) << "held still " << i;
    lamp->Remove(false);
}

TEST(LightsBehaviour, TheGrateLampBuiltStepwiseTakesFourStepsAndFillsItsThreeMembers)
{
    testsupport::HeadlessEngineScope engine;
    WarmUpQueue& queue = WarmUpQueue::Instance();
    // Asking for a stepwise build returns an empty lamp and leaves its four steps in the shared
    // queue. The counts below rely on nothing else waiting ahead of them there.
    Core::THolder<Anims::CREC_GrateLamp> lamp = Anims::CREC_GrateLamp::CreateChild(true);
    EXPECT_EQ(lamp->GetBuildStepCount(), 4);
    EXPECT_EQ(lamp->GetChildCount(), 0u);
    for (std::size_t step = 1; step <= 4; ++step) {
        queue.ProcessOne();
        EXPECT_EQ(lamp->GetChildCount(), step) << "one child a step";
    }
    // Empties the queue before the finished lamp is examined, so no work is left in the shared
    // instance for a later test.
    while (!queue.IsEmpty())
        queue.ProcessOne();
    const std::vector<std::wstring> names = {L"aura", L"lamp_details", L"tempComponent2", L"shadow"};
    ASSERT_EQ(lamp->GetChildCount(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(lamp->GetChildren()[i]->GetName(), names[i]);
    // The members in their order; the glue lets go of them last first ("shadow" first).
    const wchar_t* members[] = {L"aura", L"lamp_details", L"shadow"};
    // Slots count only the named children. The third child has no name and takes no slot, so slot
    // 2 holds the fourth child, "shadow".
    for (std::size_t slot = 0; slot < 3; ++slot) {
        ASSERT_TRUE(lamp->GetKept(slot));
        EXPECT_EQ(lamp->GetKept(slot)->GetName(), members[slot]);
    }
    EXPECT_TRUE(lamp->IsPlaying());
    EXPECT_EQ(DrawOrder(Core::THolder<Core::CAnimation>(lamp)),
              (std::vector<std::wstring>{L"shadow", L"tempComponent2", L"aura", L"lamp_details"}));
    lamp->Remove(false);
}

TEST(LightsBehaviour, ChildrenDrawByTheirOwnOrderThenInCreationOrder)
{
    testsupport::HeadlessEngineScope engine;
    struct Case {
        const char* name;
        std::vector<std::wstring> order;
    };
    const Case cases[] = {
        {"SB_light", Temp({0, 1, 2, 3, 4, 5, 6, 7, 8})},
        {"MR_lamplight", Temp({1, 0})},  // the glow over its beam
        {"lightdetails", Temp({0, 1})},  // the beam over the light
        {"grate_fire", Temp({1, 0})},    // the fire over its light
        {"fountainlight", Temp({0, 1})}, // fountainlight1 over fountainlight2
        {"CR_Light_2", Temp({1, 0})},    // the lamp over its light
        {"CR_Light_1", Temp({1, 0})},
        {"FWD_light", Temp({0, 1, 2, 3})},
        {"FirstClassBaggage_light2", Temp({0, 1, 2})},
        {"FCPS_light", Temp({0, 1, 2, 3})},
        {"FCB6_light", Temp({1, 2, 0, 3, 4})}, // beam, details, aura, rope, rope light
        {"FCB_lantern", Temp({0, 1, 2, 3, 4, 5, 6, 7})},
    };
    for (const Case& c : cases) {
        Core::THolder<Core::CAnimation> light = Made(c.name);
        // The order is read straight after creation, with no update in between, so it rests on the
        // layers set by the build.
        EXPECT_EQ(DrawOrder(light), c.order) << c.name;
        light->Remove(false);
    }
}

TEST(LightsBehaviour, LoopsEndAsTheyBeginWithoutAJump)
{
    testsupport::HeadlessEngineScope engine;
    struct Case {
        const char* name;
        std::size_t child;
        Value value;
        float atBoundary;
    };
    const Case cases[] = {
        {"FCS_light_2", 0, Alpha, 0.0f},   // invisible at every boundary
        {"MR_candlefair", 0, Angle, 0.0f}, // a full turn ends where it began
        {"FCB_lantern", 7, Angle, 0.0f},   // the beam back at rest
        {"FCB_lantern", 7, Alpha, 0.7f},
        {"fountainlight", 1, Alpha, 0.7f},
        {"FirstClassBaggage_light2", 0, Alpha, 1.0f},
        {"FCB_fabric", 1, Alpha, 1.0f},
    };
    for (const Case& c : cases) {
        Core::THolder<Core::CAnimation> light = Made(c.name);
        const float length = light->GetLength();
        for (int loop = 1; loop <= 3; ++loop) {
            // Splits each loop at 99.9 percent of its length, so one value is read just before the
            // boundary and one on it. A five-second loop takes steps of 4.995 s and 0.005 s. Three
            // rounds would show a drift that a single loop hides.
            light->Update(length * 0.999f);
            const float before = ValueOf(*Child(light, c.child), c.value);
            light->Update(length * 0.001f);
            EXPECT_TRUE(light->IsPlaying()) << c.name;
            EXPECT_NEAR(light->GetTime(), 0.0f, 1e-4f) << c.name;
            EXPECT_NEAR(ValueOf(*Child(light, c.child), c.value), c.atBoundary, 1e-5f) << c.name << " loop " << loop;
            // An angle a full turn away points the same way.
            const float jump =
                c.value == Angle ? std::remainder(before - c.atBoundary, 6.283185f) : before - c.atBoundary;
            EXPECT_NEAR(jump, 0.0f, c.value == Angle ? 0.01f : 0.005f) << c.name << " just before";
        }
        light->Remove(false);
    }
}

TEST(LightsBehaviour, TheUnlitControlBoxNeverAdvancesOnItsOwn)
{
    testsupport::HeadlessEngineScope engine;
    Core::THolder<Core::CAnimation> box = Made("FirstClassBaggage_lightoff");
    EXPECT_FALSE(box->IsPlaying());
    // Together 200 frames of 0.05 s make ten seconds, ten times the box's own length, so a
    // timeline that ran by itself could not go unnoticed.
    for (int frame = 0; frame < 200; ++frame)
        box->Update(0.05f);
    EXPECT_EQ(box->GetTime(), 0.0f);
    EXPECT_FALSE(box->IsPlaying());
    const auto picture = Child(box, 0);
    EXPECT_EQ(picture->GetAlpha(), 1.0f);
    EXPECT_EQ(picture->GetScale().x, 1024.0f);
    EXPECT_EQ(picture->GetScale().y, 768.0f);
    // Played, it runs once for one second and stops at its end.
    box->Play();
    box->Update(0.6f);
    EXPECT_TRUE(box->IsPlaying());
    // The two steps add up to 1.2 s, past the end at 1 s. The time must stop at exactly 1.0 and
    // neither overshoot nor wrap to 0.2.
    box->Update(0.6f);
    EXPECT_FALSE(box->IsPlaying());
    EXPECT_EQ(box->GetTime(), 1.0f);
    box->Remove(false);
}

TEST(LightsBehaviour, AnAnimatorOverNoKeySetsNothing)
{
    testsupport::HeadlessEngineScope engine;
    Core::THolder<Core::CAnimation> box = Made("FirstClassBaggage_light");
    // One animator exists for each child, so the track without keys is present and gets updated;
    // it just has nothing to write.
    ASSERT_EQ(box->GetAnimators().size(), 2u);
    const auto unlit = Child(box, 0);
    unlit->SetAlpha(0.3f); // anything set by hand stays: the empty track never writes
    // Makes 31 updates, about 4.03 s, which takes the two-second timeline past its boundary twice.
    // A write that happened only on wrapping would be caught too.
    for (float t = 0.0f; t < 4.0f; t += 0.13f) {
        box->Update(0.13f);
        EXPECT_EQ(unlit->GetAlpha(), 0.3f);
        EXPECT_EQ(unlit->GetScale().y, 768.0f);
        EXPECT_EQ(unlit->GetPosition().x, 0.0f);
    }
    box->Remove(false);
}

TEST(LightsBehaviour, TheParlourSuitesSmallLightHoldsExactlyOneUntilItsThirdKey)
{
    testsupport::HeadlessEngineScope engine;
    Core::THolder<Core::CAnimation> light = Made("FCPS_light");
    const auto details = Child(light, 3);
    // These 96 frames reach 1.92 s. The comparison is exact, so interpolating between two equal
    // keys must give precisely 1.0, with no rounding error.
    for (int frame = 0; frame < 96; ++frame) {
        light->Update(0.02f);
        ASSERT_EQ(details->GetAlpha(), 1.0f) << light->GetTime();
    }
    // Moves on to about 2.02 s, where the fade must have begun.
    light->Update(0.1f);
    EXPECT_LT(details->GetAlpha(), 1.0f);
    light->Remove(false);
}

TEST(LightsBehaviour, ObjectsRunTheirTimelinesIndependently)
{
    testsupport::HeadlessEngineScope engine;
    Core::THolder<Core::CAnimation> first = Made("SB_light");
    first->Update(1.0f);
    // Made only after the first has advanced, so a time shared between objects of the class would
    // show up here as a second light that does not begin at 0.
    Core::THolder<Core::CAnimation> second = Made("SB_light");
    EXPECT_EQ(second->GetTime(), 0.0f);
    second->Update(0.5f);
    EXPECT_FLOAT_EQ(first->GetTime(), 1.0f);
    EXPECT_FLOAT_EQ(second->GetTime(), 0.5f);
    first->Remove(false);
    second->Remove(false);
}
