// The hat fishing as the README plays it: the pointer held on the hat, the click when the swaying
// cross lies on it; the catch is seen: the player says so and the hat hangs where the throw landed.
#include "app/DevAttributes.h"
#include "core2/Container.h"
#include "core2/Label.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/minigames/HatFishingCore.h"
#include "support/BoardLooks.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"

#include <cmath>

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

} // namespace
