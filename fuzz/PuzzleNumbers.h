#pragma once
// The whole numbers of every puzzle's first level in a game state: the level's own and its first
// piece's (of each list, the first element; the others go through the same checks), by puzzle key
// (the name of the level list without "Levels"). The puzzle-state seeds and tests set them, one at
// a time, to extreme values.
#include "state/Records.h"
#include "state/RecordTraits.h"
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace fuzz {

inline constexpr std::int32_t kExtremes[] = {std::numeric_limits<std::int32_t>::min(),
                                             std::numeric_limits<std::int32_t>::max(), -1, 0, 1 << 30};

struct LevelNumber {
    std::string key;
    std::string field;
    std::int32_t* value;
    bool inList; // a piece's (an element of a list in the level), not the level's own
};

class PuzzleNumbers {
public:
    static std::vector<LevelNumber> Of(State::GameStateRecord& state)
    {
        PuzzleNumbers walk;
        Fields(walk, state);
        return walk.m_found;
    }

    template <class T>
    void operator()(const char* name, T& value)
    {
        using namespace State::records_detail;
        if constexpr (std::is_same_v<T, std::int32_t>) {
            if (!m_key.empty()) m_found.push_back({m_key, name, &value, m_depth > 1});
        } else if constexpr (IsVector<T>::value) {
            if (value.empty()) return;
            const std::string field = name;
            const bool levels = field.size() > 6 && field.ends_with("Levels") && field != "spareLevels";
            if (m_key.empty() && !levels) return;
            if (m_key.empty()) m_key = field.substr(0, field.size() - 6);
            ++m_depth;
            (*this)(name, value.front());
            --m_depth;
            if (levels) m_key.clear();
        } else if constexpr (Record<T>) {
            if (!m_key.empty()) Fields(*this, value);
        }
    }

private:
    std::string m_key;
    int m_depth = 0; // lists entered: 1 in the level itself
    std::vector<LevelNumber> m_found;
};

} // namespace fuzz
