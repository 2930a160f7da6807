#pragma once
// The sound layer over SDL2_mixer. Our channel ids grow forever; each maps to whichever mixer
// channel was free when it started, so an id never comes back after its sound ended.
#include "platform/MixerHandles.h"
#include "platform/SoundLayer.h"
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

namespace platform {

class CMixerSoundLayer final : public ISoundLayer {
public:
    CMixerSoundLayer() = default;
    ~CMixerSoundLayer() override;

    int Init() override;
    void Free() override;
    void Pause(bool pause) override;
    int LoadSample(const std::string& path) override;
    int PlaySample(int sample, bool loop, int group) override;
    int ChannelStatus(int channel) override;
    void StopChannel(int channel) override;
    void SetChannelVolume(int channel, int volume) override;
    int GetChannelVolume(int channel) override;
    void SetGroupVolume(int group, int volume) override;

private:
    struct Channel {
        int mixer = 0;
        int group = 0;
        int volume = 0;
    };

    Channel* Find(int channel);
    int TakeMixerChannel();
    int GroupVolume(int group) const;
    void Apply(const Channel& channel) const;

    std::optional<CMixerSession> m_session;
    bool m_open = false;
    bool m_paused = false;
    std::vector<MixChunkPtr> m_samples;           // sample id - 1
    std::unordered_map<int, Channel> m_channels;  // live channel id -> its mixer channel
    std::vector<int> m_owner;                     // mixer channel -> channel id, 0 when none
    std::map<int, int> m_groupVolumes;
    int m_nextChannel = 1;
};

} // namespace platform
