#pragma once
// Chooses the music by the kind of moment: 1 scene music tied to the location, 2 a short track
// before a cut scene, 3 scene music not tied to the location, 4 the menu track. Cross-fades through
// the sound manager's music group. One instance for the run.
#include <cstdint>
#include <cstdlib>
#include <string>

namespace ISpy {

class MusicPlayer {
public:
    static MusicPlayer& Instance();

    using RandomFunction = int (*)();

    MusicPlayer() = default;
    void SetMode(int mode);
    // The draw behind the track choice (std::rand by default); tests replace it.
    void SetRandomFunction(RandomFunction random) { m_random = random ? random : &std::rand; }

    const std::string& GetCurrentTrack() const { return m_currentTrack; }
    const std::string& GetLastLocation() const { return m_lastLocation; }
    std::int32_t GetMode() const { return m_mode; }

private:
    void SceneTrack();
    void Switch(std::string track);

    std::string m_currentTrack;
    std::string m_lastLocation;
    std::int32_t m_mode = 0;
    RandomFunction m_random = &std::rand;
};

} // namespace ISpy
