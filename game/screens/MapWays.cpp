#include "game/screens/MapWays.h"
#include "core2/Sprite.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>

using namespace Core;

namespace Screens {

namespace {

// Half the drawn room card (140 x 105), a little inside it so that the way tucks under its edge.
constexpr float kHalfWidth = 66.0f, kHalfHeight = 49.0f;
// A way that meets no card within this far of its middle points at a room that is not on this map.
constexpr float kReach = 260.0f;

float Distance(const Vector2& a, const Vector2& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// How far from the card's middle the way towards `dir` (unit length, map space) leaves the card.
float EdgeDistance(const CMapButton& room, const Vector2& dir)
{
    const float c = std::cos(room.GetAngle()), s = std::sin(room.GetAngle());
    const float lx = std::fabs(dir.x * c + dir.y * s), ly = std::fabs(-dir.x * s + dir.y * c);
    const float tx = lx > 1e-4f ? kHalfWidth / lx : std::numeric_limits<float>::max();
    const float ty = ly > 1e-4f ? kHalfHeight / ly : std::numeric_limits<float>::max();
    return std::min(tx, ty);
}

// The room whose card holds the point (a little slack round it), if any.
const CMapButton* CardAt(CShipMapBase& map, const Vector2& point)
{
    for (const auto& [name, room] : map.GetRoomButtons()) {
        if (!room) continue;
        const Vector2 d{point.x - room->GetPosition().x, point.y - room->GetPosition().y};
        const float c = std::cos(room->GetAngle()), s = std::sin(room->GetAngle());
        if (std::fabs(d.x * c + d.y * s) <= kHalfWidth + 8 && std::fabs(-d.x * s + d.y * c) <= kHalfHeight + 8)
            return room.Get();
    }
    return nullptr;
}

// The first card other than `besides` met walking from the point along the direction.
const CMapButton* CardAlong(CShipMapBase& map, const Vector2& from, const Vector2& dir, const CMapButton* besides)
{
    for (float t = 0; t <= kReach; t += 4.0f) {
        const CMapButton* room = CardAt(map, {from.x + dir.x * t, from.y + dir.y * t});
        if (room && room != besides) return room;
    }
    return nullptr;
}

// The way laid from card edge to card edge, its heads kept the size the picture gives them.
void LayBetween(CSprite& way, const CMapButton& a, const CMapButton& b)
{
    const Vector2 pa = a.GetPosition(), pb = b.GetPosition();
    const float length = Distance(pa, pb);
    const Vector2 dir{(pb.x - pa.x) / length, (pb.y - pa.y) / length};
    const float from = EdgeDistance(a, dir), to = length - EdgeDistance(b, {-dir.x, -dir.y});
    const float middle = (from + to) / 2.0f;
    way.SetPositionXY(pa.x + dir.x * middle, pa.y + dir.y * middle);
    way.SetAngle(std::atan2(dir.y, dir.x));
    way.SetScaleXY(std::max(to - from, 24.0f), std::fabs(way.GetScale().y));
}

} // namespace

int CMapWays::Lay(CShipMapBase& map)
{
    std::set<std::pair<const CMapButton*, const CMapButton*>> laid;
    int shown = 0;
    for (const THolder<CComponent>& child : map.GetChildren()) {
        const THolder<CSprite> way = DynamicCast<CSprite>(child);
        if (!way) continue;
        // The rooms the way points at, one each way along it; from inside a card, that card and
        // the first other one met beyond it.
        const Vector2 p = way->GetPosition();
        const Vector2 dir{std::cos(way->GetAngle()), std::sin(way->GetAngle())};
        const CMapButton* under = CardAt(map, p);
        const CMapButton* a = under ? under : CardAlong(map, p, {-dir.x, -dir.y}, nullptr);
        const CMapButton* b = CardAlong(map, p, dir, a);
        if (under && !b) b = CardAlong(map, p, {-dir.x, -dir.y}, a);
        if (a && b && b < a) std::swap(a, b);
        const bool joins = a && b && a != b && laid.insert({a, b}).second;
        way->SetVisible(joins);
        if (!joins) continue;
        LayBetween(*way, *a, *b);
        ++shown;
    }
    return shown;
}

} // namespace Screens
