// The ship map.
#include "SearchRun.h"
#include "blind-play/AtGameScreenSize.h"
#include "blind-play/ScreenPixels.h"
#include "core2/KeyedMap.h"
#include "core2/Sprite.h"
#include "game/scene/ISpyScreen.h"
#include "game/scene/ScreenValueData.h"
#include "support/ContentPicture.h"
#include "support/MapKit.h"
#include "support/PictureWords.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace Screens;

// Every chapter's ship map as a new player sees it: each way drawn runs from one room card to
// another, both its ends on a card, and none ends in empty space; the cards stand apart, every room
// of a map of several has a way to it, and no two ways cross.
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

// Every chapter's ship map as a new player sees it: the room the player is in is clearly green,
// the other open rooms are not, and a closed room is clearly darker than an open one.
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

// The names written on the ship map's room cards read at the size the map draws them (a 160 x 120
// picture drawn at 140 x 105): a long name takes two or three lines rather than shrinking to tiny
// letters.
namespace {

constexpr float kDrawnShare = 105.0f / 120.0f;

// The heights of the bands of rows holding ink (pixels far from the card's own colour), in pixels
// of the picture; the card's rim is left out.
std::vector<int> InkBands(const platform::ArgbImage& image)
{
    const std::uint32_t fill = image.pixels[static_cast<size_t>(6) * image.width + 6];
    const auto far = [&](std::uint32_t p) {
        int d = 0;
        for (int shift : {16, 8, 0})
            d += std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((fill >> shift) & 0xFF));
        return d > 120;
    };
    return blindplay::InkBands(image, 4, far);
}

TEST(MapRoomNamesSight, EveryRoomsNameHasLettersOfTwelvePixelsOnScreen)
{
    const char* rooms[] = {"AftWellDeck",
                           "BoatDeck",
                           "BoilerRoom",
                           "CargoHold",
                           "CompassPlatform",
                           "ControlRoom",
                           "FirstClassBaggage",
                           "FirstClassGalley",
                           "FirstClassLounge",
                           "FirstClassParlorSuite",
                           "FirstClassStaircase",
                           "ForecastleWellDeck",
                           "MailRoom",
                           "PoopDeck",
                           "ProfessorsRoom",
                           "PursersOffice",
                           "ReadingAndWritingRoom",
                           "ReciprocatingEngineRoom",
                           "ShipsHospital",
                           "SmokeRoom",
                           "Steambaths",
                           "ThirdClassCabin",
                           "ThirdClassGeneralRoom",
                           "TurbineEngineRoom",
                           "Verandah",
                           "WheelhouseBridge",
                           "WirelessRoom"};
    for (const char* room : rooms)
        for (const char* look : {"_on", "_off"}) {
            const std::string path = std::string("images/Map/MapButtons/") + room + look + ".png";
            const auto image = testsupport::ContentPicture(path);
            ASSERT_GT(image.width, 12) << path;
            const std::vector<int> bands = InkBands(image);
            ASSERT_FALSE(bands.empty()) << path << ": no name written";
            // Each line's band runs from its tallest letter to its lowest tail: none is below 12 px.
            const int lowest = *std::min_element(bands.begin(), bands.end());
            EXPECT_GE(lowest * kDrawnShare, 12.0f)
                << path << ": a line of its name is " << lowest * kDrawnShare << " px high on the map";
        }
}

} // namespace

// The ship map's arrows are slim ways, clear round them, so that they never lie as boxes over the
// rooms they join; the journal's page arrows are broad bright arrows that read at the page's foot.
namespace {

// The share of the picture's pixels that are all but opaque.
float OpaqueShare(const platform::ArgbImage& image)
{
    int opaque = 0;
    for (const std::uint32_t p : image.pixels)
        opaque += (p >> 24) > 200;
    return image.pixels.empty() ? 0.0f : static_cast<float>(opaque) / static_cast<float>(image.pixels.size());
}

TEST(MapAndJournalArrowsSight, TheMapsArrowsAreSlimWaysClearRoundThem)
{
    for (const char* path : {"images/Map/arrow.png", "images/Map/arrow_long.png"}) {
        const auto image = testsupport::ContentPicture(path);
        ASSERT_GT(image.width, 0) << path;
        EXPECT_LT(OpaqueShare(image), 0.3f) << path << ": a box over the rooms beside it";
        EXPECT_GT(OpaqueShare(image), 0.03f) << path << ": no way drawn";
        for (const int corner : {0, image.width - 1, (image.height - 1) * image.width, image.width * image.height - 1})
            EXPECT_EQ(image.pixels[static_cast<size_t>(corner)] >> 24, 0u) << path << ": its corners cover the rooms";
    }
}

TEST(MapAndJournalArrowsSight, TheJournalsPageArrowIsABroadBrightArrow)
{
    const auto image = testsupport::ContentPicture("images/JournalRecords/j_arrow.png");
    ASSERT_GT(image.width, 0);
    EXPECT_GT(OpaqueShare(image), 0.3f) << "too thin to read at the page's foot";
    // Its tip at the right: the middle row is opaque nearer the right end than the top row is.
    const auto lastOpaque = [&](int y) {
        int last = -1;
        for (int x = 0; x < image.width; ++x)
            if ((image.pixels[static_cast<size_t>(y) * image.width + x] >> 24) > 200) last = x;
        return last;
    };
    EXPECT_GT(lastOpaque(image.height / 2), lastOpaque(1) + image.width / 4) << "it does not point right";
}

} // namespace

