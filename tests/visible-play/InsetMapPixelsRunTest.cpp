// The close-up of the safe and the ship map as the player sees them: the safe's dial and the map's
// rooms show through the frame, the lights and the shadow laid over them.
#include "families/insets/InsetPuzzles.h"
#include "game/scene/DialogStrategy.h"
#include "game/scene/InsetStrategy.h"
#include "game/scene/TutorialCore.h"
#include "game/scene/TutorialStrategy.h"
#include "support/GameRunKit.h"
#include "support/MapKit.h"
#include "support/PixelCheck.h"
#include "support/ReferencePicture.h"
#include "visible-play/ReferenceFolder.h"

#include <gmock/gmock.h>

#include <string>

using namespace ISpy;
using namespace Screens;
using namespace State;

namespace {

using visibleplay::kReferences;

using Core::THolder;
using testing::IsEmpty;

template <class Base>
class PixelRun : public Base {
protected:
    testsupport::PixelCheck NextFrame()
    {
        return testsupport::PixelCheck(*this->engine,
                                       testsupport::FrameQuads(*this->engine, [&] { this->RunFrames(1); }));
    }
    std::string Reference(const std::string& name)
    {
        return testsupport::CompareWithReference(
            *this->engine, [&] { this->RunFrames(1); }, kReferences, name);
    }
};

class SafePixelsRunTest : public PixelRun<gamescreentest::GameRunTest> {
protected:
    // The professor's room after its opening dialog, the safe clicked: its inset opening.
    THolder<CGameScreen> OpenSafe()
    {
        StartSeasonedPlayer();
        SceneState& roomState = Profile().scenes["ProfessorsRoom_0"];
        roomState.stateChanged = 0; // the opening dialog has run
        roomState.stateName.clear();
        THolder<CGameScreen> room = PressPlay();
        if (!room) return room;
        const auto safe = room->GetPlayer()->FindGameObject("it_safe");
        if (!safe) return {};
        const Core::Rect bounds = safe->GetBounds();
        ClickAt((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2);
        return room;
    }
};
using MapPixelsRunTest = PixelRun<shipmaptest::MapRunTest>;

TEST_F(SafePixelsRunTest, TheSafesDialShowsThroughTheFrameAndTheLight)
{
    const THolder<CGameScreen> room = OpenSafe();
    ASSERT_TRUE(room);
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
    ASSERT_TRUE(inset && inset->GetInset());
    const auto dial = Core::DynamicCast<Anims::CSafeLockAnim>(inset->GetHelperSpecial());
    ASSERT_TRUE(dial);
    RunFrames(20); // the fade-in
    CSafeLock::PartHolder lock;
    ASSERT_TRUE(dial->GetLock(lock));
    auto check = NextFrame();
    EXPECT_THAT(check.CheckScreen(Top()), IsEmpty());
    EXPECT_THAT(check.CheckVisible("the safe's dial", lock), IsEmpty());
    EXPECT_EQ(this->Reference("inset-safe"), "");
}

// Tutorials come also over an open close-up (the hint's after a while in the room, the inventory's
// when an inset part is taken): each points at its HUD button from beside the inset, never over the
// parts the player works, and stands wholly on the screen with nothing over it. "UseInventory"
// holds the inventory panel raised, and between the frame and the raised panel there is no room for
// a box: it stands over the frame's lower edge, above the panel, until the next press.
TEST_F(SafePixelsRunTest, TutorialBoxesStandClearOfAnOpenInset)
{
    const THolder<CGameScreen> room = OpenSafe();
    ASSERT_TRUE(room);
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
    const auto tutorials = Strategy<ISpy::CTutorialStrategy>(*room);
    ASSERT_TRUE(inset && inset->GetInset() && tutorials);
    RunFrames(20);
    Core::THolder<Core::CComponent> frame;
    inset->GetInset()->GetFrame(frame);
    ASSERT_TRUE(frame);
    const Core::Rect around = frame->GetBounds();
    for (const char* name : {"AdventureHints", "InventoryItem", "UseInventory", "MapTutorial1", "MapTutorial2"}) {
        Profile().shownTutorials.clear();
        room->GetPlayer()->SendValue(ISpy::ScreenValueType::ShowTutorial, ISpy::CScreenValueData(name));
        RunUntil([&] { return tutorials->GetBox() && tutorials->GetBox()->GetWorldAlpha() > 0.99f; });
        ASSERT_TRUE(tutorials->GetBox()) << name;
        const THolder<Core::CComponent> bubble = tutorials->GetBox()->GetBox()->GetTextBox();
        ASSERT_TRUE(bubble) << name;
        const Core::Rect box = bubble->GetBounds();
        const bool holdsPanelUp = std::string(name) == "UseInventory";
        EXPECT_TRUE(holdsPanelUp || box.right <= around.left || box.left >= around.right || box.bottom <= around.top ||
                    box.top >= around.bottom)
            << name << " at " << box.left << "," << box.top << " - " << box.right << "," << box.bottom
            << " lies over the inset's frame " << around.left << "," << around.top << " - " << around.right << ","
            << around.bottom;
        auto check = NextFrame();
        EXPECT_THAT(check.CheckInside(name, THolder<Core::CComponent>(tutorials->GetBox())), IsEmpty());
        EXPECT_THAT(check.CheckUncovered(name, THolder<Core::CComponent>(tutorials->GetBox())), IsEmpty());
        SavePngIfAsked(std::string("inset-") + name);
        EXPECT_THAT(check.CheckScreen(Top()), IsEmpty()) << name;
    }
}

TEST_F(MapPixelsRunTest, EveryRoomOfTheMapShowsUnderItsShadowAndLights)
{
    StartWith(1, "ControlRoom");
    const THolder<CMapScreen> map = OpenMap();
    ASSERT_TRUE(map && map->GetChapterMap());
    auto check = NextFrame();
    EXPECT_THAT(check.CheckScreen(Top()), IsEmpty());
    int rooms = 0;
    for (const auto& [name, button] : map->GetChapterMap()->GetRoomButtons()) {
        Core::THolder<Core::CSprite> on, off;
        button->GetOn(on);
        button->GetOff(off);
        for (const auto& picture : {on, off})
            if (picture && testsupport::PixelCheck::Shown(*picture)) {
                ++rooms;
                EXPECT_THAT(check.CheckVisible(name, picture), IsEmpty());
            }
    }
    EXPECT_GE(rooms, 5);
    EXPECT_EQ(this->Reference("map-chapter1"), "");
}

} // namespace
