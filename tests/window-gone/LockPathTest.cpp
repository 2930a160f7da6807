// The single-instance lock stands in the save folder with one "/" before its name, however the
// folder's spelling ends, and the lock taken there is the one another copy finds.
#include "platform/SingleInstance.h"
#include "support/TempDir.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <string>

namespace {

using platform::SingleInstanceLock;

TEST(LockPath, OneSeparatorBeforeTheLockNameHoweverTheFolderEnds)
{
    struct Case {
        const char* folder;
        const char* path;
    };
    // Trailing slashes shrink to one, yet "/" must keep its own, giving "/Quenlith.lock". An empty
    // folder becomes "./", since joining it plainly with "/" would put the lock in the root.
    const Case cases[] = {
        {"/home/a/.local/share/Quenlith", "/home/a/.local/share/Quenlith/Quenlith.lock"},
        {"/home/a/.local/share/Quenlith/", "/home/a/.local/share/Quenlith/Quenlith.lock"},
        {"/home/a/.local/share/Quenlith//", "/home/a/.local/share/Quenlith/Quenlith.lock"},
        {"saves", "saves/Quenlith.lock"},
        {"saves/", "saves/Quenlith.lock"},
        {"/", "/Quenlith.lock"},
        {"", "./Quenlith.lock"},
    };
    // The folder is printed in quotes so that a failure on the empty one can still be seen.
    for (const Case& c : cases)
        EXPECT_EQ(SingleInstanceLock::PathFor("Quenlith", c.folder), c.path) << '"' << c.folder << '"';
}

TEST(LockPath, TheLockTakenThroughEitherSpellingIsTheSameFile)
{
    testsupport::TempDir dir;
    const std::string folder = (dir.Path() / "Quenlith").string();
    for (const std::string& spelling : {folder, folder + "/", folder + "//"}) {
        SCOPED_TRACE(spelling);
        // Scoped to one pass: the next spelling names the same file and can only be Held once this
        // lock has gone.
        SingleInstanceLock first("Quenlith", spelling);
        ASSERT_EQ(first.GetState(), SingleInstanceLock::State::Held) << first.Problem();
        EXPECT_EQ(first.Path(), folder + "/Quenlith.lock");
        EXPECT_TRUE(std::filesystem::is_regular_file(first.Path()));
        // Each probe is a temporary made while first still holds the file, so two locks within one
        // process must also exclude each other.
        for (const std::string& other : {folder, folder + "/"})
            EXPECT_TRUE(SingleInstanceLock("Quenlith", other).AnotherRunning()) << other;
    }
}

} // namespace
