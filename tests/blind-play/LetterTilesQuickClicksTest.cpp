// The letter tiles clicked as fast as a player clicks: the clicks made while two tiles still swap
// are kept and played once they have landed.
#include "game/minigames/RALettersCore.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"

#include <gtest/gtest.h>

#include <string>

using namespace Minigames;

namespace {

class LetterTilesQuickClicksTest : public testsupport::DevRouteTest {
protected:
    Core::THolder<CRALettersCore> Open()
    {
        auto core = Core::DynamicCast<CRALettersCore>(StartPuzzle("raletters-devdone-0"));
        if (core) RunUntil([&] { return !core->IsBusy(); }, 200);
        return core;
    }
    void ClickSlot(const CRALettersCore& core, std::size_t slot)
    {
        const Core::Vector2 at = testsupport::kScreenCentre + core.Tiles().at(slot)->picture->GetPosition();
        Click(at.x, at.y);
    }
    static std::wstring Shown(const CRALettersCore& core)
    {
        std::wstring text;
        for (const auto& tile : core.Tiles())
            text += tile->text;
        return text;
    }
};

TEST_F(LetterTilesQuickClicksTest, ClicksDuringASwapAreKept)
{
    const auto core = Open();
    ASSERT_TRUE(core);
    ASSERT_GE(core->Tiles().size(), 4u);
    clickFrames = kQuickClick;
    std::wstring expected = Shown(*core);
    std::swap(expected[0], expected[1]);
    std::swap(expected[2], expected[3]);
    ClickSlot(*core, 0);
    RunFrames(2);
    ClickSlot(*core, 1); // the first swap starts
    RunFrames(1);
    ClickSlot(*core, 2); // both made while the first two tiles still fly
    RunFrames(1);
    ClickSlot(*core, 3);
    ASSERT_TRUE(RunUntil([&] { return !core->IsBusy() && Shown(*core) == expected; }, 100))
        << "clicks made during the swap were lost";
}

} // namespace
