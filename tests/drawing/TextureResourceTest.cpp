/*
 * Checks how a texture resource turns its source rectangle, address modes and hit settings into
 * engine calls and pixel lookups. The drawing tests call Render between BeginScene and EndScene
 * and then read the engine's record, where Quads holds the submitted corners, texture coordinates
 * and blend pair. Loading is put off until the texture is needed, so a resource can exist with a
 * zero size or a missing file. The ramp picture gives the pixel tests a known alpha at each place.
 */
#include "support/DrawingFixture.h"

namespace {

using Core::CTextureResource;
using Core::Rect;
using Core::THolder;

class TextureResourceTest : public DrawingTest {
protected:
    // A 10 x 4 picture whose alpha is 10 x column (so column 6 has alpha 60, column 7 alpha 70).
    void SetUp() override
    {
        DrawingTest::SetUp();
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < 4; ++y) {
            // The row is added to the alpha as well, so no two pixels share a value: column 9, row
            // 3 holds 93.
            for (int x = 0; x < 10; ++x)
                pixels.push_back(static_cast<std::uint32_t>(10 * x + y) << 24 | 0x00FFFFFF);
        }
        WritePng("images/ramp.png", 10, 4, pixels);
    }
};

TEST_F(TextureResourceTest, ZeroRectangleBecomesTheWholeTextureAtTheFirstDraw)
{
    const int textures = Engine().TextureCount();
    THolder<CTextureResource> res;
    Core::MakeTextureResource(res, "images/ramp.png", 0, 0, 0, 0, 1, 3, 3);
    EXPECT_EQ(res->GetWidth(), 0);
    EXPECT_EQ(res->GetAlphaThreshold(), 64);
    EXPECT_EQ(Engine().TextureCount(), textures); // nothing loaded yet
    Engine().Gfx_BeginScene();
    // The first draw loads the texture and replaces the zero rectangle with its 10 x 4 size; the
    // getters below depend on it.
    res->Render(Core::Matrix3x3::Identity(), 1, 6, 0xFFFFFFFF);
    Engine().Gfx_EndScene();
    EXPECT_EQ(res->GetSourceRect(), Rect(0, 10, 0, 4));
    EXPECT_EQ(res->GetWidth(), 10);
    EXPECT_EQ(res->GetHeight(), 4);
}

TEST_F(TextureResourceTest, QuadCornersUvsAndBlendPair)
{
    THolder<CTextureResource> res;
    Core::MakeTextureResource(res, "images/ramp.png", 2, 1, 7, 3, 1, 3, 3); // left, top, right, bottom
    // Rect's own order is left, right, top, bottom, unlike the arguments of MakeTextureResource.
    EXPECT_EQ(res->GetSourceRect(), Rect(2, 7, 1, 3));
    Core::Matrix3x3 world;
    world.m00 = 50; // scale 50 x 20 at (100, 200)
    world.m11 = 20;
    world.m20 = 100;
    world.m21 = 200;
    Engine().Gfx_BeginScene();
    res->Render(world, 5, 1, 0x80112233);
    Engine().Gfx_EndScene();
    ASSERT_EQ(Engine().Quads().size(), 1u);
    const EngineQuad& q = Engine().Quads()[0].quad;
    // The quad is a unit square around the origin put through the matrix: -0.5 x 50 + 100 is 75
    // and 0.5 x 20 + 200 is 210. Corners run top left, top right, bottom right, bottom left.
    const float xs[4] = {75, 125, 125, 75}, ys[4] = {190, 190, 210, 210};
    // Texture coordinates are the rectangle's edges divided by the 10 x 4 texture: 2 / 10, 7 / 10,
    // 1 / 4 and 3 / 4.
    const float us[4] = {0.2f, 0.7f, 0.7f, 0.2f}, vs[4] = {0.25f, 0.25f, 0.75f, 0.75f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(q.v[i].x, xs[i]) << i;
        EXPECT_FLOAT_EQ(q.v[i].y, ys[i]) << i;
        EXPECT_FLOAT_EQ(q.v[i].tx, us[i]) << i;
        EXPECT_FLOAT_EQ(q.v[i].ty, vs[i]) << i;
        EXPECT_EQ(q.v[i].col, 0x80112233u);
        EXPECT_EQ(q.v[i].z, 0.0f);
    }
    EXPECT_EQ(q.blendSrc, 5);
    EXPECT_EQ(q.blendDst, 1);
    EXPECT_NE(q.tex, 0u);
    EXPECT_EQ(Engine().Quads()[0].addressU, AddressClamp);
}

