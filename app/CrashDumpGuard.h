#pragma once
#include <string>

// Begins every crash report's name; "CRASH" unless a guard adds a suffix.
std::wstring& CrashDumpPrefix();

// Installs the crash handler for the rest of the process; the first thing the entry point does.
class CrashDumpGuard {
public:
    explicit CrashDumpGuard(const std::wstring& name);
    ~CrashDumpGuard() = default; // the handler stays installed to the end
    CrashDumpGuard(const CrashDumpGuard&) = delete;
    CrashDumpGuard& operator=(const CrashDumpGuard&) = delete;
};
