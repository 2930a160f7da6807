/*
 * Shows a modal SDL box, or writes the same caption and text as one flushed stderr line when a
 * quit was requested or SDL reports a failure.
 */
#include "platform/MessageBox.h"
#include "platform/QuitSignals.h"
#include <SDL.h>
#include <cstdio>
#include <cstring>

namespace platform {

void ShowMessageBox(const std::string& caption, const std::string& text, bool error)
{
    Uint32 flags = error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    // The quit test stands first, so its short circuit keeps the box from opening.
    if (QuitRequested() || SDL_ShowSimpleMessageBox(flags, caption.c_str(), text.c_str(), nullptr) != 0)
        WriteErrorLine(caption + ": " + text);
}

bool CanShowMessageBox()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

void WriteErrorLine(const std::string& text)
{
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
}

} // namespace platform
