/*
 * Builds one constant look per speaker from a mouth anchor and, for most, a picture of fixed
 * height. The two helper functions make the rows, and a macro turns them into a named row array
 * and the look over it. The anchor and the picture are separate rows, so changing a picture's
 * width, sign or offset does not move the mouth; adjust both together.
 */
#pragma once
// Looks of the dialog portraits: the "Mouth" anchor where the speech scroll attaches, and the
// full-height picture. Unmirrored, a portrait faces the way the right-hand speaker place needs.
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

class CEmptyPlace;

// Shared by all the pictures, so a portrait states only its width. Centred on y 0, a picture spans
// -289 to 289; a mouth at y -183 is then 106 pixels below the top edge.
inline constexpr float kPortraitHeight = 578;

constexpr LookRow MouthRow(float x, float y) { return ObjectRow(&ChildOf<CEmptyPlace>).Named(L"Mouth").At(x, y); }
// A negative width draws the image mirrored.
constexpr LookRow PortraitPicture(TextureId id, float width, float x = 0)
{
    // The sign of the width goes through unchanged: -334 gives a picture 334 pixels wide, mirrored
    // about its own centre. The height is never negated, so no portrait turns upside down.
    return SpriteRow(id).At(x, 0).Size(width, kPortraitHeight);
}

// The id is pasted into both names: PLAYER gives kPLAYERPortraitRows and kPLAYERPortraitLook. The
// variable arguments let one or two rows through, commas included. The array has to come first
// because the look is made from it, and the closing semicolon is part of the macro, so its uses
// have none.
#define QUENLITH_PORTRAIT_LOOK(id, ...) \
    inline constexpr LookRow k##id##PortraitRows[] = {__VA_ARGS__}; \
    inline constexpr Look k##id##PortraitLook = MakeLook(k##id##PortraitRows);

// The mouth is 56 pixels in from the left edge here, as the 316-pixel picture starts at x -158.
// Entries with a mouth row alone, such as PLAYER, draw no picture and only supply the anchor.
QUENLITH_PORTRAIT_LOOK(WILLIAMTULLIMER, MouthRow(-102, -183),
                       PortraitPicture(TextureId::Dialogs_Characters_William_Tullimer, 316))
QUENLITH_PORTRAIT_LOOK(SOPHIAASHCOMBE, MouthRow(-102, -180),
                       PortraitPicture(TextureId::Dialogs_Characters_Sophia_Ashcombe, 332))
QUENLITH_PORTRAIT_LOOK(RICHARDBARTHOLOMEW, MouthRow(-100, -173),
                       PortraitPicture(TextureId::Dialogs_Characters_Richard_Bartholomew_Ashcombe_III, 382))
QUENLITH_PORTRAIT_LOOK(PURSERDUNSTERY, MouthRow(-70, -164),
                       PortraitPicture(TextureId::Dialogs_Characters_Purser_Dunstery, 296))
QUENLITH_PORTRAIT_LOOK(PROFESSORKELLGARDSCENE, MouthRow(0, 72))
QUENLITH_PORTRAIT_LOOK(PROFESSORKELLGARD, MouthRow(-102, -178),
                       PortraitPicture(TextureId::Dialogs_Characters_Professor_Jacob_Brenlow, 302))
QUENLITH_PORTRAIT_LOOK(PLAYER, MouthRow(20, 240))
QUENLITH_PORTRAIT_LOOK(OFFICERTALBROOK, MouthRow(-107, -173),
                       PortraitPicture(TextureId::Dialogs_Characters_First_Officer_Talbrook, -334))
QUENLITH_PORTRAIT_LOOK(OFFICERWENDLOW, MouthRow(-93, -180),
                       PortraitPicture(TextureId::Dialogs_Characters_Second_Officer_Wendlow, 288))
QUENLITH_PORTRAIT_LOOK(MRSAMBERLINE, MouthRow(-89, -137),
                       PortraitPicture(TextureId::Dialogs_Characters_Mrs_Amberline, 262))
QUENLITH_PORTRAIT_LOOK(MILESPETTIGROVE, MouthRow(-82, -190),
                       PortraitPicture(TextureId::Dialogs_Characters_Miles_Pettigrove, 276))
QUENLITH_PORTRAIT_LOOK(JIMMYBRACKNEYSCENE, MouthRow(-172, -108))
QUENLITH_PORTRAIT_LOOK(JIMMYBRACKNEY, MouthRow(-107, -181),
                       PortraitPicture(TextureId::Dialogs_Characters_Jimmy_Brackney_shift_leader, 298))
QUENLITH_PORTRAIT_LOOK(FENWOLD, MouthRow(-100, -188),
                       PortraitPicture(TextureId::Dialogs_Characters_Fenwold_wireless_operator, -324))
QUENLITH_PORTRAIT_LOOK(DAISYVENSTRY, MouthRow(-169, -176),
                       PortraitPicture(TextureId::Dialogs_Characters_Daisy_Venstry, 308))
QUENLITH_PORTRAIT_LOOK(CHARLESQUARRIN, MouthRow(-75, -160),
                       PortraitPicture(TextureId::Dialogs_Characters_Charles_Quarrin, 280))
QUENLITH_PORTRAIT_LOOK(CAPTAINPENRICK, MouthRow(-99, -182),
                       PortraitPicture(TextureId::Dialogs_Characters_Captain_Penrick, 292))
QUENLITH_PORTRAIT_LOOK(TIBERIOSCENE, MouthRow(-198, -228))
// The waiter's picture is centred 60 px left of the origin.
QUENLITH_PORTRAIT_LOOK(TIBERIO, MouthRow(-38, -173),
                       PortraitPicture(TextureId::Dialogs_Characters_Waiter_Tiberio, 494, -60))

#undef QUENLITH_PORTRAIT_LOOK

} // namespace Anims
