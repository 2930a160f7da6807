#pragma once
// The program's own random generator for the puzzles: 0..32767, the same run for the same seed on
// every platform (tests seed it).

namespace Minigames {

int GameRand();
void SeedGameRand(unsigned seed);

} // namespace Minigames
