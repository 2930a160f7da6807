/*
 * Checks which track the music player chooses for a mode and for the location in the current
 * profile. The fixture puts a fake sound layer behind the sound manager and resets the game data;
 * a test then sets a location, calls SetMode and reads the player's fields back. The location has
 * to be set before SetMode, which reads it. Stops and plays wait as actions of the sound manager,
 * so tests can count requests without playing anything, and one test runs an update to see a load
 * fail.
 */
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include "core2/GameSound.h"
#include "core2/SoundByName.h"
#include "game/scene/MusicPlayer.h"
#include "platform/FakeSoundLayer.h"
#include "platform/DebugOutput.h"
#include "platform/HeadlessEngine.h"
#include "platform/ContentResolver.h"
#include "support/TempDir.h"
#include "platform/EngineBackends.h"
#include <algorithm>
#include <cstdlib>
#include <vector>
#include <gtest/gtest.h>

using namespace ISpy;
using namespace State;

namespace {

class MusicPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::InstallHeadlessEngine();
        auto layer = std::make_unique<platform::CFakeSoundLayer>();
        layer->AcceptAnyPath(true);
        // The plain pointer is taken before ownership moves to the sound manager, so a test can
        // still change the layer's answers.
        m_layer = layer.get();
        Core::GetGameSound().Restart(std::move(layer));
        Core::GetGameSound().SetSoundFolder("");
        platform::SetContentRoot(m_content.Str()); // empty: no track resolves unless the layer accepts any
        // Fresh game data keeps a location set by an earlier test out of this one.
        CGameData::Instance() = CGameData{};
        CGameData::Instance().currentProfileName = L"Tester";
        // A fixed seed makes the player's default draws repeatable.
        std::srand(7);
    }
    void TearDown() override
    {
        CGameData::Instance() = CGameData{};
        platform::UninstallEngine();
    }

    void At(const std::string& location) { CProfileManager::Instance().GetCurrentProfile().location = location; }
    // Sound requests made so far: each stop and play is one running action of the sound manager
    // (nothing updates them here).
    std::size_t Requests() const { return Core::GetGameSound().GetRunningActions().size(); }

    testsupport::TempDir m_content;
    // A player of the test's own, apart from the shared Instance(), so no mode or track carries
    // over.
    MusicPlayer player;
    platform::CFakeSoundLayer* m_layer = nullptr;
};

// Scene tracks are numbers 2 to 6. Number 1 is the menu's, and the short tracks 7 and 8 do not
// match because of their suffix.
bool IsSceneTrack(const std::string& track)
{
    for (int n = 2; n <= 6; ++n)
        if (track == "music/KORVANE_" + std::to_string(n)) return true;
    return false;
}

TEST_F(MusicPlayerTest, SceneMusicFollowsTheLocation)
{
    At("Deck");
    player.SetMode(4);
    EXPECT_EQ(player.GetCurrentTrack(), "music/KORVANE_1");
    player.SetMode(1);
    const std::string first = player.GetCurrentTrack();
    EXPECT_TRUE(IsSceneTrack(first)) << first;
    EXPECT_EQ(player.GetLastLocation(), "Deck");
    player.SetMode(1); // same location: the track stays
    EXPECT_EQ(player.GetCurrentTrack(), first);
    At("Bridge");
    player.SetMode(1);
    EXPECT_TRUE(IsSceneTrack(player.GetCurrentTrack()));
    // A new location must bring a different track, whatever the draw.
    EXPECT_NE(player.GetCurrentTrack(), first);
}

TEST_F(MusicPlayerTest, ModeRulesAfterEachOther)
{
    // Each row names the mode set before, the mode set next and whether that step changes the
    // music. Setting 4 twice starts the menu music again, while setting 2 twice leaves the track
    // alone.
    const struct {
        int before, after;
        bool changes;
    } cases[] = {{2, 1, true}, {1, 3, false}, {3, 1, false}, {2, 2, false}, {4, 4, true}, {1, 2, true}, {3, 9, false}};
    for (const auto& c : cases) {
        At("Deck");
        // A new player for each row, led through modes 4 and 1 first, so every row starts with a
        // scene track chosen for the location.
        player = MusicPlayer();
        Core::GetGameSound().ClearActions();
        player.SetMode(4);
        player.SetMode(1);
        player.SetMode(c.before);
        const std::string track = player.GetCurrentTrack();
        const std::size_t requests = Requests();
        player.SetMode(c.after);
        // A change makes two requests, a stop and a play; otherwise there are none. The mode is
        // stored either way, even 9, which leaves the track as it was.
        EXPECT_EQ(Requests() - requests, c.changes ? 2u : 0u) << c.before << " -> " << c.after;
        EXPECT_EQ(player.GetMode(), c.after);
        if (c.after == 2 && c.changes) {
            const std::string& now = player.GetCurrentTrack();
            EXPECT_TRUE(now == "music/KORVANE_7_short" || now == "music/KORVANE_8_short") << now;
        }
        if (!c.changes) {
            EXPECT_EQ(player.GetCurrentTrack(), track);
        }
    }
}

