#pragma once
// Xlib ends the process on any protocol error by default; a window destroyed under the program
// (a window manager or a tool that kills it without asking) makes SDL's next request on it such an
// error. Once installed, an error becomes a quit request instead, so the game shuts down in order
// and saves.
// A window destroyed from outside comes with a focus loss and is told by a destroy notice or by the
// error of a request that names it; from then on the window counts as gone: nothing more is drawn,
// presented or uploaded, and no request names it (SDL's own end of the window waits for a reply
// about a window that no longer exists). An error met while the GL driver draws into the window
// cannot be returned to (the driver goes on with what the failed request left, and faults): the
// game's work for that moment runs there and the process ends.
// A lost connection (the X server gone, or the client cut off by XKillClient, as xkill and
// `xdotool windowkill` do) cannot be survived: Xlib ends the process once its handler returns, and
// no request may follow. The handler runs the work the game handed over (its store and save), then
// ends the process itself.
#include "platform/EngineInterface.h"

#include <string>

namespace platform::gl {

// Before the video system starts (when SDL may pick X11): a display lost while the window is being
// made then ends the game as one lost later does, not through Xlib's default, whose exit() runs
// the GL driver's clean-up against the server that is gone.
void QuitOnWindowSystemErrorsBeforeVideo();

// Again once SDL has started X11, and after the window is made: only when SDL drives the X11 video
// system; the handlers replace SDL's, which would pass the error on to Xlib's fatal default.
void QuitOnWindowSystemErrors();

// What the handler does with one error: marks the window gone (see above) and asks the loops to end;
// inside a DrawingScope it runs the window's work and ends the process: status 0, or 1 when the
// save failed.
void OnWindowSystemError(int errorCode, int requestCode);

// Whether the window may be gone (see above); marked once, never cleared.
bool WindowGone();
// Marks it, logs why once and asks the loops to end.
void MarkWindowGone(const std::string& why);
// A new window is not gone: opening one clears the mark a window before it left.
void ClearWindowGone();

// Around the engine's drawing and the game's frame (the driver may draw into the window): an error
// of the window system met inside ends the game there, after the work below.
class DrawingScope {
public:
    DrawingScope();
    ~DrawingScope();
    DrawingScope(const DrawingScope&) = delete;
    DrawingScope& operator=(const DrawingScope&) = delete;
};

// The work to run when the window goes while the driver draws into it: the game keeps its state and
// saves; false when the save failed (null: none).
void SetWindowGoneWork(EngineCallback work);

// The work to run when the connection to the display is lost (null: none).
void SetDisplayLostWork(EngineCallback work);

// What the lost connection's handler does: logs it, runs that work once and ends the process with
// status 1, making no call to the window system. Entered again (the work itself met the lost
// connection), it ends the process at once.
[[noreturn]] void OnDisplayLost();

} // namespace platform::gl
