/*
 * Prepares a profile save, runs the whole program for one frame and reads from the engine's event
 * record which window mode was set before the engine was initialised. A second fixture checks the
 * saved mode directly, without running the program.
 */
#include "support/ShellFixture.h"
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include "app/ProgramEntry.h"

using namespace State;

namespace {

// The order is fixed: CaseName uses the value as an index into its list of names.
enum class Saved { Nothing, FullScreen, Windowed, Damaged };

struct ModeCase {
    Saved saved;
    const char* windowedState; // the one Windowed state the engine gets before it starts
};

class StartUpModeTest : public ShellFixture, public ::testing::WithParamInterface<ModeCase> {
protected:
    void Save(Saved saved)
    {
        if (saved == Saved::Damaged) {
            m_dir.Write("data/Quenlith/Setting", "not a save file");
        } else if (saved != Saved::Nothing) {
            engine->System_SetStateBool(Windowed, saved == Saved::Windowed); // the save asks the engine
            CGameData::Instance().currentProfileName = L"Ann";
            CProfileManager::Instance().ResetProfile(L"Ann");
            CProfileManager::Instance().Save();
        }
        // Saving set the Windowed state itself; that entry must not count as one the program made.
        engine->ClearRecord();
    }
};

// The window opens in the mode the player saved, so no switch waits at start; without a readable
// save the start-up default (a window) holds until the profiles are loaded.
TEST_P(StartUpModeTest, TheEngineStartsInTheSavedMode)
{
    Save(GetParam().saved);
    // The frame limit ends the loop, so that RunProgram returns.
    engine->SetFrameLimit(1);
    EXPECT_EQ(RunProgram((m_dir.Str() + "/lock").c_str()), 0);

    std::vector<std::string> beforeStart;
    for (const std::string& e : engine->Events()) {
        // Later mode changes would be switches of an open window, which are not looked at here.
        if (e == "Initiate") break;
        // Keeps the entries for state 1, Windowed; the digit after the prefix is its value, so
        // "SetStateBool 1 0" is full screen.
        if (e.rfind("SetStateBool 1 ", 0) == 0) beforeStart.push_back(e);
    }
    // The whole list is compared, so setting the mode twice fails even if the last value is right.
    EXPECT_EQ(beforeStart, std::vector<std::string>{GetParam().windowedState});
}

std::string CaseName(const ::testing::TestParamInfo<ModeCase>& info)
{
    const char* names[] = {"NoSave", "FullScreen", "Windowed", "DamagedSave"};
    return names[static_cast<int>(info.param.saved)];
}

INSTANTIATE_TEST_SUITE_P(Saves, StartUpModeTest,
                         ::testing::Values(ModeCase{Saved::Nothing, "SetStateBool 1 1"},
                                           ModeCase{Saved::FullScreen, "SetStateBool 1 0"},
                                           ModeCase{Saved::Windowed, "SetStateBool 1 1"},
                                           ModeCase{Saved::Damaged, "SetStateBool 1 1"}),
                         CaseName);

class SavedModeTest : public ShellFixture {};

TEST_F(SavedModeTest, IsTheCurrentProfilesOption)
{
    // Nothing has been saved yet, so the optional is empty; it does not hold false.
    EXPECT_FALSE(CProfileManager::SavedFullScreen());
    engine->System_SetStateBool(Windowed, false);
    CGameData::Instance().currentProfileName = L"Bo";
    CProfileManager::Instance().ResetProfile(L"Bo");
    CProfileManager::Instance().Save();
    // Compared as an optional, because a saved window (false) and no save (empty) are different
    // answers. The value is the opposite of Windowed.
    EXPECT_EQ(CProfileManager::SavedFullScreen(), std::optional<bool>(true));
    engine->System_SetStateBool(Windowed, true);
    // A second save of the same profile replaces the mode stored by the first.
    CProfileManager::Instance().Save();
    EXPECT_EQ(CProfileManager::SavedFullScreen(), std::optional<bool>(false));
}

} // namespace
