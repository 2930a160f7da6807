#pragma once
#include <string>

namespace platform {

// A modal message box with an OK button; stderr when no display can show one.
void ShowMessageBox(const std::string& caption, const std::string& text, bool error);

} // namespace platform
