// The hat fishing as the README plays it: the pointer held on the hat, the click when the swaying
// cross lies on it; the catch is seen: the player says so and the hat hangs where the throw landed.
#include "app/DevAttributes.h"
#include "core2/Container.h"
#include "core2/Label.h"
#include "core2/Sprite.h"
#include "anims/controls/Anchors.h"
#include "anims/registry/TextureTable.h"
#include "blind-play/ScreenPixels.h"
#include "blind-play/SolvedWords.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/minigames/HatFishingCore.h"
#include "support/BoardLooks.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"

#include <cmath>

#include <gmock/gmock.h>

using namespace Minigames;

namespace {

using testsupport::Middle;

class HatFishingRunTest : public testsupport::DevRouteTest {
protected:
    static bool ShowsText(const Core::THolder<Core::CComponent>& part, const std::wstring& text)
    {
        if (auto label = Core::DynamicCast<Core::CLabel>(part); label && label->GetText() == text &&
                                                                testsupport::PixelCheck::Shown(*label) &&
                                                                label->GetWorldAlpha() > 0.5f)
            return true;
        if (auto container = Core::DynamicCast<Core::CContainer>(part))
            for (const auto& child : container->GetChildren())
                if (ShowsText(child, text)) return true;
        return false;
    }
    static Core::THolder<Core::CSprite> FirstSprite(const Core::THolder<Core::CComponent>& part)
    {
        if (auto sprite = Core::DynamicCast<Core::CSprite>(part)) return sprite;
        if (auto container = Core::DynamicCast<Core::CContainer>(part))
            for (const auto& child : container->GetChildren())
                if (auto sprite = FirstSprite(child)) return sprite;
        return {};
    }
};

TEST_F(HatFishingRunTest, ACatchIsSeen)
{
    auto core = Core::DynamicCast<CHatFishingCore>(StartPuzzle("hatfishing-devdone-0"));
    ASSERT_TRUE(core);
    // The pointer held still on the hat while the cross sways about it; the click when the cross's
    // middle passes over the hat's.
    const Core::Vector2 pointer = Middle(*core->Hat());
    bool on = false;
    for (int i = 0; i < 4000 && !on; ++i) {
        Pointer(pointer.x, pointer.y, 1);
        const Core::Vector2 off = Middle(*core->Hat()) - Middle(*core->CrossTarget());
        on = i > 20 && std::fabs(off.x) < 12 && std::fabs(off.y) < 10;
    }
    ASSERT_TRUE(on);
    const auto screen = DevScreen(); // the screen may give way to the next one as the puzzle ends
    ASSERT_TRUE(screen);
    const Core::Vector2 cross = Middle(*core->CrossTarget());
    Click(pointer.x, pointer.y);
    RunFrames(2);
    EXPECT_TRUE(core->Caught()) << "no catch";
    const std::wstring caught = Core::GetText(L"hatfishing_caught", L"TEXTS");
    ASSERT_NE(caught, L"TEXTS.hatfishing_caught") << "no words for the catch";
    bool said = false;
    for (int i = 0; i < 20 && !said; ++i) {
        said = ShowsText(Core::THolder<Core::CComponent>(screen), caught);
        if (!said) RunFrames(1);
    }
    EXPECT_TRUE(said) << "the catch is not told on the screen";
    const Core::Vector2 hung = Middle(*core->Hat());
    EXPECT_LT(std::hypot(hung.x - cross.x, hung.y - cross.y), 20.0f) << "the hat does not hang where the throw landed";
}

// A catch ends the puzzle at once, without "Solved!": the catch's remark is what tells it; the rod's
// name reads too: its picture is made in the shape it is drawn in, so its letters are not squashed.
TEST_F(HatFishingRunTest, TheCatchIsToldWithoutSolvedAndTheRodReads)
{
    auto core = Core::DynamicCast<CHatFishingCore>(StartPuzzle("hatfishing-devdone-0"));
    ASSERT_TRUE(core);
    blindplay::GameScreenSize(*engine);
    const auto screen = DevScreen();
    ASSERT_TRUE(screen);
    const Core::Vector2 pointer = Middle(*core->Hat());
    for (int i = 0; i < 4000 && !core->Caught(); ++i) {
        Pointer(pointer.x, pointer.y, 1);
        const Core::Vector2 off = Middle(*core->Hat()) - Middle(*core->CrossTarget());
        if (i > 20 && std::fabs(off.x) < 12 && std::fabs(off.y) < 10) Click(pointer.x, pointer.y);
    }
    ASSERT_TRUE(core->Caught());
    const std::wstring caught = Core::GetText(L"hatfishing_caught", L"TEXTS");
    ASSERT_TRUE(RunUntil([&] { return ShowsText(Core::THolder<Core::CComponent>(screen), caught); }, 40))
        << "the catch is not told";
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "hat-caught");
    EXPECT_FALSE(core->HasWinBanner()) << "the catch ran a win instead of ending the puzzle";
    // The rod's picture is drawn at the shape its placeholder was made in (within a tenth), so the
    // name written across it keeps its letters' shape.
    const auto rod = FirstSprite(core->FishingRod());
    ASSERT_TRUE(rod);
    const Core::Rect drawn = rod->GetLocalBounds();
    const float drawnShape = (drawn.right - drawn.left) / (drawn.bottom - drawn.top);
    const auto& entry = Anims::GetTextureEntryData(Anims::TextureId::Minigames_HatFishing_hatfishingrod);
    const float madeShape = (entry.right - entry.left) / (entry.bottom - entry.top);
    EXPECT_NEAR(drawnShape / madeShape, 1.0f, 0.1f)
        << "the rod's picture is squashed to " << drawnShape / madeShape << " of its width";
}

} // namespace
