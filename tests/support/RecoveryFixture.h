#pragma once
// The profile manager over real files in a temporary save folder, saving on, with what the player
// would be told left waiting (TakeSaveFailureMessage) rather than passed to a notice.
#include "support/ProfileFixture.h"
#include "state/SaveImage.h"
#include <initializer_list>

// Players with a chapter each (1, 2, ...) and some progress, as a save file holds them.
inline State::ProfileMap Players(std::initializer_list<const wchar_t*> names)
{
    State::ProfileMap profiles;
    int chapter = 1;
    for (const wchar_t* name : names) {
        State::ProfileRecord& p = profiles[name];
        p.displayName = name;
        p.chapter = chapter++;
        p.location = "ProfessorsRoom";
        p.visitedLocations = {"MainMenu", "ProfessorsRoom"};
    }
    return profiles;
}

// The save file the game writes for them.
inline std::string SaveFileImage(const State::ProfileMap& profiles, const std::wstring& current)
{
    Core::CMemoryOutputStream out;
    out.WriteUInt32(State::CProfileManager::kFileTag);
    State::WriteProfileList(profiles, current, out);
    return std::string(out.Bytes().begin(), out.Bytes().end());
}

class RecoveryTest : public ProfileTest {
protected:
    void SetUp() override
    {
        ProfileTest::SetUp();
        Manager().SetSavingEnabled(true);
        Manager().SetSaveFailureNotice(nullptr);
    }
    void TearDown() override
    {
        Manager().TakeSaveFailureMessage();
        ProfileTest::TearDown();
    }
    std::filesystem::path Backup() const { return SaveFolder() / "Setting.bak"; }
};