// Returning to mode 4 clears the location that mode 1 had remembered.
TEST_F(MusicPlayerTest, TheMenuForgetsTheLocation)
{
    At("Deck");
    player.SetMode(4);
    player.SetMode(1);
    player.SetMode(4);
    EXPECT_TRUE(player.GetLastLocation().empty());
    EXPECT_EQ(player.GetCurrentTrack(), "music/KORVANE_1");
    EXPECT_EQ(&MusicPlayer::Instance(), &MusicPlayer::Instance());
}

// Draws handed out in order; the player's choice is then fully known.
std::vector<int>& Draws()
{
    static std::vector<int> draws;
    return draws;
}
// Takes the first value off the list. The list must not be empty, so a test has to supply as many
// draws as the player will make.
int NextDraw()
{
    const int value = Draws().front();
    Draws().erase(Draws().begin());
    return value;
}

TEST_F(MusicPlayerTest, ScriptedDrawsNeverRepeatThePlayingSceneTrack)
{
    player.SetRandomFunction(&NextDraw);
    // n = draw % 5 + 2: draw 1 gives 3; at a new place draw 1 again (3, playing) is drawn anew: 4 gives 6.
    Draws() = {1, 1, 4, 5};
    At("Deck");
    player.SetMode(1);
    EXPECT_EQ(player.GetCurrentTrack(), "music/KORVANE_3");
    At("Bridge");
    player.SetMode(1);
    EXPECT_EQ(player.GetCurrentTrack(), "music/KORVANE_6");
    // Short tracks: n = draw % 2 + 7.
    player.SetMode(2);
    // The last draw, 5, gives 5 % 2 + 7 = 8.
    EXPECT_EQ(player.GetCurrentTrack(), "music/KORVANE_8_short");
    // An empty list shows that exactly four draws were made: one for the first place, two for the
    // second and one for the short track.
    EXPECT_TRUE(Draws().empty());
    player.SetRandomFunction(nullptr); // back to std::rand
    // Going from a short track to mode 3 picks a scene track again.
    player.SetMode(3);
    EXPECT_TRUE(IsSceneTrack(player.GetCurrentTrack()));
}

TEST_F(MusicPlayerTest, SuppressedSoundStillMovesTheFields)
{
    At("Deck");
    // The flag is global, so it is put back right after the two calls, before the checks.
    Core::SoundSuppressed = true;
    player.SetMode(4);
    player.SetMode(1);
    Core::SoundSuppressed = false;
    // No request was made, yet track, location and mode have moved on as they would with sound.
    EXPECT_EQ(Requests(), 0u);
    EXPECT_TRUE(IsSceneTrack(player.GetCurrentTrack()));
    EXPECT_EQ(player.GetLastLocation(), "Deck");
    EXPECT_EQ(player.GetMode(), 1);
}

TEST_F(MusicPlayerTest, AMissingTrackIsStillCurrent)
{
    std::vector<std::string> reports;
    const auto oldSink = platform::SetDebugOutputSink([&reports](const std::string& t) { reports.push_back(t); });
    m_layer->AcceptAnyPath(false); // nothing resolves: every file is missing
    player.SetMode(4);
    // SetMode only queues the play; the file is looked for when this update runs the action.
    Core::GetGameSound().UpdateActions(0.05f); // the play request runs and tries to load
    // The sink writes into a local list, so the old one returns before that list goes out of
    // scope.
    platform::SetDebugOutputSink(oldSink);
    EXPECT_EQ(player.GetCurrentTrack(), "music/KORVANE_1");
    EXPECT_EQ(player.GetMode(), 4);
    EXPECT_TRUE(m_layer->PlayingChannels().empty());
    // The report is searched for the file name with its .ogg ending, which the track name itself
    // lacks.
    const bool reported = std::any_of(reports.begin(), reports.end(), [](const std::string& line) {
        return line.find("music/KORVANE_1.ogg") != std::string::npos;
    });
    EXPECT_TRUE(reported) << reports.size();
}

} // namespace
