/*
 * Puts a headless engine and another content root in place for one scope, then takes them down in
 * reverse order.
 */
#include "support/HeadlessEngineScope.h"

#include "core2/Device.h"
#include "platform/ContentResolver.h"
#include "platform/EngineBackends.h"

namespace testsupport {

HeadlessEngineScope::HeadlessEngineScope(int width, int height, const std::string& contentRoot)
    : m_savedRoot(platform::ContentRoot())
{
    platform::SetContentRoot(contentRoot);
    m_engine = &platform::InstallHeadlessEngine();
    // The screen size is set before System_Initiate, so the engine starts with it.
    m_engine->System_SetStateInt(ScreenWidth, width);
    m_engine->System_SetStateInt(ScreenHeight, height);
    m_engine->System_Initiate();
    Core::CDevice::Instance().Init(m_engine);
}

HeadlessEngineScope::~HeadlessEngineScope()
{
    // Goes first, while the engine the device was set up on is still installed.
    Core::CDevice::Instance().ReleaseResources();
    platform::UninstallEngine();
    platform::SetContentRoot(m_savedRoot);
}

} // namespace testsupport
