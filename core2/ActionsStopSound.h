#pragma once
// Stop actions: fade every channel recorded under a name when the action starts down to silence,
// then stop them all together. The three classes behave alike, whatever group the name plays on.
#include "core2/ActionBase.h"
#include "core2/GameSound.h"
#include <list>
#include <string>
#include <vector>

namespace Core {

class CActionsStopSound : public CActionBase {
public:
    CActionsStopSound(std::string name, float fadeTime, CGameSound& sound = GetGameSound());
    static THolder<CActionsStopSound> Create(const std::string& name, float fadeTime);

    void OnStart() override;
    void Update(const float& dt) override;

    const std::list<int>& GetChannels() const { return m_channels; }

private:
    CGameSound& m_sound;
    std::string m_name;
    float m_fadeTime;
    float m_fadeRemaining;
    std::list<int> m_channels;
    std::vector<int> m_startVolumes;
    // One per channel: a single shared value made a channel skip its steps whenever its volume
    // matched the previous channel's.
    std::vector<float> m_currentVolumes;
};

class CActionsStopMusic : public CActionsStopSound {
public:
    using CActionsStopSound::CActionsStopSound;
    static THolder<CActionsStopMusic> Create(const std::string& name, float fadeTime);
};

class CActionsStopAmbient : public CActionsStopSound {
public:
    using CActionsStopSound::CActionsStopSound;
    static THolder<CActionsStopAmbient> Create(const std::string& name, float fadeTime);
};

} // namespace Core
