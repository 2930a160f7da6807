#pragma once
// The boards of comics 1 to 12: a painted background, the pages and one anchor per page, handed to
// the comic base through its two maps (anchors, pages in reading order).
#include "families/comics/ComicPages.h"
#include "families/comics/Outros.h"

namespace Anims {

#define QUENLITH_COMIC_BOARD_CLASSES(X)                                                               \
    X(CComix1, CComix, kComix1Look)                                                                  \
    X(CComix2, CComix, kComix2Look)                                                                  \
    X(CComix3, CComix, kComix3Look)                                                                  \
    X(CComix4, CComix, kComix4Look)                                                                  \
    X(CComix5, CComix, kComix5Look)                                                                  \
    X(CComix6, CComix, kComix6Look)                                                                  \
    X(CComix7, CComix, kComix7Look)                                                                  \
    X(CComix81, CComix, kComix81Look)                                                                \
    X(CComix82, CComix, kComix82Look)                                                                \
    X(CComix83, CComix, kComix83Look)                                                                \
    X(CComix84, CComix, kComix84Look)                                                                \
    X(CComix12, CComix, kComix12Look)

// Outros.h's declaration line serves the boards as well.
QUENLITH_COMIC_BOARD_CLASSES(QUENLITH_DECLARE_OUTRO)

} // namespace Anims
