// The content's paths are cut at backslashes by one pair of helpers: the scene loader, the scene's
// pictures, the sheet tables and the frame descriptions all name a folder or a file by them.
#include "core2/StringUtils.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ContentPath, AFolderKeepsItsLastBackslashAndAFileIsWhatFollows)
{
    struct Case {
        const char* path;
        const char* folder;
        const char* file;
    };
    const Case cases[] = {
        {"scenes\\deck\\door.png", "scenes\\deck\\", "door.png"},
        {"door.png", "", "door.png"},
        {"scenes\\", "scenes\\", ""},
        {"\\door.png", "\\", "door.png"},
        {"", "", ""},
        // A forward slash is no cut of the content's paths.
        {"scenes/deck\\door.png", "scenes/deck\\", "door.png"},
        {"scenes/deck/door.png", "", "scenes/deck/door.png"},
        {"a\\\\b", "a\\\\", "b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Core::FolderOf(c.path), c.folder) << c.path;
        EXPECT_EQ(Core::FileOf(c.path), c.file) << c.path;
        EXPECT_EQ(Core::FolderOf(c.path) + Core::FileOf(c.path), c.path) << c.path;
    }
}

} // namespace
