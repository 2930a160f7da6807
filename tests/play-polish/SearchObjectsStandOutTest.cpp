// The objects a search lists are found by sight: each picture's colour stands apart from its room's
// ground, however small the object.
#include "PictureColours.h"
#include "support/DemoContent.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST(SearchObjectsStandOut, EveryListedObjectDiffersFromItsGround)
{
    constexpr double kApart = 80; // of 441, the distance from black to white
    std::vector<std::string> faint;
    int searches = 0;
    for (const auto& folder : fs::directory_iterator(testsupport::kDemoContent + "/Scenes")) {
        const std::string name = folder.path().filename().string();
        playpolish::Colour ground;
        if (name.find("_HO_") == std::string::npos ||
            !playpolish::MeanColour((folder.path() / "background.png").string(), ground))
            continue;
        ++searches;
        for (const auto& file : fs::directory_iterator(folder.path())) {
            const std::string picture = file.path().filename().string();
            playpolish::Colour object;
            if (picture.rfind("im_", 0) != 0 || !playpolish::MeanColour(file.path().string(), object)) continue;
            if (const double apart = playpolish::Distance(object, ground); apart < kApart)
                faint.push_back(name + "/" + picture + ": " + std::to_string(static_cast<int>(apart)));
        }
    }
    EXPECT_GE(searches, 5);
    EXPECT_THAT(faint, testing::IsEmpty());
}

} // namespace
