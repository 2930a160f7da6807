#include "platform/MixerSoundLayer.h"
#include "platform/ContentResolver.h"
#include <SDL2/SDL.h>
#include <algorithm>
#include <cstdint>

namespace platform {

namespace {
constexpr int kFirstMixerChannels = 16;

int ClampVolume(int volume) { return std::clamp(volume, 0, kSoundVolumeMax); }
} // namespace

std::unique_ptr<ISoundLayer> CreateMixerSoundLayer() { return std::make_unique<CMixerSoundLayer>(); }

CMixerSoundLayer::~CMixerSoundLayer() { Free(); }

int CMixerSoundLayer::Init()
{
    if (m_open)
        return 0;
    m_session.emplace();
    if (!m_session->Open())
        return -1;
    m_open = true;
    m_owner.assign(static_cast<std::size_t>(Mix_AllocateChannels(kFirstMixerChannels)), 0);
    return 0;
}

void CMixerSoundLayer::Free()
{
    if (m_open)
        Mix_HaltChannel(-1);
    m_channels.clear();
    m_owner.clear();
    m_samples.clear(); // chunks go before the device closes
    m_session.reset();
    m_open = false;
    m_paused = false;
}

void CMixerSoundLayer::Pause(bool pause)
{
    m_paused = pause;
    if (!m_open)
        return;
    if (pause)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

int CMixerSoundLayer::LoadSample(const std::string& path)
{
    if (!m_open)
        return -1;
    std::vector<std::uint8_t> bytes;
    if (!ReadContentFile(path, bytes) || bytes.empty())
        return -1;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw)
        return -1;
    MixChunkPtr chunk(Mix_LoadWAV_RW(rw, 1)); // decodes the whole file; the bytes may go
    if (!chunk)
        return -1;
    m_samples.push_back(std::move(chunk));
    return static_cast<int>(m_samples.size());
}

int CMixerSoundLayer::TakeMixerChannel()
{
    const int count = static_cast<int>(m_owner.size());
    for (int i = 0; i < count; ++i) {
        if (Mix_Playing(i))
            continue;
        if (m_owner[i] != 0)
            m_channels.erase(m_owner[i]); // that sound ended: its id now reads as finished
        m_owner[i] = 0;
        return i;
    }
    m_owner.resize(static_cast<std::size_t>(Mix_AllocateChannels(std::max(count, 1) * 2)), 0);
    return count < static_cast<int>(m_owner.size()) ? count : -1;
}

int CMixerSoundLayer::PlaySample(int sample, bool loop, int group)
{
    if (!m_open || sample < 1 || sample > static_cast<int>(m_samples.size()))
        return -1;
    const int mixer = TakeMixerChannel();
    if (mixer < 0)
        return -1;
    Mix_Volume(mixer, 0); // a new channel is silent until someone sets its volume
    if (Mix_PlayChannel(mixer, m_samples[sample - 1].get(), loop ? -1 : 0) < 0)
        return -1;
    if (m_paused)
        Mix_Pause(mixer);
    const int id = m_nextChannel++;
    m_owner[mixer] = id;
    m_channels[id] = Channel{mixer, group, 0};
    return id;
}

CMixerSoundLayer::Channel* CMixerSoundLayer::Find(int channel)
{
    auto it = m_channels.find(channel);
    return it == m_channels.end() ? nullptr : &it->second;
}

int CMixerSoundLayer::ChannelStatus(int channel)
{
    const Channel* c = Find(channel);
    return c && m_open && Mix_Playing(c->mixer) ? 1 : 0;
}

void CMixerSoundLayer::StopChannel(int channel)
{
    const Channel* c = Find(channel);
    if (!c)
        return;
    const int mixer = c->mixer;
    Mix_HaltChannel(mixer);
    m_owner[mixer] = 0;
    m_channels.erase(channel);
}

void CMixerSoundLayer::SetChannelVolume(int channel, int volume)
{
    Channel* c = Find(channel);
    if (!c)
        return;
    c->volume = ClampVolume(volume);
    Apply(*c);
}

int CMixerSoundLayer::GetChannelVolume(int channel)
{
    const Channel* c = Find(channel);
    return c && Mix_Playing(c->mixer) ? c->volume : 0;
}

void CMixerSoundLayer::SetGroupVolume(int group, int volume)
{
    m_groupVolumes[group] = ClampVolume(volume);
    for (const auto& [id, c] : m_channels)
        if (c.group == group)
            Apply(c);
}

int CMixerSoundLayer::GroupVolume(int group) const
{
    auto it = m_groupVolumes.find(group);
    return it == m_groupVolumes.end() ? kSoundVolumeMax : it->second;
}

void CMixerSoundLayer::Apply(const Channel& channel) const
{
    const int heard = channel.volume * GroupVolume(channel.group) * MIX_MAX_VOLUME /
                      (kSoundVolumeMax * kSoundVolumeMax);
    Mix_Volume(channel.mixer, heard);
}

} // namespace platform
