// Every chapter's ship map as a new player sees it: each way drawn runs from one room card to
// another, both its ends on a card, and none ends in empty space; the cards stand apart, every room
// of a map of several has a way to it, and no two ways cross.
#include "blind-play/ScreenPixels.h"
#include "core2/Sprite.h"
#include "support/MapKit.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

using namespace Screens;

namespace {

using Core::THolder;
using Core::Vector2;
using Card = std::array<Vector2, 4>;

// The drawn frame of a room card (155 x 120 round the button's origin), its corners on the screen.
Card CardCorners(CMapButton& button)
{
    constexpr float w = 77.5f, h = 60.0f;
    return {button.LocalToWorld({-w, -h}), button.LocalToWorld({w, -h}), button.LocalToWorld({w, h}),
            button.LocalToWorld({-w, h})};
}

float Cross(const Vector2& o, const Vector2& a, const Vector2& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool SegmentsCross(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d)
{
    return Cross(a, b, c) * Cross(a, b, d) < 0 && Cross(c, d, a) * Cross(c, d, b) < 0;
}

float PointToSegment(const Vector2& p, const Vector2& a, const Vector2& b)
{
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// How far apart two cards are on the screen; 0 where their frames meet or overlap.
float Gap(const Card& a, const Card& b)
{
    float gap = 1e9f;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            if (SegmentsCross(a[i], a[(i + 1) % 4], b[j], b[(j + 1) % 4])) return 0.0f;
            gap =
                std::min({gap, PointToSegment(a[i], b[j], b[(j + 1) % 4]), PointToSegment(b[j], a[i], a[(i + 1) % 4])});
        }
    const auto inside = [](const Vector2& p, const Card& c) {
        for (int i = 0; i < 4; ++i)
            if (Cross(c[i], c[(i + 1) % 4], p) < 0) return false;
        return true;
    };
    return inside(a[0], b) || inside(b[0], a) ? 0.0f : gap;
}

class MapWaysJoinRoomsRunTest : public shipmaptest::MapRunTest {
protected:
    void SetUp() override
    {
        MapRunTest::SetUp();
        blindplay::GameScreenSize(*engine);
        StartWith(0, "ProfessorsRoom");
    }
    // The chapter's map over the top screen, settled.
    THolder<CMapScreen> OpenChapterMap(std::int32_t chapter)
    {
        Profile().chapter = chapter;
        const Core::UI::CScreenBase* before = Top().Get();
        ChangeScreen(Top(), Screens::MapScreenFactory(), CreateFadeEffect(), true);
        RunUntil([&] { return TopAs<CMapScreen>() && Top().Get() != before; });
        Settle();
        return TopAs<CMapScreen>();
    }
    // The room whose card (140 x 105 round the button's origin, a few pixels of slack) holds the point.
    static std::string CardUnder(const CMapScreen& map, const Vector2& point)
    {
        for (const auto& [room, button] : map.GetChapterMap()->GetRoomButtons()) {
            const Vector2 local = button->WorldToLocal(point);
            if (std::fabs(local.x) <= 74.0f && std::fabs(local.y) <= 57.0f) return room;
        }
        return {};
    }
    // The ways shown, each by its two ends on the screen.
    static std::vector<std::pair<Vector2, Vector2>> ShownWays(const CMapScreen& map)
    {
        std::vector<std::pair<Vector2, Vector2>> ways;
        for (const THolder<Core::CComponent>& child : map.GetChapterMap()->GetChildren()) {
            const THolder<Core::CSprite> way = Core::DynamicCast<Core::CSprite>(child);
            if (way && way->IsVisible())
                ways.emplace_back(way->LocalToWorld({-0.5f, 0.0f}), way->LocalToWorld({0.5f, 0.0f}));
        }
        return ways;
    }
};

TEST_F(MapWaysJoinRoomsRunTest, EveryWayDrawnJoinsTwoRoomCards)
{
    for (std::int32_t chapter = 0; chapter <= CMapScreen::kLastChapter; ++chapter) {
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        const THolder<CMapScreen> map = OpenChapterMap(chapter);
        ASSERT_TRUE(map && map->GetChapterMap());
        blindplay::SaveForLook(
            *engine, [&] { RunFrames(1); }, "map-ways" + std::to_string(chapter));
        int drawn = 0;
        for (const THolder<Core::CComponent>& child : map->GetChapterMap()->GetChildren())
            drawn += Core::DynamicCast<Core::CSprite>(child) ? 1 : 0;
        const auto ways = ShownWays(*map);
        for (const auto& [a, b] : ways) {
            const std::string from = CardUnder(*map, a), to = CardUnder(*map, b);
            EXPECT_FALSE(from.empty()) << "a way ends in empty space at " << a.x << "," << a.y;
            EXPECT_FALSE(to.empty()) << "a way ends in empty space at " << b.x << "," << b.y;
            EXPECT_NE(from, to) << "a way leads from " << from << " back into itself";
        }
        // A map of several rooms keeps ways between them.
        if (map->GetChapterMap()->GetRoomButtons().size() > 1) EXPECT_GE(2 * static_cast<int>(ways.size()), drawn);
    }
}

// Cards that touch read as one; a room with no way to it looks cut off; crossing ways read as a
// junction that is not there.
TEST_F(MapWaysJoinRoomsRunTest, CardsStandApartEveryRoomHasAWayAndNoWaysCross)
{
    constexpr float kLeastGap = 12.0f;
    for (std::int32_t chapter = 0; chapter <= CMapScreen::kLastChapter; ++chapter) {
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        const THolder<CMapScreen> map = OpenChapterMap(chapter);
        ASSERT_TRUE(map && map->GetChapterMap());
        std::vector<std::pair<std::string, Card>> cards;
        for (const auto& [room, button] : map->GetChapterMap()->GetRoomButtons())
            cards.emplace_back(room, CardCorners(*button));
        for (std::size_t i = 0; i < cards.size(); ++i)
            for (std::size_t j = i + 1; j < cards.size(); ++j)
                EXPECT_GE(Gap(cards[i].second, cards[j].second), kLeastGap)
                    << cards[i].first << " and " << cards[j].first << " stand too close";
        const auto ways = ShownWays(*map);
        std::map<std::string, int> waysTo;
        for (const auto& [a, b] : ways) {
            ++waysTo[CardUnder(*map, a)];
            ++waysTo[CardUnder(*map, b)];
        }
        if (cards.size() > 1)
            for (const auto& [room, card] : cards)
                EXPECT_GT(waysTo[room], 0) << room << " has no way to it";
        for (std::size_t i = 0; i < ways.size(); ++i)
            for (std::size_t j = i + 1; j < ways.size(); ++j)
                EXPECT_FALSE(SegmentsCross(ways[i].first, ways[i].second, ways[j].first, ways[j].second))
                    << "two ways cross: " << CardUnder(*map, ways[i].first) << "-" << CardUnder(*map, ways[i].second)
                    << " and " << CardUnder(*map, ways[j].first) << "-" << CardUnder(*map, ways[j].second);
    }
}

} // namespace
