#include "game/minigames/GameRand.h"

namespace Minigames {

namespace {

unsigned& State()
{
    static unsigned state = 1;
    return state;
}

} // namespace

int GameRand()
{
    State() = State() * 214013u + 2531011u;
    return static_cast<int>((State() >> 16) & 0x7FFFu);
}

void SeedGameRand(unsigned seed) { State() = seed; }

} // namespace Minigames
