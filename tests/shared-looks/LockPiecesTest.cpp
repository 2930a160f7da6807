/*
 * Tests the latch and the nautical lock's tiles as finished pieces: which picture each holds,
 * where it sits and where it can be hit. A piece is a container with a single sprite child, which
 * OnlyPicture fetches. The latch comes from CreateChild, either complete or with its build step
 * left to the warm-up queue. The tiles come from AWD_NauticalLock::Create, which picks the class
 * by key. The tests remove the pieces they made before they end.
 */
#include "LooksFixture.h"
#include "families/minigames/SharedMinigameVisuals.h"
#include "anims/registry/Folders.h"
#include "core2/Sprite.h"

#include <string>

namespace shared_looks_test {
namespace {

using Core::CSprite;
using Core::THolder;

// Gives null both for a wrong number of children and for a single child that is no sprite, so one
// check of the result covers both.
THolder<CSprite> OnlyPicture(const Core::CContainer& piece)
{
    return piece.GetChildCount() == 1 ? Core::DynamicCast<CSprite>(piece.GetChildren()[0]) : nullptr;
}

using IsClass = bool (*)(const THolder<Core::CContainer>&);
// Its instances have the signature of IsClass, so checks for different classes fit in one array.
template <class T>
bool Is(const THolder<Core::CContainer>& made)
{
    return static_cast<bool>(Core::DynamicCast<T>(made));
}

class LockPiecesTest : public LooksTest {};

TEST_F(LockPiecesTest, LatchBuiltAtOnceHasItsPictureAtThePivotOffset)
{
    THolder<Anims::Clatch> latch = Anims::Clatch::CreateChild(false);
    EXPECT_EQ(latch->GetAssetName(), L"latch");
    THolder<CSprite> picture = OnlyPicture(*latch);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->GetName(), L"tempComponent0");
    EXPECT_EQ(picture->GetResource(), Anims::GetTextureEntry(Anims::TextureId::ui_gamewindow_latch));
    EXPECT_FLOAT_EQ(picture->GetPosition().x, -14.0f);
    EXPECT_FLOAT_EQ(picture->GetPosition().y, -44.0f);
    // The scale holds the drawn size: 68 x 132 around (-14, -44) spans x from -48 to 20 and y from
    // -110 to 22.
    EXPECT_FLOAT_EQ(picture->GetScale().x, 68.0f);
    EXPECT_FLOAT_EQ(picture->GetScale().y, 132.0f);
    latch->Remove(false);
}

TEST_F(LockPiecesTest, LatchBuiltStepwiseWaitsForTheWarmUpQueue)
{
    THolder<Anims::Clatch> latch = Anims::Clatch::CreateChild(true);
    EXPECT_EQ(latch->GetBuildStepCount(), 1);
    EXPECT_EQ(latch->GetChildCount(), 0u);
    // The latch has one build step, so one call is enough to give it its picture.
    WarmUpQueue::Instance().ProcessOne();
    EXPECT_TRUE(OnlyPicture(*latch));
    latch->Remove(false);
}

TEST_F(LockPiecesTest, LatchIsHitOnlyWhereItsPictureIsOpaque)
{
    // The lock widget mirrors its right latch; the pictures' corners are transparent.
    const struct {
        float scaleX;
        Core::Vector2 point;
        bool hit;
    } cases[] = {
        {1, {486, 356}, true},   // the picture's centre, 14 left of and 44 above the origin
        {1, {453, 291}, false},  // inside the box, on a transparent corner
        {1, {519, 421}, false},  // the opposite corner
        {1, {500, 400}, true},   // the pivot itself lies on the picture
        {-1, {514, 356}, true},  // mirrored: the centre lies right of the origin
        {-1, {547, 291}, false}, // and its corner is as transparent
        {1, {440, 356}, false},  // outside the box
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scaleX << " at " << c.point.x << ", " << c.point.y);
        THolder<Anims::Clatch> latch = Anims::Clatch::CreateChild(false);
        // With the origin at (500, 400) the box spans 452 to 520 by 290 to 422, so the corner
        // points lie one pixel inside it. Mirroring turns the x offset -14 into 14, which puts the
        // centre at 514 and the tested corner at 547.
        latch->SetTransform(500, 400, c.scaleX, 1, 0, 1);
        EXPECT_EQ(latch->HitTest(c.point), c.hit);
        latch->Remove(false);
    }
}

TEST_F(LockPiecesTest, NauticalLockFolderMakesANewWholeTileForEachOfItsKeys)
{
    const Anims::TextureId pictures[] = {
        Anims::TextureId::Insets_References_AWD_NauticalLock_tile0,
        Anims::TextureId::Insets_References_AWD_NauticalLock_tile1,
        Anims::TextureId::Insets_References_AWD_NauticalLock_tile2,
        Anims::TextureId::Insets_References_AWD_NauticalLock_tile3,
        Anims::TextureId::Insets_References_AWD_NauticalLock_tile4,
    };
    const IsClass classes[] = {&Is<Anims::CLockTile0>, &Is<Anims::CLockTile1>, &Is<Anims::CLockTile2>,
                               &Is<Anims::CLockTile3>, &Is<Anims::CLockTile4>};
    for (int n = 0; n < 5; ++n) {
        const std::string key = "LockTile" + std::to_string(n);
        SCOPED_TRACE(key);
        // Two pieces from the same key show that the folder builds a new object per call instead
        // of sharing one.
        THolder<Core::CContainer> a = Anims::AWD_NauticalLock::Create(key);
        THolder<Core::CContainer> b = Anims::AWD_NauticalLock::Create(key);
        ASSERT_TRUE(a && b);
        EXPECT_NE(a.Get(), b.Get());
        EXPECT_TRUE(classes[n](a));
        EXPECT_EQ(a->GetAssetName(), std::wstring(key.begin(), key.end()));
        THolder<CSprite> picture = OnlyPicture(*a);
        ASSERT_TRUE(picture);
        // The number in the key indexes both tables: LockTile3 must be a CLockTile3 that shows
        // tile3.
        EXPECT_EQ(picture->GetResource(), Anims::GetTextureEntry(pictures[n]));
        // Unlike the latch's picture, a tile's picture has no offset from the pivot.
        EXPECT_FLOAT_EQ(picture->GetPosition().x, 0.0f);
        EXPECT_FLOAT_EQ(picture->GetPosition().y, 0.0f);
        EXPECT_FLOAT_EQ(picture->GetScale().x, 106.0f);
        EXPECT_FLOAT_EQ(picture->GetScale().y, 178.0f);
        EXPECT_EQ(picture->GetResource()->GetHitMode(), 1);
        a->Remove(false);
        b->Remove(false);
    }
}

TEST_F(LockPiecesTest, NauticalLockFolderKnowsNoOtherTile)
{
    // Near misses, since keys must match exactly: one past the last tile, another letter case, the
    // class name and a key without its number.
    for (const char* key : {"LockTile5", "locktile0", "CLockTile0", "LockTile", ""}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(Anims::AWD_NauticalLock::Create(key));
    }
}

} // namespace
} // namespace shared_looks_test
