// The portraits that the dialog draws mirrored (a negative width in their looks) are made mirrored
// in the build's content: on the screen they show as the placeholder maker draws an unmirrored
// picture, their names reading left to right.
#include "support/ContentPicture.h"
#include "blind-play/PlaceholderArtRun.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct MirroredPortrait {
    const char* path;
    int width;
    const char* name; // the name written on it, that of its speaker's lines
};

constexpr MirroredPortrait kMirrored[] = {
    {"images/Dialogs/Characters/First_Officer_Talbrook.png", 334, "Officer Talbrook"},
    {"images/Dialogs/Characters/Fenwold_wireless_operator.png", 324, "Fenwold"},
};
constexpr int kHeight = 578;

// The maker's picture of that path and size with its name and no mirroring: what the player should see.
platform::ArgbImage PlainPicture(const testsupport::TempDir& dir, const MirroredPortrait& portrait)
{
    const std::string folder = dir.Str();
    std::ofstream(folder + "/manifest.csv")
        << portrait.path << "," << portrait.width << "," << kHeight << ",sized,stated,1\n";
    std::ofstream(folder + "/marks.csv") << "name," << portrait.path << "," << portrait.name << "\n";
    const testsupport::ToolRun run = blindplay::MakePlaceholderArt(folder);
    EXPECT_EQ(run.status, 0) << run.out;
    std::ifstream in(folder + "/out/" + portrait.path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    platform::ArgbImage image;
    EXPECT_TRUE(platform::DecodeImage(bytes.data(), bytes.size(), image));
    return image;
}

class MirroredPortraitsReadTest : public testing::TestWithParam<MirroredPortrait> {};

TEST_P(MirroredPortraitsReadTest, DrawnMirroredTheyShowThePlainPicture)
{
    const testsupport::TempDir dir;
    const platform::ArgbImage plain = PlainPicture(dir, GetParam());
    const platform::ArgbImage content = testsupport::ContentPicture(GetParam().path);
    ASSERT_EQ(content.width, plain.width);
    ASSERT_EQ(content.height, plain.height);
    ASSERT_GT(plain.width, 0);
    int differing = 0;
    for (int y = 0; y < plain.height; ++y)
        for (int x = 0; x < plain.width; ++x)
            if (content.pixels[static_cast<size_t>(y) * plain.width + (plain.width - 1 - x)] !=
                plain.pixels[static_cast<size_t>(y) * plain.width + x])
                ++differing;
    EXPECT_EQ(differing, 0) << "drawn mirrored, the portrait does not show as made: its name reads backwards";
}

INSTANTIATE_TEST_SUITE_P(Portraits, MirroredPortraitsReadTest, testing::ValuesIn(kMirrored), [](const auto& info) {
    const std::string path = info.param.path;
    const std::string file = path.substr(path.rfind('/') + 1);
    return file.substr(0, file.find('_'));
});

} // namespace
