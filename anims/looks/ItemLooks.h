/*
 * Builds a constant Look for an inventory item from two rows: a control anchor shared by the items
 * and a row for the item's texture. The macros take an item id and paste it into the names of the
 * row array and the Look, so the run of macro uses serves as the item table. The macro chosen
 * fixes the child order, anchor first or picture first. The tables are compile-time constants, so
 * a texture id that does not exist stops the build. The last Look holds the anchor without a
 * picture.
 */
#pragma once
// Looks of the inventory item pictures: an invisible 64 x 64 control anchor that gives every item
// the same hit square and minimum bounds, and the item's picture centred on the origin.
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

// A declaration is enough here, because the anchor row takes just the address of
// ChildOf<CControlPlace> and uses no member of the class.
class CControlPlace;

// Shared by the item rows below. It is constant, so a call such as .Layer(1) on it gives a changed
// copy and leaves the other items' anchor as it was.
inline constexpr LookRow kItemAnchorRow = ObjectRow(&ChildOf<CControlPlace>).Named(L"ControlPlace");

// Sets neither place nor size, so the row keeps its defaults; use the longer form when a picture
// has to be nudged or fitted.
constexpr LookRow ItemPicture(TextureId id) { return SpriteRow(id); }
// Gives centre and size in pixels. The oil bottle, for example, is 40 x 64 at the origin, while
// the broken handle is 64 x 64 moved one pixel to the left.
constexpr LookRow ItemPicture(TextureId id, float x, float y, float w, float h)
{
    return SpriteRow(id).At(x, y).Size(w, h);
}

// The common order: anchor first, then the picture.
#define QUENLITH_ITEM_LOOK(id, picture) \
    inline constexpr LookRow k##id##ItemRows[] = {kItemAnchorRow, picture}; \
    inline constexpr Look k##id##ItemLook = MakeLook(k##id##ItemRows);
// A few items were made picture first: the picture is child 0.
#define QUENLITH_ITEM_LOOK_PICTURE_FIRST(id, picture) \
    inline constexpr LookRow k##id##ItemRows[] = {picture, kItemAnchorRow}; \
    inline constexpr Look k##id##ItemLook = MakeLook(k##id##ItemRows);
// For items whose texture is named after the id: axe gives kaxeItemRows, kaxeItemLook and
// TextureId::Items_axe. Where the names differ, as with ovenmitts and Items_overmitts, the texture
// has to be spelled out through one of the two macros above.
#define QUENLITH_PLAIN_ITEM_LOOK(id) QUENLITH_ITEM_LOOK(id, ItemPicture(TextureId::Items_##id))

