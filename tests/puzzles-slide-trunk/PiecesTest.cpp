// The slide and trunk pieces: the tiles by name, their sizes, the opened box's note back and the
// hit tests of the boards and the note.
#include "anims/pieces/SlideTrunkPieces.h"
#include "anims/registry/Folders.h"
#include "core2/Sprite.h"
#include "support/minigame/MinigameHarness.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The expected size is held as floats because it is compared with the scale of the tile's picture.
struct TileRow {
    const char* name;
    float width, height;
};

// The order of the rows is part of the test: it must equal the order of the registered keys. The
// sizes differ by a pixel or so between tiles and are compared exactly, so they must not be
// rounded to a common value.
const TileRow kTiles[] = {{"slide2_2", 151, 150.00660705566406f},
                          {"slide2_1", 152, 151},
                          {"slide2_0", 152, 151},
                          {"slide1_2", 151, 151},
                          {"slide1_1", 152, 151},
                          {"slide1_0", 152, 151},
                          {"slide0_2", 151, 151},
                          {"slide0_1", 152, 151},
                          {"slide0_0", 152, 151},
                          {"orion2_2", 150, 151},
                          {"orion2_1", 150, 151},
                          {"orion2_0", 149, 151},
                          {"orion1_2", 150, 152},
                          {"orion1_1", 150, 151},
                          {"orion1_0", 149, 152},
                          {"orion0_2", 150, 151},
                          {"orion0_1", 150, 151},
                          {"orion0_0", 150, 152}};

TEST(SlideTrunkPieces, EachTileNameMakesItsWholeTile)
{
    std::vector<std::string> order;
    for (const TileRow& row : kTiles)
        order.push_back(row.name);
    for (const TileRow& row : kTiles) {
        SCOPED_TRACE(row.name);
        Core::THolder<Core::CContainer> tile = Anims::SlideButtons::TryCreate(std::string(row.name));
        ASSERT_TRUE(tile);
        // The asset name is wide, so the narrow name is widened character by character through the
        // range constructor, which is enough for plain ASCII names.
        EXPECT_EQ(tile->GetAssetName(), std::wstring(row.name, row.name + std::string(row.name).size()));
        // Stops the test if the count is wrong, before front() is called on what might be an empty
        // list.
        ASSERT_EQ(tile->GetChildren().size(), 1u);
        const auto& picture = tile->GetChildren().front();
        EXPECT_TRUE(Core::DynamicCast<Core::CSprite>(picture));
        EXPECT_EQ(picture->GetName(), L"tempComponent0");
        // The picture's scale is its size in pixels, so these two checks fix the size of the tile.
        EXPECT_EQ(picture->GetScale().x, row.width);
        EXPECT_EQ(picture->GetScale().y, row.height);
        tile->Remove(false);
    }
    EXPECT_EQ(Anims::SlideButtons::GetRegisteredKeys(), order);
    // The digits in the names run from 0 to 2, so this one lies just past the set and must give
    // null.
    EXPECT_FALSE(Anims::SlideButtons::TryCreate(std::string("slide3_0")));
}

TEST(SlideTrunkPieces, TheOpenedBoxHoldsTheNoteBackBelowAndAside)
{
    auto box = Anims::CopenSlide::Create();
    ASSERT_EQ(box->GetChildren().size(), 2u);
    // The back is the second child, yet its layer of -1 and not its place in the list puts it
    // beneath. It is shifted 3 to the left and 4 down.
    const auto& back = box->GetChildren()[1];
    EXPECT_EQ(back->GetLayer(), -1);
    EXPECT_EQ(back->GetPosition().x, -3);
    EXPECT_EQ(back->GetPosition().y, 4);
    EXPECT_EQ(back->GetScale().x, 526);
    box->Remove(false);
}

TEST(SlideTrunkPieces, TheBoardsKeepTheTilesBetweenTheirLayers)
{
    auto first = Anims::CUpSlide::Create();
    auto second = Anims::CUpSlide2::Create();
    // The layers of the second board enclose those of the first: 810 and 800 around 802 and 801.
    // Changing one number alone can break this nesting.
    EXPECT_EQ(first->GetChildren()[0]->GetLayer(), 802);
    EXPECT_EQ(first->GetChildren()[1]->GetLayer(), 801);
    EXPECT_EQ(second->GetChildren()[0]->GetLayer(), 810);
    EXPECT_EQ(second->GetChildren()[1]->GetLayer(), 800);
    auto back = Anims::CtrunklockBack::Create();
    EXPECT_EQ(back->GetChildren()[1]->GetLayer(), 30);
    EXPECT_EQ(back->GetChildren()[1]->GetPosition().x, 1);
    EXPECT_EQ(back->GetChildren()[1]->GetPosition().y, 6);
    first->Remove(false);
    second->Remove(false);
    back->Remove(false);
}

// The hit tests run inside the minigame fixture, unlike the tests above, which only build pieces
// and read their values.
class SlideTrunkHits : public testsupport::minigame::MinigameTest {};

TEST_F(SlideTrunkHits, TheFirstBoardIsNeverHitAndTheSecondByItsBox)
{
    auto first = Anims::CUpSlide::Create();
    auto second = Anims::CUpSlide2::Create();
    // The points include the board's centre, so the refusal does not come from aiming beside it.
    for (Core::Vector2 at : {Core::Vector2{0, 0}, Core::Vector2{200, 200}, Core::Vector2{-250, 0}})
        EXPECT_FALSE(first->HitTest(at)) << at.x;
    EXPECT_TRUE(second->HitTest({0, 0}));
    // The pair at 350 and 370 brackets the right edge of the box without fixing its exact place.
    EXPECT_TRUE(second->HitTest({350, 0}));
    EXPECT_FALSE(second->HitTest({370, 0}));
    first->Remove(false);
    second->Remove(false);
}

} // namespace
