/*
 * Fades the channels of one name to silence and stops them. OnStart takes a snapshot of the
 * channels and their volumes, and Update scales each from its own start volume, so they reach zero
 * together. A channel opened under the name later is not touched.
 */
#include "core2/ActionsStopSound.h"

namespace Core {

CActionsStopSound::CActionsStopSound(std::string name, float fadeTime, CGameSound& sound)
    : m_sound(sound), m_name(std::move(name)), m_fadeTime(fadeTime), m_fadeRemaining(fadeTime)
{}

THolder<CActionsStopSound> CActionsStopSound::Create(const std::string& name, float fadeTime)
{
    return Make<CActionsStopSound>(name, fadeTime);
}

THolder<CActionsStopMusic> CActionsStopMusic::Create(const std::string& name, float fadeTime)
{
    return Make<CActionsStopMusic>(name, fadeTime);
}

THolder<CActionsStopAmbient> CActionsStopAmbient::Create(const std::string& name, float fadeTime)
{
    return Make<CActionsStopAmbient>(name, fadeTime);
}

void CActionsStopSound::OnStart()
{
    m_channels = m_sound.GetChannels(m_name);
    if (m_channels.empty()) {
        // With nothing to fade, the action is finished before its first Update, and the worker
        // ends it when it next reaches it.
        SetFinished();
        return;
    }
    // Volumes are stored in channel order, because Update pairs the two by index.
    for (int channel : m_channels)
        m_startVolumes.push_back(m_sound.GetChannelVolume(channel));
    m_currentVolumes.assign(m_channels.size(), 0.0f);
}

void CActionsStopSound::Update(const float& dt)
{
    m_fadeRemaining -= dt; // the fade runs on while the sound is paused
    // A fade time of zero ends here on the first Update, before the division below.
    if (m_fadeRemaining <= 0.0f) {
        m_fadeRemaining = 0.0f;
        for (int channel : m_channels) {
            m_sound.SetChannelVolume(channel, 0);
            m_sound.StopChannel(m_name, channel);
        }
        m_currentVolumes.assign(m_channels.size(), 0.0f);
        SetFinished();
        return;
    }
    const float k = 1.0f - m_fadeRemaining / m_fadeTime;
    std::size_t i = 0;
    for (int channel : m_channels) {
        const float start = static_cast<float>(m_startVolumes[i]);
        // From 80, with k at 0.25, v is 60.
        const float v = start + (0.0f - start) * k;
        if (static_cast<int>(v) != static_cast<int>(m_currentVolumes[i]))
            m_sound.SetChannelVolume(channel, static_cast<int>(v));
        m_currentVolumes[i] = v;
        ++i;
    }
}

} // namespace Core
