/*
 * Lays the links between the room cards of a chapter's ship map from fixed tables, reusing sprites
 * the map already holds. Lay first moves the cards its table lists, then walks the map's children
 * and gives each sprite the next pair of rooms. The cards have to move first, because a link is
 * measured from their positions and angles at that moment.
 */
#include "game/screens/MapWays.h"
#include "core2/Sprite.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <string_view>

using namespace Core;

namespace Screens {

namespace {

// Half the drawn room card (140 x 105), a little inside it so that the way tucks under its edge.
constexpr float kHalfWidth = 66.0f, kHalfHeight = 49.0f;

// The name has to match a key of the map's room buttons exactly, or the entry is skipped.
struct CardPlace {
    std::string_view room;
    float x, y;
};

// Order within a chapter counts: the nth pair goes to the nth sprite among the map's children.
struct Way {
    std::string_view from, to;
};

struct ChapterWays {
    std::span<const CardPlace> places;
    std::span<const Way> ways;
};

// Cards moved so that every two keep a clear gap between their frames.
constexpr CardPlace kPlaces2[] = {{"ShipsHospital", 112, -62}, {"AftWellDeck", -196, 230}};
constexpr CardPlace kPlaces4[] = {{"CargoHold", 4, 58}, {"ForecastleWellDeck", 150, 200}};
constexpr CardPlace kPlaces6[] = {{"TurbineEngineRoom", -339, 48},
                                  {"FirstClassGalley6", -250, 215},
                                  {"ProfessorsRoom", -34, 196},
                                  {"WirelessRoom", 252, 214},
                                  {"ShipsHospital", 372, 48}};

// Each chapter's ways, between neighbouring cards, none crossing another, every room reached.
constexpr Way kWays1[] = {{"ControlRoom", "TurbineEngineRoom"},
                          {"TurbineEngineRoom", "BoilerRoom"},
                          {"BoilerRoom", "CargoHold"},
                          {"CargoHold", "ReciprocatingEngineRoom"},
                          {"ReciprocatingEngineRoom", "ControlRoom"}};
constexpr Way kWays2[] = {{"ThirdClassGeneralRoom", "ShipsHospital"},
                          {"ThirdClassGeneralRoom", "ThirdClassCabin"},
                          {"ThirdClassCabin", "AftWellDeck"},
                          {"AftWellDeck", "PoopDeck"},
                          {"PoopDeck", "ThirdClassGeneralRoom"}};
constexpr Way kWays3[] = {{"FirstClassStaircase", "PursersOffice"},
                          {"PursersOffice", "WheelhouseBridge"},
                          {"WheelhouseBridge", "FirstClassLounge"},
                          {"FirstClassLounge", "Verandah"},
                          {"Verandah", "FirstClassStaircase"}};
constexpr Way kWays4[] = {{"CargoHold", "CompassPlatform"},
                          {"CompassPlatform", "MailRoom"},
                          {"MailRoom", "FirstClassBaggage"},
                          {"CargoHold", "ForecastleWellDeck"}};
constexpr Way kWays5[] = {{"PursersOffice", "Steambaths"},
                          {"FirstClassGalley", "PursersOffice"},
                          {"FirstClassGalley", "Verandah"},
                          {"ReadingAndWritingRoom", "Verandah"},
                          {"FirstClassParlorSuite", "PursersOffice"},
                          {"FirstClassParlorSuite", "Steambaths"}};
constexpr Way kWays6[] = {{"BoatDeck", "TurbineEngineRoom"},
                          {"BoatDeck", "PursersOffice"},
                          {"PursersOffice", "SmokeRoom"},
                          {"SmokeRoom", "WheelhouseBridge"},
                          {"WheelhouseBridge", "FirstClassBaggage6"},
                          {"FirstClassBaggage6", "ShipsHospital"},
                          {"FirstClassBaggage6", "WirelessRoom"},
                          {"TurbineEngineRoom", "FirstClassGalley6"},
                          {"FirstClassGalley6", "ProfessorsRoom"},
                          {"ProfessorsRoom", "FirstClassBaggage6"}};

// Indexed by chapter number, so entry 0 is an empty filler; chapters 1, 3 and 5 list no places and
// their cards stay where the map has them.
constexpr ChapterWays kChapters[] = {
    {{}, {}}, {{}, kWays1}, {kPlaces2, kWays2}, {{}, kWays3}, {kPlaces4, kWays4}, {{}, kWays5}, {kPlaces6, kWays6},
};

// How far from the card's middle the way towards `dir` (unit length, map space) leaves the card.
float EdgeDistance(const CMapButton& room, const Vector2& dir)
{
    // Turns `dir` back by the card's angle, so that a tilted card is measured along its own sides.
    const float c = std::cos(room.GetAngle()), s = std::sin(room.GetAngle());
    const float lx = std::fabs(dir.x * c + dir.y * s), ly = std::fabs(-dir.x * s + dir.y * c);
    // A direction almost parallel to a side never reaches it, so that side drops out instead of
    // dividing by nearly zero.
    const float tx = lx > 1e-4f ? kHalfWidth / lx : std::numeric_limits<float>::max();
    const float ty = ly > 1e-4f ? kHalfHeight / ly : std::numeric_limits<float>::max();
    // The side crossed first decides: on an untilted card (0.6, 0.8) gives 66 / 0.6 = 110 and 49 /
    // 0.8 = 61.25, hence 61.25.
    return std::min(tx, ty);
}

// The way laid from card edge to card edge, its heads kept the size the picture gives them.
void LayBetween(CSprite& way, const CMapButton& a, const CMapButton& b)
{
    const Vector2 pa = a.GetPosition(), pb = b.GetPosition();
    // The cards need different positions, since the direction is divided by this length.
    const float length = std::hypot(pb.x - pa.x, pb.y - pa.y);
    const Vector2 dir{(pb.x - pa.x) / length, (pb.y - pa.y) / length};
    // Untilted cards at (4, 58) and (150, 200) are about 203.7 apart; each covers about 70.3 of
    // that, leaving a gap of about 63.1.
    const float from = EdgeDistance(a, dir), to = length - EdgeDistance(b, {-dir.x, -dir.y});
    const float middle = (from + to) / 2.0f;
    way.SetPositionXY(pa.x + dir.x * middle, pa.y + dir.y * middle);
    way.SetAngle(std::atan2(dir.y, dir.x));
    // The gap itself becomes the horizontal scale, held at 24 or more because close or overlapping
    // cards would make it tiny or negative.
    way.SetScaleXY(std::max(to - from, 24.0f), std::fabs(way.GetScale().y));
}

// Null when the map has no such room or its button is empty; the map keeps ownership.
CMapButton* RoomNamed(CShipMapBase& map, std::string_view name)
{
    const auto found = map.GetRoomButtons().find(std::string(name));
    return found != map.GetRoomButtons().end() ? found->second.Get() : nullptr;
}

} // namespace

int CMapWays::Lay(CShipMapBase& map, std::int32_t chapter)
{
    const ChapterWays none{};
    // A chapter outside the table gets the empty plan: no card moves, every sprite child is hidden
    // and the result is 0.
    const ChapterWays& plan = chapter >= 0 && chapter < std::ssize(kChapters) ? kChapters[chapter] : none;
    for (const CardPlace& place : plan.places)
        if (CMapButton* room = RoomNamed(map, place.room)) room->SetPositionXY(place.x, place.y);
    std::size_t next = 0;
    int shown = 0;
    for (const THolder<CComponent>& child : map.GetChildren()) {
        const THolder<CSprite> way = DynamicCast<CSprite>(child);
        if (!way) continue;
        // A pair is used up even when one of its rooms is missing, so later pairs keep their
        // sprites; sprites beyond the last pair are hidden.
        const Way* pair = next < plan.ways.size() ? &plan.ways[next++] : nullptr;
        const CMapButton* a = pair ? RoomNamed(map, pair->from) : nullptr;
        const CMapButton* b = pair ? RoomNamed(map, pair->to) : nullptr;
        way->SetVisible(a && b && a != b);
        if (!way->IsVisible()) continue;
        LayBetween(*way, *a, *b);
        ++shown;
    }
    return shown;
}

} // namespace Screens
