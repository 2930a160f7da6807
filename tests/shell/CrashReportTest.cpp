#include "app/CrashDumpGuard.h"
#include "platform/CrashHandler.h"
#include "support/TempDir.h"
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(CrashReport, NameFollowsTheUtcTimeWithoutLeadingZeros)
{
    std::tm when{};
    when.tm_year = 2012 - 1900;
    when.tm_mon = 2;
    when.tm_mday = 5;
    when.tm_hour = 14;
    when.tm_min = 7;
    when.tm_sec = 9;
    EXPECT_EQ(platform::CrashReportName("CRASH", timegm(&when)), "dump/CRASH_5-3-2012_14-7-9.dmp");
    EXPECT_EQ(platform::CrashReportName("CRASH_test", 0), "dump/CRASH_test_1-1-1970_0-0-0.dmp");
}

TEST(CrashReport, AChildThatCrashesWritesItsReportAndSaysWhere)
{
    testsupport::TempDir dir;
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::dup2(pipeFds[1], 2);
        if (::chdir(dir.Str().c_str()) != 0)
            ::_exit(3);
        ::setenv("XDG_DATA_HOME", (dir.Str() + "/data").c_str(), 1);
        CrashDumpGuard guard(L"");
        ::raise(SIGSEGV);
        ::_exit(4);
    }
    ::close(pipeFds[1]);
    std::string said;
    char buf[256];
    for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;)
        said.append(buf, std::size_t(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));

    const std::string prefix = "Saved dump file to '";
    ASSERT_EQ(said.rfind(prefix, 0), 0u) << said;
    const std::string name = said.substr(prefix.size(), said.find('\'', prefix.size()) - prefix.size());
    // The full path, in the per-user data folder.
    EXPECT_EQ(name.rfind(dir.Str() + "/data/Quenlith/dump/CRASH_", 0), 0u) << name;
    std::ifstream report(name);
    ASSERT_TRUE(report.good());
    std::string first;
    std::getline(report, first);
    EXPECT_EQ(first, "Quenlith crash report");
}

} // namespace
