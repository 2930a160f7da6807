/*
 * Checks which drawables a scene holds, in what order, and the bounds they span. Sprites join
 * through SetScene, and their layer and visibility then decide place and membership. Nothing is
 * rendered, so the sprites need no picture, and the order is read as a string of their one-letter
 * names.
 */
#include "support/DrawingFixture.h"
#include "core2/ClipRect.h"
#include "core2/Scene.h"

namespace {

using Core::CScene;
using Core::CSprite;
using Core::THolder;

THolder<CSprite> Named(const wchar_t* name, int layer)
{
    THolder<CSprite> sprite = Core::Make<CSprite>();
    sprite->SetName(name);
    sprite->SetLayer(layer);
    return sprite;
}

// Joins the names in draw order, so "dbac" means that d is drawn first and c last.
std::wstring Order(const CScene& scene)
{
    std::wstring names;
    for (const auto& d : scene.GetDrawables())
        names += d->GetName();
    return names;
}

TEST(SceneTest, EqualLayersKeepTheirJoiningOrder)
{
    THolder<CScene> scene = CScene::Create();
    auto a = Named(L"a", 5), b = Named(L"b", 3), c = Named(L"c", 5), d = Named(L"d", 1);
    // Layers 5, 3, 5, 1 sort to d, b and then a before c, which share layer 5 and keep the order
    // they joined in.
    for (auto& s : {a, b, c, d})
        s->SetScene(scene);
    EXPECT_EQ(Order(*scene), L"dbac");
    b->SetLayer(5); // behind every other drawable of layer 5
    EXPECT_EQ(Order(*scene), L"dacb");
    a->SetLayer(5); // unchanged: no re-sort
    EXPECT_EQ(Order(*scene), L"dacb");
    scene->Clear();
}

TEST(SceneTest, VisibilityDecidesMembership)
{
    THolder<CScene> scene = CScene::Create();
    auto a = Named(L"a", 0);
    a->SetVisible(false);
    // A hidden sprite remembers its scene without being listed there, so showing it later is
    // enough to join.
    a->SetScene(scene);
    EXPECT_EQ(Order(*scene), L"");
    a->SetVisible(true);
    EXPECT_EQ(Order(*scene), L"a");
    // Showing a visible sprite again must not list it twice.
    a->SetVisible(true);
    EXPECT_EQ(scene->GetDrawables().size(), 1u);
    THolder<CScene> other = CScene::Create();
    // Moving to another scene leaves the old one by itself, with no Remove in between.
    a->SetScene(other);
    EXPECT_EQ(Order(*scene), L"");
    EXPECT_EQ(Order(*other), L"a");
    a->Remove(false);
    EXPECT_EQ(Order(*other), L"");
    EXPECT_FALSE(a->GetScene());
}

TEST(SceneTest, ClearDetachesAndKeepsVisibility)
{
    THolder<CScene> scene = CScene::Create();
    auto a = Named(L"a", 0), b = Named(L"b", 0);
    a->SetScene(scene);
    b->SetScene(scene);
    scene->Clear();
    EXPECT_TRUE(scene->GetDrawables().empty());
    EXPECT_FALSE(a->GetScene());
    EXPECT_TRUE(a->IsVisible());
    // Clear left the sprite visible, so setting the scene alone brings it back.
    a->SetScene(scene);
    EXPECT_EQ(Order(*scene), L"a");
    scene->Clear();
}

TEST(SceneTest, Bounds)
{
    THolder<CScene> scene = CScene::Create();
    EXPECT_EQ(scene->GetBounds(), Core::Rect());
    auto a = Named(L"a", 0);
    a->SetPositionXY(100, 50);
    a->SetScaleXY(20, 10);
    a->SetScene(scene);
    // Left, right, top, bottom: 100 - 10, 100 + 10, 50 - 5, 50 + 5.
    EXPECT_EQ(scene->GetBounds(), Core::Rect(90, 110, 45, 55));
    auto b = Named(L"b", 0);
    b->SetPositionXY(0, 0);
    b->SetScaleXY(2, 2);
    b->SetScene(scene);
    EXPECT_EQ(scene->GetBounds(), Core::Rect(-1, 110, -1, 55));
    scene->Clear();
}

TEST(SceneTest, DrawableHitTestAndBoundsFollowTheWorldSquare)
{
    auto clip = Core::CClipRect::Create();
    clip->SetPositionXY(10, 10);
    clip->SetScaleXY(4, 4);
    EXPECT_FALSE(clip->HitTest({10, 10})); // a clip rectangle is never hit
    auto sprite = Named(L"s", 0);
    sprite->SetPositionXY(10, 10);
    sprite->SetScaleXY(4, 4);
    // An eighth of a turn. The 4 x 4 square then reaches half its diagonal from the centre, 2 *
    // 1.414 = 2.828.
    sprite->SetAngle(0.785398163f);
    const Core::Rect bounds = sprite->GetBounds();
    EXPECT_NEAR(bounds.left, 10 - 2.828f, 1e-3);
    EXPECT_NEAR(bounds.bottom, 10 + 2.828f, 1e-3);
}

} // namespace
