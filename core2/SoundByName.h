#pragma once
// The game's whole sound interface: each call queues one sound action on the sound manager,
// started at once and running beside every other. Ignored while SoundSuppressed is set.
#include <string>

namespace Core {

// Set while the main menu is pre-built, so that its sounds never play (not even later).
extern bool SoundSuppressed;

void PlaySoundByName(const std::string& name, bool loop, float fadeIn);
void PlayMusicByName(const std::string& name, bool loop, float fadeIn);
void PlayAmbientByName(const std::string& name, bool loop, float fadeIn);
void StopSoundByName(const std::string& name, float fadeOut);
void StopMusicByName(const std::string& name, float fadeOut);
void StopAmbientByName(const std::string& name, float fadeOut);

} // namespace Core
