/*
 * Draws one two-pixel sprite along the whole path, from PNG file and texture resource to the back
 * buffer, and reads single pixels back with BackPixel. SetUp builds a new sprite for each test;
 * the test then sets position, scale, angle, alpha or blend type and calls DrawAlone before it
 * looks at a pixel. The two colours tell left from right, so a shift, flip or turn shows.
 */
#include "support/DrawingFixture.h"

namespace {

using Core::CSprite;
using Core::CTextureResource;
using Core::THolder;

// A 2 x 1 picture, red on the left and blue on the right.
class SpritePixelTest : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        WritePng("images/rb.png", 2, 1, {0xFFFF0000, 0xFF0000FF});
        sprite = CSprite::Create(CTextureResource::Create("images/rb.png", {}, 1, 3, 3), 1, 6, 0xFFFFFFFF);
    }
    THolder<CSprite> sprite;
};

TEST_F(SpritePixelTest, ScaledSpriteCoversItsWorldSquare)
{
    sprite->SetPositionXY(100, 50);
    sprite->SetScaleXY(40, 20);
    DrawAlone(*sprite);
    // Scale is the size in pixels and position is the centre: 100 +/- 20 and 50 +/- 10 give
    // columns 80 to 119 and rows 40 to 59, with the colours meeting at column 100.
    EXPECT_EQ(BackPixel(80, 40), 0xFFFF0000u);
    EXPECT_EQ(BackPixel(99, 59), 0xFFFF0000u);
    EXPECT_EQ(BackPixel(100, 59), 0xFF0000FFu);
    EXPECT_EQ(BackPixel(119, 40), 0xFF0000FFu);
    EXPECT_EQ(BackPixel(79, 50), 0xFF000000u);
    EXPECT_EQ(BackPixel(120, 50), 0xFF000000u);
    EXPECT_EQ(BackPixel(100, 39), 0xFF000000u);
    EXPECT_EQ(BackPixel(100, 60), 0xFF000000u);
}

TEST_F(SpritePixelTest, RotationTurnsThePicture)
{
    sprite->SetPositionXY(100, 100);
    sprite->SetScaleXY(40, 20);
    sprite->SetAngle(1.57079633f); // a quarter turn: the red half ends up above or below
    DrawAlone(*sprite);
    const std::uint32_t top = BackPixel(100, 85), bottom = BackPixel(100, 115);
    EXPECT_NE(top, bottom);
    EXPECT_TRUE((top == 0xFFFF0000u && bottom == 0xFF0000FFu) || (top == 0xFF0000FFu && bottom == 0xFFFF0000u));
    EXPECT_EQ(BackPixel(85, 100), 0xFF000000u); // 20 wide now
    EXPECT_EQ(BackPixel(95, 100) >> 24, 0xFFu);
}

TEST_F(SpritePixelTest, WorldAlphaFadesAndTintMultiplies)
{
    sprite->SetPositionXY(20, 20);
    sprite->SetScaleXY(20, 20);
    sprite->SetAlpha(0.5f);
    DrawAlone(*sprite, 0xFFFFFFFF);
    // Red at alpha 0x7F over white: red stays full, green and blue are halved.
    EXPECT_EQ(BackPixel(12, 20), 0xFFFF8080u);
    sprite->SetAlpha(1.0f);
    sprite->SetColor(0xFF808080);
    DrawAlone(*sprite);
    // Tint 0x80 times red 0xFF gives 0x80; column 12 lies in the red half, columns 10 to 19.
    EXPECT_EQ(BackPixel(12, 20), 0xFF800000u);
}

TEST_F(SpritePixelTest, AdditiveBlendType)
{
    sprite->SetPositionXY(20, 20);
    sprite->SetScaleXY(20, 20);
    sprite->SetBlendType(3);
    DrawAlone(*sprite, 0xFF004000);
    // The colours are summed: red 0xFF from the sprite, green 0x40 from the background.
    EXPECT_EQ(BackPixel(12, 20), 0xFFFF4000u);
}

} // namespace
