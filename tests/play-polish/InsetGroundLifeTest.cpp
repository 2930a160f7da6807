// The ground an inset lays under its frame follows the inset (layer, visibility, fade) and leaves the
// scene with it, without becoming one of its parts.
#include "catalogue/FolderTable.h"
#include "core2/Scene.h"
#include "core2/Sprite.h"
#include "game/scene/InsetAnim.h"
#include "support/DemoContentTest.h"

#include <gmock/gmock.h>

namespace {

using Core::THolder;

class InsetGroundLifeTest : public testsupport::DemoContentTest {};

// The drawable under every other one of the scene: the ground while the inset is shown.
Core::CSprite* Lowest(Core::CScene& scene)
{
    if (scene.GetDrawables().empty()) return nullptr;
    return dynamic_cast<Core::CSprite*>(scene.GetDrawables().front().Get());
}

TEST_F(InsetGroundLifeTest, GroundFollowsTheInsetAndLeavesWithIt)
{
    THolder<Core::CScene> scene = Core::CScene::Create();
    THolder<ISpy::CInsetAnim> inset =
        Core::DynamicCast<ISpy::CInsetAnim>(Anims::CreateFromFolder("InsetsAnim", "insetWhiskeyBox"));
    ASSERT_TRUE(inset);
    const std::size_t children = inset->GetChildCount();
    inset->SetScene(scene);
    inset->SetLayer(900);
    inset->SetAlpha(0.5f);

    Core::CSprite* ground = Lowest(*scene);
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->GetLayer(), 899);
    EXPECT_EQ(ground->GetDrawColor() >> 24, 127u);
    EXPECT_EQ(inset->GetChildCount(), children);
    THolder<Core::CComponent> frame;
    inset->GetFrame(frame);
    const Core::Rect framed = frame->GetBounds(), laid = ground->GetBounds();
    EXPECT_LE(laid.right - laid.left, framed.right - framed.left);
    EXPECT_GT(laid.right - laid.left, 0.9f * (framed.right - framed.left));

    inset->SetVisible(false);
    EXPECT_TRUE(scene->GetDrawables().empty());
    inset->SetVisible(true);
    EXPECT_EQ(Lowest(*scene), ground);

    inset->Remove(false);
    EXPECT_TRUE(scene->GetDrawables().empty());
}

} // namespace
