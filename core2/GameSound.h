#pragma once
// The sound manager: plays named samples from the sound folder on three channel groups
// (1 effects, 2 music, 3 ambience), caches samples and records the channels playing under each
// name, and runs the sound actions on its own queue. When the sound layer fails to start every
// operation is neutral and the game runs silently.
#include "core2/ActionWorker.h"
#include "core2/RefCount.h"
#include "platform/SoundLayer.h"
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

namespace Core {

class CGameSound : public CRefCount, public CActionWorker {
public:
    enum Group : int { SoundGroup = 1, MusicGroup = 2, AmbientGroup = 3 };

    // The layer (SDL2_mixer by default) starts when the first sound needs it, or IsAvailable asks:
    // opening a sound device takes a while and nothing plays before the window shows.
    CGameSound();
    explicit CGameSound(std::unique_ptr<platform::ISoundLayer> layer);
    ~CGameSound() override;
    CGameSound(const CGameSound&) = delete;
    CGameSound& operator=(const CGameSound&) = delete;

    // Ends every sound action (each play action stops its channel), then frees the layer.
    void Shutdown();
    // Shuts down and starts over on another layer: samples and channels are forgotten, the
    // folder and the group volumes stay (and are applied to the new layer).
    void Restart(std::unique_ptr<platform::ISoundLayer> layer);

    void SetSoundFolder(const std::string& folder) { m_folder = folder; }
    const std::string& GetSoundFolder() const { return m_folder; }

    int LoadSample(const std::string& name);
    int Play(const std::string& name, bool loop, int group);
    int PlaySound(const std::string& name, bool loop) { return Play(name, loop, SoundGroup); }
    int PlayMusic(const std::string& name, bool loop);
    int PlayAmbient(const std::string& name, bool loop) { return Play(name, loop, AmbientGroup); }

    bool IsChannelFinished(int channel);
    void StopChannel(const std::string& name, int channel);
    std::list<int> GetChannels(const std::string& name) const;
    void SetChannelVolume(int channel, int volume);
    int GetChannelVolume(int channel);

    void SetSoundVolume(int volume) { SetGroupVolume(SoundGroup, volume); }
    void SetMusicVolume(int volume) { SetGroupVolume(MusicGroup, volume); }
    void SetAmbientVolume(int volume) { SetGroupVolume(AmbientGroup, volume); }
    int GetGroupVolume(int group) const;

    void Pause(bool pause);
    bool IsPaused() const { return m_paused; }
    bool IsAvailable() { return Ready(); }

    // The path a name loads from: ".ogg" added unless it already ends so (case-sensitive),
    // behind the folder and one backslash when a folder is set.
    std::string SamplePath(const std::string& name) const;

private:
    void Start();
    bool Ready(); // starts the layer once, on first need
    void SetGroupVolume(int group, int volume);

    std::unique_ptr<platform::ISoundLayer> m_layer;
    bool m_paused = false;
    bool m_available = false;
    bool m_started = false;
    std::unordered_map<int, int> m_groupVolumes;
    std::string m_folder;
    std::unordered_map<std::string, std::list<int>> m_channels;
    std::unordered_map<std::string, int> m_samples;
};

// The program's one sound manager, started on first use over SDL2_mixer.
CGameSound& GetGameSound();

} // namespace Core
