// Numbers in a save file that no game ever stored read as the defaults of a missing value, with
// one log line (the journal's wild pages: WildJournalPageTest.cpp).
#include "support/ProfileFixture.h"
#include "state/ProfileRanges.h"
#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace State;

namespace {

class SavedNumbers : public ProfileTest {
protected:
    // Lines containing part logged since the index from.
    int Logged(const std::string& part, std::size_t from) const
    {
        int lines = 0;
        const auto& log = m_engine->LogLines();
        for (std::size_t i = from; i < log.size(); ++i)
            lines += log[i].find(part) != std::string::npos;
        return lines;
    }
};

// The record as the save file holds it: compared so, this unit does not compile the field-by-field
// comparison of the whole profile record, which cost it over 20 s.
std::vector<std::uint8_t> Written(const ProfileRecord& p)
{
    Core::CMemoryOutputStream out;
    WriteProfileRecord(p, out);
    return out.Bytes();
}

struct WildCase {
    const char* what;
    void (*plant)(ProfileRecord&);
    bool (*mended)(const ProfileRecord&);
};

const WildCase kWildCases[] = {
    {"journal page 2147483647", [](ProfileRecord& p) { p.journalPage = INT_MAX; },
     [](const ProfileRecord& p) { return p.journalPage == 0; }},
    {"journal page -5", [](ProfileRecord& p) { p.journalPage = -5; },
     [](const ProfileRecord& p) { return p.journalPage == 0; }},
    {"journal records -2147483648", [](ProfileRecord& p) { p.journalEntry = INT_MIN; },
     [](const ProfileRecord& p) { return p.journalEntry == 0; }},
    {"chapter 99", [](ProfileRecord& p) { p.chapter = 99; }, [](const ProfileRecord& p) { return p.chapter == 0; }},
    {"chapter -1", [](ProfileRecord& p) { p.chapter = -1; }, [](const ProfileRecord& p) { return p.chapter == 0; }},
    {"music volume NaN", [](ProfileRecord& p) { p.musicVolume = std::numeric_limits<float>::quiet_NaN(); },
     [](const ProfileRecord& p) { return p.musicVolume == 0.0f; }},
    {"sound volume 1e30", [](ProfileRecord& p) { p.soundVolume = 1e30f; },
     [](const ProfileRecord& p) { return p.soundVolume == 0.0f; }},
    {"hint recharge -inf", [](ProfileRecord& p) { p.hintRecharge = -std::numeric_limits<float>::infinity(); },
     [](const ProfileRecord& p) { return p.hintRecharge == 0.0f; }},
    {"a puzzle wheel's angle NaN",
     [](ProfileRecord& p) {
         p.gameState.cryptographicsequenserLevels.resize(2);
         p.gameState.cryptographicsequenserLevels[1].leftWheelAngle = std::numeric_limits<float>::quiet_NaN();
     },
     [](const ProfileRecord& p) { return p.gameState.cryptographicsequenserLevels.at(1).leftWheelAngle == 0.0f; }},
};

TEST_F(SavedNumbers, OutOfRangeNumbersReadAsDefaultsWithOneLogLine)
{
    for (const WildCase& c : kWildCases) {
        ProfileMap profiles;
        ProfileRecord& p = profiles[L"Wild"];
        p.displayName = L"Wild";
        p.location = "Bridge";
        p.chapter = 2;
        c.plant(p);
        WriteFile(SettingFile(), SaveImage(profiles, L"Wild"));
        const std::size_t mark = m_engine->LogLines().size();
        Manager().Load();
        const ProfileRecord& read = Data().profiles[L"Wild"];
        EXPECT_TRUE(c.mended(read)) << c.what;
        EXPECT_EQ(read.location, "Bridge") << c.what; // the rest of the profile stays
        EXPECT_EQ(Logged("Profile 'Wild': out-of-range values", mark), 1) << c.what;
    }
}

TEST_F(SavedNumbers, NumbersInRangeAreKeptAndNotLogged)
{
    ProfileRecord p;
    p.displayName = L"Fine";
    p.chapter = kLastChapter;
    p.journalPage = 12;
    p.journalEntry = 7;
    p.musicVolume = 100.0f;
    p.hintRecharge = 30.0f;
    const std::vector<std::uint8_t> before = Written(p);
    EXPECT_TRUE(MendProfileRanges(p).empty());
    EXPECT_EQ(Written(p), before);
}

} // namespace
