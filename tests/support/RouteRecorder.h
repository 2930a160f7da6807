#pragma once
// The input a program run plays, written as a route that tools/measure/x_drive plays into the real
// program's window (tools/measure/campaign-memory.sh): when $QUENLITH_ROUTE_OUT names a file, every
// frame run by a ProgramTest is written there. Lines:
//   wait N       N frames of 0.05 s with no new input
//   move X Y     the pointer to window pixel X, Y
//   down / up    the left button
//   key NAME     one key by its X name (Return, Escape, z)
//   type C       one character typed (its code)
//   mark TEXT    a point of the run to measure at (a chapter's start, after a puzzle, the credits)
//   screen NAME  the screen on top is now of that class (its compiler's name): the player waits
//                for the program to show it before the next move
#include "platform/HeadlessEngine.h"

#include <functional>
#include <string>

namespace testsupport {

// The frames about to run with that input (null: none) noted in the route, when one is written.
void RecordFrames(int count, const platform::FrameInput* input);
// The screen on top after the frames run (the class's name); noted when it changed.
void RouteScreen(const std::string& name);
// A point of the run to measure at, noted in the route, when one is written.
void RouteMark(const std::string& text);
// What the headless run has at each mark (its live textures), written to the standard error beside
// the mark while a route is written; a ProgramTest sets it for its engine.
void SetRouteNote(std::function<std::string()> note);

} // namespace testsupport
