/*
 * Drives the device and its scenes against an engine that records quads, clip calls and events,
 * then checks the record. A test fills scenes with small sprites, hands them to the device as
 * layers or bakes them into a texture, and reads back what was drawn. The record grows from call
 * to call, so ClearRecord has to come right before the frame under test. Most tests end by
 * clearing their scenes, which detaches the sprites.
 */
#include "support/DrawingFixture.h"
#include "core2/ClipRect.h"
#include "core2/Scene.h"

namespace {

using Core::CScene;
using Core::CSprite;
using Core::CTextureResource;
using Core::Rect;
using Core::THolder;

class DeviceTest : public DrawingTest {
protected:
    // Writes a 2 x 2 opaque green picture and puts a sprite of it into the scene. x and y give the
    // centre and w and h the size in pixels. Callers may drop the returned holder, and the sprite
    // still draws with its scene.
    THolder<CSprite> SpriteIn(const THolder<CScene>& scene, const std::string& image, float x, float y, float w,
                              float h)
    {
        WriteSolidPng(image, 2, 2, 0xFF00FF00);
        THolder<CSprite> sprite = CSprite::Create(CTextureResource::Create(image, {}, 1, 3, 3), 1, 6, 0xFFFFFFFF);
        sprite->SetPositionXY(x, y);
        sprite->SetScaleXY(w, h);
        sprite->SetScene(scene);
        return sprite;
    }
    // Finds the picture behind a recorded handle. GetLoadedTexture only asks and loads nothing, so
    // the search leaves the engine's textures as they are. A handle that fits none of the three
    // names gives "?".
    std::string TextureName(HTEXTURE tex)
    {
        for (const auto& name : {"images/a.png", "images/b.png", "images/c.png"}) {
            if (Device().GetTexture(name)->GetLoadedTexture() == tex) return name;
        }
        return "?";
    }
};

TEST_F(DeviceTest, LayersDrawInTheOrderAddedWithClipResets)
{
    THolder<CScene> a = CScene::Create(), b = CScene::Create(), c = CScene::Create();
    SpriteIn(a, "images/a.png", 10, 10, 4, 4);
    SpriteIn(b, "images/b.png", 10, 10, 4, 4);
    SpriteIn(c, "images/c.png", 10, 10, 4, 4);
    // The position is the rectangle's centre: 100 - 50 / 2 = 75 for the left edge and 100 - 20 / 2
    // = 90 for the top, as checked below.
    THolder<Core::CClipRect> clip = Core::CClipRect::Create();
    clip->SetPositionXY(100, 100);
    clip->SetScaleXY(50, 20);
    // The lower layer puts the rectangle ahead of b's sprite although it joins the scene later.
    // Behind the sprite it would clip nothing there.
    clip->SetLayer(-1);
    clip->SetScene(b);
    // a is added twice, yet the list stays at three and a keeps its first place.
    for (const auto& scene : {a, b, c, a})
        Device().AddLayer(scene);
    ASSERT_EQ(Device().GetLayers().size(), 3u);
    Engine().ClearRecord();
    Device().Render();
    ASSERT_EQ(Engine().Quads().size(), 3u);
    EXPECT_EQ(TextureName(Engine().Quads()[0].quad.tex), "images/a.png");
    EXPECT_EQ(TextureName(Engine().Quads()[1].quad.tex), "images/b.png");
    EXPECT_EQ(TextureName(Engine().Quads()[2].quad.tex), "images/c.png");
    EXPECT_EQ(Engine().Quads()[1].clip.x, 75);
    EXPECT_EQ(Engine().Quads()[1].clip.w, 50);
    // 1024 is the full screen width, recorded when no clip is in force.
    EXPECT_EQ(Engine().Quads()[2].clip.w, 1024); // lifted after the layer
    const auto& clips = Engine().Clips();
    ASSERT_EQ(clips.size(), 5u); // after a, the clip rectangle, after b, after c, after the overlay
    EXPECT_EQ(clips[1].x, 75);
    EXPECT_EQ(clips[1].y, 90);
    EXPECT_EQ(clips[1].h, 20);
    // A clip call of width 0 is the reset. Index 1 is left out because it is the rectangle itself.
    for (size_t i : {0u, 2u, 3u, 4u})
        EXPECT_EQ(clips[i].w, 0);
    EXPECT_EQ(Engine().Events().front(), "BeginScene 0");
    EXPECT_EQ(Engine().Events().back(), "EndScene");

    // A disabled scene stays in the layer list but draws nothing, so enabling it is enough to
    // bring it back.
    b->SetEnabled(false);
    Engine().ClearRecord();
    Device().Render();
    EXPECT_EQ(Engine().Quads().size(), 2u);
    b->SetEnabled(true);
    Device().RemoveLayer(a);
    Engine().ClearRecord();
    Device().Render();
    ASSERT_EQ(Engine().Quads().size(), 2u);
    EXPECT_EQ(TextureName(Engine().Quads()[0].quad.tex), "images/b.png");
    for (const auto& scene : {a, b, c})
        scene->Clear();
}

TEST_F(DeviceTest, ClipRectangleCoveringTheScreenOrFlatResets)
{
    THolder<CScene> scene = CScene::Create();
    THolder<Core::CClipRect> clip = Core::CClipRect::Create();
    clip->SetScene(scene);
    // Width 0 means that the clip was reset. 1024 x 768 centred on (512, 384) covers the screen
    // exactly, and -900 counts by its size, so the second case covers it too. A zero side resets
    // as well, while -40 x 20 is a real rectangle of width 40.
    const struct {
        float x, y, sx, sy;
        int expectW;
    } cases[] = {{512, 384, 1024, 768, 0},
                 {512, 384, 2000, -900, 0},
                 {100, 100, 0, 50, 0},
                 {100, 100, 40, 0, 0},
                 {100, 100, -40, 20, 40}};
    for (const auto& c : cases) {
        clip->SetPositionXY(c.x, c.y);
        clip->SetScaleXY(c.sx, c.sy);
        Engine().ClearRecord();
        // The scene is rendered without the device here, so the test opens and closes the engine's
        // scene itself, and the one recorded clip comes from the rectangle.
        Engine().Gfx_BeginScene();
        scene->Render();
        Engine().Gfx_EndScene();
        ASSERT_EQ(Engine().Clips().size(), 1u);
        EXPECT_EQ(Engine().Clips()[0].w, c.expectW) << c.sx << " x " << c.sy;
    }
    scene->Clear();
}

TEST_F(DeviceTest, EveryFrameSetsTheAddressModesAgain)
{
    THolder<CScene> scene = CScene::Create();
    SpriteIn(scene, "images/a.png", 10, 10, 4, 4);
    SpriteIn(scene, "images/b.png", 20, 10, 4, 4);
    Device().AddLayer(scene);
    // The second frame must record the same as the first: no address mode may be taken as still
    // set from the frame before.
    for (int frame = 0; frame < 2; ++frame) {
        Engine().ClearRecord();
        Device().Render();
        const auto& events = Engine().Events();
        EXPECT_EQ(std::count(events.begin(), events.end(), "StartBatch"), 2) << frame;
        // The last event closes the scene, so this is the one just before it.
        EXPECT_EQ(events[events.size() - 2], "AddressMode 3 3");
    }
    scene->Clear();
}

TEST_F(DeviceTest, BakeSizes)
{
    const struct {
        float x, y, w, h;
        int texW, texH;
        Rect rect;
    } cases[] = {
        {150, 50, 300, 100, 512, 128, {0, 300, 0, 100}},
        {1000, 50, 2000, 100, 1024, 128, {0, 1024, 0, 100}}, // cut to the screen width
        {5, 5, 1, 1, 2, 2, {0, 2, 0, 2}},                    // too small: 2 x 2
    };
    for (const auto& c : cases) {
        THolder<CScene> scene = CScene::Create();
        SpriteIn(scene, "images/a.png", c.x, c.y, c.w, c.h);
        THolder<CTextureResource> result;
        Device().BakeToTexture(scene, result);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->GetSheet()->GetWidth(), c.texW);
        EXPECT_EQ(result->GetSheet()->GetHeight(), c.texH);
        EXPECT_EQ(result->GetSourceRect(), c.rect);
        EXPECT_EQ(result->GetHitMode(), 1);
        scene->Clear();
    }
    // A scene with nothing in it still gives a usable result of the smallest size, 2 x 2.
    THolder<CTextureResource> empty;
    Device().BakeToTexture(CScene::Create(), empty);
    EXPECT_EQ(empty->GetSourceRect(), Rect(0, 2, 0, 2));
    EXPECT_EQ(empty->GetSheet()->GetWidth(), 2);
}

