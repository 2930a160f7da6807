#include "game/scene/SceneLoader.h"
#include "game/scene/SceneStrings.h"
#include "support/scene/SceneHarness.h"
#include <filesystem>
#include <gtest/gtest.h>

using namespace ISpy;

namespace {

using namespace testsupport::scene;

class SceneLoadingTest : public SceneTest {
protected:
    Core::THolder<CSceneAnimation> Load(const SceneFolderWriter&, bool stepwise = false, int factor = 1,
                                        bool withData = true)
    {
        return LoadScene("Deck_0", stepwise, factor, withData);
    }
    // Lines that name the file.
    std::size_t LogCount(const std::string& file) const
    {
        std::size_t count = 0;
        for (const std::string& line : engine->LogLines())
            count += line.find(file) != std::string::npos ? 1 : 0;
        return count;
    }
};

TEST_F(SceneLoadingTest, ObjectsAreCentredOnTheirLayerWithOddSizesHalfAPixelFurther)
{
    const struct {
        float x, width;
        float centre;
    } cases[] = {{10, 31, 26.0f}, {10, 30, 25.0f}, {10, 31.9f, 26.45f}, {10, -3, 9.0f}, {0, 2, 1.0f}};
    auto folder = Folder("Deck_0");
    for (const auto& c : cases)
        folder.Layer({"place_" + std::to_string(&c - cases), "x.png", 1, c.x, c.x, c.width, c.width});
    folder.Write();
    auto scene = Load(folder);
    ASSERT_TRUE(scene);
    auto it = scene->GetObjects().begin();
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ((*it)->GetPosition().x, c.centre) << "width " << c.width;
        EXPECT_FLOAT_EQ((*it)->GetPosition().y, c.centre) << "height " << c.width;
        ++it;
    }
}

TEST_F(SceneLoadingTest, TheLayerFactorMultipliesEveryObjectsLayer)
{
    auto folder = Folder("Deck_0").Layer({"it_a", "a.png", 5, 0, 0, 8, 8}).Layer({"it_b", "b.png", 0, 0, 0, 8, 8});
    folder.Write();
    for (const int factor : {1, 2, 3}) {
        auto scene = Load(folder, false, factor);
        EXPECT_EQ(scene->FindChild(std::string("it_a"))->GetLayer(), 5 * factor);
        EXPECT_EQ(scene->FindChild(std::string("it_b"))->GetLayer(), 0);
        EXPECT_EQ(scene->GetLayerFactor(), factor);
    }
}

TEST_F(SceneLoadingTest, MarkersAreTestedOnTheUntrimmedName)
{
    auto folder = Folder("Deck_0")
                      .Layer({" place_x", "x.png", 1, 0, 0, 8, 8})
                      .Layer({"place_y ", "y.png", 1, 0, 0, 8, 8})
                      .Layer({"Place_z", "z.png", 1, 0, 0, 8, 8});
    folder.Picture("y.png", 8, 8);
    folder.Write();
    auto scene = Load(folder);
    const struct {
        const char* name;
        bool marker;
    } cases[] = {{"place_x", false}, {"place_y", true}, {"Place_z", false}};
    for (const auto& c : cases) {
        auto object = scene->FindChild(std::string(c.name));
        ASSERT_TRUE(object) << c.name;
        ASSERT_TRUE(object->GetVisual()) << c.name;
        EXPECT_EQ(object->GetVisual()->GetChildCount() == 0, c.marker) << c.name;
        EXPECT_EQ(Core::ParentContainerOf(*object->GetVisual()), object) << c.name;
    }
}

TEST_F(SceneLoadingTest, KindsComeFromTheFirstDataRecordOfTheName)
{
    auto folder = Folder("Deck_0")
                      .Layer({"it_cup", "cup.png", 2, 0, 0, 8, 8})
                      .Layer({"it_cup", "cup.png", 3, 20, 0, 8, 8})
                      .Layer({"it_pen", "pen.png", 1, 40, 0, 8, 8})
                      .Data({"it_cup", {"ClickableObject", "GameObject"}, {{"Difficult", "1"}}})
                      .Data({"it_cup", {"DragableObject"}})
                      .Card({3, {"Cup"}, {"it_cup"}});
    folder.Write();
    auto scene = Load(folder);
    for (const auto& cup : scene->GetObjects()) {
        if (cup->GetObjectName() != "it_cup") continue;
        EXPECT_TRUE(cup->HasKind("ClickableObject"));
        EXPECT_TRUE(cup->HasKind("GameObject"));
        EXPECT_FALSE(cup->HasKind("DragableObject"));
    }
    EXPECT_TRUE(scene->FindChild(std::string("it_pen"))->GetAttributes().empty());
    // Without a data path nothing gets kinds and no data file is read.
    auto bare = Load(folder, false, 1, false);
    EXPECT_TRUE(bare->FindChild(std::string("it_cup"))->GetAttributes().empty());
    EXPECT_TRUE(bare->GetObjectData().empty());
}

