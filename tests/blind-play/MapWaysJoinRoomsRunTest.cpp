// Every chapter's ship map as a new player sees it: each way drawn runs from one room card to
// another, both its ends on a card, and none ends in empty space.
#include "blind-play/ScreenPixels.h"
#include "core2/Sprite.h"
#include "support/MapKit.h"
#include <gtest/gtest.h>
#include <cmath>

using namespace Screens;

namespace {

using Core::THolder;

class MapWaysJoinRoomsRunTest : public shipmaptest::MapRunTest {
protected:
    void SetUp() override
    {
        MapRunTest::SetUp();
        blindplay::GameScreenSize(*engine);
    }
    // The room whose card (140 x 105 round the button's origin, a few pixels of slack) holds the point.
    static std::string CardUnder(const CMapScreen& map, const Core::Vector2& point)
    {
        for (const auto& [room, button] : map.GetChapterMap()->GetRoomButtons()) {
            const Core::Vector2 local = button->WorldToLocal(point);
            if (std::fabs(local.x) <= 74.0f && std::fabs(local.y) <= 57.0f) return room;
        }
        return {};
    }
};

TEST_F(MapWaysJoinRoomsRunTest, EveryWayDrawnJoinsTwoRoomCards)
{
    StartWith(0, "ProfessorsRoom");
    for (std::int32_t chapter = 0; chapter <= CMapScreen::kLastChapter; ++chapter) {
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        Profile().chapter = chapter;
        const Core::UI::CScreenBase* before = Top().Get();
        ChangeScreen(Top(), Screens::MapScreenFactory(), CreateFadeEffect(), true);
        RunUntil([&] { return TopAs<CMapScreen>() && Top().Get() != before; });
        Settle();
        const THolder<CMapScreen> map = TopAs<CMapScreen>();
        ASSERT_TRUE(map && map->GetChapterMap());
        blindplay::SaveForLook(
            *engine, [&] { RunFrames(1); }, "map-ways" + std::to_string(chapter));
        int drawn = 0, shown = 0;
        for (const THolder<Core::CComponent>& child : map->GetChapterMap()->GetChildren()) {
            const THolder<Core::CSprite> way = Core::DynamicCast<Core::CSprite>(child);
            if (!way) continue;
            ++drawn;
            if (!way->IsVisible()) continue;
            ++shown;
            const Core::Vector2 a = way->LocalToWorld({-0.5f, 0.0f}), b = way->LocalToWorld({0.5f, 0.0f});
            const std::string from = CardUnder(*map, a), to = CardUnder(*map, b);
            EXPECT_FALSE(from.empty()) << "a way ends in empty space at " << a.x << "," << a.y;
            EXPECT_FALSE(to.empty()) << "a way ends in empty space at " << b.x << "," << b.y;
            EXPECT_NE(from, to) << "a way leads from " << from << " back into itself";
        }
        // A map of several rooms keeps ways between them.
        if (map->GetChapterMap()->GetRoomButtons().size() > 1) EXPECT_GE(2 * shown, drawn);
    }
}

} // namespace
