#pragma once
// RAII owners of the SDL2_mixer handles the sound layer uses.
#include <SDL2/SDL_mixer.h>
#include <memory>

namespace platform {

struct MixChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using MixChunkPtr = std::unique_ptr<Mix_Chunk, MixChunkDeleter>;

// The audio subsystem, the OGG decoder and the open mixer device, undone in reverse order.
class CMixerSession {
public:
    CMixerSession() = default;
    ~CMixerSession();
    CMixerSession(const CMixerSession&) = delete;
    CMixerSession& operator=(const CMixerSession&) = delete;

    // False when the device could not be opened; what did start is undone by the destructor.
    bool Open();

private:
    bool m_audio = false;
    bool m_codecs = false;
    bool m_device = false;
};

} // namespace platform
