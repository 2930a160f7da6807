#pragma once
// Chooses which backend hgeCreate hands out. The program installs the window backend; tests and
// tools install the headless one. Installing replaces (and destroys) the previous engine.
#include "platform/EngineInterface.h"
#include <memory>

namespace platform {

void InstallEngine(std::unique_ptr<EngineInterface> engine);
// The installed engine without counting it (null when none is installed).
EngineInterface* CurrentEngine();
// Destroys the installed engine, if any.
void UninstallEngine();

// The count that hgeCreate raises and every backend's Release lowers. The engine stays installed
// when it reaches zero (the installer owns it), so tests can look at it after the code under test let go.
int EngineReferenceCount();
void AddEngineReference();
void ReleaseEngineReference();

} // namespace platform
