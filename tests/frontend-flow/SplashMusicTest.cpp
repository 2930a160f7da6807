// The splash screen starts the menu track as it opens, whatever played before.
#include "game/scene/MusicPlayer.h"
#include "game/screens/SplashScreen.h"
#include "support/ShellFixture.h"

using namespace ISpy;
using namespace Screens;

namespace {

class SplashMusicTest : public ShellFixture {};

TEST_F(SplashMusicTest, InitAsksTheMusicPlayerForTheMenuTrack)
{
    testsupport::CopyDemoContent(m_dir.Str() + "/content", {"images/black_hole.png"});
    // The picture's path is relative to the splashes folder. A long time and no skipping keep the
    // splash on top while the music is checked.
    m_dir.Write("content/images/splashes/splashdata.xml",
                "<Splashes><p filename=\"../black_hole.png\" timeToShow=\"100\" skip=\"0\"/></Splashes>");
    // Starts from another mode and track, so the values found afterwards must have been set during
    // the start.
    MusicPlayer::Instance().SetMode(2);
    ASSERT_NE(MusicPlayer::Instance().GetCurrentTrack(), "music/KORVANE_1");
    StartApplication();
    ASSERT_TRUE(RunUntilTop<CSplashScreen>(5));
    EXPECT_EQ(MusicPlayer::Instance().GetMode(), 4);
    EXPECT_EQ(MusicPlayer::Instance().GetCurrentTrack(), "music/KORVANE_1");
}

} // namespace
