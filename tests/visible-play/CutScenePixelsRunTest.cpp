// Every cut scene of the demo as the player sees it once its buttons have faded in: the next-page
// and skip buttons show over the comic, and its texts stand on the screen.
#include "core2/GameSound.h"
#include "support/GameRunKit.h"
#include "support/PixelCheck.h"
#include "support/ReferencePicture.h"
#include "visible-play/ReferenceFolder.h"

#include <gmock/gmock.h>

using namespace Screens;

namespace {

using visibleplay::kReferences;

using Core::THolder;

class CutScenePixelsRunTest : public gamescreentest::GameRunTest, public testing::WithParamInterface<const char*> {};

TEST_P(CutScenePixelsRunTest, ItsButtonsAndTextsShow)
{
    const THolder<CCutSceneScreen> screen = OpenCutScene(GetParam());
    ASSERT_TRUE(screen);
    Settle();
    RunFrames(45); // the buttons' fade-in
    ASSERT_EQ(TopAs<CCutSceneScreen>(), screen);
    testsupport::PixelCheck check(*engine, testsupport::FrameQuads(*engine, [&] { RunFrames(1); }));
    EXPECT_THAT(check.CheckScreen(Top()), testing::IsEmpty());
    EXPECT_THAT(check.CheckVisible("skip", THolder<Core::CComponent>(screen->GetSkipButton())), testing::IsEmpty());
    EXPECT_EQ(testsupport::CompareWithReference(
                  *engine, [&] { RunFrames(1); }, kReferences, GetParam()),
              "");
}

INSTANTIATE_TEST_SUITE_P(DemoCutScenes, CutScenePixelsRunTest,
                         testing::Values("CutScene0001", "CutScene0302", "CutScene0403", "CutScene0505", "CutScene0605",
                                         "CutScene0606", "CutScene0607"));

} // namespace
