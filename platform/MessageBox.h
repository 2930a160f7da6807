#pragma once
#include <string>

namespace platform {

// A modal message box with an OK button; stderr when no display can show one, and once the
// system has asked the process to end (a logout would wait on the box).
void ShowMessageBox(const std::string& caption, const std::string& text, bool error);
// False without a window of the game's on a real display (no video, or an offscreen driver).
bool CanShowMessageBox();
// One line to stderr, at once.
void WriteErrorLine(const std::string& text);

} // namespace platform
