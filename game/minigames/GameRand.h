#pragma once
// The program's own random generator for the puzzles: 0..32767, the same run for the same seed on
// every platform (tests seed it).
#include <optional>

namespace Minigames {

int GameRand();
void SeedGameRand(unsigned seed);

// The seed every puzzle opens on, or none (the generator runs on from where it stood): from
// QUENLITH_PUZZLE_SEED, read at the first call; tests set it here.
std::optional<unsigned>& PuzzleSeed();

} // namespace Minigames
