// A puzzle dealt a board on its first visit and left unsolved by Escape keeps that board when the
// program is killed at the title screen and started again: the save file already holds it.
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/minigames/GameRand.h"
#include "game/minigames/PianoPoint.h"
#include "platform/EngineKeys.h"
#include "state/GameData.h"
#include "support/DevRouteTest.h"
#include "support/PuzzleParts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct FirstDealCase {
    const char* name;
    const char* startText;
};

const FirstDealCase kFirstDeals[] = {
    {"TubeLock", "tubepuzzle-devdone-1"},
    {"PianoLock", "pianolockpuzzle-devdone-1"},
    {"MailRack", "mailsorting-devdone-1"},
};

class FirstDealKeptAfterKillRunTest : public testsupport::DevRouteTest,
                                      public testing::WithParamInterface<FirstDealCase> {
protected:
    // Every part the player sees, by its picture's name (a piano pearl by its colour), with where
    // it stands: two equal boards give equal lists.
    static std::vector<std::string> Board(Minigames::CMiniGameCoreBase& core)
    {
        std::vector<std::string> board;
        for (const testsupport::PuzzlePart& part : testsupport::PuzzleParts(core)) {
            const Core::Rect b = part.part->GetBounds();
            const auto* pearl = dynamic_cast<const Minigames::CPianoPoint*>(part.part.Get());
            const std::string look = pearl ? "pearl " + std::to_string(pearl->state) : "";
            board.push_back(Core::WideToUtf8(part.part->GetName()) + look + " at " +
                            std::to_string(std::lround((b.left + b.right) / 2)) + "," +
                            std::to_string(std::lround((b.top + b.bottom) / 2)));
        }
        std::sort(board.begin(), board.end());
        return board;
    }

    // The puzzle of the case, opened and settled, dealt from `seed`.
    std::vector<std::string> OpenBoard(unsigned seed)
    {
        const auto core = StartPuzzle(GetParam().startText, [seed] { Minigames::SeedGameRand(seed); });
        if (!core) return {};
        RunFrames(40);
        return Board(*core);
    }

    fs::path SaveFolder() const { return m_dir.Path() / "data" / "Quenlith"; }

    // The program killed: the save folder stays as it is now, whatever a quit would have written.
    void Kill()
    {
        const fs::path kept = m_dir.Path() / "kept-at-kill";
        fs::remove_all(kept);
        if (fs::exists(SaveFolder())) fs::copy(SaveFolder(), kept, fs::copy_options::recursive);
        Application::Instance().Shutdown(); // the harness's engine must go; its save is undone below
        m_started = false;
        fs::remove_all(SaveFolder());
        if (fs::exists(kept)) fs::rename(kept, SaveFolder());
        State::CGameData::Instance() = State::CGameData{};
        Core::GetTextTable().Clear();
        StartEngine(testsupport::kDemoContent);
        clickFrames = kQuickClick;
    }
};

TEST_P(FirstDealKeptAfterKillRunTest, TheDealtBoardComesBack)
{
    const std::vector<std::string> dealt = OpenBoard(11);
    ASSERT_FALSE(dealt.empty());
    PressKey(KeyEscape);
    ASSERT_TRUE(RunUntil([] { return !DevScreen() && Top(); }, 200)) << "Escape did not lead to the title";
    RunFrames(10);
    ASSERT_NO_FATAL_FAILURE(Kill());
    // Dealt afresh, this seed gives another board than the first.
    const std::vector<std::string> again = OpenBoard(12345);
    EXPECT_EQ(again, dealt) << "the board dealt on the first visit did not come back";
}

INSTANTIATE_TEST_SUITE_P(Deals, FirstDealKeptAfterKillRunTest, testing::ValuesIn(kFirstDeals),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
