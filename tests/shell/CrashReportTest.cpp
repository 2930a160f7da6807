/*
 * Checks crash reporting at two levels: the naming function is given fixed times, then a child
 * process is made to crash and the report it names in its output is opened. The crash is left to a
 * child so that this process survives to read the signal status and the file.
 */
#include "app/CrashDumpGuard.h"
#include "platform/CrashHandler.h"
#include "support/CrashChild.h"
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
    // A tm counts years from 1900 and months from zero, so month 2 is March and appears as 3 in
    // the name.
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
    int status = 0;
    const std::string said = testsupport::CrashChild(dir.Str() + "/data", dir.Str(), &status);
    EXPECT_TRUE(WIFSIGNALED(status));

    const std::string prefix = "Saved dump file to '";
    // Searching backwards from position 0 can match only at the start. This must hold before the
    // cut below, whose offsets count from the prefix.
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
