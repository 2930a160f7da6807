#pragma once
// The pictures a part of the scene draws, loaded ahead of its showing or let go once it shows no
// more, so that a long sequence of pictures (a comic) holds only what is on the screen.
#include "core2/Component.h"

#include <cstddef>

namespace Core {

// Loads the picture of every sprite in the tree. Returns how many sprites have one.
std::size_t LoadPictures(const CComponent& root);
// Frees the picture of every sprite in the tree that was loaded from a file and never written
// into (it loads again if drawn), except those that the tree `keep` draws too (the next board of a
// sequence that shares its background). Returns how many went.
std::size_t FreePictures(const CComponent& root, const CComponent* keep = nullptr);
// The same for a part hidden for now (a room's light put out), keeping every picture that a shown
// part of the scene `shown` draws (a hidden part and all below it draw nothing). Returns how many went.
std::size_t FreeHiddenPictures(const CComponent& hidden, const CComponent& shown);

} // namespace Core