// The boxes that tell about the map stand on the map button's side of the screen and near it, their
// tails pointing that way, and never over the hint wheel or the menu button at the bottom left, even
// where the panel's strip pushes them aside.
namespace {

class MapTutorialClearOfHintWheelRunTest : public blindplay::SearchRun {
protected:
    void SetUp() override
    {
        SearchRun::SetUp();
        blindplay::GameScreenSize(*engine);
    }
    static bool Overlap(const Core::Rect& a, const Core::Rect& b)
    {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    }
    // The corner of the shown tail that points away from the box's middle.
    static std::optional<Core::Vector2> TailPoint(ISpy::CTutorialBox& look)
    {
        const Core::Rect words = look.GetTextBox()->GetBounds();
        const float cx = (words.left + words.right) / 2, cy = (words.top + words.bottom) / 2;
        for (const auto& tail :
             {look.GetTopLeftTail(), look.GetTopRightTail(), look.GetBottomLeftTail(), look.GetBottomRightTail()})
            if (tail && tail->GetWorldAlpha() > 0.5f) {
                const Core::Rect r = tail->GetBounds();
                return Core::Vector2{(r.left + r.right) / 2 > cx ? r.right : r.left,
                                     (r.top + r.bottom) / 2 > cy ? r.bottom : r.top};
            }
        return std::nullopt;
    }
};

TEST_F(MapTutorialClearOfHintWheelRunTest, TheMapBoxesStandOnTheMapSideClearOfTheHintWheel)
{
    const auto level = EnterSearch();
    ASSERT_TRUE(level);
    const auto tutorials = Strategy<ISpy::CTutorialStrategy>(*level);
    ASSERT_TRUE(tutorials);
    ClickAt(512, 700); // the first box closed
    RunFrames(20);
    const auto map = level->HudPart(L"MapButton"), hint = level->HudPart(L"HintButton"),
               menu = level->HudPart(L"MenuButton");
    ASSERT_TRUE(map && hint && menu);
    const auto wheel = hint->FindChild(L"Wheel");
    ASSERT_TRUE(wheel);
    for (const char* name : {"MapTutorial1", "MapTutorial2"}) {
        SCOPED_TRACE(name);
        State::CProfileManager::Current().shownTutorials.erase(name);
        level->GetPlayer()->SendValue(ISpy::ShowTutorial, ISpy::CScreenValueData(name));
        RunUntil([&] { return tutorials->GetBox() && tutorials->GetBox()->GetWorldAlpha() > 0.99f; }, 80);
        const auto box = tutorials->GetBox();
        ASSERT_TRUE(box && box->GetBox());
        SavePngIfAsked(std::string("map-box-") + name);
        const Core::Rect bubble = box->GetBox()->GetBounds();
        EXPECT_FALSE(Overlap(bubble, wheel->GetBounds()))
            << "the box (" << bubble.left << ", " << bubble.top << " to " << bubble.right << ", " << bubble.bottom
            << ") lies over the hint wheel";
        EXPECT_FALSE(Overlap(bubble, menu->GetBounds())) << "the box lies over the menu button";
        EXPECT_FALSE(Overlap(bubble, map->GetBounds())) << "the box covers the map button";
        const Core::Rect button = map->GetBounds();
        const float gapX = std::max({0.0f, button.left - bubble.right, bubble.left - button.right});
        const float gapY = std::max({0.0f, button.top - bubble.bottom, bubble.top - button.bottom});
        EXPECT_LE(std::hypot(gapX, gapY), 250.0f)
            << "the box (" << bubble.left << ", " << bubble.top << " to " << bubble.right << ", " << bubble.bottom
            << ") stands far from the map button (" << button.left << ", " << button.top << ")";
        const auto point = TailPoint(*box->GetBox());
        ASSERT_TRUE(point) << "the box shows no tail";
        EXPECT_GT(point->x, 512.0f) << "the tail points at " << point->x << ", " << point->y
                                    << ", away from the map button's side of the screen";
        ClickAt(300, 300);
        RunFrames(20);
    }
}

} // namespace