TEST_F(TextureResourceTest, MissingTextureStillSubmitsTheQuad)
{
    THolder<CTextureResource> res = CTextureResource::Create("images/none.png", {}, 1, 3, 3);
    Engine().Gfx_BeginScene();
    res->Render(Core::Matrix3x3::Identity(), 1, 6, 0xFFFFFFFF);
    Engine().Gfx_EndScene();
    ASSERT_EQ(Engine().Quads().size(), 1u);
    // Texture 0 stands for the missing picture; the resource passes it on and leaves it to the
    // engine what to draw.
    EXPECT_EQ(Engine().Quads()[0].quad.tex, 0u);
}

TEST_F(TextureResourceTest, PixelTestAtExactEdges)
{
    // HitTestPixel takes 0 to 1 from the rectangle's corner, multiplies by its size and cuts off
    // the fraction: 0.59 x 10 is 5.9, so column 5. An alpha equal to the threshold counts as a
    // hit.
    THolder<CTextureResource> res = CTextureResource::Create("images/ramp.png", {0, 10, 0, 4}, 2, 3, 3);
    res->SetAlphaThreshold(60);
    const struct {
        float x, y;
        bool hit;
    } cases[] = {
        {0.6f, 0.0f, true},   // column 6: alpha 60 equals the threshold
        {0.59f, 0.0f, false}, // column 5: alpha 50
        {1.0f, 1.0f, true},   // column 10, row 4: taken as the last column and row
        {0.0f, 0.0f, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(res->HitTestPixel({c.x, c.y}), c.hit) << c.x << "," << c.y;
    res->SetAlphaThreshold(94); // alpha 90 + row 3 = 93 at the last pixel
    EXPECT_FALSE(res->HitTestPixel({1.0f, 1.0f}));
    res->SetAlphaThreshold(93);
    EXPECT_TRUE(res->HitTestPixel({1.0f, 1.0f}));
}

TEST_F(TextureResourceTest, PixelTestWithoutPixelsIsNoHit)
{
    THolder<CTextureResource> missing = CTextureResource::Create("images/none.png", {0, 10, 0, 4}, 2, 3, 3);
    EXPECT_FALSE(missing->HitTestPixel({0.5f, 0.5f}));
    // A 0 x 0 sheet has nothing to read, although the 10 x 4 rectangle would give a valid column
    // and row.
    THolder<CTextureResource> empty = CTextureResource::CreateBlank(0, 0, {0, 10, 0, 4}, 2);
    EXPECT_FALSE(empty->HitTestPixel({0.5f, 0.5f}));
}

TEST_F(TextureResourceTest, FactoriesSetThresholdAddressModesAndSheets)
{
    THolder<CTextureResource> named = CTextureResource::Create("images/ramp.png", {}, 2, 1, 2);
    EXPECT_EQ(named->GetAddressU(), 1);
    EXPECT_EQ(named->GetAddressV(), 2);
    EXPECT_EQ(named->GetSheet(), Device().GetTexture("images/ramp.png"));
    // The sheet is shared, but the address mode is not taken from the resource passed in: it
    // becomes 3, against 1 in named.
    THolder<CTextureResource> shared = CTextureResource::CreateFromSheet(named, {0, 5, 0, 2}, 1);
    EXPECT_EQ(shared->GetSheet(), named->GetSheet());
    EXPECT_EQ(shared->GetAlphaThreshold(), 128);
    EXPECT_EQ(shared->GetAddressU(), 3);
    THolder<CTextureResource> blank = CTextureResource::CreateBlank(16, 8, {}, 0);
    EXPECT_EQ(blank->GetSheet()->GetKind(), Core::CSheet::Blank);
    EXPECT_EQ(blank->GetAlphaThreshold(), 128);
    THolder<CTextureResource> namedBlank = CTextureResource::CreateNamedBlank(16, 8, {}, "baked", 1);
    // A named blank sheet is known to the device, so a lookup by name gives the same object and
    // not a new one.
    EXPECT_EQ(Device().GetTexture("baked"), namedBlank->GetSheet());
}

TEST_F(TextureResourceTest, AddressModesFlushOnlyOnChange)
{
    // The events are compared as a whole list, so anything recorded earlier has to go first.
    Engine().ClearRecord();
    Engine().Gfx_BeginScene();
    Device().SetAddressU(3);
    Device().SetAddressU(3);
    Device().SetAddressV(3);
    Device().SetAddressV(1);
    Engine().Gfx_EndScene();
    // Four calls give three changes: the repeated SetAddressU(3) adds nothing. Each AddressMode
    // event carries both modes, and a new batch is started before it, which keeps quads queued
    // earlier apart from the new mode.
    const std::vector<std::string> expected = {"BeginScene 0",    "StartBatch", "AddressMode 3 1", "StartBatch",
                                               "AddressMode 3 3", "StartBatch", "AddressMode 3 1", "EndScene"};
    EXPECT_EQ(Engine().Events(), expected);
}

} // namespace
