// The floor grate's close-up.
#include "blind-play/AtGameScreenSize.h"
#include "blind-play/ScreenPixels.h"
#include "core2/Container.h"
#include "core2/StringUtils.h"
#include "game/scene/InsetStrategy.h"
#include "support/GameRunKit.h"
#include "support/MapKit.h"

#include <gtest/gtest.h>

using namespace Screens;
using namespace State;

// The floor grate's close-up opened over the demo room as a player meets it: its grates lie inside
// the close-up's frame, none reaching out below it over the room. (The close-up's ground, as large
// as the close-up, lies under the frame's border and is left out.)
namespace {

using Core::THolder;

constexpr float kGroundWidth = 688;

class FloorGratePicturesRunTest : public gamescreentest::GameRunTest {
protected:
    void SetUp() override
    {
        GameRunTest::SetUp();
        engine->SetDrawPixels(false);
    }
    // The pictures of the tree that stick out of the box by more than two pixels.
    static void Outside(Core::CComponent& part, const Core::Rect& frame, const std::string& path,
                        std::vector<std::string>& out)
    {
        if (!part.IsVisible()) return;
        if (dynamic_cast<Core::CSprite*>(&part)) {
            const Core::Rect box = part.GetBounds();
            if (box.right - box.left >= kGroundWidth) return;
            if (box.left < frame.left - 2 || box.right > frame.right + 2 || box.top < frame.top - 2 ||
                box.bottom > frame.bottom + 2)
                out.push_back(path + " (" + std::to_string(int(box.left)) + "," + std::to_string(int(box.top)) + " - " +
                              std::to_string(int(box.right)) + "," + std::to_string(int(box.bottom)) + ")");
        }
        if (auto* container = dynamic_cast<Core::CContainer*>(&part))
            for (const auto& child : container->GetChildren())
                Outside(*child, frame, path + "/" + Core::WideToUtf8(child->GetName()), out);
    }
};

TEST_F(FloorGratePicturesRunTest, TheFloorGratesPicturesLieInsideItsFrame)
{
    StartSeasonedPlayer();
    Profile().scenes["ProfessorsRoom_0"].stateChanged = 0;
    const THolder<CGameScreen> room = PressPlay();
    ASSERT_TRUE(room && room->GetPlayer());
    const auto insets = Strategy<ISpy::CInsetStrategy>(*room);
    ASSERT_TRUE(insets);
    for (const char* name : {"insetFloorGrate"}) {
        CGameData::Instance().insets[name].name = name;
        Profile().insets[name].name = name;
        ASSERT_TRUE(insets->OpenInset(name, 0));
        RunFrames(10);
        ASSERT_TRUE(insets->GetInset());
        THolder<Core::CComponent> frame;
        insets->GetInset()->GetFrame(frame);
        ASSERT_TRUE(frame);
        std::vector<std::string> outside;
        const Core::Rect box = frame->GetBounds();
        for (const auto& child : insets->GetInset()->GetChildren())
            if (child != frame) Outside(*child, box, Core::WideToUtf8(child->GetName()), outside);
        EXPECT_EQ(outside, std::vector<std::string>{})
            << "frame " << box.left << "," << box.top << " - " << box.right << "," << box.bottom;
        insets->RequestClose(nullptr, Core::Vector2{}, Core::Input::Key{});
        RunFrames(20);
    }
}

} // namespace

// The floor grate's close-up in the turbine room shows a lamp: its word stands on the card a player
// sees, dark on it, while the lamp's details glow and dim over it. Written on the lamp's own card
// under the details, it showed through them as a faint grey smudge that could hardly be read.
namespace {

class GrateLampWordsRunTest : public blindplay::AtGameScreenSize<shipmaptest::MapRunTest> {};

// Within the part's bounds: how far the darkest pixel falls below the brightest, in brightness.
float DarkOnCard(const blindplay::ScreenPixels& pixels, const Core::Rect& card)
{
    float darkest = 255, brightest = 0;
    // A margin keeps the card's dark outline out of the count.
    for (int y = static_cast<int>(card.top) + 12; y < static_cast<int>(card.bottom) - 12; ++y)
        for (int x = static_cast<int>(card.left) + 12; x < static_cast<int>(card.right) - 12; ++x) {
            const float b = pixels.At(x, y).Brightness();
            darkest = std::min(darkest, b);
            brightest = std::max(brightest, b);
        }
    return brightest - darkest;
}

TEST_F(GrateLampWordsRunTest, TheLampsWordReadsDarkOnItsCard)
{
    StartWith(1, "TurbineEngineRoom");
    Profile().showTutorials = 0;
    const auto room = PressPlay();
    ASSERT_TRUE(room && room->GetPlayer());
    PressThroughRoomDialogs(*room);
    RunFrames(20);
    ClickObject(*room, "it_grate");
    RunFrames(30);
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
    ASSERT_TRUE(inset && inset->GetInset()) << "the grate did not open";
    const auto lamp = Core::DynamicCast<Core::CContainer>(inset->GetInset()->FindChild(L"REC_GrateLamp"));
    ASSERT_TRUE(lamp);
    const auto details = lamp->FindChild(L"lamp_details");
    ASSERT_TRUE(details);
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "grate-lamp");
    // Through the details' glow: bright, dimmed, and bright again.
    for (int step = 0; step < 4; ++step) {
        const blindplay::ScreenPixels pixels(*engine, [&] { RunFrames(1); });
        EXPECT_GT(DarkOnCard(pixels, details->GetBounds()), 70.0f) << "the lamp's word is faint, step " << step;
        RunFrames(50);
    }
}

} // namespace
