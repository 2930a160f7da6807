#pragma once
// The sound layer over SDL2_mixer. Our channel ids grow forever; each maps to whichever mixer
// channel was free when it started, so an id never comes back after its sound ended.
// A long OGG (music, ambience) is not decoded at load: each play decodes it as the mixer asks,
// written over a looping silent chunk by a mixer effect, so volume, pause and halting apply as
// to any chunk.
#include "platform/MixerHandles.h"
#include "platform/OggStream.h"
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
        std::unique_ptr<COggStream> stream; // a streamed sound; the mixer's effect reads it
    };
    // Decoded whole (chunk), or kept encoded and decoded by each play (bytes).
    struct Sample {
        MixChunkPtr chunk;
        EncodedBytes bytes;
    };

    Channel* Find(int channel);
    bool Playing(const Channel& channel) const;
    bool MixerBusy(int mixer);
    bool StartStream(int mixer, const EncodedBytes& bytes, bool loop, Channel& channel);
    int TakeMixerChannel();
    int GroupVolume(int group) const;
    void Apply(const Channel& channel) const;

    std::optional<CMixerSession> m_session;
    bool m_open = false;
    bool m_paused = false;
    std::vector<Sample> m_samples;            // sample id - 1
    std::vector<std::uint8_t> m_silenceBytes; // under every streamed sound
    MixChunkPtr m_silence;
    PcmFormat m_format;
    std::unordered_map<int, Channel> m_channels; // live channel id -> its mixer channel
    std::vector<int> m_owner;                    // mixer channel -> channel id, 0 when none
    std::map<int, int> m_groupVolumes;
    int m_nextChannel = 1;
};

} // namespace platform
