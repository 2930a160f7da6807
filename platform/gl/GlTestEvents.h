#pragma once
// Window-system events posted to the installed window engine as if the player made them; the
// engine handles them at the start of its next frame. For tests and tools that drive the window
// engine without a person at the keyboard.
namespace platform::gl {

// key: an SDL key name such as "A", "Return", "Escape", "F1", "=", "Left". False for unknown names.
bool PostKey(const char* keyName, bool down, bool repeat = false);
// Typed text in UTF-8.
void PostText(const char* utf8);
// Pointer position in window coordinates.
void PostMouseMotion(int windowX, int windowY);
// button: 1 left, 2 middle, 3 right; at a position in window coordinates.
void PostMouseButton(int button, bool down, int windowX, int windowY);
// Close: the window's close button. SystemQuit: the system asks the process to end (as on SIGTERM).
// Exposed: the window system lost the window's picture (uncovered).
enum class WindowEventKind { FocusLost, FocusGained, Close, SystemQuit, Exposed };
void PostWindowEvent(WindowEventKind kind);
// Switches the window to full screen or back behind the engine's back, as the desktop can.
void SetFullScreenFromOutside(bool fullScreen);

// A game controller made in software (SDL's virtual joystick), plugged in until unplugged. Buttons
// and axes in SDL's game-controller order (button 0 = A, 11 = d-pad up; axis 0 = left x), axis
// values -32768..32767. The engine sees changes at its next frame.
bool PlugVirtualController();
void SetVirtualControllerButton(int button, bool pressed);
void SetVirtualControllerAxis(int axis, int value);
void UnplugVirtualController();

} // namespace platform::gl
