/*
 * Turns a mode change into at most one track switch, decided in SetMode from the previous mode and
 * the last location, both kept between calls.
 */
#include "game/scene/MusicPlayer.h"
#include "state/ProfileManager.h"
#include "core2/SoundByName.h"

using namespace State;

namespace ISpy {

namespace {

constexpr float kStopFade = 1.0f;
constexpr float kPlayFade = 2.0f;

std::string TrackName(int number) { return "music/KORVANE_" + std::to_string(number); }

} // namespace

MusicPlayer& MusicPlayer::Instance()
{
    static MusicPlayer player;
    return player;
}

void MusicPlayer::Switch(std::string track)
{
    // The old track is stopped by its name, so this must come before m_currentTrack is
    // overwritten.
    Core::StopMusicByName(m_currentTrack, kStopFade);
    m_currentTrack = std::move(track);
    Core::PlayMusicByName(m_currentTrack, true, kPlayFade);
}

// A scene track other than the one playing.
void MusicPlayer::SceneTrack()
{
    std::string track;
    do {
        // Gives 2 to 6: a draw of 9 makes 9 % 5 + 2 = 6. A random function stuck on the current
        // track's number would keep this loop running forever.
        track = TrackName(m_random() % 5 + 2);
    } while (track == m_currentTrack);
    Switch(std::move(track));
}

void MusicPlayer::SetMode(int mode)
{
    const int previous = m_mode;
    m_mode = mode;
    switch (mode) {
    case 1: {
        const std::string& location = CProfileManager::Instance().GetCurrentProfile().location;
        // Coming from mode 2 starts a scene track even in an unchanged location; coming from mode
        // 3 keeps the music and leaves m_lastLocation as it was.
        if (previous != 2 && (previous == 3 || location == m_lastLocation)) return;
        m_lastLocation = location;
        SceneTrack();
        return;
    }
    case 2:
        if (previous != 2) Switch(TrackName(m_random() % 2 + 7) + "_short");
        return;
    case 3:
        if (previous != 1) SceneTrack();
        return;
    case 4:
        // Forgetting the location lets mode 1 straight after this start a scene track in the same
        // named location.
        m_lastLocation.clear();
        Switch(TrackName(1));
        return;
    default: return;
    }
}

} // namespace ISpy
