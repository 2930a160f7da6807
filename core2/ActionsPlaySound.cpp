/*
 * Ties one sound channel to the life of an action. The constructor fixes the volumes, each class's
 * OnStart makes its own play call and passes the channel to Begin, and Update then raises the
 * volume and watches for the end. OnEnd stops the channel, also when the worker is cleared while
 * the sample still plays.
 */
#include "core2/ActionsPlaySound.h"

namespace Core {

CActionsPlaySound::CActionsPlaySound(int group, std::string name, bool loop, float fadeTime, CGameSound& sound)
    : m_sound(sound), m_name(std::move(name)), m_loop(loop), m_fadeTime(fadeTime), m_fadeRemaining(fadeTime)
{
    // The group's volume is read once, so a later change to it does not move the fade's target.
    const float groupVolume = static_cast<float>(sound.GetGroupVolume(group));
    m_currentVolume = groupVolume;
    m_startVolume = fadeTime != 0.0f ? 0.0f : groupVolume;
    m_targetVolume = groupVolume;
}

THolder<CActionsPlaySound> CActionsPlaySound::Create(int group, const std::string& name, bool loop, float fadeTime)
{
    return Make<CActionsPlaySound>(group, name, loop, fadeTime);
}

void CActionsPlaySound::OnStart() { Begin(m_sound.PlaySound(m_name, m_loop)); }

void CActionsPlaySound::Begin(int channel)
{
    m_channel = channel;
    // Otherwise the channel stays at its silent start and the fade brings it up.
    if (m_startVolume != 0.0f) m_sound.SetChannelVolume(m_channel, static_cast<int>(m_startVolume));
}

void CActionsPlaySound::Update(const float& dt)
{
    // While paused, neither the finish test nor the fade advances, so the fade resumes where it
    // stood.
    if (m_sound.IsPaused()) return;
    // Finishing does not wait for the fade: a sample shorter than its fade ends the action early.
    SetFinished(m_sound.IsChannelFinished(m_channel));
    if (m_fadeRemaining == 0.0f) return;
    m_fadeRemaining -= dt;
    if (m_fadeRemaining <= 0.0f) {
        m_fadeRemaining = 0.0f;
        m_currentVolume = m_targetVolume;
        m_sound.SetChannelVolume(m_channel, static_cast<int>(m_targetVolume));
        return;
    }
    // With a target of 80, a fade of 2 and 1.5 remaining, k is 0.25 and v is 20.
    const float k = 1.0f - m_fadeRemaining / m_fadeTime;
    const float v = m_startVolume + (m_targetVolume - m_startVolume) * k;
    if (static_cast<int>(v) != static_cast<int>(m_currentVolume))
        m_sound.SetChannelVolume(m_channel, static_cast<int>(v));
    m_currentVolume = v;
}

void CActionsPlaySound::OnEnd() { m_sound.StopChannel(m_name, m_channel); }

CActionsPlayMusic::CActionsPlayMusic(std::string name, bool loop, float fadeTime, CGameSound& sound)
    : CActionsPlaySound(CGameSound::MusicGroup, std::move(name), loop, fadeTime, sound)
{}

THolder<CActionsPlayMusic> CActionsPlayMusic::Create(const std::string& name, bool loop, float fadeTime)
{
    return Make<CActionsPlayMusic>(name, loop, fadeTime);
}

void CActionsPlayMusic::OnStart() { Begin(m_sound.PlayMusic(m_name, m_loop)); }

CActionsPlayAmbient::CActionsPlayAmbient(std::string name, bool loop, float fadeTime, CGameSound& sound)
    : CActionsPlaySound(CGameSound::AmbientGroup, std::move(name), loop, fadeTime, sound)
{}

THolder<CActionsPlayAmbient> CActionsPlayAmbient::Create(const std::string& name, bool loop, float fadeTime)
{
    return Make<CActionsPlayAmbient>(name, loop, fadeTime);
}

void CActionsPlayAmbient::OnStart() { Begin(m_sound.PlayAmbient(m_name, m_loop)); }

} // namespace Core
