// Every puzzle entered over a saved level whose numbers were each, one at a time, set to an extreme
// (the new game's level of the demo content otherwise): the board places nothing off the screen's
// reach, a level that does not fit is reset with one log line, and what the core stores at its
// close is a level it takes again as it stands.
#include "support/minigame/MinigameHarness.h"
#include "fuzz/PuzzleNumbers.h"
#include "core2/Container.h"
#include "core2/TextTable.h"
#include "game/minigames/BoardReach.h"
#include <cmath>
#include <tuple>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace State;

namespace {

using namespace testsupport::minigame;

class PuzzleStateRange : public MinigameTest {
protected:
    void SetUp() override
    {
        MinigameTest::SetUp();
        ASSERT_TRUE(UseDemoContent());
        Core::LoadTextTable(""); // the letters puzzle's words
    }

    // Hosts the core, lets it settle, checks where its board lies and closes it (which stores its
    // state); the log lines about a level of key.
    std::size_t Enter(const std::string& key)
    {
        const std::size_t before = engine->LogLines().size();
        Host(key);
        Wait(0.5f);
        ExpectWithinReach(*Core());
        Unhost();
        std::size_t lines = 0;
        for (std::size_t i = before; i < engine->LogLines().size(); ++i)
            if (engine->LogLines()[i].find("mini-game " + key) != std::string::npos) ++lines;
        return lines;
    }

    static void ExpectWithinReach(const Core::CContainer& node)
    {
        const auto reach = static_cast<float>(2 * Minigames::kBoardReach);
        for (const auto& child : node.GetChildren()) {
            const Core::Vector2 at = child->GetPosition();
            EXPECT_TRUE(std::fabs(at.x) <= reach && std::fabs(at.y) <= reach)
                << child->GetName() << " at " << at.x << ", " << at.y;
            if (const auto* inner = dynamic_cast<const Core::CContainer*>(child.Get())) ExpectWithinReach(*inner);
        }
    }

    // The level's own numbers of key's first level in the profile, as they stand (a list's order
    // may follow the board's, which puts a piece's record elsewhere).
    std::vector<std::int32_t> LevelNumbers(const std::string& key)
    {
        std::vector<std::int32_t> values;
        for (const fuzz::LevelNumber& n : fuzz::PuzzleNumbers::Of(ProfileState()))
            if (n.key == key && !n.inList) values.push_back(*n.value);
        return values;
    }
};

using KeyAndValue = std::tuple<std::string, std::int32_t>;

std::string ParamName(const ::testing::TestParamInfo<KeyAndValue>& info)
{
    const std::int32_t v = std::get<1>(info.param);
    return std::get<0>(info.param) + "_" + (v < 0 ? "minus" : "") +
           std::to_string(v < 0 ? -static_cast<std::int64_t>(v) : v);
}

class SavedLevelNumbers : public PuzzleStateRange, public ::testing::WithParamInterface<KeyAndValue> {};

TEST_P(SavedLevelNumbers, BoardStaysInReachAndStoresALevelItTakesAgain)
{
    const std::string key = std::get<0>(GetParam());
    const std::int32_t value = std::get<1>(GetParam());
    const GameStateRecord fresh = NewGameState();
    std::size_t planted = 0;
    for (std::size_t i = 0;; ++i) {
        ProfileState() = fresh;
        std::vector<fuzz::LevelNumber> numbers = fuzz::PuzzleNumbers::Of(ProfileState());
        std::erase_if(numbers, [&](const fuzz::LevelNumber& n) { return n.key != key; });
        if (i >= numbers.size()) break;
        *numbers[i].value = value;
        ++planted;
        SCOPED_TRACE(key + "." + numbers[i].field + " (number " + std::to_string(i) + ") = " + std::to_string(value));
        // At most one line: the level reset, or no usable level at all.
        EXPECT_LE(Enter(key), 1u);
        // Taken again as it stands: no reset, and nothing moves without input.
        const std::vector<std::int32_t> stored = LevelNumbers(key);
        EXPECT_EQ(Enter(key), 0u);
        EXPECT_EQ(LevelNumbers(key), stored);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(planted, 0u) << "the demo content has no level of " << key;
}

std::vector<std::string> KeysWithLevels()
{
    std::vector<std::string> keys = kMinigameKeys;
    std::erase(keys, std::string("hatfishing")); // keeps no level record
    return keys;
}

INSTANTIATE_TEST_SUITE_P(EveryPuzzle, SavedLevelNumbers,
                         ::testing::Combine(::testing::ValuesIn(KeysWithLevels()),
                                            ::testing::ValuesIn(fuzz::kExtremes)),
                         ParamName);

// The level index of the puzzle's record, every puzzle (hat fishing too).
class SavedLevelIndex : public PuzzleStateRange, public ::testing::WithParamInterface<KeyAndValue> {};

TEST_P(SavedLevelIndex, OffTheLevelsShowsTheFrameWithOneLine)
{
    const auto& [key, value] = GetParam();
    ProfileState() = NewGameState();
    Record(key).level = value;
    EXPECT_LE(Enter(key), 1u);
}

INSTANTIATE_TEST_SUITE_P(EveryPuzzle, SavedLevelIndex,
                         ::testing::Combine(::testing::ValuesIn(kMinigameKeys), ::testing::ValuesIn(fuzz::kExtremes)),
                         ParamName);

} // namespace
