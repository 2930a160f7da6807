#include "app/CrashDumpGuard.h"
#include "core2/StringUtils.h"
#include "platform/CrashHandler.h"

std::wstring& CrashDumpPrefix()
{
    static std::wstring prefix = L"CRASH";
    return prefix;
}

CrashDumpGuard::CrashDumpGuard(const std::wstring& name)
{
    if (!name.empty())
        CrashDumpPrefix() += L"_" + name;
    platform::InstallCrashHandler(Core::WideToUtf8(CrashDumpPrefix()));
}
