#include "platform/MessageBox.h"
#include <SDL.h>
#include <cstdio>

namespace platform {

void ShowMessageBox(const std::string& caption, const std::string& text, bool error)
{
    Uint32 flags = error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    if (SDL_ShowSimpleMessageBox(flags, caption.c_str(), text.c_str(), nullptr) != 0)
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

} // namespace platform
