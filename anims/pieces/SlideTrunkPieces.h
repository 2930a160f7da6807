/*
 * Turns a list of rows into generated container classes, each tied to its constant look and built
 * through the factory route. The list takes the macro to apply as its argument, so declarations
 * and catalogue entries can come from the same rows.
 */
#pragma once
// The slide puzzle's tiles (reached by name through Anims::SlideButtons), boards, opened box and
// note, and the trunk lock's back plate and coin faces.
#include "anims/looks/SlideTrunkPieceLooks.h"
#include "anims/registry/Generated.h"
#include "core2/Container.h"

namespace Anims {

// Only one leading C is dropped for the asset name, so Cslide2_2 answers to "slide2_2" and
// CopenSlide to "openSlide"; renaming a class changes its key. With Core::CContainer as base, a
// look given tracks or a timeline would no longer compile.
#define QUENLITH_SLIDE_TRUNK_PIECE_CLASSES(X) \
    X(Cslide2_2, Core::CContainer, kslide2_2Look) \
    X(Cslide2_1, Core::CContainer, kslide2_1Look) \
    X(Cslide2_0, Core::CContainer, kslide2_0Look) \
    X(Cslide1_2, Core::CContainer, kslide1_2Look) \
    X(Cslide1_1, Core::CContainer, kslide1_1Look) \
    X(Cslide1_0, Core::CContainer, kslide1_0Look) \
    X(Cslide0_2, Core::CContainer, kslide0_2Look) \
    X(Cslide0_1, Core::CContainer, kslide0_1Look) \
    X(Cslide0_0, Core::CContainer, kslide0_0Look) \
    X(Corion2_2, Core::CContainer, korion2_2Look) \
    X(Corion2_1, Core::CContainer, korion2_1Look) \
    X(Corion2_0, Core::CContainer, korion2_0Look) \
    X(Corion1_2, Core::CContainer, korion1_2Look) \
    X(Corion1_1, Core::CContainer, korion1_1Look) \
    X(Corion1_0, Core::CContainer, korion1_0Look) \
    X(Corion0_2, Core::CContainer, korion0_2Look) \
    X(Corion0_1, Core::CContainer, korion0_1Look) \
    X(Corion0_0, Core::CContainer, korion0_0Look) \
    X(CUpSlide, Core::CContainer, kUpSlideLook) \
    X(CUpSlide2, Core::CContainer, kUpSlide2Look) \
    X(CopenSlide, Core::CContainer, kopenSlideLook) \
    X(Cslidernote, Core::CContainer, kslidernoteLook) \
    X(CtrunklockBack, Core::CContainer, ktrunklockBackLook) \
    X(Ctrunkcoin1, Core::CContainer, ktrunkcoin1Look) \
    X(Ctrunkcoin2, Core::CContainer, ktrunkcoin2Look)

QUENLITH_SLIDE_TRUNK_PIECE_CLASSES(QUENLITH_DECLARE_GENERATED)

} // namespace Anims
