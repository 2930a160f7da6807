/*
 * Checks the state a sprite keeps and what it shares with its texture resource, without drawing.
 * SetUp writes a 40 x 20 picture and makes a resource over its columns 10 to 29; tests build
 * sprites and read back blend pairs, colours, frame rectangles and hit results. The frame
 * rectangle lives in the resource, so a change through one sprite is seen by the others that use
 * it. Grayscale and unloading work further down, on the sheet's texture, which loads when
 * GetTexture asks for it.
 */
#include "support/DrawingFixture.h"

namespace {

using Core::CSprite;
using Core::CTextureResource;
using Core::Rect;
using Core::THolder;

class SpriteTest : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        WriteSolidPng("images/box.png", 40, 20, 0xFF4080C0);
        // Rect lists left, right, top, bottom, so this is a 20 x 20 part that begins 10 pixels
        // into the picture.
        resource = CTextureResource::Create("images/box.png", {10, 30, 0, 20}, 1, 3, 3);
    }
    THolder<CTextureResource> resource;
};

TEST_F(SpriteTest, BlendTypesGivePairs)
{
    const struct {
        int type, src, dst;
    } cases[] = {{0, 5, 6}, {1, 5, 1}, {2, 1, 6}, {3, 1, 1}, {7, 9, 9}, {-1, 9, 9}};
    // Starting from the pair 9, 9 shows which types are known: 7 and -1 leave it as it was, while
    // 0 to 3 replace it.
    for (const auto& c : cases) {
        THolder<CSprite> sprite = CSprite::Create(resource, 9, 9, 0xFFFFFFFF);
        sprite->SetBlendType(c.type);
        EXPECT_EQ(sprite->GetBlendSource(), c.src) << c.type;
        EXPECT_EQ(sprite->GetBlendDest(), c.dst) << c.type;
    }
    THolder<CSprite> fresh = Core::Make<CSprite>();
    EXPECT_EQ(fresh->GetBlendSource(), 1);
    EXPECT_EQ(fresh->GetBlendDest(), 6);
    EXPECT_EQ(CSprite::CreateWithBlendType(resource, 1, 0xFFFFFFFF)->GetBlendDest(), 1);
}

TEST_F(SpriteTest, AlphaByteIsTruncated)
{
    const struct {
        float alpha;
        std::uint32_t byte;
    } cases[] = {{1.0f, 0xFF}, {0.5f, 0x7F}, {0.0f, 0x00}, {0.999f, 0xFE}, {1.5f, 0xFF}, {-0.2f, 0x00}};
    // The alpha byte is alpha times 255 with the fraction cut off: 0.5 gives 127.5, so 0x7F, and
    // 0.999 gives 254.7, so 0xFE. Values outside 0 to 1 are limited to that range, and the
    // colour's own alpha 0x12 is replaced, not multiplied.
    THolder<CSprite> sprite = CSprite::Create(resource, 1, 6, 0x12345678);
    for (const auto& c : cases) {
        sprite->SetAlpha(c.alpha);
        EXPECT_EQ(sprite->GetDrawColor(), (c.byte << 24) | 0x345678u) << c.alpha;
    }
}

TEST_F(SpriteTest, FrameRectangleIsRelativeToTheOriginAndShared)
{
    THolder<CSprite> a = CSprite::Create(resource, 1, 6, 0xFFFFFFFF);
    THolder<CSprite> b = CSprite::Create(resource, 1, 6, 0xFFFFFFFF);
    EXPECT_EQ(a->GetFrameArea(), Rect(0, 20, 0, 20));
    EXPECT_EQ(a->GetFrameOrigin(), Core::Vector2(10, 0));
    a->SetFrameRect({5, 15, 2, 12});
    // The resource stores sheet pixels: the origin's 10 is added to 5 and 15, giving 15 and 25.
    EXPECT_EQ(resource->GetSourceRect(), Rect(15, 25, 2, 12));
    EXPECT_EQ(b->GetFrameRect(), Rect(5, 15, 2, 12)); // one resource, one rectangle
    // Each of these passes one side of the 20 x 20 area by one pixel; a refused rectangle is
    // dropped whole, not trimmed.
    for (const Rect& refused : {Rect(-1, 10, 0, 10), Rect(0, 21, 0, 10), Rect(0, 10, -1, 10), Rect(0, 10, 0, 21)}) {
        a->SetFrameRect(refused);
        EXPECT_EQ(a->GetFrameRect(), Rect(5, 15, 2, 12));
    }
    // Taking another resource puts the old one's rectangle back first.
    a->SetResource(CTextureResource::Create("images/box.png", {}, 1, 3, 3));
    EXPECT_EQ(resource->GetSourceRect(), Rect(10, 30, 0, 20));
}

