// The frame's captions and the win banner read the demo content's texts.
#include "anims/controls/Anchors.h"
#include "core2/Label.h"
#include "core2/TextTable.h"
#include "support/minigame/MinigameHarness.h"
#include <gtest/gtest.h>

using namespace Minigames;

namespace {

using namespace testsupport::minigame;

class DemoTexts : public MinigameTest {
protected:
    void SetUp() override
    {
        MinigameTest::SetUp();
        Core::LoadTextTable("");
        FillAllLevels(1);
    }
    void TearDown() override
    {
        // The texts are cleared last, once the base has taken its screen down. The table is
        // global, so texts left in it would reach later tests in the same process.
        MinigameTest::TearDown();
        Core::GetTextTable().Clear();
    }
    // A button without a label gives a readable text, so the comparison fails with a message and
    // not on a null label.
    static std::wstring Caption(const CMiniGameCoreBase::ControlHolder& button)
    {
        auto label = Core::DynamicCast<Core::CLabel>(button->FindChild(L"Label"));
        return label ? label->GetText() : L"(no label)";
    }
};

TEST_F(DemoTexts, FrameAndBannerShowTheirCaptions)
{
    CMiniGameCoreBase& core = Host("tubepuzzle");
    EXPECT_EQ(Caption(core.SkipButton()), L"Skip");
    EXPECT_EQ(Caption(core.ExitButton()), L"Exit");
    EXPECT_EQ(Caption(core.ResetButton()), L"Reset");
    EXPECT_EQ(Caption(core.WinExitButton()), L"Well done! Continue");
    core.Win();
    Core::THolder<Core::CLabel> label;
    // The banner exists only after the win, and the label is read only once it has been found.
    ASSERT_TRUE(core.WinBanner()->GetLabel(label));
    EXPECT_EQ(label->GetText(), L"Solved!");
}

} // namespace
