// Every puzzle entered over a saved level whose numbers were each, one at a time, set to an extreme
// (the new game's level of the demo content otherwise): the board places nothing off the screen's
// reach, a level that does not fit is reset with one log line, and what the core stores at its
// close is a level it takes again as it stands.
#include "support/minigame/MinigameHarness.h"
#include "state/RecordStream.h"
#include "state/RecordTraits.h"
#include "core2/Container.h"
#include "core2/TextTable.h"
#include "game/minigames/BoardReach.h"
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace testsupport::minigame;

// The whole numbers of a record in stream order; of a list, only its first element's (the others
// go through the same checks).
class WholeNumbers {
public:
    std::vector<std::pair<std::string, std::int32_t*>> found;

    template <class T>
    void operator()(const char* name, T& value)
    {
        using namespace records_detail;
        if constexpr (std::is_same_v<T, std::int32_t>) {
            found.emplace_back(name, &value);
        } else if constexpr (IsVector<T>::value) {
            if (!value.empty()) (*this)(name, value.front());
        } else if constexpr (Record<T>) {
            Fields(*this, value);
        }
    }
};

constexpr std::int32_t kExtremes[] = {std::numeric_limits<std::int32_t>::min(),
                                      std::numeric_limits<std::int32_t>::max(), -1, 0, 1 << 30};

class PuzzleStateRange;

struct PuzzleRow {
    std::string key;
    // Runs the table of one puzzle's level record for one extreme value.
    std::function<void(PuzzleStateRange&, std::int32_t)> run;
};

std::ostream& operator<<(std::ostream& out, const PuzzleRow& row) { return out << row.key; }

class PuzzleStateRange : public MinigameTest, public ::testing::WithParamInterface<std::tuple<PuzzleRow, std::int32_t>> {
public:
    template <class Level>
    void PlantEach(const std::string& key, std::vector<Level> GameStateRecord::*levels, std::int32_t value)
    {
        const std::vector<Level> fresh = NewGameState().*levels;
        ASSERT_FALSE(fresh.empty()) << "the demo content has no level of " << key;
        WholeNumbers count;
        Level probe = fresh.front();
        count("", probe);
        for (std::size_t i = 0; i < count.found.size(); ++i) {
            ProfileState().*levels = fresh;
            WholeNumbers numbers;
            numbers("", (ProfileState().*levels).front());
            *numbers.found[i].second = value;
            SCOPED_TRACE(key + " field " + std::to_string(i) + " (" + numbers.found[i].first + ") = " +
                         std::to_string(value));
            const std::size_t resets = Enter(key);
            EXPECT_LE(resets, 1u);
            const Level stored = (ProfileState().*levels).front();
            // Taken again as it stands: no reset, and nothing moves without input.
            EXPECT_EQ(Enter(key), 0u);
            EXPECT_TRUE(RecordsEqual(stored, (ProfileState().*levels).front()));
            if (HasFatalFailure()) return;
        }
    }

protected:
    void SetUp() override
    {
        MinigameTest::SetUp();
        ASSERT_TRUE(UseDemoContent());
        Core::LoadTextTable(""); // the letters puzzle's words
    }

    // Hosts the core, lets it settle, checks where its board lies and closes it (which stores its
    // state); the log lines that reset a level of key.
    std::size_t Enter(const std::string& key)
    {
        const std::size_t before = engine->LogLines().size();
        Host(key);
        Wait(0.5f);
        ExpectWithinReach(*Core());
        Unhost();
        std::size_t resets = 0;
        for (std::size_t i = before; i < engine->LogLines().size(); ++i)
            if (engine->LogLines()[i].find("mini-game " + key) != std::string::npos) ++resets;
        return resets;
    }

    static void ExpectWithinReach(const Core::CContainer& node)
    {
        const auto reach = static_cast<float>(2 * minigames::kBoardReach);
        for (const auto& child : node.GetChildren()) {
            const Core::Vector2 at = child->GetPosition();
            EXPECT_TRUE(std::fabs(at.x) <= reach && std::fabs(at.y) <= reach)
                << child->GetName() << " at " << at.x << ", " << at.y;
            if (const auto* inner = dynamic_cast<const Core::CContainer*>(child.Get())) ExpectWithinReach(*inner);
        }
    }
};

template <class Level>
PuzzleRow Row(const char* key, std::vector<Level> GameStateRecord::*levels)
{
    return {key, [key = std::string(key), levels](PuzzleStateRange& test, std::int32_t value) {
                test.PlantEach(key, levels, value);
            }};
}

const PuzzleRow kPuzzles[] = {
    Row("coinpuzzle", &GameStateRecord::coinpuzzleLevels),
    Row("cryptographicsequenser", &GameStateRecord::cryptographicsequenserLevels),
    Row("dividewine", &GameStateRecord::dividewineLevels),
    Row("doorhandle", &GameStateRecord::doorhandleLevels),
    Row("findthecounterfeit", &GameStateRecord::findthecounterfeitLevels),
    Row("firstaidfitpuzzle", &GameStateRecord::firstaidfitpuzzleLevels),
    Row("mailsorting", &GameStateRecord::mailsortingLevels),
    Row("matchstickpuzzle", &GameStateRecord::matchstickpuzzleLevels),
    Row("photopuzzle", &GameStateRecord::photopuzzleLevels),
    Row("pianolockpuzzle", &GameStateRecord::pianolockpuzzleLevels),
    Row("pipespuzzle", &GameStateRecord::pipespuzzleLevels),
    Row("raletters", &GameStateRecord::ralettersLevels),
    Row("rushhourpuzzle", &GameStateRecord::rushhourpuzzleLevels),
    Row("slidepuzzle", &GameStateRecord::slidepuzzleLevels),
    Row("trunklockpuzzle", &GameStateRecord::trunklockpuzzleLevels),
    Row("tubepuzzle", &GameStateRecord::tubepuzzleLevels),
};

TEST_P(PuzzleStateRange, BoardStaysInReachAndStoresWhatItTakesAgain)
{
    const auto& [row, value] = GetParam();
    row.run(*this, value);
}

INSTANTIATE_TEST_SUITE_P(EveryPuzzle, PuzzleStateRange,
                         ::testing::Combine(::testing::ValuesIn(kPuzzles), ::testing::ValuesIn(kExtremes)),
                         [](const auto& info) {
                             const std::int32_t v = std::get<1>(info.param);
                             return std::get<0>(info.param).key + "_" + (v < 0 ? "minus" : "") +
                                    std::to_string(v < 0 ? -static_cast<std::int64_t>(v) : v);
                         });

} // namespace