TEST_F(SceneLoadingTest, ABadDataFileLogsOnceAndLeavesObjectsWithoutKinds)
{
    auto folder = Folder("Deck_0").Layer({"it_cup", "cup.png", 2, 0, 0, 8, 8}).Data({"it_cup", {"GameObject"}});
    folder.Write();
    const std::string broken[] = {"", "<document><objects><object Name=\"it_cup\">", "<document/>",
                                  "<document><objects><object/></objects></document>"};
    for (const std::string& text : broken) {
        if (text.empty())
            std::filesystem::remove(ContentRoot() + "/Scenes/Deck_0/Deck_0_1(data).xml");
        else
            folder.WriteRaw("Deck_0_1(data).xml", text);
        const std::size_t before = LogCount("Deck_0_1(data).xml");
        auto scene = Load(folder);
        ASSERT_TRUE(scene) << text;
        EXPECT_TRUE(scene->FindChild(std::string("it_cup"))->GetAttributes().empty()) << text;
        EXPECT_EQ(LogCount("Deck_0_1(data).xml"), before + 1) << text;
    }
}

TEST_F(SceneLoadingTest, AMissingOrBrokenSceneFileGivesNoScene)
{
    auto folder = Folder("Deck_0").Layer({"it_cup", "cup.png", 2, 0, 0, 8, 8});
    EXPECT_FALSE(Load(folder));
    folder.WriteRaw("Deck_0_1.xml", "<document><scene name=\"Deck_0\"><layers><layer name=\"a\"/></layers>");
    EXPECT_FALSE(Load(folder));
    folder.WriteRaw("Deck_0_1.xml", "<document><scene name=\"Deck_0\"><layers><layer name=\"a\"/></layers></scene>"
                                    "</document>");
    EXPECT_FALSE(Load(folder)); // a layer without its attributes
    folder.WriteRaw("Deck_0_1.xml", "<document><scene name=\"Deck_0\"><layers/></scene></document>");
    auto empty = Load(folder);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->GetSceneName(), "Deck_0");
    EXPECT_TRUE(empty->GetObjects().empty());
}

TEST_F(SceneLoadingTest, StepwiseBuildsOneLayerPerStepAndReadsTheSheetsOnTheFirst)
{
    auto folder = Folder("Deck_0")
                      .Layer({"it_a", "art\\a.png", 1, 0, 0, 8, 8})
                      .Layer({"it_b", "art\\b.png", 2, 0, 0, 8, 8})
                      .Layer({"it_c", "art\\c.png", 3, 0, 0, 8, 8})
                      .Sheet({"b.png", "sheet.png", 4, 4, 8, 8, 1})
                      .Picture("art\\sheet.png", 16, 16);
    folder.Write();
    auto scene = Load(folder, true);
    ASSERT_TRUE(scene);
    EXPECT_TRUE(scene->GetObjects().empty());
    EXPECT_EQ(scene->GetBuildStepCount(), 3);
    EXPECT_TRUE(scene->GetSheetTable().empty());
    scene->BuildNextStep();
    EXPECT_EQ(scene->GetObjects().size(), 1u);
    EXPECT_EQ(scene->GetSheetTable().count("b.png"), 1u);
    std::filesystem::remove(ContentRoot() + "/Scenes/Deck_0/art/sheetData.xml");
    for (std::size_t built = 2; built <= 3; ++built) {
        scene->BuildNextStep();
        EXPECT_EQ(scene->GetObjects().size(), built);
        EXPECT_EQ(scene->GetObjects().back()->GetLayer(), static_cast<int>(built));
    }
    EXPECT_TRUE(scene->IsBuildReady());
    EXPECT_EQ(scene->GetSheetTable().at("b.png").SheetName, "sheet.png");
    EXPECT_EQ(scene->GetChildCount(), 3u);
}

