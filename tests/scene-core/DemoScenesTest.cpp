// The demo scenes of the build's content folder, played headless as the game screen would.
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include "game/scene/SceneRecords.h"
#include "support/scene/SceneHarness.h"
#include <gtest/gtest.h>

using namespace State;

namespace {

using namespace testsupport::scene;

struct Expected {
    const char* name;
    int layer;
    float x, y;
    std::vector<std::string> kinds;
};

class DemoScenesTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        ASSERT_TRUE(UseDemoContent());
    }

    static std::string Key()
    {
        const ProfileRecord& p = CProfileManager::Instance().GetCurrentProfile();
        return p.location + "_" + std::to_string(p.chapter);
    }

    void ExpectScene(const std::string& key, const std::vector<Expected>& objects)
    {
        auto scene = LoadScene(key);
        ASSERT_TRUE(scene) << key;
        EXPECT_EQ(scene->GetSceneName(), key);
        ASSERT_EQ(scene->GetObjects().size(), objects.size()) << key;
        auto it = scene->GetObjects().begin();
        for (const Expected& e : objects) {
            const auto& object = *it++;
            EXPECT_EQ(object->GetObjectName(), e.name);
            EXPECT_EQ(object->GetLayer(), e.layer) << e.name;
            EXPECT_FLOAT_EQ(object->GetPosition().x, e.x) << e.name;
            EXPECT_FLOAT_EQ(object->GetPosition().y, e.y) << e.name;
            EXPECT_EQ(object->GetAttributes().size(), e.kinds.size()) << e.name;
            for (const std::string& kind : e.kinds)
                EXPECT_TRUE(object->HasKind(kind)) << e.name << " " << kind;
            ASSERT_TRUE(object->GetVisual()) << e.name;
            EXPECT_EQ(object->GetVisual()->GetChildCount(), 1u) << e.name;
        }
    }
};

const std::vector<std::string> kInteractive = {"ClickableObject", "InteractiveObject"};
const std::vector<std::string> kListed = {"ClickableObject", "GameObject"};

TEST_F(DemoScenesTest, ANewProfileStartsInTheAdventureSceneAndItsHiddenObjectPartReturnsThere)
{
    EXPECT_EQ(Key(), "ProfessorsRoom_0");
    EXPECT_EQ(ISpy::FindSceneDef("ProfessorsRoom_0").kind, 0);
    EXPECT_EQ(ISpy::FindSceneDef("ProfessorsRoom_HO_0").kind, 1);
    EXPECT_EQ(ISpy::FindSceneDef("ProfessorsRoom_HO_0").nextName, "ProfessorsRoom");
}

TEST_F(DemoScenesTest, BothScenesLoadWithTheirObjects)
{
    ExpectScene("ProfessorsRoom_0", {{"background", 0, 512, 384, {}},
                                     {"it_door", 10, 171, 330, kInteractive},
                                     {"it_key", 30, 461, 576, kInteractive},
                                     {"it_box", 20, 620, 515, kInteractive},
                                     {"it_safe", 15, 835, 386, kInteractive},
                                     {"it_crate", 18, 400, 485, kInteractive}});
    ExpectScene("ProfessorsRoom_HO_0", {{"background", 0, 512, 384, {}},
                                        {"sh_cup", 4, 238, 417, {"ShadowObject"}},
                                        {"im_cup", 5, 232, 404, kListed},
                                        {"im_book", 5, 465, 330, kListed},
                                        {"im_globe", 6, 681, 241, kListed},
                                        {"im_pipe", 6, 735, 535, kListed},
                                        {"im_clock", 7, 150, 180, kListed},
                                        {"im_lamp", 7, 905, 175, kListed}});
    Core::Xml::CXmlDocument data;
    data.LoadFile(SceneFolderWriter(ContentRoot(), "ProfessorsRoom_HO_0").DataFile());
    int cards = 0;
    for (const auto& card : data.RootElement().FirstChildElement("ShopperCards").Children()) {
        ++cards;
        int items = 0;
        for (const auto& item : card.FirstChildElement("Items").Children())
            items += item.GetText().rfind("im_", 0) == 0 ? 1 : 0;
        EXPECT_EQ(items, 3);
    }
    EXPECT_EQ(cards, 2);
}

TEST_F(DemoScenesTest, TheAdventureSceneTurnsThePointerIntoValueEvents)
{
    auto& player = StartPlayer(Key());
    EXPECT_EQ(player.GetSceneAnimation()->GetObjects().size(), 6u);
    Frame({400, 300});
    Recorder().Clear();
    Frame({400, 300, true});
    Frame({420, 310});
    Frame({420, 310, false, true});
    EXPECT_EQ(Recorder().Types(), (std::vector<int>{ISpy::SceneMouseDown, ISpy::MouseMove, ISpy::SceneMouseUp}));
    EXPECT_FLOAT_EQ(Recorder().values[2].data.Position.x, 420.0f);
    EXPECT_EQ(player.GetSceneAnimation()->FindTopmostOfKindAt({461, 576}, "ClickableObject")->GetObjectName(),
              "it_key");

    Recorder().Clear();
    player.PushFlags(4);
    Frame({420, 700, true}); // on the HUD
    Frame({420, 700, false, true});
    Frame({420, 300, true}); // in the scene
    Frame({420, 300, false, true});
    EXPECT_EQ(Recorder().Types(), (std::vector<int>{ISpy::HudMouseDown, ISpy::MouseMove, ISpy::MouseMove}));
}

TEST_F(DemoScenesTest, TheHiddenObjectSceneAsksForItsTutorial)
{
    StartPlayer("ProfessorsRoom_HO_0");
    ASSERT_NE(Recorder().Last(ISpy::ShowTutorial), nullptr);
    EXPECT_EQ(Recorder().Last(ISpy::ShowTutorial)->data.Text, "HiddenObjectPlay");
}

} // namespace
