// Things used up stop standing in the room as if they could still be clicked: the safe, its coin
// paid, and the engine room's lamp, taken up, leave; in the dresser's drawers the things a click
// takes stand out in the colour of clickable things, and the ones that stay do not.
#include "core2/Container.h"
#include "core2/KeyedMap.h"
#include "core2/StringUtils.h"
#include "game/scene/InsetAnim.h"
#include "game/scene/InsetStrategy.h"
#include "game/scene/SafeLock.h"
#include "families/insets/InsetPuzzles.h"
#include "support/ScreenRunTest.h"
#include "support/scene/DialDrag.h"

#include <cmath>
#include <cstdint>
#include <functional>

namespace {

using Core::THolder;

class UsedThingsLeaveTest : public gamescreentest::ScreenRunTest {
protected:
    THolder<Screens::CGameScreen> Room(const std::function<void()>& prepare = {})
    {
        StartSeasonedPlayer();
        if (prepare) prepare();
        Core::InsertKeyed(Profile().scenes, Profile().location + "_" + std::to_string(Profile().chapter)).stateChanged =
            0;
        THolder<Screens::CGameScreen> room = PressPlay();
        if (room) PressThroughRoomDialogs(*room);
        return room;
    }
    static Core::Vector2 Middle(Core::CComponent& part)
    {
        const Core::Rect b = part.GetBounds();
        return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    }
    // The object's own picture shows at its middle in the next frame.
    bool Shows(Core::CComponent& object)
    {
        const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
        return testsupport::PixelCheck(*engine, quads).ShowsAt(object, Middle(object));
    }
    // The colour the next frame has at a point, as 0xRRGGBB.
    std::uint32_t ColourAt(Core::Vector2 p)
    {
        testsupport::DrawFrameWithPixels(*engine, [&] { RunFrames(1); });
        const HTEXTURE back = engine->BackBuffer();
        const int width = engine->Texture_GetWidth(back);
        std::uint32_t colour = 0;
        if (const std::uint32_t* pixels = engine->Texture_Lock(back, true)) {
            colour = pixels[static_cast<size_t>(p.y) * width + static_cast<size_t>(p.x)] & 0xFFFFFFu;
            engine->Texture_Unlock(back);
        }
        return colour;
    }
    static int Distance(std::uint32_t a, std::uint32_t b)
    {
        int sum = 0;
        for (int shift : {0, 8, 16})
            sum += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
        return sum;
    }
};

TEST_F(UsedThingsLeaveTest, TheSafeLeavesOnceItHasPaid)
{
    const auto room = Room();
    ASSERT_TRUE(room);
    const auto safe = room->GetPlayer()->FindGameObject("it_safe");
    ASSERT_TRUE(safe && Shows(*safe));
    ClickAt(Middle(*safe));
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
    RunFrames(20);
    ASSERT_TRUE(inset->GetInset());
    const auto dial = Core::DynamicCast<Anims::CSafeLockAnim>(inset->GetHelperSpecial());
    ISpy::CSafeLock::PartHolder lock;
    ASSERT_TRUE(dial && dial->GetLock(lock));
    testsupport::scene::DragDial(lock->LocalToWorld({0, 0}), {-0.8f, 4.968f, -4.58f},
                                 [&](const testsupport::Step& s) { Pointer(s.x, s.y, 1, s.press, s.release); });
    ASSERT_TRUE(RunUntil([&] { return !inset->GetInset(); }, 100));
    RunFrames(40);
    ASSERT_EQ(Profile().inventory["coin"].count, 1);
    EXPECT_FALSE(Shows(*safe)) << "the paid safe still stands in the room";
}

TEST_F(UsedThingsLeaveTest, TheLampLeavesTheEngineRoomFloorWhenTakenUp)
{
    const auto room = Room([] {
        Profile().chapter = 1;
        Profile().location = "ReciprocatingEngineRoom";
    });
    ASSERT_TRUE(room && room->GetPlayer());
    ASSERT_EQ(room->GetPlayer()->GetSceneName(), "ReciprocatingEngineRoom_1");
    const auto lantern = room->GetPlayer()->FindGameObject("it_lantern");
    ASSERT_TRUE(lantern && Shows(*lantern));
    const Core::Vector2 floor = Middle(*lantern);
    ClickAt(floor);
    RunFrames(30);
    ASSERT_TRUE(Profile().scenes["ReciprocatingEngineRoom_1"].objects.contains("it_lantern"));
    Pointer(900, 150, 10); // the light goes with the pointer, away from the floor
    EXPECT_FALSE(Shows(*lantern)) << "the lamp taken up still lies on the floor";
}

struct DrawerCase {
    const char* inset;
    const char* part;
    bool takes; // a click on it takes it
};

class DrawerThingsTest : public UsedThingsLeaveTest, public testing::WithParamInterface<DrawerCase> {};

TEST_P(DrawerThingsTest, OnlyWhatAClickTakesHasTheColourOfClickableThings)
{
    const DrawerCase& c = GetParam();
    const auto room = Room();
    ASSERT_TRUE(room);
    room->GetPlayer()->SendValue(ISpy::OpenInset, ISpy::CScreenValueData(std::string(c.inset)));
    RunFrames(40);
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room)->GetInset();
    ASSERT_TRUE(inset);
    const auto part = inset->FindChild(Core::Utf8ToWide(c.part));
    ASSERT_TRUE(part) << c.part;
    SavePngIfAsked(std::string("drawer-") + c.part);
    const Core::Rect b = part->GetBounds();
    // Above its name, written across its middle.
    const std::uint32_t middle = ColourAt({(b.left + b.right) / 2, b.top + 0.3f * (b.bottom - b.top)});
    // The drawer's ground just beside the thing.
    const std::uint32_t ground = ColourAt({b.left - 12, (b.top + b.bottom) / 2});
    const int apart = Distance(middle, ground);
    if (c.takes)
        EXPECT_GT(apart, 150) << c.part << " looks like the drawer's ground";
    else
        EXPECT_LT(apart, 100) << c.part << " stands out as if a click took it";
}

INSTANTIATE_TEST_SUITE_P(Drawers, DrawerThingsTest,
                         testing::Values(DrawerCase{"insetSecondDrawer", "i_binocular_case", true},
                                         DrawerCase{"insetSecondDrawer", "i_lemon", false},
                                         DrawerCase{"insetThirdDrawer", "i_tweezers", true},
                                         DrawerCase{"insetThirdDrawer", "i_knife", true},
                                         DrawerCase{"insetThirdDrawer", "apple", false},
                                         DrawerCase{"insetThirdDrawer", "box", false}),
                         [](const auto& info) { return std::string(info.param.part); });

} // namespace
