// The seven cut scenes of the first chapters: their comics in play order, hidden at the centre at
// their draw orders, found through the folder "CutScenes"; and the demo mask over the outros' titles.
#include "support/CutSceneKit.h"
#include "families/comics/CutScenes.h"
#include "catalogue/FolderTable.h"
#include "platform/ImageCodec.h"
#include "support/CutSceneCheck.h"
#include "support/GeneratedConformance.h"
#include <fstream>
#include <functional>
#include <iterator>

using namespace Screens;

using namespace Core;

namespace cutscenetest {
namespace {

class CutScenesTest : public CutSceneTest {};

TEST_F(CutScenesTest, EveryCutSceneMakesItsComicsHiddenInPlayOrder)
{
    struct Row {
        const char* name;
        std::function<std::vector<std::string>()> check;
    };
    using namespace Anims;
    const Row rows[] = {
        {"CutScene0001",
         [] {
             return CheckCutScene<CCutScene0001>(L"CutScene0001",
                                                 {{"Comix1", 0}, {"Comix2", 100}, {"Comix21_outro", 200}});
         }},
        {"CutScene0302",
         [] {
             return CheckCutScene<CCutScene0302>(L"CutScene0302", {{"Comix3", 100}, {"Comix4_outro", 200}});
         }},
        {"CutScene0403",
         [] {
             return CheckCutScene<CCutScene0403>(L"CutScene0403", {{"Comix4", 1000}, {"Comix5_outro", 0}});
         }},
        {"CutScene0505",
         [] {
             return CheckCutScene<CCutScene0505>(L"CutScene0505", {{"Comix5", 100}, {"Comix8_outro", 200}});
         }},
        {"CutScene1",
         [] {
             return CheckCutScene<CCutScene1>(L"CutScene1", {{"Comix1_outro", 0}});
         }},
        {"CutScene2",
         [] {
             return CheckCutScene<CCutScene2>(L"CutScene2", {{"Comix2_outro", 0}});
         }},
        {"CutScene3",
         [] {
             return CheckCutScene<CCutScene3>(L"CutScene3", {{"Comix3_outro", 0}});
         }},
    };
    for (const Row& row : rows)
        for (const std::string& problem : row.check())
            ADD_FAILURE() << row.name << ": " << problem;
}

// What the cut-scene screen gets from the folder: a cut scene whose comics are its child controls
// (so their ticks run inside its own), each a comic with its component name, in play order.
TEST_F(CutScenesTest, TheFolderHandsOutCutScenesWhoseComicsAreTheirControls)
{
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"CutScene0001", {"Comix1", "Comix2", "Comix21_outro"}},
        {"CutScene0403", {"Comix4", "Comix5_outro"}},
        {"CutScene0505", {"Comix5", "Comix8_outro"}},
        {"CutScene1", {"Comix1_outro"}},
    };
    for (const auto& [key, comics] : cases) {
        THolder<CContainer> made = Anims::CreateFromFolder("CutScenes", key);
        auto* cut = dynamic_cast<CCutScene*>(made.Get());
        ASSERT_TRUE(cut) << key;
        std::vector<std::string> names;
        for (const auto& [name, comic] : cut->GetComics()) {
            names.push_back(name);
            ASSERT_TRUE(comic) << key << " " << name;
            EXPECT_EQ(testsupport::detail::Narrow(comic->GetName()), name);
            EXPECT_FALSE(comic->IsBusy()) << "nothing plays before the screen starts it";
        }
        EXPECT_EQ(names, comics) << key;
        EXPECT_EQ(cut->GetControls().size(), comics.size()) << key;
        EXPECT_TRUE(cut->GetName().empty()) << key;
        made->Remove(false);
    }
    EXPECT_FALSE(Anims::CreateFromFolder("CutScenes", "CutScene0608")) << "no such cut scene";
}

// The demo mask lies over the outros' titles: see-through but for its border.
TEST_F(CutScenesTest, TheDemoMaskLetsTheTitlesShow)
{
    std::ifstream file(std::string(QUENLITH_BINARY_DIR) + "/content/images/CutScenes/cut_scene_mask.png",
                       std::ios::binary);
    ASSERT_TRUE(file);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    platform::ArgbImage image;
    ASSERT_TRUE(platform::DecodeImage(bytes.data(), bytes.size(), image));
    ASSERT_EQ(image.width, 1024);
    ASSERT_EQ(image.height, 768);
    const auto alpha = [&](int x, int y) { return image.pixels[static_cast<std::size_t>(y) * image.width + x] >> 24; };
    EXPECT_EQ(alpha(512, 384), 0u);
    EXPECT_EQ(alpha(512, 384 + 20), 0u) << "where the title stands";
    EXPECT_EQ(alpha(0, 0), 168u) << "the outline shows where the mask lies, yet lets a button under it show";
}

} // namespace
} // namespace cutscenetest
