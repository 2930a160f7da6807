/*
 * Puts a generated tone into a temporary content root that stays current while the fixture lives,
 * and selects SDL's dummy audio driver through the environment.
 */
#include "SoundFixture.h"
#include "ToneOgg.h"
#include "platform/ContentResolver.h"
#include <cstdlib>

namespace soundtest {

ContentWithTone::ContentWithTone(double seconds) : m_oldRoot(platform::ContentRoot())
{
    m_ready = MakeToneOgg(m_dir.Path() / "Sounds" / "tone.ogg", seconds);
    platform::SetContentRoot(m_dir.Str());
}

ContentWithTone::~ContentWithTone() { platform::SetContentRoot(m_oldRoot); }

void UseDummyAudioDriver() { ::setenv("SDL_AUDIODRIVER", "dummy", 1); }

} // namespace soundtest
