#pragma once
// The boards of comics 1 to 5: a painted background, the pages and one anchor per page, handed to
// the comic base through its two maps (anchors, pages in reading order).
#include "anims/comics/ComicPages.h"
#include "anims/comics/Outros.h"

namespace Anims {

#define QUENLITH_COMIC_BOARD_CLASSES(X)                                                               \
    X(CComix1, CComix, kComix1Look)                                                                  \
    X(CComix2, CComix, kComix2Look)                                                                  \
    X(CComix3, CComix, kComix3Look)                                                                  \
    X(CComix4, CComix, kComix4Look)                                                                  \
    X(CComix5, CComix, kComix5Look)

// Outros.h's declaration line serves the boards as well.
QUENLITH_COMIC_BOARD_CLASSES(QUENLITH_DECLARE_OUTRO)

} // namespace Anims
