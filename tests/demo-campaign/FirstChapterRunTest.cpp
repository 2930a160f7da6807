// One run of the real program from the first start to the first chapter's map, by pointer and key
// only: the name editor, Play, the opening cut scene skipped, the opening dialog and the help page,
// the door to the hidden-object level and its finds, the key taken and used on the box, the wooden
// panel's blueprints, then the door once more, out of the prologue; the ship's first room brings
// the map and the journal, and the map shows chapter 1. Scene positions are read from the scene
// files, HUD and inset positions from their looks. Nothing of the profile is set by the test.
#include "CampaignKit.h"
#include "core2/Xml/LayerSet.h"
#include "core2/Xml/XmlDocument.h"
#include "game/scene/InsetStrategy.h"
#include "game/scene/InventoryStrategy.h"
#include "game/scene/SceneFiles.h"
#include "game/screens/CutSceneScreen.h"
#include "game/screens/HelpScreen.h"
#include <gtest/gtest.h>

namespace campaigntest {
namespace {

using Core::THolder;
using Core::Vector2;

class FirstChapterRun : public CampaignRunTest {
protected:
    static std::vector<Core::Xml::LayerRecord> Layers(const std::string& key)
    {
        const auto doc = Core::Xml::CXmlDocument::FromFile(ISpy::ScenePath(key, "_1.xml"));
        return Core::Xml::LayerSet(doc.RootElement().FirstChildElement()).layers;
    }
    static Vector2 Centre(const Core::Xml::LayerRecord& layer)
    {
        return {layer.posX + layer.layerwidth / 2, layer.posY + layer.layerheight / 2};
    }
    static Vector2 LayerCentre(const std::string& key, const std::string& name)
    {
        for (const auto& layer : Layers(key))
            if (layer.name == name) return Centre(layer);
        ADD_FAILURE() << name << " is no layer of " << key;
        return {};
    }

    // Until a game screen other than `previous` plays its scene; then its dialogs, help page and
    // tutorial boxes are pressed through.
    THolder<CGameScreen> NextRoom(const THolder<CGameScreen>& previous, int limit = 600)
    {
        RunUntil(
            [&] {
                auto game = TopAs<CGameScreen>();
                return game && game != previous && game->GetPlayer();
            },
            limit);
        Settle();
        const THolder<CGameScreen> room = TopAs<CGameScreen>();
        if (!room || room == previous) return nullptr;
        PressThrough(*room);
        return room;
    }
    void PressThrough(const CGameScreen& room)
    {
        for (int i = 0; i < 80; ++i) {
            RunFrames(10);
            if (TopAs<CHelpScreen>()) {
                ClickNamed(L"OkBtn");
                Settle();
                continue;
            }
            if (!room.GetPlayer() || !room.GetPlayer()->TestFlags(32)) break;
            ClickAt(512, 300);
        }
        Settle();
    }
};

TEST_F(FirstChapterRun, FromTheFirstStartToTheFirstChaptersMap)
{
    StartProgram(); // the splash, the loading and the name editor answered "Player"
    ASSERT_TRUE(TopAs<CMainMenuScreen>());
    ASSERT_TRUE(ClickNamed(L"ButtonPlay"));
    ASSERT_TRUE(RunUntilTop<CCutSceneScreen>());
    SkipCutScenes();

    // The professor's room: the opening dialog, the help page, then the door.
    THolder<CGameScreen> room = NextRoom(nullptr);
    ASSERT_TRUE(room);
    ASSERT_EQ(room->GetPlayer()->GetSceneName(), "ProfessorsRoom_0");
    EXPECT_FALSE(room->HudPart(L"MapButton")->IsVisible());
    ClickAt(LayerCentre("ProfessorsRoom_0", "it_door"));

    // The hidden-object level: every listed object found.
    THolder<CGameScreen> level = NextRoom(room);
    ASSERT_TRUE(level);
    ASSERT_EQ(level->GetPlayer()->GetSceneName(), "ProfessorsRoom_HO_0");
    for (const auto& layer : Layers("ProfessorsRoom_HO_0")) {
        if (layer.name.rfind("im_", 0) != 0 || !level->GetPlayer()) continue;
        ClickAt(Centre(layer));
        RunFrames(30);
    }

    // Back in the room: the key, then the key on the box.
    room = NextRoom(level);
    ASSERT_TRUE(room);
    ASSERT_EQ(room->GetPlayer()->GetSceneName(), "ProfessorsRoom_0");
    RunFrames(20);
    ClickAt(LayerCentre("ProfessorsRoom_0", "it_key"));
    RunFrames(60);
    const auto inventory = Strategy<ISpy::CInventoryStrategy>(*room);
    const THolder<CInventoryItem> key = inventory->GetController()->FindItem("key");
    ASSERT_TRUE(key);
    Pointer(512, 740, 30); // the panel rolls up under the pointer
    ClickAt(key->LocalToWorld({0, 0}));
    RunFrames(10);
    ClickAt(LayerCentre("ProfessorsRoom_0", "it_box"));
    RunFrames(30);

    // The wooden panel: opened, its blueprints taken; the door opens again and ends the prologue.
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
    ASSERT_TRUE(inset->GetInset());
    const auto part = [&](const std::string& name) {
        const Core::Rect b = inset->GetInset()->GetNamedChildren().find(name)->second->GetBounds();
        return Vector2((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    };
    ClickAt(part("woodenpanel"));
    RunFrames(10);
    ClickAt(part("blueprints"));
    RunUntil([&] { return !inset->GetInset(); }, 60);
    RunFrames(40);
    EXPECT_TRUE(Profile().inventory.contains("blueprints"));
    EXPECT_EQ(Profile().chapter, 0);
    ClickAt(LayerCentre("ProfessorsRoom_0", "it_door")); // out to the ship

    // The ship's first room brings the map and the journal.
    const THolder<CGameScreen> ship = NextRoom(room);
    ASSERT_TRUE(ship);
    EXPECT_EQ(ship->GetPlayer()->GetSceneName(), "ControlRoom_1");
    EXPECT_EQ(Profile().chapter, 1);
    EXPECT_TRUE(Profile().inventory.contains("blueprints"));
    EXPECT_EQ(Profile().mapAvailable, 1);
    EXPECT_EQ(Profile().journalAvailable, 1);
    RunFrames(20);
    const auto mapButton = ship->HudPart(L"MapButton");
    ASSERT_TRUE(mapButton->IsVisible());
    EXPECT_TRUE(ship->HudPart(L"JournalButton")->IsVisible());
    PressThrough(*ship);
    ClickAt(mapButton->LocalToWorld({0, 0}));
    const THolder<CMapScreen> map = RunUntilTop<CMapScreen>();
    ASSERT_TRUE(map);
    EXPECT_EQ(map->GetChapter(), 1);
    EXPECT_EQ(map->GetChapterMap()->GetRoomButtons().at("ControlRoom")->GetState(), 2);
    EXPECT_TRUE(Errors().empty()) << Errors().front();

    // Saved: a restart goes on in chapter 1.
    Restart();
    EXPECT_EQ(Profile().chapter, 1);
    EXPECT_EQ(Profile().location, "ControlRoom");
    EXPECT_TRUE(Profile().inventory.contains("blueprints"));
}

} // namespace
} // namespace campaigntest
