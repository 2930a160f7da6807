// The first-aid kit's loose pieces wait where a player can take them: wholly on the screen and clear
// of the heads-up buttons drawn over the puzzle (a piece half under the journal button is hard to
// see and to grab).
#include "families/layouts/Hud.h"
#include "core2/Rect.h"
#include "core2/StringUtils.h"
#include "game/minigames/FirstAidFitPuzzleCore.h"
#include "game/screens/GameScreen.h"
#include "support/DevRouteTest.h"
#include "core2/Rect.h"

#include <gtest/gtest.h>

using namespace Minigames;

namespace {

using WindowFirstAidPiecesTest = testsupport::DevRouteTest;

TEST_F(WindowFirstAidPiecesTest, LoosePiecesWaitOnTheScreenClearOfTheHudButtons)
{
    auto core = Core::DynamicCast<CFirstAidFitPuzzleCore>(StartPuzzle("firstaidfitpuzzle-devdone-0"));
    ASSERT_TRUE(core);
    RunFrames(40);
    RunUntil([&] { return !core->IsBusy(); }, 120);

    const auto layout = Core::DynamicCast<Anims::CGameScreenLayout>(Anims::MakeGameScreenLayout());
    ASSERT_TRUE(layout);
    layout->SetPositionXY(1024 / 2, 768 / 2); // where the game screen stands
    const auto ui = layout->GetRole<Anims::CGameScreenAnim>(L"UI");
    ASSERT_TRUE(ui);
    const auto panel = ui->GetRole<Anims::CInventoryPanel>(L"InventoryPanel");
    ASSERT_TRUE(panel);
    std::vector<std::pair<const wchar_t*, Core::Rect>> buttons;
    for (const wchar_t* name : {L"MenuButton", L"MapButton", L"JournalButton", L"HintButton"})
        if (const auto button = panel->FindChild(name)) buttons.emplace_back(name, button->GetBounds());
    layout->Remove(false);
    ASSERT_EQ(buttons.size(), 4u);

    int loose = 0;
    for (const auto& pipe : core->RecordOrder()) {
        ASSERT_TRUE(pipe && pipe->piece);
        const Core::Rect r = pipe->piece->GetBounds();
        const std::string name = "piece " + std::to_string(pipe->id);
        ++loose;
        EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= 1024 && r.bottom <= 768) << name << " lies off the screen";
        for (const auto& [button, rect] : buttons)
            EXPECT_FALSE(r.Overlaps(rect)) << name << " (" << r.left << ".." << r.right << ", " << r.top << ".."
                                           << r.bottom << ") lies under the " << Core::WideToUtf8(button);
    }
    EXPECT_GE(loose, 6);
}

} // namespace
