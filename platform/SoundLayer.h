#pragma once
// The sound library the sound manager plays through. Two implementations keep one contract:
// the SDL2_mixer one (the program) and a fake that records everything (unit tests).
//
// Contract:
// - Init: negative on failure. Free undoes Init, also after a failed Init.
// - LoadSample: the path goes through the content resolver; sample ids start at 1; negative when
//   the file is missing or cannot be decoded.
// - PlaySample: a new channel id, never one handed out before; the channel starts silent
//   (volume 0) and plays on its group (1 effects, 2 music, 3 ambience).
// - ChannelStatus: 0 once the channel no longer plays (ended, stopped or unknown).
// - GetChannelVolume: the last volume set, 0 once the channel no longer plays.
// - Volumes are 0..100. A channel is heard at channel volume x group volume; a group that was
//   never set plays at 100. Changing either applies at once.
// - Pause acts on every channel, including channels started while paused.
#include <memory>
#include <string>

namespace platform {

class ISoundLayer {
public:
    virtual ~ISoundLayer() = default;

    virtual int Init() = 0;
    virtual void Free() = 0;
    virtual void Pause(bool pause) = 0;
    virtual int LoadSample(const std::string& path) = 0;
    virtual int PlaySample(int sample, bool loop, int group) = 0;
    virtual int ChannelStatus(int channel) = 0;
    virtual void StopChannel(int channel) = 0;
    virtual void SetChannelVolume(int channel, int volume) = 0;
    virtual int GetChannelVolume(int channel) = 0;
    virtual void SetGroupVolume(int group, int volume) = 0;
};

constexpr int kSoundVolumeMax = 100;

// The SDL2_mixer implementation: short OGG samples decoded whole, long ones decoded by each play as
// it goes; either way tracks can overlap while fading.
std::unique_ptr<ISoundLayer> CreateMixerSoundLayer();

} // namespace platform
