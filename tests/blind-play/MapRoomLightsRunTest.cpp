// Every chapter's ship map as a new player sees it: the room the player is in is clearly green,
// the other open rooms are not, and a closed room is clearly darker than an open one.
#include "blind-play/AtGameScreenSize.h"
#include "blind-play/ScreenPixels.h"
#include "core2/KeyedMap.h"
#include "support/MapKit.h"
#include <gtest/gtest.h>

using namespace Screens;

namespace {

using Core::THolder;

class MapRoomLightsRunTest : public blindplay::AtGameScreenSize<shipmaptest::MapRunTest> {
protected:
    // Points along the band just inside a room's frame, where its light shows, in the button's
    // own space (the picture is 140 x 105 round the button's origin).
    static std::vector<Core::Vector2> LightBand()
    {
        std::vector<Core::Vector2> points;
        for (float y = -36; y <= 36; y += 4)
            for (float x : {-64.0f, 64.0f})
                points.push_back({x, y});
        for (float x = -56; x <= 56; x += 4)
            for (float y : {-46.0f, 46.0f})
                points.push_back({x, y});
        return points;
    }
    // The middle of the room's picture.
    static std::vector<Core::Vector2> Middle()
    {
        std::vector<Core::Vector2> points;
        for (float y = -30; y <= 30; y += 5)
            for (float x = -50; x <= 50; x += 5)
                points.push_back({x, y});
        return points;
    }
};

struct ChapterCase {
    std::int32_t chapter;
    const char* here; // the player's room, open
    const char* open; // another open room, or null; every other room is closed
};

TEST_F(MapRoomLightsRunTest, TheCurrentRoomIsGreenAndClosedRoomsAreDimmer)
{
    const ChapterCase cases[] = {
        {0, "ProfessorsRoom", nullptr},
        {1, "ControlRoom", "TurbineEngineRoom"},
        {2, "ThirdClassGeneralRoom", "ThirdClassCabin"},
        {3, "FirstClassStaircase", "WheelhouseBridge"},
        {4, "ForecastleWellDeck", "MailRoom"},
        {5, "FirstClassParlorSuite", "Steambaths"},
        {6, "SmokeRoom", "WirelessRoom"},
    };
    StartWith(0, "ProfessorsRoom");
    for (const ChapterCase& c : cases) {
        SCOPED_TRACE("chapter " + std::to_string(c.chapter));
        Profile().chapter = c.chapter;
        Profile().location = c.here;
        const std::string suffix = "_" + std::to_string(c.chapter);
        Core::InsertKeyed(Profile().scenes, c.here + suffix).status = CMapButton::kOpen;
        if (c.open) Core::InsertKeyed(Profile().scenes, c.open + suffix).status = CMapButton::kOpen;
        // A new map in place of the title or of the last chapter's map.
        const Core::UI::CScreenBase* before = Top().Get();
        ChangeScreen(Top(), Screens::MapScreenFactory(), CreateFadeEffect(), true);
        RunUntil([&] { return TopAs<CMapScreen>() && Top().Get() != before; });
        Settle();
        const THolder<CMapScreen> map = TopAs<CMapScreen>();
        ASSERT_TRUE(map && map->GetChapterMap());
        // Every other room is closed: known (1) where the profile says so, else never visited (0).
        Core::InsertKeyed(Profile().scenes, std::string(c.chapter == 1 ? "BoilerRoom" : "none") + suffix).status =
            CMapButton::kKnown;
        RunFrames(2);
        const blindplay::ScreenPixels frame(*engine, [&] { RunFrames(1); });
        blindplay::SaveForLook(
            *engine, [&] { RunFrames(1); }, "map-chapter" + std::to_string(c.chapter));

        const THolder<CMapButton> here = Room(*map, c.here);
        ASSERT_TRUE(here);
        const blindplay::Colour hereLight = frame.Mean(*here, LightBand());
        EXPECT_GE(hereLight.Greenness(), 60.0f)
            << c.here << " is not green: " << hereLight.r << "," << hereLight.g << "," << hereLight.b;
        const float openBrightness = frame.Mean(*here, Middle()).Brightness();
        for (const auto& [room, button] : map->GetChapterMap()->GetRoomButtons()) {
            if (room == c.here) continue;
            const blindplay::Colour light = frame.Mean(*button, LightBand());
            EXPECT_LE(light.Greenness(), hereLight.Greenness() - 40.0f)
                << room << " looks as green as the player's room: " << light.r << "," << light.g << "," << light.b;
            const float brightness = frame.Mean(*button, Middle()).Brightness();
            if (c.open && room == c.open) {
                EXPECT_GE(brightness, 0.85f * openBrightness) << room << " is open but dim";
            } else {
                EXPECT_LE(brightness, 0.7f * openBrightness) << room << " is closed but as bright as an open room ("
                                                             << brightness << " against " << openBrightness << ")";
            }
        }
    }
}

} // namespace
