/*
 * Checks how a position on a timeline becomes a value. The strategies share one contract: Evaluate
 * writes into the caller's variable and returns whether it wrote. The key strategy interpolates
 * between neighbouring keys and keeps a cursor between calls, so the order of calls matters in
 * some tests. The last test joins the parts: the updater advances an animation, whose key animator
 * evaluates the keys and sets the target's transform.
 */
#include "TestLeaf.h"
#include "core2/AnimKeyStrategy.h"
#include "core2/Animation.h"
#include "core2/AnimationUpdater.h"
#include "core2/DoLineStrategy.h"
#include "core2/DoNothingStrategy.h"
#include "core2/KeyAnimator.h"
#include "core2/TransformKey.h"
#include <cmath>
#include <gtest/gtest.h>

using Core::CTransformKey;
using Core::CTransformKeyStrategy;
using Core::TransformKeyList;
using Core::Vector2;

namespace {

// Only alpha changes, from 1 down to 0.5 at 0.48 and back up to 1. After the time, the arguments
// are x, y, the two scales, angle and alpha.
TransformKeyList AlphaKeys()
{
    TransformKeyList keys;
    Core::AddTransformKey(keys, 0.0f, 0, 0, 1, 1, 0, 1.0f);
    Core::AddTransformKey(keys, 0.48f, 0, 0, 1, 1, 0, 0.5f);
    Core::AddTransformKey(keys, 1.0f, 0, 0, 1, 1, 0, 1.0f);
    return keys;
}

TEST(KeyStrategy, InterpolatesBetweenTheKeysAround)
{
    CTransformKeyStrategy strategy;
    strategy.SetKeys(AlphaKeys());
    struct Case {
        float position, alpha;
    };
    // 0.24 is halfway to the middle key and 0.74 halfway from there to the last, so both give 0.75
    // although the two segments differ in length.
    for (const Case c : {Case{0.0f, 1.0f}, Case{0.24f, 0.75f}, Case{0.48f, 0.5f}, Case{0.74f, 0.75f}}) {
        CTransformKey key;
        EXPECT_TRUE(strategy.Evaluate(key, c.position));
        EXPECT_NEAR(key.alpha, c.alpha, 1e-6f) << c.position;
    }
    CTransformKey middle;
    strategy.Evaluate(middle, 0.48f);
    EXPECT_EQ(middle.alpha, 0.5f); // exactly the middle key, not an interpolation
}

TEST(KeyStrategy, LastKeyIsWrittenOnlyWhenTheValueDiffers)
{
    CTransformKeyStrategy strategy;
    strategy.SetKeys(AlphaKeys());
    CTransformKey key;
    // The start value differs from the last key's alpha of 1.0, so the first call has something to
    // write; the next call finds them equal and returns false.
    key.alpha = 0.3f;
    EXPECT_TRUE(strategy.Evaluate(key, 1.0f));
    EXPECT_EQ(key.alpha, 1.0f);
    EXPECT_EQ(strategy.GetCursor(), CTransformKeyStrategy::kNoCursor);
    EXPECT_FALSE(strategy.Evaluate(key, 1.0f));
    EXPECT_FALSE(strategy.Evaluate(key, 1.7f)); // beyond 1 stops at the last key
}

TEST(KeyStrategy, CursorMovesBack)
{
    CTransformKeyStrategy strategy;
    strategy.SetKeys(AlphaKeys());
    CTransformKey key;
    strategy.Evaluate(key, 0.9f);
    // The cursor is the index of the key before the position: 0.9 lies between keys 1 and 2, and
    // 0.1 between keys 0 and 1. If it could only move forward, the second call would use the wrong
    // segment.
    EXPECT_EQ(strategy.GetCursor(), 1);
    strategy.Evaluate(key, 0.1f);
    EXPECT_EQ(strategy.GetCursor(), 0);
    EXPECT_NEAR(key.alpha, 1.0f - 0.5f * (0.1f / 0.48f), 1e-6f);
}

TEST(KeyStrategy, SingleKeyAtOneIsCopied)
{
    TransformKeyList keys;
    Core::AddTransformKey(keys, 1.0f, 7, 8, 2, 2, 0.5f, 0.25f);
    CTransformKeyStrategy strategy;
    strategy.SetKeys(keys);
    for (float p : {0.0f, 0.5f, 1.0f}) {
        // A fresh key each round makes the first call write; the second then finds equal values
        // and returns false.
        CTransformKey key;
        EXPECT_TRUE(strategy.Evaluate(key, p));
        EXPECT_EQ(key.x, 7.0f);
        EXPECT_FALSE(strategy.Evaluate(key, p));
    }
}

TEST(KeyStrategy, PositionBeforeTheFirstKeyExtrapolates)
{
    TransformKeyList keys;
    Core::AddTransformKey(keys, 0.5f, 10, 0, 1, 1, 0, 1);
    Core::AddTransformKey(keys, 1.0f, 20, 0, 1, 1, 0, 1);
    CTransformKeyStrategy strategy;
    strategy.SetKeys(keys);
    CTransformKey key;
    EXPECT_TRUE(strategy.Evaluate(key, 0.0f));
    // The first key's value is not held. The segment rises by 20 per unit of position, so at 0 its
    // line gives 10 - 0.5 * 20 = 0.
    EXPECT_FLOAT_EQ(key.x, 0.0f);
}

TEST(KeyStrategy, KeysAtTheSameTimeGiveTheLaterKey)
{
    TransformKeyList keys;
    Core::AddTransformKey(keys, 0.5f, 10, 0, 1, 1, 0, 1);
    Core::AddTransformKey(keys, 0.5f, 20, 0, 1, 1, 0, 1);
    Core::AddTransformKey(keys, 1.0f, 30, 0, 1, 1, 0, 1);
    CTransformKeyStrategy strategy;
    strategy.SetKeys(keys);
    // Two keys at 0.5 form a segment of no length, and dividing by that length would give NaN or
    // infinity. The positions lie before, on and after it.
    for (float p : {0.2f, 0.5f, 0.75f}) {
        CTransformKey key;
        EXPECT_TRUE(strategy.Evaluate(key, p));
        EXPECT_FALSE(std::isnan(key.x)) << p;
    }
    CTransformKey key;
    strategy.Evaluate(key, 0.2f);
    // Before the pair the later key's 20 is used as it is, without extrapolation. At 0.75, halfway
    // from 20 to 30, the result is 25.
    EXPECT_FLOAT_EQ(key.x, 20.0f);
    strategy.Evaluate(key, 0.75f);
    EXPECT_FLOAT_EQ(key.x, 25.0f);
}

TEST(KeyStrategy, EmptyListWritesNothing)
{
    CTransformKeyStrategy strategy;
    strategy.SetKeys(TransformKeyList{});
    CTransformKey key;
    EXPECT_FALSE(strategy.Evaluate(key, 0.5f));
}

TEST(TransformKey, ArithmeticAndComparison)
{
    CTransformKey a;
    a.x = 2;
    a.alpha = 0.5f;
    a.extra[0] = 3;
    CTransformKey b = a;
    b.extra[0] = 4;
    EXPECT_FALSE(a.NotEqual(b)); // further floats ignored without the flag
    a.hasExtra = true;
    EXPECT_TRUE(a.NotEqual(b));
    // The copy was made before the flag was set, so only one operand has it. That is enough for
    // the sum to include the further floats: 3 + 4 = 7.
    const CTransformKey sum = CTransformKey::Add(a, b);
    EXPECT_EQ(sum.x, 4.0f);
    EXPECT_EQ(sum.extra[0], 7.0f);
    EXPECT_TRUE(sum.hasExtra);
    const CTransformKey scaled = CTransformKey::Scale(b, 3);
    EXPECT_EQ(scaled.alpha, 1.5f);
    // Without the flag, scaling leaves the further floats at 0 instead of giving 4 * 3 = 12.
    EXPECT_EQ(scaled.extra[0], 0.0f);
}

TEST(ValueStrategies, LineAndNothing)
{
    auto line = Core::DoLineStrategy<float>::Create(2.0f, 6.0f);
    struct Case {
        float t, value;
    };
    // The line isn't limited to the range 0 to 1: 2 + 1.5 * 4 = 8 and 2 - 0.5 * 4 = 0.
    for (const Case c : {Case{0.25f, 3.0f}, Case{1.5f, 8.0f}, Case{-0.5f, 0.0f}}) {
        float v = -1;
        EXPECT_TRUE(line->Evaluate(v, c.t));
        EXPECT_FLOAT_EQ(v, c.value) << c.t;
    }
    auto line2 = Core::DoLineStrategy<Vector2>::Create({0, 10}, {4, 20});
    Vector2 v;
    EXPECT_TRUE(line2->Evaluate(v, 0.5f));
    EXPECT_EQ(v, Vector2(2, 15));

    Core::THolder<Core::DoBaseStrategy<float>> keep = Core::DoNothingStrategy<float>::CreateDefault();
    float same = 42;
    EXPECT_FALSE(keep->Evaluate(same, 0.5f));
    EXPECT_EQ(same, 42.0f);
    Vector2 point(1, 2);
    EXPECT_FALSE(Core::DoNothingStrategy<Vector2>::Create()->Evaluate(point, 0.3f));
    EXPECT_EQ(point, Vector2(1, 2));
}

TEST(KeyAnimator, DrivesItsTargetThroughATimeline)
{
    Core::AnimationUpdater::Clear();
    auto anim = Core::CAnimation::Create();
    auto target = scenegraph_test::MakeLeaf();
    anim->AddChild(target);
    TransformKeyList keys;
    Core::AddTransformKey(keys, 0.0f, 0, 0, 1, 1, 0, 1);
    Core::AddTransformKey(keys, 1.0f, 100, 50, 2, 4, 1, 0.5f);
    anim->AddAnimator(Core::MakeKeyAnimator(target, keys));
    keys.clear(); // the animator keeps its own copy
    anim->SetLength(2);
    anim->SetEnd(2);
    anim->Play();
    Core::AnimationUpdater::Update(0.5f);
    // Half a second on a length of 2 is position 0.25, so x is 25, the y scale 1 + 0.25 * 3 =
    // 1.75, and alpha 1 - 0.25 * 0.5 = 0.875.
    EXPECT_FLOAT_EQ(target->GetPosition().x, 25);
    EXPECT_FLOAT_EQ(target->GetScale().y, 1.75f);
    EXPECT_FLOAT_EQ(target->GetAlpha(), 0.875f);
    // This step goes far past the end and is cut to it, so the target gets exactly the last key.
    Core::AnimationUpdater::Update(5.0f);
    EXPECT_EQ(target->GetPosition(), Vector2(100, 50));
    EXPECT_FLOAT_EQ(target->GetAngle(), 1.0f);
    EXPECT_FALSE(anim->IsPlaying());
    // At the last key the target is written once; a later change is overwritten only when the
    // timeline shows that moment again.
    target->SetX(3);
    // Positions are fractions of the length, so 1.0 is the end of this timeline of length 2.
    anim->SetPosition(1.0f);
    EXPECT_EQ(target->GetPosition().x, 100.0f);
    anim->Remove(false);
    Core::AnimationUpdater::Clear();
}

} // namespace
