/*
 * Plays samples by name through a sound layer that starts late. Loading and playing go through
 * Ready, which runs Start on first need; the other calls test m_available and leave the layer
 * alone without it. Play gets a sample id from LoadSample and notes the channel under the name in
 * m_channels, where PlayMusic, GetChannels and StopChannel look it up.
 */
#include "core2/GameSound.h"
#include "core2/StringUtils.h"
#include "platform/DebugOutput.h"
#include <algorithm>

namespace Core {

CGameSound::CGameSound() : m_layer(platform::CreateMixerSoundLayer()) {}

CGameSound::CGameSound(std::unique_ptr<platform::ISoundLayer> layer) : m_layer(std::move(layer)) {}

CGameSound::~CGameSound()
{
    // Ending a play action touches the channel table, so the queue must go before the tables;
    // after Shutdown it is already empty and this calls nothing.
    ClearActions();
}

void CGameSound::Start()
{
    // Set before the outcome is known, so a layer that fails to start is not tried again until
    // Restart.
    m_started = true;
    m_available = m_layer && m_layer->Init() >= 0;
    // A failed layer is freed here because Shutdown frees only an available one.
    if (m_layer && !m_available) m_layer->Free();
    if (!m_available) return;
    // What was set before the device opened applies from its first sound.
    for (const auto& [group, volume] : m_groupVolumes)
        m_layer->SetGroupVolume(group, volume);
    if (m_paused) m_layer->Pause(true);
}

bool CGameSound::Ready()
{
    if (!m_started) Start();
    return m_available;
}

void CGameSound::Shutdown()
{
    // Must come before the layer is freed: ending play actions still stops their channels on it.
    ClearActions();
    if (m_available) m_layer->Free();
    m_available = false; // nothing reaches a freed layer
    m_started = true;    // nor starts it again
}

void CGameSound::Restart(std::unique_ptr<platform::ISoundLayer> layer)
{
    Shutdown();
    // Sample ids and channel numbers belong to the old layer and mean nothing to the next one.
    m_channels.clear();
    m_samples.clear();
    m_paused = false;
    m_layer = std::move(layer);
    Start();
}

std::string CGameSound::SamplePath(const std::string& name) const
{
    std::string path = name;
    // With the folder "sounds", "click" gives "sounds\click.ogg".
    if (!EndsWith(path, ".ogg", false)) path += ".ogg";
    if (!m_folder.empty()) path = m_folder + "\\" + path;
    return path;
}

int CGameSound::LoadSample(const std::string& name)
{
    if (!Ready()) return -1;
    const std::string path = SamplePath(name);
    // The key is the name as given, not the path: "click" and "click.ogg" are cached separately,
    // and a later folder change does not reload a cached name.
    if (auto it = m_samples.find(name); it != m_samples.end()) return it->second;
    const int id = m_layer->LoadSample(path);
    if (id < 0) {
        // Not cached: the next request tries, and reports, again.
        platform::DebugOutput("CGameSound:Error loading sound '" + path + "'.\n");
        return id;
    }
    m_samples[name] = id;
    return id;
}

int CGameSound::Play(const std::string& name, bool loop, int group)
{
    if (!Ready()) return -1;
    const int id = LoadSample(name);
    if (id <= 0) return -1;
    const int channel = m_layer->PlaySample(id, loop, group);
    m_channels[name].push_back(channel);
    return channel;
}

int CGameSound::PlayMusic(const std::string& name, bool loop)
{
    // Refuses a name that still has a listed channel. A channel that merely finishes stays listed;
    // StopChannel or Restart takes it out.
    if (auto it = m_channels.find(name); it != m_channels.end() && !it->second.empty()) return -1;
    return Play(name, loop, MusicGroup);
}

// Without a device every channel counts as finished, so nothing waits for a sound that cannot end.
bool CGameSound::IsChannelFinished(int channel) { return !m_available || m_layer->ChannelStatus(channel) == 0; }

void CGameSound::StopChannel(const std::string& name, int channel)
{
    if (auto it = m_channels.find(name); it != m_channels.end()) {
        it->second.remove(channel);
        // An empty list is dropped with its name, after which PlayMusic accepts the name again.
        if (it->second.empty()) m_channels.erase(it);
    }
    if (m_available) m_layer->StopChannel(channel);
}

std::list<int> CGameSound::GetChannels(const std::string& name) const
{
    auto it = m_channels.find(name);
    return it == m_channels.end() ? std::list<int>{} : it->second;
}

void CGameSound::SetChannelVolume(int channel, int volume)
{
    if (m_available) m_layer->SetChannelVolume(channel, volume);
}

int CGameSound::GetChannelVolume(int channel) { return m_available ? m_layer->GetChannelVolume(channel) : 0; }

void CGameSound::SetGroupVolume(int group, int volume)
{
    m_groupVolumes[group] = volume;
    if (m_available) m_layer->SetGroupVolume(group, volume);
}

// A group whose volume was never set gives 0, whatever level the layer itself uses.
int CGameSound::GetGroupVolume(int group) const
{
    auto it = m_groupVolumes.find(group);
    return it == m_groupVolumes.end() ? 0 : it->second;
}

void CGameSound::Pause(bool pause)
{
    m_paused = pause;
    if (m_available) m_layer->Pause(pause);
}

CGameSound& GetGameSound()
{
    static CGameSound sound;
    return sound;
}

} // namespace Core
