// The room buttons and chapter maps over the build's demo content: each class against its
// expectation table, then the rooms, layers and arrows of every chapter.
#include "families/insets/ChapterMaps.h"
#include "anims/registry/Folders.h"
#include "anims/registry/TextureTable.h"
#include "core2/Sprite.h"
#include "support/DemoContentTest.h"
#include "support/GeneratedConformance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace shipmaptest {
namespace {

using Core::THolder;
using Screens::CMapButton;
using Screens::CShipMapBase;
using testsupport::GeneratedExpectation;
using Values = std::array<std::optional<float>, 6>;

class ShipMapLooks : public testsupport::DemoContentTest {};

std::string Joined(const std::vector<std::string>& problems)
{
    // No problems give an empty string, which is why the tests compare with "" and a failure
    // prints the whole list at once.
    std::string text;
    for (const std::string& p : problems)
        text += p + "\n";
    return text;
}

// Cuts each wide character down to one char, which is right only for plain ASCII text such as the
// room names used here.
std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// Turns a CMapButton getter into an accessor entry for the expectation table. Part is deduced from
// the getter, so the same helper serves the two sprites and the ButtonAnim container, and child
// names the child that the getter must answer.
template <class T, class Part>
typename GeneratedExpectation<T>::Accessor RoomAccessor(const char* label, Part& (CMapButton::*get)(Part&),
                                                        const wchar_t* child)
{
    return {label,
            [get](T& room) {
                // The getter fills this local and returns a reference to it. The component holder
                // is built from that reference before the local goes out of scope.
                Part out;
                return THolder<Core::CComponent>((room.*get)(out));
            },
            child};
}

// Builds one expectation that fits any room button class, since they differ in asset name but
// share three children, three getters and the same placement. The result is empty when the class
// meets it.
template <class T>
std::string CheckRoom()
{
    GeneratedExpectation<T> e;
    e.assetName = T::AssetName();
    e.buildSteps = 3;
    e.kept = {L"ButtonAnim", L"On", L"Off"};
    e.accessors = {RoomAccessor<T>("GetButtonAnim", &CMapButton::GetButtonAnim, L"ButtonAnim"),
                   RoomAccessor<T>("GetOn", &CMapButton::GetOn, L"On"),
                   RoomAccessor<T>("GetOff", &CMapButton::GetOff, L"Off")};
    e.noTimeline = true;
    // Values begin with x, y, width and height, and the fifth is the angle. The two pictures are
    // 140 by 105 at the origin, while ButtonAnim keeps 1 by 1.
    e.spots = {{L"ButtonAnim", Values{0, 0, 1, 1, 0, 1}, 0},
               {L"On", Values{0, 0, 140, 105, 0, 1}, 0},
               {L"Off", Values{0, 0, 140, 105, 0, 1}, 0}};
    return Joined(testsupport::CheckGenerated(e));
}

TEST_F(ShipMapLooks, EveryRoomButtonKeepsItsFrameAndTwoPictures)
{
    std::string problems;
// The list macro expands this once per class. Declaring found inside the if keeps its scope to one
// expansion, so the repeated name does not clash, and the class name put in front tells which
// button failed.
#define CHECK_ROOM(Name, ...) \
    if (const std::string found = CheckRoom<Anims::Name>(); !found.empty()) problems += #Name ": " + found;
    QUENLITH_ROOM_BUTTON_CLASSES(CHECK_ROOM)
#undef CHECK_ROOM
    EXPECT_EQ(problems, "");
}

// One room on a chapter map. The location serves both as the child's name and, narrowed, as its
// key in the map of room buttons.
struct RoomRow {
    const wchar_t* location;
    float x, y, angle;
    std::int32_t layer;
};

// Checks a chapter map from its room rows. The steps are one for back plus one for each room and
// each arrow: chapter 1 has 1 + 5 + 5 = 11, chapter 6 has 1 + 10 + 10 = 21. Arrows passed here are
// checked for their place only.
template <class T>
std::string CheckChapter(std::int32_t steps, const std::vector<RoomRow>& rooms,
                         std::vector<typename GeneratedExpectation<T>::Spot> arrows = {})
{
    GeneratedExpectation<T> e;
    e.assetName = T::AssetName();
    e.buildSteps = steps;
    e.kept = {L"back"};
    std::vector<std::string> keys;
    e.spots = {{L"back", Values{0, 0, 1, 1, 0, 1}, 0}};
    for (const RoomRow& room : rooms) {
        e.kept.push_back(room.location);
        keys.push_back(Narrow(room.location));
        e.spots.push_back({room.location, Values{room.x, room.y, 1, 1, room.angle, 1}, room.layer});
    }
    // Child names are wide but the button map is keyed by narrow strings, so the keys are gathered
    // separately, in the order of the rows.
    e.maps = std::vector<std::vector<std::string>>{keys};
    e.noTimeline = true;
    // Arrows join the spots but not the kept children or the keys, because they are plain pictures
    // that no accessor or room lookup answers.
    e.spots.insert(e.spots.end(), arrows.begin(), arrows.end());
    return Joined(testsupport::CheckGenerated(e));
}

TEST_F(ShipMapLooks, EveryChapterMapHoldsItsRoomsAtTheirPlacesAndLayers)
{
    // The smallest map: back, one room and one arrow make the three steps. The arrow's positive 82
    // by 84 marks it as short and not mirrored.
    EXPECT_EQ(CheckChapter<Anims::Cchapter0>(3, {{L"ProfessorsRoom", -76, 95, 0.0624f, 2}},
                                             {{L"tempComponent2", Values{-27, 26, 82, 84, -1.6988f, 1}, 1}}),
              "");
    EXPECT_EQ(CheckChapter<Anims::Cchapter1>(11, {{L"BoilerRoom", 87, 149, 0.05f, 2},
                                                  {L"ControlRoom", -220, -88, 0.0984f, 2},
                                                  {L"TurbineEngineRoom", -159, 164, -0.037f, 2},
                                                  {L"CargoHold", 185, -88, 0.0493f, 2},
                                                  {L"ReciprocatingEngineRoom", -13, -83, -0.037f, 2}}),
              "");
    EXPECT_EQ(CheckChapter<Anims::Cchapter2>(11, {{L"ShipsHospital", 84, -59, 0.029f, 2},
                                                  {L"ThirdClassGeneralRoom", -79, -50, 0.0493f, 2},
                                                  {L"ThirdClassCabin", -103, 87, 0.064f, 2},
                                                  {L"AftWellDeck", -187, 216, 0.1617f, 2},
                                                  {L"PoopDeck", -263, -133, -0.1959f, 2}}),
              "");
    EXPECT_EQ(CheckChapter<Anims::Cchapter3>(11, {{L"Verandah", -304, 82, -0.2578f, 2},
                                                  {L"PursersOffice", 135, -109, 0.0648f, 2},
                                                  {L"FirstClassStaircase", -222, -125, -0.1498f, 2},
                                                  {L"WheelhouseBridge", 304, 59, 0.2723f, 2},
                                                  {L"FirstClassLounge", -23, 78, -0.0643f, 2}}),
              "");
    // The height of -113 is a long arrow turned top to bottom. The arrow test lists the same
    // mirroring for chapter 4 at step 7. Rooms here lie on layer 3, not 2 as in the chapters
    // before.
    EXPECT_EQ(CheckChapter<Anims::Cchapter4>(11,
                                             {{L"ForecastleWellDeck", 135, 174, 0.0301f, 3},
                                              {L"CompassPlatform", -153, -83, 0.1415f, 3},
                                              {L"MailRoom", 113, -85, 0.057f, 3},
                                              {L"FirstClassBaggage", 319, -95, 0.0123f, 3},
                                              {L"CargoHold", 20, 41, 0.0115f, 3}},
                                             {{L"tempComponent7", Values{182, 46, 171, -113, 0.3777f, 1}, 1}}),
              "");
    EXPECT_EQ(CheckChapter<Anims::Cchapter5>(13, {{L"Steambaths", 184, 124, 0.0617f, 2},
                                                  {L"PursersOffice", -8, -127, 0.1156f, 2},
                                                  {L"FirstClassGalley", -89, 120, -0.0862f, 2},
                                                  {L"Verandah", -336, 39, 0.0606f, 2},
                                                  {L"ReadingAndWritingRoom", -253, -133, -0.0247f, 2},
                                                  {L"FirstClassParlorSuite", 165, -61, 0.061f, 2}}),
              "");
    // Two locations carry a 6 in their names and so have button classes of their own, though they
    // show the same pictures as the plain rooms. FirstClassGalley6 is the one room here on layer
    // 2; the other nine are on 3.
    EXPECT_EQ(CheckChapter<Anims::Cchapter6>(21, {{L"TurbineEngineRoom", -339, 74, -0.05f, 3},
                                                  {L"ShipsHospital", 362, 70, -0.2638f, 3},
                                                  {L"FirstClassBaggage6", 107, 33, 0, 3},
                                                  {L"WheelhouseBridge", 346, -138, 0.1199f, 3},
                                                  {L"PursersOffice", -108, -133, 0.0739f, 3},
                                                  {L"WirelessRoom", 252, 210, 0.1333f, 3},
                                                  {L"SmokeRoom", 105, -132, -0.0617f, 3},
                                                  {L"FirstClassGalley6", -258, 197, -0.2633f, 2},
                                                  {L"BoatDeck", -331, -124, -0.1999f, 3},
                                                  {L"ProfessorsRoom", -34, 172, -0.0738f, 3}}),
              "");
}

// Arrows by step: kind, mirroring and layer.
struct ArrowCase {
    const Anims::Look* look;
    int shortArrows, longArrows;
    // Step indexes counted from zero. They must be listed in ascending order, because the scan
    // collects them as it climbs and the vectors are compared whole.
    std::vector<int> mirroredLeftRight, mirroredTopBottom, atLayerZero;
};

TEST_F(ShipMapLooks, EachChapterHasItsArrowsOfTheirKindsAndMirrors)
{
    // The two counts add up to the number of arrows, which in these chapters equals the number of
    // rooms: chapter 6 has 8 + 2 = 10.
    const ArrowCase cases[] = {
        {&Anims::kchapter0Look, 1, 0, {}, {}, {}},           {&Anims::kchapter1Look, 5, 0, {8}, {}, {}},
        {&Anims::kchapter2Look, 1, 4, {8, 10}, {}, {}},      {&Anims::kchapter3Look, 4, 1, {7, 8}, {}, {}},
        {&Anims::kchapter4Look, 4, 1, {}, {7}, {}},          {&Anims::kchapter5Look, 5, 1, {7, 8}, {}, {11}},
        {&Anims::kchapter6Look, 8, 2, {14, 16, 17}, {}, {}},
    };
    int chapter = 0;
    for (const ArrowCase& c : cases) {
        SCOPED_TRACE("chapter " + std::to_string(chapter++));
        int shortArrows = 0, longArrows = 0;
        std::vector<int> leftRight, topBottom, layerZero;
        for (int step = 0; step < c.look->count; ++step) {
            const Anims::LookRow& row = c.look->rows[step];
            // Rooms and back are children of other kinds and are passed over. A sprite row that is
            // not an arrow is not skipped but stops the test at the texture assertion.
            if (row.kind != Anims::ChildKind::Sprite) continue;
            const bool isLong = row.texture == Anims::TextureId::Map_arrow_long;
            ASSERT_TRUE(isLong || row.texture == Anims::TextureId::Map_arrow) << "step " << step;
            EXPECT_EQ(row.role, nullptr) << "step " << step;
            (isLong ? longArrows : shortArrows)++;
            // The sign carries the mirroring and the magnitude the size. A width of -82 therefore
            // passes the size check for a short arrow and also records its step as mirrored left
            // to right.
            const float w = row.transform.value[2], h = row.transform.value[3];
            EXPECT_EQ(std::abs(w), isLong ? 171.0f : 82.0f);
            EXPECT_EQ(std::abs(h), isLong ? 113.0f : 84.0f);
            if (w < 0) leftRight.push_back(step);
            if (h < 0) topBottom.push_back(step);
            // Layer 0 is collected as the exception, and any other value must be 1, so an arrow on
            // a room's layer 2 or 3 fails at once.
            if (row.layer == 0)
                layerZero.push_back(step);
            else
                EXPECT_EQ(row.layer, 1) << "step " << step;
        }
        EXPECT_EQ(shortArrows, c.shortArrows);
        EXPECT_EQ(longArrows, c.longArrows);
        EXPECT_EQ(leftRight, c.mirroredLeftRight);
        EXPECT_EQ(topBottom, c.mirroredTopBottom);
        EXPECT_EQ(layerZero, c.atLayerZero);
    }
}

// Makes the maps by name through the folder, then checks that each button is known under its own
// name, has the map as parent and is listed among its controls. A button that was a child but not
// a control would fail here.
TEST_F(ShipMapLooks, TheChaptersFolderMakesEveryMapWithItsOwnButtonsLinkedAsControls)
{
    // Rooms per chapter, indexed by chapter number; these match the row counts in the placement
    // test.
    const std::size_t sizes[] = {1, 5, 5, 5, 5, 6, 10};
    std::vector<THolder<CShipMapBase>> maps;
    for (int chapter = 0; chapter < 7; ++chapter) {
        THolder<CShipMapBase> map = Anims::Chapters::TryCreate<CShipMapBase>("chapter" + std::to_string(chapter));
        // Stops here on an empty holder, since the following lines reach through it.
        ASSERT_TRUE(map) << chapter;
        EXPECT_EQ(map->GetRoomButtons().size(), sizes[chapter]) << chapter;
        for (const auto& [key, button] : map->GetRoomButtons()) {
            ASSERT_TRUE(button) << key;
            EXPECT_EQ(Narrow(button->GetName()), key);
            // The map pointer is cast to its container base so that both sides have the same
            // pointer type.
            EXPECT_EQ(Core::ParentContainerOf(*button).Get(), static_cast<Core::CContainer*>(map.Get())) << key;
            const auto& controls = map->GetControls();
            EXPECT_NE(std::find(controls.begin(), controls.end(), THolder<Core::UI::CControlBase>(button)),
                      controls.end())
                << key;
        }
        // Kept until after the loop, because the comparison below needs the buttons of two maps at
        // the same time.
        maps.push_back(map);
    }
    // Rooms shown in several chapters are one button per map.
    EXPECT_NE(maps[3]->GetRoomButtons().find("PursersOffice")->second.Get(),
              maps[5]->GetRoomButtons().find("PursersOffice")->second.Get());
    // Removal waits until the buttons have been compared, and covers all seven maps made above.
    for (const auto& map : maps)
        map->Remove(false);
    // A name with no registered map gives an empty holder, not an error, so a caller can test the
    // result.
    EXPECT_FALSE(Anims::Chapters::TryCreate<CShipMapBase>("chapter7"));
}

TEST_F(ShipMapLooks, OnlyTheTwoLargestMapsMayBeBuiltStepByStep)
{
    for (int chapter = 0; chapter < 7; ++chapter) {
        const std::wstring name = L"Cchapter" + std::to_wstring(chapter);
        const Anims::CatalogueEntry* entry = Anims::FindInCatalogue(name);
        ASSERT_NE(entry, nullptr) << chapter;
        // A catalogue entry without createChild cannot be built one child at a time. Chapters 5
        // and 6, with 6 and 10 rooms, have it; the smaller ones must leave it null.
        EXPECT_EQ(entry->createChild != nullptr, chapter >= 5) << chapter;
    }
}

// Guards names that are easy to "correct" by mistake. The asset is ForecastleWelldeck with a small
// d, while its pictures and the child on chapter 4 use WellDeck. The two rooms ending in 6 must
// resolve to the pictures without the number.
TEST_F(ShipMapLooks, NamesAndPicturesOfTheOddRooms)
{
    EXPECT_EQ(Anims::CForecastleWelldeck::AssetName(), L"ForecastleWelldeck");
    EXPECT_EQ(Anims::CFirstClassGalley6::AssetName(), L"FirstClassGalley6");
    EXPECT_EQ(Anims::CFirstClassBaggage6::AssetName(), L"FirstClassBaggage6");
    struct Case {
        THolder<CMapButton> button;
        Anims::TextureId on, off;
    };
    // All three buttons are created before the loop starts, and each is removed at the end of its
    // own turn.
    const Case cases[] = {
        {Anims::CFirstClassGalley6::Create(), Anims::TextureId::Map_MapButtons_FirstClassGalley_on,
         Anims::TextureId::Map_MapButtons_FirstClassGalley_off},
        {Anims::CFirstClassBaggage6::Create(), Anims::TextureId::Map_MapButtons_FirstClassBaggage_on,
         Anims::TextureId::Map_MapButtons_FirstClassBaggage_off},
        {Anims::CForecastleWelldeck::Create(), Anims::TextureId::Map_MapButtons_ForecastleWellDeck_on,
         Anims::TextureId::Map_MapButtons_ForecastleWellDeck_off},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.button->GetAssetName()));
        THolder<Core::CSprite> on, off;
        ASSERT_TRUE(c.button->GetOn(on) && c.button->GetOff(off));
        EXPECT_EQ(on->GetResource(), Anims::GetTextureEntry(c.on));
        EXPECT_EQ(off->GetResource(), Anims::GetTextureEntry(c.off));
        c.button->Remove(false);
    }
}

