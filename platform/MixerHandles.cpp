#include "platform/MixerHandles.h"
#include "platform/StartupTrace.h"
#include <SDL2/SDL.h>

namespace platform {

bool CMixerSession::Open()
{
    m_audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    StartupMark("sound: audio subsystem");
    if (!m_audio) return false;
    // OGG support missing is not fatal here: each load then fails and is reported.
    Mix_Init(MIX_INIT_OGG);
    m_codecs = true;
    StartupMark("sound: decoders");
    m_device = Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) == 0;
    StartupMark("sound: device open");
    return m_device;
}

CMixerSession::~CMixerSession()
{
    if (m_device) Mix_CloseAudio();
    if (m_codecs) Mix_Quit();
    if (m_audio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace platform