TEST_F(SpriteTest, ZeroRectangleResourceAcceptsOnlyEmptyFrames)
{
    THolder<CTextureResource> whole = CTextureResource::Create("images/box.png", {}, 1, 3, 3);
    THolder<CSprite> sprite = CSprite::Create(whole, 1, 6, 0xFFFFFFFF);
    // A zero source rectangle makes the area 0 x 0, so a 5 x 5 frame is refused although the
    // picture itself is 40 x 20.
    sprite->SetFrameRect({0, 5, 0, 5});
    EXPECT_EQ(whole->GetSourceRect(), Rect());
    sprite->SetFrameRect({0, 0, 0, 0});
    EXPECT_EQ(whole->GetSourceRect(), Rect());
    // With no resource there is nowhere to keep the rectangle, so the call has no effect and the
    // getter gives an empty one.
    THolder<CSprite> none = Core::Make<CSprite>();
    none->SetFrameRect({0, 1, 0, 1});
    EXPECT_EQ(none->GetFrameRect(), Rect());
}

TEST_F(SpriteTest, HitTestModesAndEdges)
{
    THolder<CSprite> sprite = CSprite::Create(resource, 1, 6, 0xFFFFFFFF);
    sprite->SetPositionXY(100, 100);
    sprite->SetScaleXY(16, 8);
    EXPECT_TRUE(sprite->HitTest({108, 104})); // the edge: local (0.5, 0.5)
    EXPECT_TRUE(sprite->HitTest({92, 96}));
    // The point is moved into the sprite's unit square: 8.01 / 16 is just over 0.5 and so outside,
    // while the edge itself counts as inside.
    EXPECT_FALSE(sprite->HitTest({108.01f, 100}));
    resource->SetHitMode(0);
    EXPECT_FALSE(sprite->HitTest({100, 100}));
    resource->SetHitMode(1);
    sprite->SetScaleXY(0, 10);
    EXPECT_FALSE(sprite->HitTest({100, 100})); // no inverse: never hit
    EXPECT_FALSE(Core::Make<CSprite>()->HitTest({0, 0}));
}

TEST_F(SpriteTest, PixelHitTestUsesTheQuadCorner)
{
    std::vector<std::uint32_t> half(4 * 2, 0xFFFFFFFF);
    half[0] = half[1] = half[4] = half[5] = 0x00FFFFFF; // left half transparent
    WritePng("images/half.png", 4, 2, half);
    THolder<CSprite> sprite =
        CSprite::Create(CTextureResource::Create("images/half.png", {0, 4, 0, 2}, 2, 3, 3), 1, 6, 0xFFFFFFFF);
    sprite->SetPositionXY(50, 50);
    sprite->SetScaleXY(40, 20);
    // Here the picture's alpha decides: (35 - 50) / 40 is -0.375, and adding 0.5 measures it from
    // the quad's left edge, 0.125 of 4 columns, so transparent column 0. X 65 gives 0.875 and
    // opaque column 3.
    EXPECT_FALSE(sprite->HitTest({35, 50}));
    EXPECT_TRUE(sprite->HitTest({65, 50}));
}

