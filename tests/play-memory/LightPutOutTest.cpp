// A room's light put out by its script lets go of its pictures while the room stays: in the
// baggage room the panel key opens the control box, whose lit pictures take the place of the
// closed box's; the closed box's unlit picture (as large as the screen) is drawn no more and goes,
// while the picture that the new light draws too stays, loaded once.
#include "core2/TextureCache.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include "support/GameRunKit.h"

#include <string>

namespace {

using Core::THolder;
using namespace Screens;

constexpr const char* kUnlitClosed = "images/AnimatedBGs/FirstClassBaggage/FCB_light_of_control_box_closed.png";
constexpr const char* kLitClosed = "images/AnimatedBGs/FirstClassBaggage/FCB_light_on_control_box_closed.png";

class LightPutOutTest : public gamescreentest::GameRunTest {
protected:
    static bool Loaded(const std::string& file)
    {
        return Core::CTextureCache::Instance().GetTexture(file)->GetLoadedTexture() != 0;
    }
};

TEST_F(LightPutOutTest, TheClosedBoxsUnlitPictureGoesWhenTheOpenedBoxLightsUp)
{
    const THolder<CGameScreen> room = PlayRoom("FirstClassBaggage", 4);
    ASSERT_TRUE(room && PressThroughHelp());
    Settle();
    RunFrames(30);
    ASSERT_TRUE(Loaded(kUnlitClosed)) << "the closed box is drawn";
    ASSERT_TRUE(Loaded(kLitClosed));
    const HTEXTURE lit = Core::CTextureCache::Instance().GetTexture(kLitClosed)->GetLoadedTexture();
    const auto scripts = Strategy<ISpy::CInteractiveItemsStrategy>(*room);
    ASSERT_TRUE(scripts);
    scripts->RunEventKey("it_controlbox_panelkey");
    RunFrames(30);
    EXPECT_FALSE(Loaded(kUnlitClosed));
    EXPECT_TRUE(Loaded(kLitClosed)) << "the opened box's light draws it too";
    // The script puts the closed box's light out before it lights the opened box: the picture
    // both draw is never let go of and decoded again.
    EXPECT_EQ(Core::CTextureCache::Instance().GetTexture(kLitClosed)->GetLoadedTexture(), lit);
}

} // namespace
