#pragma once
// A developer key of cheat mode, as the scene's strategies and windows take it: they get no character
// events, so they look at the character the engine saw this frame.
namespace ISpy {

// True when cheat mode is on and `letter` (either case) was typed this frame.
bool CheatKeyTyped(char letter);

} // namespace ISpy
