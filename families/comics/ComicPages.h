/*
 * Declares one class per comic page, fifty in all, from a single macro list. Each row gives a
 * class name, its base and the look object it is built from, and the base is Core::CAnimation
 * throughout, so the pages differ only in their names and looks. The list is expanded twice: here
 * with the declaring macro, and in ComicPages() with the catalogue macro, whose results fill the
 * returned vector. A page added to the list is therefore both declared and catalogued, and the two
 * cannot drift apart.
 */
#pragma once
// The pages of comics 1 to 12: each one animated panel over its constant rows, made only by its
// board's builder through its child factory and played once by the comic base. The look file holds
// the boards' rows too, whose anchors are places.
#include "anims/looks/ComicPageLooks.h"
#include "anims/looks/LateComicPageLooks.h"
#include "anims/controls/Anchors.h"
#include "anims/registry/Generated.h"
#include "core2/Animation.h"

namespace Anims {

// X is whatever macro the caller passes in, and it receives the class, the base and the look in
// that order. The rows stand side by side with no comma or semicolon between them, so X must bring
// its own separator: ComicPages() expands them straight into a braced initialiser. The page count
// differs per comic, for example seven for comic 2 but two for comic 5. The last row carries no
// backslash, and a row added after it needs one put there.
#define QUENLITH_COMIC_PAGE_CLASSES(X) \
    X(CComix1_page1, Core::CAnimation, kComix1_page1Look) \
    X(CComix1_page2, Core::CAnimation, kComix1_page2Look) \
    X(CComix1_page3, Core::CAnimation, kComix1_page3Look) \
    X(CComix2_page1, Core::CAnimation, kComix2_page1Look) \
    X(CComix2_page2, Core::CAnimation, kComix2_page2Look) \
    X(CComix2_page3, Core::CAnimation, kComix2_page3Look) \
    X(CComix2_page4, Core::CAnimation, kComix2_page4Look) \
    X(CComix2_page5, Core::CAnimation, kComix2_page5Look) \
    X(CComix2_page6, Core::CAnimation, kComix2_page6Look) \
    X(CComix2_page7, Core::CAnimation, kComix2_page7Look) \
    X(CComix3_page1, Core::CAnimation, kComix3_page1Look) \
    X(CComix3_page2, Core::CAnimation, kComix3_page2Look) \
    X(CComix3_page3, Core::CAnimation, kComix3_page3Look) \
    X(CComix3_page4, Core::CAnimation, kComix3_page4Look) \
    X(CComix4_page1, Core::CAnimation, kComix4_page1Look) \
    X(CComix4_page2, Core::CAnimation, kComix4_page2Look) \
    X(CComix4_page3, Core::CAnimation, kComix4_page3Look) \
    X(CComix4_page4, Core::CAnimation, kComix4_page4Look) \
    X(CComix4_page5, Core::CAnimation, kComix4_page5Look) \
    X(CComix4_page6, Core::CAnimation, kComix4_page6Look) \
    X(CComix5_page1, Core::CAnimation, kComix5_page1Look) \
    X(CComix5_page2, Core::CAnimation, kComix5_page2Look) \
    X(CComix6_page1, Core::CAnimation, kComix6_page1Look) \
    X(CComix6_page2, Core::CAnimation, kComix6_page2Look) \
    X(CComix6_page3, Core::CAnimation, kComix6_page3Look) \
    X(CComix6_page4, Core::CAnimation, kComix6_page4Look) \
    X(CComix6_page5, Core::CAnimation, kComix6_page5Look) \
    X(CComix7_page1, Core::CAnimation, kComix7_page1Look) \
    X(CComix7_page2, Core::CAnimation, kComix7_page2Look) \
    X(CComix7_page3, Core::CAnimation, kComix7_page3Look) \
    X(CComix7_page4, Core::CAnimation, kComix7_page4Look) \
    X(CComix8_page1, Core::CAnimation, kComix8_page1Look) \
    X(CComix8_page2, Core::CAnimation, kComix8_page2Look) \
    X(CComix8_page3, Core::CAnimation, kComix8_page3Look) \
    X(CComix9_page1, Core::CAnimation, kComix9_page1Look) \
    X(CComix9_page2, Core::CAnimation, kComix9_page2Look) \
    X(CComix9_page3, Core::CAnimation, kComix9_page3Look) \
    X(CComix9_page4, Core::CAnimation, kComix9_page4Look) \
    X(CComix10_page1, Core::CAnimation, kComix10_page1Look) \
    X(CComix10_page2, Core::CAnimation, kComix10_page2Look) \
    X(CComix10_page3, Core::CAnimation, kComix10_page3Look) \
    X(CComix10_page4, Core::CAnimation, kComix10_page4Look) \
    X(CComix10_page5, Core::CAnimation, kComix10_page5Look) \
    X(CComix11_page1, Core::CAnimation, kComix11_page1Look) \
    X(CComix11_page2, Core::CAnimation, kComix11_page2Look) \
    X(CComix12_page1, Core::CAnimation, kComix12_page1Look) \
    X(CComix12_page2, Core::CAnimation, kComix12_page2Look) \
    X(CComix12_page3, Core::CAnimation, kComix12_page3Look) \
    X(CComix12_page4, Core::CAnimation, kComix12_page4Look) \
    X(CComix12_page5, Core::CAnimation, kComix12_page5Look)

// Expands to the fifty class declarations inside Anims. The rows have no fourth column, so the
// pages add no accessors of their own, unlike the inset and room button rows given to the same
// macro.
QUENLITH_COMIC_PAGE_CLASSES(QUENLITH_DECLARE_GENERATED)

} // namespace Anims
