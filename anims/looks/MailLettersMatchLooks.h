#pragma once
// Looks of the mail-sorting board and its 25 items, the letter puzzle's six cards and two
// backgrounds, and the matchstick, its shadow and the (invisible) slot mark.
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

#define QUENLITH_MAIL_ITEM_ROWS(name, x, y, w, h) \
    inline constexpr LookRow k##name##Rows[] = { \
        SpriteRow(TextureId::Minigames_MailSorting_##name).At(x, y).Size(w, h)}; \
    inline constexpr Look k##name##Look = MakeLook(k##name##Rows);

QUENLITH_MAIL_ITEM_ROWS(MSItem0_0, -2, 16, 92, 44)
QUENLITH_MAIL_ITEM_ROWS(MSItem0_1, 0, -1, 86, 80)
QUENLITH_MAIL_ITEM_ROWS(MSItem0_2, 17, -1, 56, 78)
QUENLITH_MAIL_ITEM_ROWS(MSItem0_3, 5, -5, 82, 90)
QUENLITH_MAIL_ITEM_ROWS(MSItem0_4, -2, 1, 80, 76)
QUENLITH_MAIL_ITEM_ROWS(MSItem1_0, 0, 17, 78, 44)
QUENLITH_MAIL_ITEM_ROWS(MSItem1_1, 2, 20, 94, 44)
QUENLITH_MAIL_ITEM_ROWS(MSItem1_2, 8, -1, 52, 78)
QUENLITH_MAIL_ITEM_ROWS(MSItem1_3, 1, 13, 86, 50)
QUENLITH_MAIL_ITEM_ROWS(MSItem1_4, 9, 2, 72, 72)
QUENLITH_MAIL_ITEM_ROWS(MSItem2_0, 4, 18, 88, 42)
QUENLITH_MAIL_ITEM_ROWS(MSItem2_1, -1, 23, 88, 46)
QUENLITH_MAIL_ITEM_ROWS(MSItem2_2, 2, 1, 58, 76)
QUENLITH_MAIL_ITEM_ROWS(MSItem2_3, -1, 0, 76, 80)
QUENLITH_MAIL_ITEM_ROWS(MSItem2_4, 1, 0, 64, 78)
QUENLITH_MAIL_ITEM_ROWS(MSItem3_0, -7, -1, 64, 80)
QUENLITH_MAIL_ITEM_ROWS(MSItem3_1, 3, 7, 82, 64)
QUENLITH_MAIL_ITEM_ROWS(MSItem3_2, 16, -1, 60, 80)
QUENLITH_MAIL_ITEM_ROWS(MSItem3_3, -8, -1, 70, 78)
QUENLITH_MAIL_ITEM_ROWS(MSItem3_4, -16, 1, 54, 76)
QUENLITH_MAIL_ITEM_ROWS(MSItem4_0, 18, 1, 52, 78)
QUENLITH_MAIL_ITEM_ROWS(MSItem4_1, 2, 12, 86, 56)
QUENLITH_MAIL_ITEM_ROWS(MSItem4_2, 1, 18, 78, 38)
QUENLITH_MAIL_ITEM_ROWS(MSItem4_3, 0, 8, 78, 60)
QUENLITH_MAIL_ITEM_ROWS(MSItem4_4, 15, 0, 70, 84)

#undef QUENLITH_MAIL_ITEM_ROWS

#define QUENLITH_LETTER_CARD_ROWS(n, x, y, w, h) \
    inline constexpr LookRow kLetter_##n##Rows[] = { \
        SpriteRow(TextureId::Minigames_RALetters_FlashCards_racard##n).At(x, y).Size(w, h)}; \
    inline constexpr Look kLetter_##n##Look = MakeLook(kLetter_##n##Rows);

QUENLITH_LETTER_CARD_ROWS(0, 0, 0, 76, 94)
QUENLITH_LETTER_CARD_ROWS(1, 0, 0, 84, 100)
QUENLITH_LETTER_CARD_ROWS(2, 0, 0, 76, 94)
QUENLITH_LETTER_CARD_ROWS(3, 1, 0, 78, 96)
QUENLITH_LETTER_CARD_ROWS(4, 0, 0, 76, 94)
QUENLITH_LETTER_CARD_ROWS(5, 0, -1, 78, 96)

#undef QUENLITH_LETTER_CARD_ROWS

// The second picture lies 7 layers above the board's, over the items.
inline constexpr LookRow kMailSortingBackRows[] = {
    SpriteRow(TextureId::Minigames_MailSorting_mailsortingBack).Size(726, 554),
    SpriteRow(TextureId::Minigames_MailSorting_breloki).At(-223, -7).Size(60, 458).Layer(7)};
inline constexpr LookRow kralettersBack1Rows[] = {
    SpriteRow(TextureId::Minigames_RALetters_ralettersBack1).Size(1024, 768)};
inline constexpr LookRow kralettersBack2Rows[] = {
    SpriteRow(TextureId::Minigames_RALetters_ralettersBack2).Size(1024, 768)};
// The stick is drawn a little narrower and shorter than its 11 x 129 picture.
inline constexpr LookRow kmatchstick0Rows[] = {
    SpriteRow(TextureId::Minigames_MatchstickPuzzle_matchstick0).Size(10.08333f, 128.0077f)};
inline constexpr LookRow kmatchstickshadowRows[] = {
    SpriteRow(TextureId::Minigames_MatchstickPuzzle_matchstickshadow).Size(14, 132)};
// A light groove added over the cloth, as far as the alpha its puzzle gives the mark: while a match
// is held that is a fifth, so the groove is laid three times over (a broad soft band and a narrow
// core twice) to stand plainly apart from the dark cloth even then; at rest the mark adds nothing.
constexpr LookRow MatchGroove(float width)
{
    return SpriteRow(TextureId::black_hole).Blend(1, 1).Color(0xFFFFFF00).Size(width, 110);
}
inline constexpr LookRow kMatchStickSlotRows[] = {MatchGroove(16), MatchGroove(6), MatchGroove(6)};

inline constexpr Look kMailSortingBackLook = MakeLook(kMailSortingBackRows);
inline constexpr Look kralettersBack1Look = MakeLook(kralettersBack1Rows);
inline constexpr Look kralettersBack2Look = MakeLook(kralettersBack2Rows);
inline constexpr Look kmatchstick0Look = MakeLook(kmatchstick0Rows);
inline constexpr Look kmatchstickshadowLook = MakeLook(kmatchstickshadowRows);
inline constexpr Look kMatchStickSlotLook = MakeLook(kMatchStickSlotRows);

} // namespace Anims
