#pragma once
#include "platform/HeadlessEngine.h"

#include <string>

namespace testsupport {

// For tests that draw: installs a fresh headless engine (screen w x h, initiated), points the
// content root at the given folder and sets the render device up on the engine. At scope end the
// device lets go of its layers, overlay and cached textures, and the engine is uninstalled.
class HeadlessEngineScope {
public:
    explicit HeadlessEngineScope(int width = 1024, int height = 768, const std::string& contentRoot = ".");
    ~HeadlessEngineScope();
    HeadlessEngineScope(const HeadlessEngineScope&) = delete;
    HeadlessEngineScope& operator=(const HeadlessEngineScope&) = delete;

    platform::HeadlessEngine& Engine() { return *m_engine; }
    platform::HeadlessEngine* operator->() { return m_engine; }

private:
    platform::HeadlessEngine* m_engine = nullptr;
    std::string m_savedRoot;
};

} // namespace testsupport
