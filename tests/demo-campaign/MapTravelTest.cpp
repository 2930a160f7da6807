// Travel never dead-ends: every room of every chapter map, opened on the map and clicked, shows its
// scene with its background, and the game screen's map button leads back to the map.
#include "support/CampaignKit.h"
#include "anims/registry/Folders.h"
#include "core2/KeyedMap.h"
#include "game/screens/HelpScreen.h"
#include <gtest/gtest.h>
#include <vector>

using namespace Screens;
using namespace State;

namespace campaigntest {
namespace {

using Core::THolder;

class MapTravel : public CampaignRunTest, public ::testing::WithParamInterface<int> {
protected:
    // The rooms of the chapter's map, as the game's chapter map files them.
    static std::vector<std::string> RoomsOf(int chapter)
    {
        std::vector<std::string> rooms;
        const auto map = Anims::Chapters::TryCreate<Screens::CShipMapBase>("chapter" + std::to_string(chapter));
        if (!map) return rooms;
        for (const auto& [room, button] : map->GetRoomButtons())
            rooms.push_back(room);
        // Its children count it back: only taking the tree apart lets the map and its pictures go.
        map->Remove(false);
        return rooms;
    }

    // Frames until a room's scene plays and takes input; the help page a new player meets first and
    // any dialog the room opens are pressed through.
    THolder<CGameScreen> WaitForRoom()
    {
        RunUntil([] {
            auto game = TopAs<CGameScreen>();
            return game && game->GetPlayer();
        });
        Settle();
        PressThroughHelp();
        const THolder<CGameScreen> room = TopAs<CGameScreen>();
        if (room && room->GetPlayer() && PressThroughRoomDialogs(*room)) return room;
        return nullptr;
    }

    THolder<CMapScreen> BackToMap(const CGameScreen& room)
    {
        const auto button = room.HudPart(L"MapButton");
        if (!button || !button->IsVisible()) return nullptr;
        ClickAt(button->LocalToWorld({0, 0}));
        THolder<CMapScreen> map = RunUntilTop<CMapScreen>();
        Settle();
        return map;
    }
};

TEST_P(MapTravel, EveryRoomOfTheChapterShowsItsSceneAndLeadsBackToTheMap)
{
    const int chapter = GetParam();
    const std::vector<std::string> rooms = RoomsOf(chapter);
    ASSERT_FALSE(rooms.empty());
    StartProgram();
    // A player in this chapter with its map, every room open and its opening cut scene seen.
    Profile().pendingDialogId.clear();
    Profile().chapter = chapter;
    Profile().location = rooms.front();
    Profile().mapAvailable = 1;
    for (const std::string& room : rooms) {
        SceneState& state = Core::InsertKeyed(Profile().scenes, room + "_" + std::to_string(chapter));
        state.status = 2;
        state.visited = 1;
        state.stateChanged = 0;
        state.stateName.clear();
    }
    ClickAt(kPlayX, kPlayY);
    THolder<CGameScreen> game = WaitForRoom();
    ASSERT_TRUE(game);
    THolder<CMapScreen> map = BackToMap(*game);
    ASSERT_TRUE(map);

    for (const std::string& room : rooms) {
        SCOPED_TRACE(room);
        const auto& buttons = map->GetChapterMap()->GetRoomButtons();
        ASSERT_TRUE(buttons.contains(room));
        ClickAt(buttons.at(room)->LocalToWorld({0, 0}));
        game = WaitForRoom();
        ASSERT_TRUE(game);
        EXPECT_EQ(game->GetPlayer()->GetSceneName(), room + "_" + std::to_string(chapter));
        const auto background = game->GetPlayer()->FindGameObject("background");
        ASSERT_TRUE(background);
        EXPECT_TRUE(background->IsVisible());
        map = BackToMap(*game);
        ASSERT_TRUE(map);
    }
    EXPECT_EQ(Open<CGameScreen>(), 0);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

INSTANTIATE_TEST_SUITE_P(Chapters, MapTravel, ::testing::Range(0, 7),
                         [](const auto& info) { return "Chapter" + std::to_string(info.param); });

// The developer keys of the title move the player to each chapter's first room; Play then plays it.
class ChapterKey : public MapTravel {};

TEST_P(ChapterKey, PlayGoesToTheChaptersFirstRoom)
{
    const int chapter = GetParam();
    StartProgram();
    Profile().pendingDialogId.clear();
    Type(L"QUIMBEX");
    ASSERT_TRUE(CCheatClass::Instance().IsCheatMode());
    Type(std::wstring(1, static_cast<wchar_t>(L'0' + chapter)));
    EXPECT_EQ(Profile().chapter, chapter);
    const std::string key = Profile().location + "_" + std::to_string(chapter);
    ClickAt(kPlayX, kPlayY);
    SkipCutScenes();
    const THolder<CGameScreen> game = WaitForRoom();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->GetPlayer()->GetSceneName(), key);
    EXPECT_TRUE(StaysOn<CGameScreen>(40));
    EXPECT_TRUE(BackToMap(*game));
}

INSTANTIATE_TEST_SUITE_P(Keys, ChapterKey, ::testing::Range(1, 7),
                         [](const auto& info) { return "Key" + std::to_string(info.param); });

} // namespace
} // namespace campaigntest
