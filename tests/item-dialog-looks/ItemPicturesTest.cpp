// The inventory item pictures: the control anchor's hit square and bounds, the pictures' images and
// order and the bare item base (every class's generated promises: ItemPromisesTest.cpp).
#include "LooksFixture.h"
#include "families/insets/Items.h"
#include "anims/registry/Folders.h"
#include "core2/Sprite.h"
#include "support/TempDir.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace ISpy;

namespace itemdialog {
namespace {

using Core::THolder;

// Creates inventory items by id and compares their child order, bounds, hit area and image with
// fixed expectations. Most tests go through the Item helper, and several walk the whole id list
// taken from the QUENLITH_ITEM_IDS macro. The recurring rule is that the ControlPlace child
// supplies a 64 x 64 square around the origin, which holds even if the picture is narrow, never
// hit or has no image file. Tests remove the items they create before going on to the next one.
THolder<CInventoryItem> Item(const std::string& id)
{
    THolder<CInventoryItem> item = Anims::Items::TryCreate<CInventoryItem>(id);
    EXPECT_TRUE(item) << id;
    return item;
}

// QUENLITH_ITEM_IDS applies this macro to each id, and #id turns it into a string. The list thus
// follows the macro by itself, and the size check below notices an id added or dropped.
#define QUENLITH_ITEM_ID_STRING(Y, id) #id,
const std::vector<std::string> kItemIds = {QUENLITH_ITEM_IDS(QUENLITH_ITEM_ID_STRING, _)};

class ItemPicturesTest : public LooksTest {};

TEST_F(ItemPicturesTest, EveryItemIsAnAnchoredControlOfTwoChildren)
{
    ASSERT_EQ(kItemIds.size(), 79u);
    for (const std::string& id : kItemIds) {
        SCOPED_TRACE(id);
        THolder<CInventoryItem> item = Item(id);
        ASSERT_TRUE(item);
        // Widening character by character is enough here because the ids are plain ASCII
        // identifiers.
        EXPECT_EQ(item->GetAssetName(), std::wstring(id.begin(), id.end()));
        ASSERT_EQ(item->GetChildCount(), 2u);
        THolder<Core::CComponent> anchor = item->FindChild(L"ControlPlace");
        ASSERT_TRUE(Core::DynamicCast<Anims::CControlPlace>(anchor));
        // The anchor is the item's one child control.
        ASSERT_EQ(item->GetControls().size(), 1u);
        EXPECT_EQ(THolder<Core::CComponent>(item->GetControls().front()), anchor);
        EXPECT_FLOAT_EQ(anchor->GetPosition().x, 0);
        EXPECT_FLOAT_EQ(anchor->GetScale().x, 1);
        item->Remove(false);
    }
}

// The number in a picture's name follows its place among the children: tempComponent0 when it is
// built first, tempComponent1 when it comes after the anchor. Code that takes a picture by index
// or by name must allow for both orders.
TEST_F(ItemPicturesTest, EightItemsAreBuiltPictureFirst)
{
    const std::vector<std::string> first = {"fishingline", "knife",        "lantern",       "lighter",
                                            "mailslotkey", "radiatorpipe", "radiatorvalve", "pantrykey"};
    for (const std::string& id : kItemIds) {
        SCOPED_TRACE(id);
        THolder<CInventoryItem> item = Item(id);
        const bool pictureFirst = std::find(first.begin(), first.end(), id) != first.end();
        const auto& children = item->GetChildren();
        EXPECT_EQ(children[0]->GetName(), pictureFirst ? L"tempComponent0" : L"ControlPlace");
        EXPECT_EQ(children[1]->GetName(), pictureFirst ? L"ControlPlace" : L"tempComponent1");
        item->Remove(false);
    }
}

// The right and bottom edges stay at 32 for every item, so extra size can only come from the left
// or top. For "magnet" a width of 65 puts the left edge at 32 - 65 = -33; "tweezers" reaches -33
// at the top as well.
TEST_F(ItemPicturesTest, BoundsAreTheAnchorSquareWidenedByOffsetPictures)
{
    struct Case {
        const char* id;
        float width, height;
    };
    const Case wider[] = {{"broken_handle", 65, 64}, {"magnet", 65, 64}, {"sugar", 65, 64}, {"tweezers", 65, 65}};
    for (const std::string& id : kItemIds) {
        SCOPED_TRACE(id);
        float w = 64, h = 64;
        for (const Case& c : wider)
            if (id == c.id) w = c.width, h = c.height;
        THolder<CInventoryItem> item = Item(id);
        const Core::Rect bounds = item->GetBounds();
        EXPECT_FLOAT_EQ(bounds.Width(), w);
        EXPECT_FLOAT_EQ(bounds.Height(), h);
        EXPECT_FLOAT_EQ(bounds.right, 32);
        EXPECT_FLOAT_EQ(bounds.bottom, 32);
        item->Remove(false);
    }
}

// Points around the origin: inside the 64 x 64 square, and just outside it.
const Core::Vector2 kInside[] = {{0, 0}, {-31, -31}, {31, 31}, {-31, 31}, {31, -31}, {20, 0}};
// The points lie one unit either side of the edge at 32, so the edge itself is left open. A point
// at 33 must miss where 31 hits.
const Core::Vector2 kOutside[] = {{-33, 0}, {33, 0}, {0, -33}, {0, 33}, {40, 40}};

TEST_F(ItemPicturesTest, ItemsWhoseImageIsNeverHitAreHitOnTheAnchorSquareAlone)
{
    for (const char* id : {"lamppiece1", "lamppiece12", "lamppiece13", "lamppiece2", "lamppiece23", "lamppiece3",
                           "firstaidkit", "fishinglinehook", "fishingrodfull", "fishingrodline"}) {
        SCOPED_TRACE(id);
        THolder<CInventoryItem> item = Item(id);
        // Index 1 is the picture because none of these ids is among the eight built picture first.
        const auto picture = Core::DynamicCast<Core::CSprite>(item->GetChildren()[1]);
        ASSERT_TRUE(picture);
        // With hit mode 0 the picture takes no hits, so the results below come from the anchor
        // alone.
        EXPECT_EQ(picture->GetResource()->GetHitMode(), 0);
        for (const auto& p : kInside)
            EXPECT_TRUE(item->HitTest(p)) << p.x << "," << p.y;
        for (const auto& p : kOutside)
            EXPECT_FALSE(item->HitTest(p)) << p.x << "," << p.y;
        item->Remove(false);
    }
}

// The picture is 38 wide, which is 19 to each side of its centre, so x = 20 misses it. The anchor
// reaches to 32 and still makes the item respond.
TEST_F(ItemPicturesTest, APointBesideTheNarrowPainRelieverStillHitsIt)
{
    THolder<CInventoryItem> item = Item("painreliever");
    const auto picture = Core::DynamicCast<Core::CSprite>(item->FindChild(L"tempComponent1"));
    ASSERT_TRUE(picture);
    EXPECT_FLOAT_EQ(picture->GetScale().x, 38);
    EXPECT_FALSE(picture->HitTest({20, 0}));
    EXPECT_TRUE(item->HitTest({20, 0}));
    item->Remove(false);
}

// Several ids show an image with another name, and "pantrykey" and "mailslotkey" share one.
// Comparing the resource with the table entry shows that the item uses that very texture.
TEST_F(ItemPicturesTest, ItemsShowTheirOwnOrAStatedImage)
{
    using Anims::TextureId;
    const std::pair<const char*, TextureId> cases[] = {
        {"pantrykey", TextureId::Items_mailslotkey},      {"mailslotkey", TextureId::Items_mailslotkey},
        {"tea_cups", TextureId::Items_teacups},           {"broken_handle", TextureId::Items_handle},
        {"steambathskey", TextureId::Items_steambathkey}, {"ovenmitts", TextureId::Items_overmitts},
        {"paperpiece", TextureId::Items_Paper_slices},    {"lighter2", TextureId::Items_lighterfcl},
        {"lampfull", TextureId::Items_s_lampfull},        {"lamppiece23", TextureId::Items_s_lamppiece23},
        {"firstaidkit", TextureId::Items_s_firstaidkit},  {"coin", TextureId::Items_coin},
    };
    for (const auto& [id, texture] : cases) {
        SCOPED_TRACE(id);
        THolder<CInventoryItem> item = Item(id);
        THolder<Core::CSprite> picture;
        // The picture is searched for by type because its index varies: 0 for "pantrykey", 1 for
        // "coin".
        for (const auto& child : item->GetChildren())
            if (auto s = Core::DynamicCast<Core::CSprite>(child)) picture = s;
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->GetResource(), Anims::GetTextureEntry(texture));
        item->Remove(false);
    }
}

TEST_F(ItemPicturesTest, FirstAidKitsAnchorLiesOneLayerUp)
{
    THolder<CInventoryItem> item = Item("firstaidkit");
    EXPECT_EQ(item->FindChild(L"ControlPlace")->GetLayer() - item->FindChild(L"tempComponent1")->GetLayer(), 1);
    item->Remove(false);
}

// ItemBase is registered in the same folder but is not a CInventoryItem, so the typed TryCreate
// gives null while the plain Create succeeds. Code that walks the registered keys must expect this
// one.
TEST_F(ItemPicturesTest, ItemBaseIsAPlainContainerWithTheAnchorAlone)
{
    EXPECT_FALSE(Anims::Items::TryCreate<CInventoryItem>("ItemBase")); // no inventory item
    THolder<Core::CContainer> base = Anims::Items::Create("ItemBase");
    ASSERT_TRUE(base);
    EXPECT_FALSE(dynamic_cast<Core::UI::CControlBase*>(base.Get()));
    EXPECT_FALSE(dynamic_cast<CInventoryItem*>(base.Get()));
    ASSERT_EQ(base->GetChildCount(), 1u);
    EXPECT_TRUE(Core::DynamicCast<Anims::CControlPlace>(base->FindChild(L"ControlPlace")));
    base->Remove(false);
}

// An unregistered id gives an empty holder from both calls, so callers have to test the result.
TEST_F(ItemPicturesTest, AnUnknownIdYieldsNothing)
{
    EXPECT_FALSE(Anims::Items::Create("nosuchitem"));
    EXPECT_FALSE(Anims::Items::TryCreate<CInventoryItem>("nosuchitem"));
}

// Restarting the engine on an empty folder leaves no image files to load. The size of 64 and the
// hits must then come from the anchor.
TEST_F(ItemPicturesTest, WithoutImagesTheAnchorStillGivesHitSquareAndBounds)
{
    testsupport::TempDir empty;
    StartOn(empty.Str());
    THolder<CInventoryItem> item = Item("coin");
    const Core::Rect bounds = item->GetBounds();
    EXPECT_FLOAT_EQ(bounds.Width(), 64);
    EXPECT_FLOAT_EQ(bounds.Height(), 64);
    EXPECT_TRUE(item->HitTest({-31, 31}));
    EXPECT_FALSE(item->HitTest({33, 0}));
    item->Remove(false);
}

} // namespace
} // namespace itemdialog