TEST_F(SpriteTest, CloneSharesTheResourceAndCopiesTheRest)
{
    THolder<CSprite> sprite = CSprite::Create(resource, 5, 1, 0x80FF0000);
    sprite->SetTransform(10, 20, 3, 4, 0.5f, 0.25f);
    sprite->SetLayer(7);
    sprite->SetVisible(false);
    sprite->SetName(L"gray");
    sprite->SetScene(Core::CScene::Create());
    THolder<CSprite> copy = Core::DynamicCast<CSprite>(sprite->Clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetResource(), resource);
    EXPECT_EQ(copy->GetBlendSource(), 5);
    EXPECT_EQ(copy->GetBlendDest(), 1);
    EXPECT_EQ(copy->GetColor(), 0x80FF0000u);
    EXPECT_EQ(copy->GetPosition(), Core::Vector2(10, 20));
    EXPECT_EQ(copy->GetLayer(), 7);
    EXPECT_FALSE(copy->IsVisible());
    EXPECT_EQ(copy->GetName(), L"gray");
    // The scene is not copied, so a clone belongs to none until it is given one.
    EXPECT_FALSE(copy->GetScene());
    sprite->SetScene(nullptr);
}

TEST_F(SpriteTest, GrayscaleOnceOverTheRectangle)
{
    WriteSolidPng("images/colour.png", 4, 4, 0x80C86432); // r 200, g 100, b 50
    THolder<CTextureResource> res = CTextureResource::Create("images/colour.png", {}, 1, 3, 3);
    THolder<CSprite> sprite = CSprite::Create(res, 1, 6, 0xFFFFFFFF);
    sprite->MakeGrayscale(); // rectangle still zero: nothing changes
    const HTEXTURE tex = res->GetSheet()->GetTexture();
    EXPECT_EQ(Engine().Pixel(tex, 0, 0), 0x80C86432u);
    res->SetSourceRect({0, 4, 0, 4});
    sprite->MakeGrayscale();
    // 42 + 71 + 3.5 is 116.5, cut to 116; the alpha 0x80 is kept.
    const std::uint32_t grey = static_cast<std::uint32_t>(0.21 * 200 + 0.71 * 100 + 0.07 * 50); // 116
    EXPECT_EQ(Engine().Pixel(tex, 3, 3), 0x80000000u | grey << 16 | grey << 8 | grey);
    res->SetSourceRect({0, 400, 0, 400}); // larger than the texture: stops at its end
    sprite->MakeGrayscale();
    EXPECT_EQ(Core::Make<CSprite>()->GetResource(), nullptr);
}

TEST_F(SpriteTest, GrayscaleWithoutPixelsDoesNothing)
{
    THolder<CSprite> sprite =
        CSprite::Create(CTextureResource::Create("images/gone.png", {0, 8, 0, 8}, 1, 3, 3), 1, 6, 0xFFFFFFFF);
    sprite->MakeGrayscale();
    // The whole text is compared, so a second report of the missing file would fail the test.
    EXPECT_EQ(debugText, "ERROR: Texture not found (images/gone.png)\n");
    THolder<CSprite> blank = CSprite::Create(CTextureResource::CreateBlank(0, 0, {0, 8, 0, 8}, 1), 1, 6, 0xFFFFFFFF);
    blank->MakeGrayscale();
}

TEST_F(SpriteTest, RemoveWithUnloadFreesTheSheetTexture)
{
    THolder<CSprite> sprite = CSprite::Create(resource, 1, 6, 0xFFFFFFFF);
    ASSERT_NE(resource->GetSheet()->GetTexture(), 0u);
    sprite->Remove(false);
    EXPECT_NE(resource->GetSheet()->GetLoadedTexture(), 0u);
    sprite->Remove(true);
    // GetLoadedTexture reports the handle without loading. It has to be asked before GetTexture,
    // which would load the texture again and hide that it was freed.
    EXPECT_EQ(resource->GetSheet()->GetLoadedTexture(), 0u);
    EXPECT_NE(resource->GetSheet()->GetTexture(), 0u); // loads again on demand
}

} // namespace
