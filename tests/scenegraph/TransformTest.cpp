/*
 * Checks 2D affine matrices and the scene nodes built on them: products, inverses, mapping between
 * local and world space, and composed alpha. Nodes rebuild lazily: a setter can leave a node dirty
 * until a read such as GetWorldMatrix or LocalToWorld does the work, which also takes in changes
 * made to its ancestors. Several tests therefore read, change something and read again, so that a
 * stale matrix would show. Points are row vectors: in a product the left matrix acts first, and
 * m20 and m21 hold the translation.
 */
#include "core2/Holder.h"
#include "core2/Matrix3x3.h"
#include "core2/TransformParent.h"
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using Core::CTransformParent;
using Core::Matrix3x3;
using Core::THolder;
using Core::Vector2;

namespace {

THolder<CTransformParent> Node() { return Core::Make<CTransformParent>(); }

// An absolute tolerance is needed because the cosine of a float pi/2 is not exactly 0, so rotated
// coordinates miss whole numbers slightly.
constexpr float kEps = 1e-4f;

void ExpectNear(const Vector2& actual, float x, float y)
{
    EXPECT_NEAR(actual.x, x, kEps);
    EXPECT_NEAR(actual.y, y, kEps);
}

// Takes the six entries row by row, translation last. The third column keeps the defaults of
// Matrix3x3.
Matrix3x3 Affine(float m00, float m01, float m10, float m11, float m20, float m21)
{
    Matrix3x3 m;
    m.m00 = m00;
    m.m01 = m01;
    m.m10 = m10;
    m.m11 = m11;
    m.m20 = m20;
    m.m21 = m21;
    return m;
}

TEST(Matrix, MultiplyAffineMayWriteIntoAnOperand)
{
    const Matrix3x3 a = Affine(1, 2, 3, 4, 5, 6);
    const Matrix3x3 b = Affine(0.5f, -1, 2, 0.25f, 10, 20);
    Matrix3x3 separate;
    Core::MultiplyAffine(separate, a, b);
    Matrix3x3 inPlace = a;
    // The destination is also the left operand. A product that stored m00 before reading the old
    // m00 for m01 would differ from the separate result.
    Core::MultiplyAffine(inPlace, inPlace, b);
    EXPECT_EQ(separate, inPlace);
    EXPECT_FLOAT_EQ(separate.m00, 1 * 0.5f + 2 * 2);
    // The translation of a goes through b before b's own is added: -5 + 1.5 + 20 = 16.5.
    EXPECT_FLOAT_EQ(separate.m21, 5 * -1 + 6 * 0.25f + 20);
    EXPECT_FLOAT_EQ(separate.m22, 1.0f);
    Matrix3x3 second = b;
    Core::MultiplyAffine(second, a, second);
    EXPECT_EQ(separate, second);
}

TEST(Matrix, InversionRefusesNearlySingularMatrices)
{
    struct Case {
        float sx, sy;
        bool invertible;
    };
    // The determinants sx * sy are 0, 1e-7, 1e-4 and 8, so a scale of 0.01 on both axes must still
    // invert.
    const Case cases[] = {{0.0f, 1.0f, false}, {0.001f, 0.0001f, false}, {0.01f, 0.01f, true}, {2.0f, 4.0f, true}};
    for (const Case& c : cases) {
        // The sevens make a partial write visible: a refused inversion has to leave the
        // destination as it was.
        Matrix3x3 destination = Affine(7, 7, 7, 7, 7, 7);
        const Matrix3x3 before = destination;
        const bool ok = Core::InvertMatrix3x3(destination, Affine(c.sx, 0, 0, c.sy, 3, 4));
        EXPECT_EQ(ok, c.invertible) << c.sx << "," << c.sy;
        if (!ok) {
            EXPECT_EQ(destination, before);
        } else {
            Vector2 p;
            // The input is the image of (2, 5), for example (7, 24) with scales 2 and 4, so the
            // inverse has to give (2, 5) back.
            Core::TransformPoint(p, {3 + c.sx * 2, 4 + c.sy * 5}, destination);
            ExpectNear(p, 2, 5);
        }
    }
}

TEST(Transform, NewNodeIsIdentity)
{
    auto n = Node();
    EXPECT_EQ(n->GetWorldMatrix(), Matrix3x3::Identity());
    EXPECT_FLOAT_EQ(n->GetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(n->GetWorldAlpha(), 1.0f);
    EXPECT_EQ(n->GetFrameRect(), Core::Rect(0, 0, 0, 0));
    EXPECT_FALSE(n->HasParent());
}

TEST(Transform, AngleIsAppliedAtFirstUse)
{
    auto n = Node();
    // This read clears the dirty state a new node starts with, so the flag seen below comes from
    // SetAngle alone.
    n->GetWorldMatrix();
    n->SetAngle(1.0f);
    EXPECT_FLOAT_EQ(n->GetAngle(), 1.0f);
    EXPECT_TRUE(n->IsDirty());
    const auto counter = n->GetChangeCounter();
    n->GetWorldMatrix();
    EXPECT_FALSE(n->IsDirty());
    EXPECT_EQ(n->GetChangeCounter(), counter + 1);
    EXPECT_NEAR(n->GetWorldMatrix().m01, std::sin(1.0f), kEps);
}

TEST(Transform, RotatedScaledNodeMapsPoints)
{
    auto n = Node();
    n->SetAngle(std::numbers::pi_v<float> / 2);
    n->SetScaleXY(2, 1);
    n->SetPositionXY(10, 20);
    // Scale comes first, then rotation, then translation: (1, 0) becomes (2, 0), then (0, 2), then
    // (10, 22).
    ExpectNear(n->LocalToWorld({1, 0}), 10, 22);
    ExpectNear(n->LocalToWorld({0, 1}), 9, 20);
    ExpectNear(n->WorldToLocal({9, 20}), 0, 1);
}

TEST(Transform, ChildFollowsItsParentWithoutCallsOnTheChild)
{
    auto parent = Node();
    auto child = Node();
    parent->SetPositionXY(100, 50);
    parent->SetScaleXY(2, 2);
    child->SetParent(parent);
    ExpectNear(child->LocalToWorld({3, 4}), 106, 58);
    parent->SetPositionXY(0, 0);
    ExpectNear(child->LocalToWorld({3, 4}), 6, 8);
}

TEST(Transform, ThreeLevelTreeComposesFromTheRootDown)
{
    auto root = Node();
    auto mid = Node();
    auto leaf = Node();
    mid->SetParent(root);
    leaf->SetParent(mid);
    root->SetPositionXY(100, 100);
    root->SetAngle(std::numbers::pi_v<float> / 2);
    mid->SetPositionXY(10, 0);
    mid->SetScaleXY(3, 3);
    leaf->SetPositionXY(1, 2);
    // leaf (1,2) -> mid: (3,6)+(10,0) = (13,6) -> root rotated 90 degrees: (-6,13)+(100,100)
    ExpectNear(leaf->LocalToWorld({0, 0}), 94, 113);

    // A change in the middle reaches the leaf; an unchanged tree keeps its stamps.
    mid->SetY(5);
    // Only the middle offset changed: (3, 6) + (10, 5) = (13, 11), rotated to (-11, 13), then
    // moved to (89, 113).
    ExpectNear(leaf->LocalToWorld({0, 0}), 89, 113);
    const auto stamp = leaf->GetParentStamp();
    leaf->GetWorldMatrix();
    EXPECT_EQ(leaf->GetParentStamp(), stamp);
    root->SetAlpha(0.5f);
    mid->SetAlpha(0.5f);
    leaf->SetAlpha(0.8f);
    EXPECT_NEAR(leaf->GetWorldAlpha(), 0.2f, kEps);
}

TEST(Transform, AlphaComposes)
{
    auto parent = Node();
    auto child = Node();
    parent->SetAlpha(0.5f);
    child->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(child->GetWorldAlpha(), 0.5f);
    child->SetParent(parent);
    EXPECT_FLOAT_EQ(child->GetWorldAlpha(), 0.25f);
    EXPECT_FLOAT_EQ(parent->GetWorldAlpha(), 0.5f);
}

TEST(Transform, SetParentForcesARecomposition)
{
    auto a = Node();
    auto b = Node();
    a->SetPositionXY(5, 0);
    b->SetPositionXY(0, 7);
    auto child = Node();
    child->SetParent(a);
    ExpectNear(child->LocalToWorld({0, 0}), 5, 0);
    // Both parents have had the same kind of calls, so their change counters could well be equal;
    // changing the parent must force the rebuild by itself.
    child->SetParent(b);
    ExpectNear(child->LocalToWorld({0, 0}), 0, 7);
}

TEST(Transform, PendingRotationOfAParentlessRootReachesTheChildAtOnce)
{
    auto root = Node();
    auto child = Node();
    child->SetParent(root);
    child->SetPositionXY(1, 0);
    ExpectNear(child->LocalToWorld({0, 0}), 1, 0);
    // Nothing reads the root after this, so the child's read has to apply the root's pending angle
    // before composing with it.
    root->SetAngle(std::numbers::pi_v<float> / 2);
    ExpectNear(child->LocalToWorld({0, 0}), 0, 1);
}

TEST(Transform, SingularWorldMatrixMapsThroughIdentity)
{
    auto n = Node();
    // A zero x scale has no inverse, so WorldToLocal gives the world point back unchanged.
    n->SetScaleXY(0, 1);
    n->SetPositionXY(4, 5);
    ExpectNear(n->WorldToLocal({8, 9}), 8, 9);
}

TEST(Transform, CopyTransformTakesTheLocalStateAsItStands)
{
    auto source = Node();
    source->SetTransform(3, 4, 2, 2, 0.5f, 0.25f);
    auto copy = Node();
    copy->CopyTransform(source);
    EXPECT_FLOAT_EQ(copy->GetAngle(), 0.5f);
    EXPECT_EQ(copy->GetScale(), Vector2(2, 2));
    EXPECT_EQ(copy->GetPosition(), Vector2(3, 4));
    EXPECT_FLOAT_EQ(copy->GetAlpha(), 0.25f);
    // The new node is still dirty, so its own rebuild applies the copied angle and scale.
    ExpectNear(copy->LocalToWorld({1, 0}), 3 + 2 * std::cos(0.5f), 4 + 2 * std::sin(0.5f));
}

TEST(Transform, SetTransformSetsEverythingAtOnce)
{
    auto n = Node();
    n->SetTransformV({1, 2}, {3, 4}, 0.0f, 0.5f);
    // Scaling (1, 1) by (3, 4) and adding (1, 2) gives (4, 6).
    ExpectNear(n->LocalToWorld({1, 1}), 4, 6);
    EXPECT_FLOAT_EQ(n->GetWorldAlpha(), 0.5f);
}

} // namespace
