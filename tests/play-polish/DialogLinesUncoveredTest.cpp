// Every line of the prologue's opening dialog reads whole on its scroll: no portrait, button or panel
// is drawn over its words, no word runs off the scroll onto a speaker's picture (the professor's
// first line reaches the edge of his own), and each scroll stands on the screen.
#include "support/ScenePixels.h"
#include "game/scene/DialogBubbleBase.h"
#include "game/scene/DialogStrategy.h"
#include "game/scene/DlgCharacter.h"
#include "support/GameRunKit.h"
#include "support/PixelCheck.h"

#include <gmock/gmock.h>

using namespace Screens;

namespace {

using Core::THolder;

class DialogLinesUncoveredTest : public gamescreentest::GameRunTest {
protected:
    void SetUp() override
    {
        gamescreentest::GameRunTest::SetUp();
        playpolish::GameScreenSize(*engine);
    }
};

// The scroll on show in the dialog window, if any.
THolder<ISpy::CDialogBubbleBase> ShownScroll(ISpy::CDialogContainer& window)
{
    for (const auto& child : window.GetChildren())
        if (auto scroll = Core::DynamicCast<ISpy::CDialogBubbleBase>(child))
            if (testsupport::PixelCheck::Shown(*scroll) && scroll->GetWorldAlpha() > 0.99f) return scroll;
    return nullptr;
}

TEST_F(DialogLinesUncoveredTest, EveryLineOfTheOpeningDialogReadsWhole)
{
    StartProgram();
    Profile().location = "ProfessorsRoom";
    const THolder<CGameScreen> room = PressPlay();
    ASSERT_TRUE(room && room->GetPlayer());
    const auto dialogs = Strategy<ISpy::CDialogStrategy>(*room);
    ASSERT_TRUE(dialogs);
    std::vector<std::string> faults;
    int lines = 0;
    for (int step = 0; step < 20 && dialogs->GetDialogWindow(); ++step) {
        RunFrames(20); // the line's fade
        const auto window = dialogs->GetDialogWindow();
        if (!window) break;
        if (const auto scroll = ShownScroll(*window)) {
            ++lines;
            testsupport::PixelCheck check(*engine, testsupport::FrameQuads(*engine, [&] { RunFrames(1); }));
            const std::string line = "line " + std::to_string(lines);
            const THolder<Core::CComponent> text(scroll->GetTextLabel());
            for (auto fault : check.CheckUncovered(line, text))
                faults.push_back(fault);
            for (auto fault : check.CheckInside(line + " scroll", THolder<Core::CComponent>(scroll)))
                faults.push_back(fault);
            for (const auto& child : window->GetChildren())
                if (Core::DynamicCast<ISpy::CDlgCharacter>(child) && testsupport::PixelCheck::Shown(*child))
                    for (auto fault : check.CheckApart(line, text, "portrait", child))
                        faults.push_back(fault);
            if (lines == 2)
                EXPECT_TRUE(testsupport::SaveFramePng(
                    *engine, [&] { RunFrames(1); }, playpolish::FramePath("dialog-line")));
        }
        ClickAt(512, 400);
    }
    EXPECT_GE(lines, 3);
    EXPECT_THAT(faults, testing::IsEmpty());
}

} // namespace
