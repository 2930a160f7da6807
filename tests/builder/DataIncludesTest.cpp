// Look data files stay light: the check accepts the project's data files and rejects any other
// include.
#include "support/TempDir.h"
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

int Check(const std::string& dir)
{
    const std::string command =
        "bash " + std::string(QUENLITH_SOURCE_DIR) + "/tools/checks/check-look-data.sh " + dir + " >/dev/null 2>&1";
    return std::system(command.c_str());
}

TEST(LookData, OnlyTheLookHeaderAndTheTextureTable)
{
    // Appended rather than "+": GCC 12 at -O1 warns falsely (-Warray-bounds) about the temporary.
    std::string looks = QUENLITH_SOURCE_DIR;
    looks += "/anims/looks";
    EXPECT_EQ(Check(looks), 0);
    struct Case {
        const char* text;
        bool accepted;
    };
    const Case cases[] = {
        {"#include \"anims/registry/Look.h\"\n#include \"anims/registry/TextureTable.h\"\n", true},
        {"#include \"anims/registry/Look.h\"\n#include \"core2/Sprite.h\"\n", false},
        {"#include \"anims/looks/InsetLooks.h\"\n", true}, // another data file, checked on its own
        {"#include \"anims/looks/../layouts/Hud.h\"\n", false},
        {"#include <vector>\n", false},
        {"  #  include \"anims/registry/Generated.h\"\n", false},
    };
    for (const auto& c : cases) {
        testsupport::TempDir dir;
        dir.Write("looks/Family.h", c.text);
        EXPECT_EQ(Check(dir.Str() + "/looks") == 0, c.accepted) << c.text;
    }
}

} // namespace
