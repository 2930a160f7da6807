/*
 * Replaces a sound device with bookkeeping: calls go into a text log, samples become numbered
 * paths, and channels are records with a playing flag. Init has to succeed before samples load or
 * play. A sample id from LoadSample starts a channel, and the channel id then leads to its volume
 * and status. Stopping or freeing clears the flag but keeps the record, so a test can still look
 * at it.
 */
#include "platform/FakeSoundLayer.h"
#include "platform/ContentResolver.h"
#include <algorithm>

namespace platform {

int CFakeSoundLayer::Init()
{
    ++m_initCalls;
    m_log.push_back("init");
    m_open = !m_failInit;
    return m_open ? 0 : -1;
}

void CFakeSoundLayer::Free()
{
    ++m_freeCalls;
    m_log.push_back("free");
    for (auto& [id, c] : m_channels)
        c.playing = false;
    // Sample ids start again at 1 after this, while channel ids go on counting, so an old channel
    // id never names a new channel.
    m_samples.clear();
    m_open = false;
    m_paused = false;
}

void CFakeSoundLayer::Pause(bool pause)
{
    m_log.push_back(pause ? "pause 1" : "pause 0");
    m_paused = pause;
}

int CFakeSoundLayer::LoadSample(const std::string& path)
{
    if (!m_open) return -1;
    m_log.push_back("load " + path);
    // Noted before the path is resolved, so a load that fails there still shows as an attempt.
    m_loadAttempts.push_back(path);
    if (!m_acceptAny && !ResolveContentPath(path)) return -1;
    m_samples.push_back(path);
    return static_cast<int>(m_samples.size());
}

int CFakeSoundLayer::PlaySample(int sample, bool loop, int group)
{
    if (!m_open || sample < 1 || sample > static_cast<int>(m_samples.size())) return -1;
    const int id = m_nextChannel++;
    m_log.push_back("play " + std::to_string(sample) + " " + std::to_string(id));
    // The volume starts at 0, so a new channel is unheard until SetChannelVolume raises it.
    m_channels[id] = Channel{sample, loop, group, 0, true, {}};
    return id;
}

const CFakeSoundLayer::Channel* CFakeSoundLayer::FindChannel(int channel) const
{
    auto it = m_channels.find(channel);
    return it == m_channels.end() ? nullptr : &it->second;
}

int CFakeSoundLayer::ChannelStatus(int channel)
{
    const Channel* c = FindChannel(channel);
    return c && c->playing ? 1 : 0;
}

void CFakeSoundLayer::FinishChannel(int channel)
{
    auto it = m_channels.find(channel);
    if (it != m_channels.end()) it->second.playing = false;
}

void CFakeSoundLayer::StopChannel(int channel)
{
    m_log.push_back("stop " + std::to_string(channel));
    FinishChannel(channel);
}

void CFakeSoundLayer::SetChannelVolume(int channel, int volume)
{
    m_log.push_back("volume " + std::to_string(channel) + " " + std::to_string(volume));
    auto it = m_channels.find(channel);
    if (it == m_channels.end() || !it->second.playing) return;
    it->second.volume = std::clamp(volume, 0, kSoundVolumeMax);
    // The history keeps the value as given: -5 stays -5 here while the volume becomes 0.
    it->second.volumeChanges.push_back(volume);
}

int CFakeSoundLayer::GetChannelVolume(int channel)
{
    const Channel* c = FindChannel(channel);
    return c && c->playing ? c->volume : 0;
}

void CFakeSoundLayer::SetGroupVolume(int group, int volume)
{
    m_log.push_back("group " + std::to_string(group) + " " + std::to_string(volume));
    m_groupVolumes[group] = std::clamp(volume, 0, kSoundVolumeMax);
}

int CFakeSoundLayer::GroupVolume(int group) const
{
    auto it = m_groupVolumes.find(group);
    return it == m_groupVolumes.end() ? kSoundVolumeMax : it->second;
}

int CFakeSoundLayer::HeardVolume(int channel) const
{
    const Channel* c = FindChannel(channel);
    // Multiplying first keeps the fraction: with a maximum of 100, 50 * 50 / 100 is 25.
    return c && c->playing ? c->volume * GroupVolume(c->group) / kSoundVolumeMax : 0;
}

std::vector<int> CFakeSoundLayer::PlayingChannels() const
{
    std::vector<int> out;
    for (const auto& [id, c] : m_channels)
        if (c.playing) out.push_back(id);
    return out;
}

} // namespace platform
