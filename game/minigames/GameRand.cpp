/*
 * One generator state serves all callers, so an extra draw anywhere shifts every later result.
 */
#include "game/minigames/GameRand.h"

#include "platform/OsServices.h"

#include <cstdlib>
#include <string>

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
    // From the starting state 1 the first step gives 2745024, and the draw is 41.
    return static_cast<int>((State() >> 16) & 0x7FFFu);
}

void SeedGameRand(unsigned seed) { State() = seed; }

std::optional<unsigned>& PuzzleSeed()
{
    static std::optional<unsigned> seed = []() -> std::optional<unsigned> {
        const std::string value = platform::EnvironmentValue("QUENLITH_PUZZLE_SEED");
        if (value.empty()) return std::nullopt;
        // Text without a leading number parses as 0, which still counts as a seed.
        return static_cast<unsigned>(std::strtoul(value.c_str(), nullptr, 10));
    }();
    return seed;
}

} // namespace Minigames
