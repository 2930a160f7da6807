#pragma once
// A sound layer that plays nothing and records everything, with the contract of SoundLayer.h.
// A channel plays until it is stopped or a test ends it (FinishChannel), as a one-shot would.
#include "platform/SoundLayer.h"
#include <map>
#include <string>
#include <vector>

namespace platform {

class CFakeSoundLayer final : public ISoundLayer {
public:
    struct Channel {
        int sample = 0;
        bool loop = false;
        int group = 0;
        int volume = 0;
        bool playing = true;
        std::vector<int> volumeChanges; // every volume set on it, in order
    };

    // Samples load when their file resolves under the content root, unless AcceptAnyPath.
    CFakeSoundLayer() = default;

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

    // Test controls.
    void FailInit(bool fail) { m_failInit = fail; }
    void AcceptAnyPath(bool accept) { m_acceptAny = accept; }
    void FinishChannel(int channel);

    // What happened.
    bool IsOpen() const { return m_open; }
    bool IsPaused() const { return m_paused; }
    int InitCalls() const { return m_initCalls; }
    int FreeCalls() const { return m_freeCalls; }
    const std::vector<std::string>& LoadAttempts() const { return m_loadAttempts; }
    const std::vector<std::string>& Samples() const { return m_samples; } // path of id i + 1
    const std::map<int, Channel>& Channels() const { return m_channels; } // every channel ever played
    const Channel* FindChannel(int channel) const;
    std::vector<int> PlayingChannels() const;
    int GroupVolume(int group) const;
    int HeardVolume(int channel) const; // channel x group, 0..100
    // Every call in order: "init", "free", "pause 1", "load <path>", "play <sample> <channel>",
    // "stop <channel>", "volume <channel> <volume>", "group <group> <volume>".
    const std::vector<std::string>& Log() const { return m_log; }

private:
    bool m_failInit = false;
    bool m_acceptAny = false;
    bool m_open = false;
    bool m_paused = false;
    int m_initCalls = 0;
    int m_freeCalls = 0;
    int m_nextChannel = 1;
    std::vector<std::string> m_log;
    std::vector<std::string> m_loadAttempts;
    std::vector<std::string> m_samples;
    std::map<int, Channel> m_channels;
    std::map<int, int> m_groupVolumes;
};

} // namespace platform
