#pragma once
// Play actions: start a sample, fade its channel in from silence to the group's volume, end when
// the channel no longer plays, and stop the channel (freeing the name's record) when ended.
#include "core2/ActionBase.h"
#include "core2/GameSound.h"
#include <string>

namespace Core {

class CActionsPlaySound : public CActionBase {
public:
    // The group only chooses the volume faded to; this class plays on the effects group.
    CActionsPlaySound(int group, std::string name, bool loop, float fadeTime, CGameSound& sound = GetGameSound());
    static THolder<CActionsPlaySound> Create(int group, const std::string& name, bool loop, float fadeTime);

    void OnStart() override;
    void OnEnd() override;
    void Update(const float& dt) override;

    int GetChannel() const { return m_channel; }
    const std::string& GetName() const { return m_name; }

protected:
    // Takes the channel that the subclass's play returned and gives it its start volume.
    void Begin(int channel);

    CGameSound& m_sound;
    std::string m_name;
    bool m_loop;

private:
    int m_channel = -1;
    float m_fadeTime;
    float m_fadeRemaining;
    float m_currentVolume;
    float m_startVolume;
    float m_targetVolume;
};

class CActionsPlayMusic : public CActionsPlaySound {
public:
    CActionsPlayMusic(std::string name, bool loop, float fadeTime, CGameSound& sound = GetGameSound());
    static THolder<CActionsPlayMusic> Create(const std::string& name, bool loop, float fadeTime);
    void OnStart() override;
};

class CActionsPlayAmbient : public CActionsPlaySound {
public:
    CActionsPlayAmbient(std::string name, bool loop, float fadeTime, CGameSound& sound = GetGameSound());
    static THolder<CActionsPlayAmbient> Create(const std::string& name, bool loop, float fadeTime);
    void OnStart() override;
};

} // namespace Core
