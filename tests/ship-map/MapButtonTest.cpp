// A room button's state and lights, on the chapter maps as the map screen gets them.
#include "families/insets/ChapterMaps.h"
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include "core2/Sprite.h"
#include "support/DemoContentTest.h"

#include <gtest/gtest.h>

#include <string>

using namespace State;

namespace shipmaptest {
namespace {

using Core::THolder;
using Screens::CMapButton;

class MapButtonTest : public testsupport::DemoContentTest {
protected:
    void SetUp() override
    {
        DemoContentTest::SetUp();
        CGameData::Instance() = CGameData{};
        CGameData::Instance().currentProfileName = L"Tester";
        Profile().location = "ControlRoom";
        map = Anims::Cchapter1::Create();
        for (auto& [room, button] : map->GetRoomButtons())
            button->SetLocationName(room);
    }
    void TearDown() override
    {
        map->Remove(false);
        map = nullptr;
        CGameData::Instance() = CGameData{};
        DemoContentTest::TearDown();
    }
    static ProfileRecord& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

    CMapButton& Room(const std::string& name) { return *map->GetRoomButtons().find(name)->second; }
    // White and green light shown, as "WG", "W-", "-G" or "--".
    static std::string Lights(CMapButton& button)
    {
        THolder<Anims::CButtonAnim> anim;
        THolder<Core::CSprite> white, green;
        button.GetButtonAnim(anim);
        anim->GetWhiteLight(white);
        anim->GetGreenLight(green);
        return std::string(white->IsVisible() ? "W" : "-") + (green->IsVisible() ? "G" : "-");
    }

    THolder<Anims::Cchapter1> map;
};

TEST_F(MapButtonTest, StatesSetTheLightsByTheProfilesLocation)
{
    struct Case {
        const char* room;
        std::int32_t state;
        const char* lights;
    };
    const Case cases[] = {
        {"ControlRoom", 2, "-G"},             // open, the player is here
        {"BoilerRoom", 2, "W-"},              // open elsewhere
        {"CargoHold", 1, "--"},               // known, not open
        {"TurbineEngineRoom", 0, "WG"},       // never visited: the lights as built
        {"ReciprocatingEngineRoom", 5, "WG"}, // an unknown state changes nothing more
    };
    for (const Case& c : cases) {
        CMapButton& button = Room(c.room);
        button.SetState(c.state);
        EXPECT_EQ(button.GetState(), c.state) << c.room;
        EXPECT_EQ(Lights(button), c.lights) << c.room << " in state " << c.state;
    }
}

TEST_F(MapButtonTest, AnEqualStateChangesNothingAndEachChangeReachesTheLightsAnew)
{
    CMapButton& control = Room("ControlRoom");
    control.SetState(2);
    Profile().location = "BoilerRoom";
    control.SetState(2);
    EXPECT_EQ(Lights(control), "-G");
    control.SetState(1);
    EXPECT_EQ(Lights(control), "--");
    control.SetState(2);
    EXPECT_EQ(Lights(control), "W-");
    // The location name is a copy: the button keeps its own.
    std::string name = control.GetLocationName();
    name += "x";
    EXPECT_EQ(control.GetLocationName(), "ControlRoom");
}

} // namespace
} // namespace shipmaptest
