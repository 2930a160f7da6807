// A press on a room's object held for a while before its release, as a player's click often is, does
// what a quick click does: the safe and the unlocked box open their insets, the key is taken.
#include "game/scene/InsetStrategy.h"
#include "game/scene/SceneRecords.h"
#include "support/GameRunKit.h"

using namespace Screens;
using namespace State;

namespace {

using Core::THolder;

class HeldPressTest : public gamescreentest::GameRunTest {
protected:
    // The prologue room with its opening dialog seen, the key found and the box unlocked.
    THolder<CGameScreen> EnterRoom()
    {
        StartSeasonedPlayer();
        SceneState& roomState = Profile().scenes["ProfessorsRoom_0"];
        roomState.stateChanged = 0; // the entry event (the opening dialog) has run
        roomState.stateName.clear();
        THolder<CGameScreen> room = PressPlay();
        if (!room || !room->GetPlayer()) return room;
        SceneState& state = *room->GetPlayer()->GetSceneState();
        ISpy::WriteObjectState(state, "it_box").counter = 1;
        ObjectState& key = ISpy::WriteObjectState(state, "it_key");
        key.present = key.enabled = 1;
        room->GetPlayer()->FindGameObject("it_key")->SetVisible(true);
        RunFrames(10);
        return room;
    }

    // Over the object's centre, pressed and held for that many frames of 0.05 s, then released.
    void HeldPress(const CGameScreen& room, const char* name, int heldFrames)
    {
        const auto object = room.GetPlayer()->FindGameObject(name);
        ASSERT_TRUE(object && object->IsVisible()) << name;
        const Core::Rect b = object->GetBounds();
        const float x = (b.left + b.right) / 2, y = (b.top + b.bottom) / 2;
        Pointer(x, y, 2);
        Pointer(x, y, heldFrames, true);
        Pointer(x, y, 1, false, true);
        Pointer(x, y, 30);
    }
};

struct HeldCase {
    const char* object;
    const char* inset; // the inset it opens, or none for an item taken
    int heldFrames;
};

void PrintTo(const HeldCase& c, std::ostream* os) { *os << c.object << " held " << c.heldFrames << " frames"; }

class HeldPressCases : public HeldPressTest, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(HeldPressCases, APressHeldBeforeItsReleaseStillOpensOrTakesTheObject)
{
    const HeldCase& c = GetParam();
    const THolder<CGameScreen> room = EnterRoom();
    ASSERT_TRUE(room && room->GetPlayer());
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
    ASSERT_TRUE(inset);
    HeldPress(*room, c.object, c.heldFrames);
    if (c.inset) {
        EXPECT_TRUE(inset->GetInset());
        EXPECT_EQ(inset->GetInsetName(), c.inset);
        EXPECT_TRUE(room->GetPlayer()->TestFlags(16));
    } else {
        EXPECT_TRUE(Profile().inventory.contains("key"));
        EXPECT_FALSE(room->GetPlayer()->FindGameObject(c.object)->IsVisible());
    }
    EXPECT_FALSE(room->GetPlayer()->TestFlags(64)) << "nothing is held after the release";
}

// Only the opening press is spared: a click on the scene afterwards closes the inset as ever.
TEST_F(HeldPressTest, AClickOutsideAfterAHeldOpeningStillClosesTheInset)
{
    const THolder<CGameScreen> room = EnterRoom();
    ASSERT_TRUE(room && room->GetPlayer());
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
    HeldPress(*room, "it_safe", 10);
    ASSERT_TRUE(inset->GetInset());
    ClickAt(900, 250); // on the scene, right of the inset
    RunFrames(20);
    EXPECT_FALSE(inset->GetInset());
    EXPECT_FALSE(room->GetPlayer()->TestFlags(16));
}

// Frames of 0.05 s: a near-instant click, then presses of a quarter, half and a whole second.
INSTANTIATE_TEST_SUITE_P(Held, HeldPressCases,
                         ::testing::Values(HeldCase{"it_safe", "insetSafe", 1}, HeldCase{"it_safe", "insetSafe", 5},
                                           HeldCase{"it_safe", "insetSafe", 10}, HeldCase{"it_safe", "insetSafe", 20},
                                           HeldCase{"it_box", "insetWoodenPanel", 1},
                                           HeldCase{"it_box", "insetWoodenPanel", 10}, HeldCase{"it_key", nullptr, 1},
                                           HeldCase{"it_key", nullptr, 10}));

} // namespace
