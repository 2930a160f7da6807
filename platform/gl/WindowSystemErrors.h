#pragma once
// Xlib ends the process on any protocol error by default; a window destroyed under the program
// (a window manager or a tool that kills it without asking) makes SDL's next request on it such an
// error. Once installed, an error becomes a quit request instead, so the game shuts down in order
// and saves.
namespace platform::gl {

// After the window is made: only when SDL drives the X11 video system; the handler replaces SDL's,
// which would pass the error on to Xlib's fatal default.
void QuitOnWindowSystemErrors();

// What the handler does with one error: logs it once and asks the loops to end.
void OnWindowSystemError(int errorCode, int requestCode);

} // namespace platform::gl
