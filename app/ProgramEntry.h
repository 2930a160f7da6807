#pragma once
// The program's life: crash handler, random seed, one running copy, the engine configured and
// started, the application run, everything shut down in order. The engine backend must be
// installed before (the window one in the program, the headless one in tests).

// Touches every global manager in the order they are to be built (and so destroyed in reverse).
void ConstructGlobals();

// The single-instance lock's folder; null for the save folder (tests point it elsewhere).
int RunProgram(const char* lockFolder = nullptr);

bool OnEngineFrame();
bool OnEngineRender();
bool OnEngineFocusGain();
bool OnEngineFocusLost();
bool OnEngineExit();
bool OnEngineDisplayLost();
