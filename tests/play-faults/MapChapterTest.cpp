// The ship map changes the room the player is in, never the chapter saved in the profile.
#include "support/MapKit.h"

using namespace Screens;

namespace {

using Core::THolder;

class MapChapterTest : public shipmaptest::MapRunTest {
protected:
    // The player saved in a chapter travels from one room to another on the map it shows.
    void Travel(std::int32_t saved, const char* from, const char* to, std::int32_t shownMap)
    {
        StartWith(saved, from);
        const THolder<CMapScreen> map = OpenMap();
        ASSERT_TRUE(map && map->GetChapterMap());
        EXPECT_EQ(map->GetChapter(), shownMap);
        const auto room = Room(*map, to);
        ASSERT_TRUE(room);
        map->OnRoomClick(room, {}, {});
        EXPECT_EQ(Profile().location, to);
        EXPECT_EQ(Profile().chapter, saved);
        // Wherever the change leads (a room the data lacks sends the player back), the chapter stays.
        RunFrames(80);
        EXPECT_EQ(Profile().chapter, saved);
        EXPECT_TRUE(Top());
    }
};

TEST_F(MapChapterTest, AChapterBeyondTheMapsStaysAsSavedOnTravel) { Travel(9, "SmokeRoom", "SmokeRoom", 6); }

TEST_F(MapChapterTest, AChapterBelowTheMapsStaysAsSavedOnTravel) { Travel(-2, "ControlRoom", "ProfessorsRoom", 0); }

TEST_F(MapChapterTest, AChapterOfTheMapsStaysOnTravel) { Travel(0, "ControlRoom", "ProfessorsRoom", 0); }

} // namespace
