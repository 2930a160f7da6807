// A bake draws through a render target that lives for that bake alone: nothing of it stays on the
// card afterwards, and the block copied out is the same as through a large kept target.
#include "support/DrawingFixture.h"
#include "core2/Scene.h"

namespace {

using Core::CScene;
using Core::CSprite;
using Core::CTextureResource;
using Core::THolder;

class BakeTargetTest : public DrawingTest {};

TEST_F(BakeTargetTest, ABakeLeavesOnlyItsResultOnTheCard)
{
    WriteSolidPng("images/green.png", 2, 2, 0xFF00FF00);
    THolder<CScene> scene = CScene::Create();
    THolder<CSprite> sprite =
        CSprite::Create(CTextureResource::Create("images/green.png", {}, 1, 3, 3), 1, 6, 0xFFFFFFFF);
    sprite->SetPositionXY(30, 20); // bounds {0, 60, 0, 40}
    sprite->SetScaleXY(60, 40);
    sprite->SetScene(scene);
    ASSERT_NE(sprite->GetResource()->GetSheet()->GetTexture(), 0u);
    for (int bake = 0; bake < 2; ++bake) {
        const int before = Engine().TextureCount();
        THolder<CTextureResource> result;
        Device().BakeToTexture(scene, result);
        ASSERT_TRUE(result);
        EXPECT_EQ(Engine().TextureCount(), before + 1) << "the result, and no target";
        const HTEXTURE tex = result->GetSheet()->GetLoadedTexture();
        EXPECT_EQ(Engine().Pixel(tex, 0, 0), 0xFF00FF00u);
        EXPECT_EQ(Engine().Pixel(tex, 59, 39), 0xFF00FF00u);
        EXPECT_EQ(Engine().Pixel(tex, 60, 39), 0u); // the result is 64 x 64; the bake stops at the bounds
        EXPECT_EQ(Engine().Pixel(tex, 59, 40), 0u);
    }
    scene->Clear();
}

} // namespace
