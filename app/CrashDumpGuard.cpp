/*
 * Builds a process-wide report name prefix and passes it, with the save folder, to the platform's
 * crash handler.
 */
#include "app/CrashDumpGuard.h"
#include "state/ProfileManager.h"
#include "core2/StringUtils.h"
#include "platform/OsServices.h"
#include "platform/CrashHandler.h"

using namespace State;

std::wstring& CrashDumpPrefix()
{
    static std::wstring prefix = L"CRASH";
    return prefix;
}

CrashDumpGuard::CrashDumpGuard(const std::wstring& name)
{
    // The prefix is shared, so suffixes accumulate: guards named A and then B give CRASH_A_B.
    if (!name.empty()) CrashDumpPrefix() += L"_" + name;
    // Beside the save file: the working folder may be read-only or shared.
    std::string folder = platform::NativePath(Core::WideToUtf8(CProfileManager::GetSaveFolder()));
    if (!folder.empty() && folder.back() == '/') folder.pop_back();
    platform::InstallCrashHandler(Core::WideToUtf8(CrashDumpPrefix()), folder);
}