TEST_F(ShipMapLooks, AFreshButtonDrawsOffOverOnAndAnswersTheSameChildEveryTime)
{
    THolder<CMapButton> room = Anims::CBoilerRoom::Create();
    THolder<Core::CSprite> on, off, again;
    ASSERT_TRUE(room->GetOn(on) && room->GetOff(off));
    EXPECT_TRUE(on->IsVisible());
    EXPECT_TRUE(off->IsVisible());
    // With both pictures visible on one layer, their order among the children decides which covers
    // the other, so Off must come after On.
    EXPECT_EQ(on->GetLayer(), off->GetLayer());
    const auto& children = room->GetChildren();
    // Position of a sprite in the child list. The sprite holder is converted to a component holder
    // first, because that is what the list stores.
    const auto at = [&](const THolder<Core::CSprite>& s) {
        return std::find(children.begin(), children.end(), THolder<Core::CComponent>(s)) - children.begin();
    };
    EXPECT_LT(at(on), at(off));
    // Asking again into another holder must give the same object; a getter that made a new child
    // would pass the earlier checks but fail here.
    EXPECT_EQ(room->GetOn(again).Get(), on.Get());
    EXPECT_EQ(room->GetOff(again).Get(), off.Get());
    THolder<Anims::CButtonAnim> anim, anim2;
    EXPECT_EQ(room->GetButtonAnim(anim).Get(), room->GetButtonAnim(anim2).Get());
    // State 0 and an empty location are the values before a screen has set anything, so a map
    // screen has to supply both.
    EXPECT_EQ(room->GetState(), 0);
    EXPECT_EQ(room->GetLocationName(), "");
    room->Remove(false);
}

} // namespace
} // namespace shipmaptest
