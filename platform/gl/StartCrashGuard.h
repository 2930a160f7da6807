#pragma once
// The X server lost while the GL library loads and the first window is made can make the library
// fault (its own connection's requests come back empty, and it reads what they left): no Xlib
// handler is called, and nothing inside the process can stop it there. Over that stretch a fault
// is first asked whether the display is still there, through a connection of our own made just
// before the library loads (which also shows the display answers then): when it is gone, the game's
// display-lost work runs (before the save is read it says only "the display is gone") and the
// process ends with status 1; otherwise the fault goes on to the crash handler.
namespace platform::gl {

// Opens that connection and takes the faults; with no display answering, the display-lost work runs
// and the process ends with status 1. Nothing under other video systems than X11.
void GuardStartAgainstLostDisplay();
// The first frame is shown: faults go back to the crash handler, the connection closes.
void EndStartGuard();

} // namespace platform::gl
