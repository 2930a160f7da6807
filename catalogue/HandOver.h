#pragma once

namespace Anims {

// Hands the registry the catalogue's parts and each name folder its registration: the registry
// names no family, so it knows the generated classes only from here. The shell calls it as it
// starts; it also runs as the game library loads, so that every program over the library (tests,
// previews, benchmarks) finds the catalogue and the folders filled. Handing over again changes
// nothing.
void HandOverCatalogue();

} // namespace Anims
