/*
 * Checks the pictures that fill the free areas beside the game on a wide screen. The areas and the
 * three mode flags are engine states set by the tests; Device().Render() then settles whether the
 * stubs show, which slot serves each area, and the size and centre of its picture. Placement
 * happens on the change from hidden to shown, so after altering an area a test must hide the stubs
 * for a frame before the new size counts.
 */
#include "support/DrawingFixture.h"
#include "core2/WideStubs.h"

namespace {

using Core::CSprite;
using Core::CTextureResource;
using Core::CWideStubs;
using Core::THolder;

class WideStubsTest : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        WriteSolidPng("images/side.png", 2, 2, 0xFF0000FF);
        stubs = Device().GetSideFill();
        ASSERT_TRUE(stubs);
        Engine().System_SetStateArea(WideStubArea0, {0, 0, 128, 768});
        Engine().System_SetStateArea(WideStubArea1, {1152, 10, 1280, 778});
    }
    void TearDown() override
    {
        // The stubs come from the device, not from this fixture, so the slots are emptied here,
        // before the base fixture takes its own setup down.
        for (int slot = 0; slot < 4; ++slot)
            stubs->SetStub(slot, nullptr);
        DrawingTest::TearDown();
    }
    THolder<CSprite> Picture(float sx, float sy)
    {
        THolder<CSprite> sprite =
            CSprite::Create(CTextureResource::Create("images/side.png", {}, 1, 3, 3), 1, 6, 0xFFFFFFFF);
        sprite->SetScaleXY(sx, sy);
        return sprite;
    }
    void SetModes(bool windowed, bool wide, bool hide)
    {
        Engine().System_SetStateBool(Windowed, windowed);
        Engine().System_SetStateBool(WideScreen, wide);
        Engine().System_SetStateBool(StateBool11, hide);
    }
    THolder<CWideStubs> stubs;
};

TEST_F(WideStubsTest, JoinsTheOverlay)
{
    EXPECT_EQ(stubs->GetScene(), Device().GetOverlay());
    EXPECT_FALSE(stubs->Clone());
}

TEST_F(WideStubsTest, PlacesPicturesCentredOnTheAreas)
{
    THolder<CSprite> left = Picture(-1, 1), right = Picture(1, 1), unused = Picture(1, 1);
    stubs->SetStub(CWideStubs::FirstAreaTop0, left);
    stubs->SetStub(CWideStubs::SecondAreaOtherTop, right); // its area's top edge is 10
    // The slot depends on the area's top edge, 0 or another value; area 1 starts at 10, so this
    // picture stays out and two quads are drawn.
    stubs->SetStub(CWideStubs::SecondAreaTop0, unused);
    SetModes(false, true, false);
    Engine().ClearRecord();
    Device().Render();
    EXPECT_EQ(left->GetScale(), Core::Vector2(-128, 768)); // mirrored stays mirrored
    EXPECT_EQ(left->GetPosition(), Core::Vector2(64, 384));
    EXPECT_EQ(right->GetScale(), Core::Vector2(128, 768));
    // This is the middle of the area: (1152 + 1280) / 2 is 1216 and (10 + 778) / 2 is 394.
    EXPECT_EQ(right->GetPosition(), Core::Vector2(1216, 394));
    EXPECT_EQ(stubs->GetPlaced().size(), 2u);
    EXPECT_EQ(Engine().Quads().size(), 2u);
    EXPECT_EQ(BackPixel(5, 5), 0xFF0000FFu);
}

TEST_F(WideStubsTest, HiddenUnlessFullScreenWideAndNotSuppressed)
{
    stubs->SetStub(CWideStubs::FirstAreaTop0, Picture(1, 1));
    // The order is windowed, wide, hide. Each row breaks just one of the three conditions for
    // showing.
    const bool modes[][3] = {{true, true, false}, {false, false, false}, {false, true, true}};
    for (const auto& m : modes) {
        SetModes(m[0], m[1], m[2]);
        Engine().ClearRecord();
        Device().Render();
        EXPECT_TRUE(Engine().Quads().empty());
        EXPECT_FALSE(stubs->IsShown());
        EXPECT_TRUE(stubs->GetPlaced().empty()); // the areas were not read
    }
}

TEST_F(WideStubsTest, AreasAreReadOnceEachTimeItBecomesVisible)
{
    THolder<CSprite> left = Picture(1, 1);
    stubs->SetStub(CWideStubs::FirstAreaTop0, left);
    SetModes(false, true, false);
    Device().Render();
    Engine().System_SetStateArea(WideStubArea0, {0, 0, 64, 768});
    Device().Render();
    EXPECT_EQ(left->GetScale().x, 128); // still visible: nothing recomputed
    SetModes(true, true, false);
    Device().Render();
    SetModes(false, true, false);
    Device().Render();
    // The new width replaces the old 128 and is not multiplied by it.
    EXPECT_EQ(left->GetScale().x, 64);
}

TEST_F(WideStubsTest, EmptySlotsDrawNothing)
{
    SetModes(false, true, false);
    Engine().ClearRecord();
    Device().Render();
    // Being shown follows from the modes, not from having pictures to place.
    EXPECT_TRUE(stubs->IsShown());
    EXPECT_TRUE(stubs->GetPlaced().empty());
    EXPECT_TRUE(Engine().Quads().empty());
}

} // namespace
