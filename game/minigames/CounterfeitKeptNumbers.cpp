/*
 * Packs small figures into the four pan coordinates of a level record and unpacks them again. Keep
 * overwrites all four fields at once, so nothing from an earlier call survives. Figures undoes the
 * packing, and Numbers and WeighingsLeft each check what it yields before trusting it, since the
 * fields may hold plain coordinates.
 */
#include "game/minigames/CounterfeitKeptNumbers.h"
#include <algorithm>
#include <array>

using namespace State;

namespace Minigames {

namespace {

constexpr std::int32_t kBase = 13;
constexpr std::size_t kFiguresPerField = 3;
constexpr std::size_t kNumberFigures = 11;
constexpr std::size_t kWeighingsFigure = 11;
constexpr std::int32_t kMaxWeighings = 3;
constexpr std::size_t kLeftPan = 12, kRightPan = 13;

// The pans' x and y, left pan first.
template <class Level>
auto Fields(Level& level)
{
    // The pointers lead into the level itself, so callers check first that both pans exist. Writer
    // and reader share this field order.
    auto& places = level.placeStates;
    return std::array{&places[kLeftPan].x, &places[kLeftPan].y, &places[kRightPan].x, &places[kRightPan].y};
}

} // namespace

void CCounterfeitKeptNumbers::Keep(FindTheCounterfeitLevelState& level, const std::vector<std::int32_t>& numbers,
                                   std::int32_t weighingsLeft)
{
    if (level.placeStates.size() <= kRightPan) return;
    std::array<std::int32_t, kFiguresPerField * 4> figures{};
    // A missing or out-of-range number stays 0, which makes Numbers refuse the whole set later.
    for (std::size_t i = 0; i < kNumberFigures && i < numbers.size(); ++i)
        figures[i] = numbers[i] >= 1 && numbers[i] <= kCoins ? numbers[i] : 0;
    // The added one tells no weighings left (1) from nothing kept (0).
    if (weighingsLeft >= 0 && weighingsLeft <= kMaxWeighings) figures[kWeighingsFigure] = weighingsLeft + 1;
    const auto fields = Fields(level);
    for (std::size_t f = 0; f < fields.size(); ++f) {
        std::int32_t value = 0;
        // Packed last figure first, so the first is the lowest digit: 5, 12, 1 gives (1 * 13 + 12)
        // * 13 + 5 = 330.
        for (std::size_t k = kFiguresPerField; k-- > 0;)
            value = value * kBase + figures[f * kFiguresPerField + k];
        *fields[f] = value;
    }
}

std::vector<std::int32_t> CCounterfeitKeptNumbers::Figures(const FindTheCounterfeitLevelState& level)
{
    std::vector<std::int32_t> figures;
    if (level.placeStates.size() <= kRightPan) return figures;
    for (const std::int32_t* field : Fields(level)) {
        std::int32_t value = *field;
        for (std::size_t k = 0; k < kFiguresPerField; ++k) {
            // Lowest digit first: 330 gives 5, 12, 1. A negative field gives -1 three times, which
            // no reader accepts.
            figures.push_back(value >= 0 ? value % kBase : -1);
            value = value >= 0 ? value / kBase : value;
        }
    }
    return figures;
}

std::optional<std::vector<std::int32_t>> CCounterfeitKeptNumbers::Numbers(const FindTheCounterfeitLevelState& level,
                                                                          std::int32_t coins)
{
    if (coins < kCoins - 1 || coins > kCoins) return std::nullopt;
    const std::vector<std::int32_t> figures = Figures(level);
    if (figures.size() < kNumberFigures) return std::nullopt;
    std::vector<std::int32_t> numbers(figures.begin(), figures.begin() + kNumberFigures);
    std::vector<bool> seen(kCoins + 1, false);
    for (const std::int32_t n : numbers) {
        // The range test must come first, as n indexes seen.
        if (n < 1 || n > kCoins || seen[static_cast<std::size_t>(n)]) return std::nullopt;
        seen[static_cast<std::size_t>(n)] = true;
    }
    // Eleven different numbers from 1 to 12 leave exactly one over.
    if (coins == kCoins) numbers.push_back(Missing(numbers));
    return numbers;
}

std::int32_t CCounterfeitKeptNumbers::Missing(const std::vector<std::int32_t>& numbers)
{
    for (std::int32_t n = 1; n <= kCoins; ++n)
        if (std::find(numbers.begin(), numbers.end(), n) == numbers.end()) return n;
    return 0;
}

std::optional<std::int32_t> CCounterfeitKeptNumbers::WeighingsLeft(const FindTheCounterfeitLevelState& level)
{
    const std::vector<std::int32_t> figures = Figures(level);
    if (figures.size() <= kWeighingsFigure || figures[kWeighingsFigure] < 1 ||
        figures[kWeighingsFigure] > kMaxWeighings + 1)
        return std::nullopt;
    return figures[kWeighingsFigure] - 1;
}

} // namespace Minigames