TEST_F(SceneLoadingTest, ATruncatedSheetFileKeepsItsEarlierEntries)
{
    auto folder = Folder("Deck_0")
                      .Layer({"it_a", "a.png", 1, 0, 0, 8, 8})
                      .Sheet({"a.png", "s1.png", 0, 0, 8, 8, 1})
                      .Sheet({"b.png", "s1.png", 8, 0, 8, 8, 1})
                      .Sheet({"c.png", "s2.png", 0, 0, 8, 8, 2});
    folder.Write();
    const std::string whole = folder.SheetXml();
    const std::string cut = whole.substr(0, whole.find("c.png") + 3);
    folder.WriteRaw("sheetData.xml", cut);
    auto scene = Load(folder);
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->GetSheetTable().count("a.png"), 1u);
    EXPECT_EQ(scene->GetSheetTable().count("b.png"), 1u);
    EXPECT_EQ(scene->GetSheetTable().count("c.png"), 0u);
    EXPECT_EQ(scene->GetObjects().size(), 1u);
}

TEST_F(SceneLoadingTest, LookupsByKindPointAndTask)
{
    auto folder = Folder("Deck_0")
                      .Layer({"back", "back.png", 0, 0, 0, 200, 200, 0})
                      .Layer({"it_low", "low.png", 2, 50, 50, 40, 40, 0})
                      .Layer({"it_high", "high.png", 5, 60, 60, 40, 40, 0})
                      .Layer({"it_same", "same.png", 5, 60, 60, 40, 40, 0})
                      .Layer({"it_top", "top.png", 9, 60, 60, 40, 40, 0})
                      .Data({"it_low", {"ClickableObject", "GameObject"}})
                      .Data({"it_high", {"ClickableObject", "GameObject"}})
                      .Data({"it_same", {"ClickableObject"}})
                      .Data({"it_top", {"GameObject"}});
    folder.Write();
    auto scene = Load(folder);
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->FindTopmostOfKindAt({70, 70}, "ClickableObject")->GetObjectName(), "it_high");
    EXPECT_EQ(scene->FindTopmostOfKindAt({55, 55}, "ClickableObject")->GetObjectName(), "it_low");
    EXPECT_FALSE(scene->FindTopmostOfKindAt({150, 150}, "ClickableObject"));
    EXPECT_FALSE(scene->FindNextWanted()); // everything starts collected
    scene->FindChild(std::string("it_top"))->Collected = false;
    EXPECT_FALSE(scene->FindNextWanted());
    scene->FindChild(std::string("it_high"))->Collected = false;
    scene->FindChild(std::string("it_low"))->Collected = false;
    EXPECT_EQ(scene->FindNextWanted()->GetObjectName(), "it_low");
    auto empty = CSceneAnimation();
    EXPECT_FALSE(empty.FindNextWanted());
    EXPECT_FALSE(empty.FindChild(std::string("it_low")));
}

TEST(SceneStrings, StartsWithAndReplaceAll)
{
    const struct {
        const char *text, *prefix;
        bool ignoreCase, expected;
    } starts[] = {{"it_key", "it_", false, true},    {"It_key", "it_", false, false}, {"It_key", "it_", true, true},
                  {"x_it_key", "it_", false, false}, {"it", "it_", false, false},     {"", "", false, true}};
    for (const auto& c : starts)
        EXPECT_EQ(ISpy::StartsWith(c.text, c.prefix, c.ignoreCase), c.expected) << c.text << " / " << c.prefix;
    const struct {
        const char *text, *pattern, *replacement, *expected;
    } replaces[] = {{"it_box_mask", "_mask", "", "it_box"},
                    {"it_box", "_mask", "", "it_box"},
                    {"aaaa", "aa", "b", "bb"},
                    {"a.b.c", ".", "::", "a::b::c"},
                    {"abc", "", "x", "abc"}};
    for (const auto& c : replaces)
        EXPECT_EQ(ISpy::ReplaceAll(c.text, c.pattern, c.replacement), c.expected) << c.text;
}

} // namespace
