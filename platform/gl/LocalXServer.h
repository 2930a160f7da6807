#pragma once
// Whether the local X server that DISPLAY names (":N" or "unix:N", with or without a screen) listens
// for clients: a connection to its socket is taken. A server there may still turn a client away for
// a moment (busy tearing down a client that was cut off), where no server there never will.
namespace platform::gl {

bool LocalXServerListens();

} // namespace platform::gl
