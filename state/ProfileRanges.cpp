/*
 * Mends a profile in two passes and logs what was changed. The first pass walks the whole record
 * through its Fields() and zeroes floats that are infinite or no number, at whatever depth they
 * lie. The second checks the few top-level fields listed in two tables against their limits. Both
 * passes append field names to one list, which becomes the log line and the return value.
 */
#include "state/ProfileRanges.h"
#include "state/RecordTraits.h"
#include "core2/StringUtils.h"
#include "platform/EngineLog.h"
#include <cmath>

namespace State {

namespace {

// T follows from the type of the member pointer, so whole-number and float fields need a table
// each.
template <class T>
struct Range {
    const char* name;
    T ProfileRecord::*field;
    // Both ends are allowed values. The range must contain zero, since zero is what replaces a
    // value outside it.
    T low;
    T high;
};

constexpr Range<std::int32_t> kWholeRanges[] = {
    {"chapter", &ProfileRecord::chapter, 0, kLastChapter},
    {"journalEntry", &ProfileRecord::journalEntry, 0, kMaxJournalIndex},
    {"journalPage", &ProfileRecord::journalPage, 0, kMaxJournalIndex},
};

constexpr Range<float> kFloatRanges[] = {
    {"musicVolume", &ProfileRecord::musicVolume, 0.0f, 100.0f},
    {"soundVolume", &ProfileRecord::soundVolume, 0.0f, 100.0f},
    {"ambientVolume", &ProfileRecord::ambientVolume, 0.0f, 100.0f},
    {"hintRecharge", &ProfileRecord::hintRecharge, 0.0f, 3600.0f},
};

template <class T>
void MendRange(ProfileRecord& profile, const Range<T>& range, std::vector<std::string>& mended)
{
    T& value = profile.*range.field;
    if (value >= range.low && value <= range.high) // false for a float that is no number
        return;
    // Reset, not clamped: a chapter of 7 against 0 to 6 becomes 0, not 6.
    value = T{};
    mended.emplace_back(range.name);
}

// Every float anywhere in the record (positions, timers, scales) must at least be a number.
class NonFiniteMender {
public:
    explicit NonFiniteMender(std::vector<std::string>& mended) : m_mended(mended) {}

    template <class T>
    void operator()(const char* name, T& value)
    {
        using namespace records_detail;
        if constexpr (std::is_same_v<T, float>) {
            if (!std::isfinite(value)) {
                value = 0.0f;
                m_mended.emplace_back(name);
            }
        } else if constexpr (IsVector<T>::value) {
            // Elements have no names of their own, so a bad float lying directly in a list is
            // reported under the list's name.
            for (auto& element : value)
                (*this)(name, element);
        } else if constexpr (IsKeyedMap<T>::value || IsPairMap<T>::value) {
            for (auto& entry : value)
                (*this)(name, entry.second);
        } else if constexpr (Record<T>) {
            Fields(*this, value);
        }
    }

private:
    std::vector<std::string>& m_mended;
};

} // namespace

std::vector<std::string> MendProfileRanges(ProfileRecord& profile)
{
    std::vector<std::string> mended;
    NonFiniteMender mender(mended);
    // The empty name is never reported for the profile itself, because Fields() hands each member
    // on with its own name.
    mender("", profile);
    for (const auto& range : kWholeRanges)
        MendRange(profile, range, mended);
    for (const auto& range : kFloatRanges)
        MendRange(profile, range, mended);
    if (!mended.empty()) {
        std::string names;
        // A name can occur more than once: two mini-game records with a broken skipSeconds give
        // "skipSeconds, skipSeconds".
        for (const std::string& name : mended)
            names += (names.empty() ? "" : ", ") + name;
        platform::LogLine("Profile '" + Core::WideToUtf8(profile.displayName) +
                          "': out-of-range values read as defaults: " + names + "\n");
    }
    return mended;
}

} // namespace State
