/*
 * Declares nine evidence pictures and one sheet as plain containers, and eight lamp flickers as
 * animations. None of them adds accessors, so what they show comes from their looks. The three
 * lists stay apart because their classes belong to different folders.
 */
#pragma once
// The journal's evidence pictures (folder JImages), the nautical lock's sheet (AWD_NauticalLock)
// and the baggage room's oil-lamp flickers (Backs).
#include "anims/looks/JournalLooks.h"
#include "anims/registry/Generated.h"
#include "core2/Animation.h"
#include "core2/Container.h"

namespace Anims {

// In the registration order of JImages.
#define QUENLITH_JOURNAL_IMAGE_CLASSES(X) \
    X(Cj_wrench, Core::CContainer, kj_wrenchLook) \
    X(Cj_photo1, Core::CContainer, kj_photo1Look) \
    X(Cj_note2, Core::CContainer, kj_note2Look) \
    X(Cj_note1, Core::CContainer, kj_note1Look) \
    X(Cj_medallion, Core::CContainer, kj_medallionLook) \
    X(Cj_hz, Core::CContainer, kj_hzLook) \
    X(Cj_handprint, Core::CContainer, kj_handprintLook) \
    X(Cj_case, Core::CContainer, kj_caseLook) \
    X(Cj_boxcode, Core::CContainer, kj_boxcodeLook)
// A list of one row, so that the sheet can go through the same macros as the longer lists.
#define QUENLITH_BOX_SHEET_CLASSES(X) X(Cit_boxsheet, Core::CContainer, kit_boxsheetLook)
// The numbering skips 4, so the names run to 9 for eight classes.
#define QUENLITH_OIL_LAMP_CLASSES(X) \
    X(Cit_b_1, Core::CAnimation, kit_b_1Look) \
    X(Cit_b_2, Core::CAnimation, kit_b_2Look) \
    X(Cit_b_3, Core::CAnimation, kit_b_3Look) \
    X(Cit_b_5, Core::CAnimation, kit_b_5Look) \
    X(Cit_b_6, Core::CAnimation, kit_b_6Look) \
    X(Cit_b_7, Core::CAnimation, kit_b_7Look) \
    X(Cit_b_8, Core::CAnimation, kit_b_8Look) \
    X(Cit_b_9, Core::CAnimation, kit_b_9Look)

// Each list is declared by the same macro, whether its base is a container or an animation.
QUENLITH_JOURNAL_IMAGE_CLASSES(QUENLITH_DECLARE_GENERATED)
QUENLITH_BOX_SHEET_CLASSES(QUENLITH_DECLARE_GENERATED)
QUENLITH_OIL_LAMP_CLASSES(QUENLITH_DECLARE_GENERATED)

} // namespace Anims
