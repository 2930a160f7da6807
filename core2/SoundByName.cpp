/*
 * Each function builds one play or stop action and hands it to Queue, which adds it to the game's
 * sound manager. SoundSuppressed is tested at the call, before an action is created, so a
 * suppressed request is dropped and not delayed.
 */
#include "core2/SoundByName.h"
#include "core2/ActionsPlaySound.h"
#include "core2/ActionsStopSound.h"

namespace Core {

bool SoundSuppressed = false;

namespace {
template <class Action>
void Queue(THolder<Action> action)
{
    // Goes in empty: no other action is handed over with the new one, which is converted to the
    // base holder type that AddAction takes.
    THolder<CActionBase> started;
    GetGameSound().AddAction(started, THolder<CActionBase>(action));
}
} // namespace

void PlaySoundByName(const std::string& name, bool loop, float fadeIn)
{
    if (!SoundSuppressed) Queue(CActionsPlaySound::Create(CGameSound::SoundGroup, name, loop, fadeIn));
}

void PlayMusicByName(const std::string& name, bool loop, float fadeIn)
{
    if (!SoundSuppressed) Queue(CActionsPlayMusic::Create(name, loop, fadeIn));
}

void PlayAmbientByName(const std::string& name, bool loop, float fadeIn)
{
    if (!SoundSuppressed) Queue(CActionsPlayAmbient::Create(name, loop, fadeIn));
}

void StopSoundByName(const std::string& name, float fadeOut)
{
    if (!SoundSuppressed) Queue(CActionsStopSound::Create(name, fadeOut));
}

void StopMusicByName(const std::string& name, float fadeOut)
{
    if (!SoundSuppressed) Queue(CActionsStopMusic::Create(name, fadeOut));
}

void StopAmbientByName(const std::string& name, float fadeOut)
{
    if (!SoundSuppressed) Queue(CActionsStopAmbient::Create(name, fadeOut));
}

} // namespace Core
