#pragma once
// Xlib ends the process on any protocol error by default; a window destroyed under the program
// (a window manager or a tool that kills it without asking) makes SDL's next request on it such an
// error. Once installed, an error becomes a quit request instead, so the game shuts down in order
// and saves.
// A lost connection (the X server gone, or the client cut off by XKillClient, as xkill and
// `xdotool windowkill` do) cannot be survived: Xlib ends the process once its handler returns, and
// no request may follow. The handler runs the work the game handed over (its store and save), then
// ends the process itself.
#include "platform/EngineInterface.h"

namespace platform::gl {

// Before the video system starts (when SDL may pick X11): a display lost while the window is being
// made then ends the game as one lost later does, not through Xlib's default, whose exit() runs
// the GL driver's clean-up against the server that is gone.
void QuitOnWindowSystemErrorsBeforeVideo();

// Again once SDL has started X11, and after the window is made: only when SDL drives the X11 video
// system; the handlers replace SDL's, which would pass the error on to Xlib's fatal default.
void QuitOnWindowSystemErrors();

// What the handler does with one error: logs it once and asks the loops to end.
void OnWindowSystemError(int errorCode, int requestCode);

// The work to run when the connection to the display is lost (null: none).
void SetDisplayLostWork(EngineCallback work);

// What the lost connection's handler does: logs it, runs that work once and ends the process with
// status 1, making no call to the window system. Entered again (the work itself met the lost
// connection), it ends the process at once.
[[noreturn]] void OnDisplayLost();

} // namespace platform::gl