// The macros bring their own semicolons, so the uses have none. An id may appear once, since a
// second use would define the same two constants again.
QUENLITH_PLAIN_ITEM_LOOK(attachekey)
QUENLITH_PLAIN_ITEM_LOOK(axe)
QUENLITH_PLAIN_ITEM_LOOK(bell)
QUENLITH_PLAIN_ITEM_LOOK(binoculars)
QUENLITH_PLAIN_ITEM_LOOK(blueprints)
QUENLITH_ITEM_LOOK(broken_handle, ItemPicture(TextureId::Items_handle, -1, 0, 64, 64))
QUENLITH_PLAIN_ITEM_LOOK(clamp)
QUENLITH_PLAIN_ITEM_LOOK(coin)
QUENLITH_PLAIN_ITEM_LOOK(condenser)
QUENLITH_PLAIN_ITEM_LOOK(controlstick)
QUENLITH_PLAIN_ITEM_LOOK(copperpot)
QUENLITH_PLAIN_ITEM_LOOK(crowbar)
QUENLITH_PLAIN_ITEM_LOOK(earring)
QUENLITH_PLAIN_ITEM_LOOK(firelog)
// The anchor lies one layer above the picture; nothing seen changes.
inline constexpr LookRow kfirstaidkitItemRows[] = {
    kItemAnchorRow.Layer(1),
    ItemPicture(TextureId::Items_s_firstaidkit, 0, 0, 64, 56),
};
// Written by hand because the macros have no way to give the anchor a layer; the names keep the
// macros' pattern.
inline constexpr Look kfirstaidkitItemLook = MakeLook(kfirstaidkitItemRows);
QUENLITH_PLAIN_ITEM_LOOK(fishinghook)
QUENLITH_ITEM_LOOK_PICTURE_FIRST(fishingline, ItemPicture(TextureId::Items_fishingline))
QUENLITH_PLAIN_ITEM_LOOK(fishingline1)
QUENLITH_PLAIN_ITEM_LOOK(fishinglinehook)
QUENLITH_PLAIN_ITEM_LOOK(fishingrod)
QUENLITH_PLAIN_ITEM_LOOK(fishingrodfull)
QUENLITH_PLAIN_ITEM_LOOK(fishingrodline)
QUENLITH_PLAIN_ITEM_LOOK(footlockerkey)
QUENLITH_PLAIN_ITEM_LOOK(forceps)
QUENLITH_PLAIN_ITEM_LOOK(gauze)
QUENLITH_PLAIN_ITEM_LOOK(gmlletter)
QUENLITH_PLAIN_ITEM_LOOK(hammer)
QUENLITH_PLAIN_ITEM_LOOK(hammerhandle)
QUENLITH_PLAIN_ITEM_LOOK(hammerhead)
QUENLITH_PLAIN_ITEM_LOOK(hat)
QUENLITH_PLAIN_ITEM_LOOK(key)
QUENLITH_PLAIN_ITEM_LOOK(kindling)
QUENLITH_ITEM_LOOK_PICTURE_FIRST(knife, ItemPicture(TextureId::Items_knife))
QUENLITH_ITEM_LOOK(lampfull, ItemPicture(TextureId::Items_s_lampfull))
QUENLITH_ITEM_LOOK(lamppiece1, ItemPicture(TextureId::Items_s_lamppiece1))
QUENLITH_ITEM_LOOK(lamppiece12, ItemPicture(TextureId::Items_s_lamppiece12))
QUENLITH_ITEM_LOOK(lamppiece13, ItemPicture(TextureId::Items_s_lamppiece13))
QUENLITH_ITEM_LOOK(lamppiece2, ItemPicture(TextureId::Items_s_lamppiece2))
QUENLITH_ITEM_LOOK(lamppiece23, ItemPicture(TextureId::Items_s_lamppiece23))
QUENLITH_ITEM_LOOK(lamppiece3, ItemPicture(TextureId::Items_s_lamppiece3))
QUENLITH_ITEM_LOOK_PICTURE_FIRST(lantern, ItemPicture(TextureId::Items_lantern))
QUENLITH_PLAIN_ITEM_LOOK(lidkey)
QUENLITH_ITEM_LOOK_PICTURE_FIRST(lighter, ItemPicture(TextureId::Items_lighter))
QUENLITH_ITEM_LOOK(lighter2, ItemPicture(TextureId::Items_lighterfcl))
QUENLITH_ITEM_LOOK(magnet, ItemPicture(TextureId::Items_magnet, -1, 0, 64, 64))
QUENLITH_PLAIN_ITEM_LOOK(magnetfishingline)
QUENLITH_ITEM_LOOK_PICTURE_FIRST(mailslotkey, ItemPicture(TextureId::Items_mailslotkey))
QUENLITH_PLAIN_ITEM_LOOK(medicalkey)
QUENLITH_PLAIN_ITEM_LOOK(morguehandle)
QUENLITH_ITEM_LOOK(oil, ItemPicture(TextureId::Items_oil, 0, 0, 40, 64))
QUENLITH_ITEM_LOOK(ovenmitts, ItemPicture(TextureId::Items_overmitts, 0, 0, 60, 64))
QUENLITH_ITEM_LOOK(painreliever, ItemPicture(TextureId::Items_painreliever, 0, 0, 38, 64))
QUENLITH_PLAIN_ITEM_LOOK(panelkey)
// The pantry key shows the mail-slot key's picture.
QUENLITH_ITEM_LOOK_PICTURE_FIRST(pantrykey, ItemPicture(TextureId::Items_mailslotkey))
QUENLITH_ITEM_LOOK(paperpiece, ItemPicture(TextureId::Items_Paper_slices))
QUENLITH_PLAIN_ITEM_LOOK(photo)
QUENLITH_ITEM_LOOK(pipe, ItemPicture(TextureId::Items_pipe, 0, 0, 64, 62))
QUENLITH_PLAIN_ITEM_LOOK(pistol)
QUENLITH_PLAIN_ITEM_LOOK(pivot)
QUENLITH_PLAIN_ITEM_LOOK(powderbrush)
QUENLITH_PLAIN_ITEM_LOOK(purse)
QUENLITH_ITEM_LOOK(puttyknife, ItemPicture(TextureId::Items_puttyknife, 0, 0, 64, 62))
QUENLITH_PLAIN_ITEM_LOOK(puzzle_piece)
QUENLITH_ITEM_LOOK_PICTURE_FIRST(radiatorpipe, ItemPicture(TextureId::Items_radiatorpipe))
QUENLITH_ITEM_LOOK_PICTURE_FIRST(radiatorvalve, ItemPicture(TextureId::Items_radiatorvalve))
QUENLITH_PLAIN_ITEM_LOOK(rope)
QUENLITH_PLAIN_ITEM_LOOK(satchel)
QUENLITH_PLAIN_ITEM_LOOK(screw)
QUENLITH_ITEM_LOOK(screwdriver, ItemPicture(TextureId::Items_screwdriver, 0, 0, 62, 60))
QUENLITH_PLAIN_ITEM_LOOK(sliced_lemon)
QUENLITH_PLAIN_ITEM_LOOK(spade)
QUENLITH_ITEM_LOOK(steambathskey, ItemPicture(TextureId::Items_steambathkey, 0, 0, 58, 64))
QUENLITH_PLAIN_ITEM_LOOK(step)
QUENLITH_ITEM_LOOK(sugar, ItemPicture(TextureId::Items_sugar, -1, 0, 64, 64))
QUENLITH_ITEM_LOOK(tea_cups, ItemPicture(TextureId::Items_teacups))
QUENLITH_ITEM_LOOK(tweezers, ItemPicture(TextureId::Items_tweezers, -1, -1, 64, 64))
QUENLITH_PLAIN_ITEM_LOOK(waxkey)
QUENLITH_PLAIN_ITEM_LOOK(whiskey)
QUENLITH_PLAIN_ITEM_LOOK(wrench)

// The anchor alone, on a plain container.
inline constexpr LookRow kItemBaseRows[] = {kItemAnchorRow};
// Defined apart from the macros, which require a picture.
inline constexpr Look kItemBaseLook = MakeLook(kItemBaseRows);

#undef QUENLITH_PLAIN_ITEM_LOOK
#undef QUENLITH_ITEM_LOOK_PICTURE_FIRST
#undef QUENLITH_ITEM_LOOK

} // namespace Anims