TEST_F(DeviceTest, BakeCopiesTheDrawnBlockAndClipsToASmallResult)
{
    THolder<CScene> scene = CScene::Create();
    SpriteIn(scene, "images/a.png", 8, 4, 16, 8); // bounds {0, 16, 0, 8}
    THolder<CTextureResource> result;
    Device().BakeToTexture(scene, result);
    const HTEXTURE tex = result->GetSheet()->GetLoadedTexture();
    EXPECT_EQ(Engine().Pixel(tex, 0, 0), 0xFF00FF00u);
    // (15, 7) is the last pixel of the 16 x 8 block, and (15, 8) lies one row below it.
    EXPECT_EQ(Engine().Pixel(tex, 15, 7), 0xFF00FF00u);
    EXPECT_EQ(Engine().Pixel(tex, 15, 8), 0u);

    // The rectangle reads left, right, top, bottom. From (2, 2) only 4 - 2 = 2 pixels fit each
    // way, so (3, 3) is drawn and (1, 1) stays empty.
    THolder<CTextureResource> small = CTextureResource::CreateBlank(4, 4, {2, 4, 2, 4}, 1);
    Device().BakeToTexture(scene, small); // 16 x 8 into 4 x 4 at (2, 2): only a corner lands
    const HTEXTURE smallTex = small->GetSheet()->GetLoadedTexture();
    EXPECT_EQ(Engine().Pixel(smallTex, 1, 1), 0u);
    EXPECT_EQ(Engine().Pixel(smallTex, 3, 3), 0xFF00FF00u);
    scene->Clear();
}

TEST_F(DeviceTest, ReleaseResourcesEmptiesEverything)
{
    THolder<CScene> scene = CScene::Create();
    THolder<CSprite> sprite = SpriteIn(scene, "images/a.png", 8, 4, 16, 8);
    THolder<Core::CSheet> sheet = Device().GetTexture("images/a.png");
    // Loads the texture first, so that the release has something to free.
    ASSERT_NE(sheet->GetTexture(), 0u);
    Device().AddLayer(scene);
    THolder<CSprite> overlaid = SpriteIn(Device().GetOverlay(), "images/b.png", 1, 1, 1, 1);
    Device().ReleaseResources();
    EXPECT_TRUE(Device().GetLayers().empty());
    EXPECT_EQ(Device().GetCachedTextureCount(), 0u);
    // The test's holder keeps the sheet object alive after the cache is emptied. Only its texture
    // is gone.
    EXPECT_EQ(sheet->GetLoadedTexture(), 0u);
    EXPECT_FALSE(overlaid->GetScene());
    scene->Clear();
}

} // namespace
