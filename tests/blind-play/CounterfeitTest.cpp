// The counterfeit puzzle in the mail room, left with coin 1 moved and the window closed: at the next
// start it opens again as it was left, every coin bearing the number it bore, the moved one too.
#include "RoomPuzzleRun.h"
#include "core2/Label.h"
#include "core2/StringUtils.h"
#include "game/minigames/FindTheCounterfeitCore.h"
#include "support/BoardLooks.h"
#include "support/PixelCheck.h"

#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using Minigames::CFindTheCounterfeitCore;
using Minigames::CScalesAnim;

struct MoveCase {
    const char* name;
    std::int32_t place; // where coin 1 is let go: a pan, or the place of another coin
};

const MoveCase kMoves[] = {
    {"OntoTheLeftPan", CFindTheCounterfeitCore::kLeftPan},
    {"OntoTheRightPan", CFindTheCounterfeitCore::kRightPan},
    {"OntoCoinFive", 4},
};

class CounterfeitNumbersAfterCloseRunTest : public blindplay::RoomPuzzleRun,
                                            public testing::WithParamInterface<MoveCase> {
protected:
    Core::THolder<CFindTheCounterfeitCore> OpenFromTheMailRoom()
    {
        const auto room = PlayRoom("MailRoom", 4);
        if (!room) return {};
        ClickObject(*room, "it_counterfeit");
        return Core::DynamicCast<CFindTheCounterfeitCore>(ShownPuzzle(*room));
    }

    // The window closed and the game started again: Play opens the puzzle left showing.
    Core::THolder<CFindTheCounterfeitCore> Restart()
    {
        RestartEngine();
        StartProgram();
        const auto room = EnterRoom();
        if (!room) return {};
        return Core::DynamicCast<CFindTheCounterfeitCore>(ShownPuzzle(*room));
    }

    // The numbers on each place, bottom first.
    static std::vector<std::vector<std::wstring>> Numbers(const CFindTheCounterfeitCore& core)
    {
        std::vector<std::vector<std::wstring>> out;
        for (const auto& stack : core.Places()) {
            out.emplace_back();
            for (const auto& coin : stack)
                out.back().push_back(coin->mark ? coin->mark->GetText() : L"");
        }
        return out;
    }

    static CFindTheCounterfeitCore::Coin Reading(const CFindTheCounterfeitCore& core, const std::wstring& number)
    {
        for (const auto& stack : core.Places())
            for (const auto& c : stack)
                if (c->mark && c->mark->GetText() == number) return c;
        return {};
    }

    // The coin reading `number` carried by the pointer onto `place`.
    void Carry(CFindTheCounterfeitCore& core, const std::wstring& number, std::int32_t place)
    {
        const Core::Vector2 to = core.LocalToWorld(core.PlacePositions()[static_cast<std::size_t>(place)]) +
                                 Core::Vector2{0, place >= CFindTheCounterfeitCore::kLeftPan ? 10.0f : -6.0f};
        CarryTo(core, number, to);
    }

    void CarryTo(CFindTheCounterfeitCore& core, const std::wstring& number, const Core::Vector2& to)
    {
        const auto coin = Reading(core, number);
        ASSERT_TRUE(coin) << "no coin reads " << Core::NarrowCopy(number);
        const Core::Vector2 from = core.LocalToWorld(coin->Position());
        Pointer(from.x, from.y, 2);
        Pointer(from.x, from.y, 1, true);
        for (int i = 1; i <= 4; ++i) {
            const Core::Vector2 at = from + (to - from) * (static_cast<float>(i) / 4);
            Pointer(at.x, at.y, 1);
        }
        Pointer(to.x, to.y, 1, false, true);
        RunUntil([&] { return !core.IsBusy(); }, 120);
        RunFrames(10);
    }
};

TEST_P(CounterfeitNumbersAfterCloseRunTest, EveryCoinKeepsItsNumber)
{
    auto core = OpenFromTheMailRoom();
    ASSERT_TRUE(core) << "the counterfeit puzzle did not open from the mail room";
    Carry(*core, L"1", GetParam().place);
    const auto& target = core->Places()[static_cast<std::size_t>(GetParam().place)];
    ASSERT_FALSE(target.empty());
    ASSERT_EQ(target.back()->mark->GetText(), L"1") << "coin 1 did not land there";
    const auto before = Numbers(*core);
    core = nullptr;

    core = Restart();
    ASSERT_TRUE(core) << "the puzzle did not open again at the next start";
    EXPECT_EQ(Numbers(*core), before) << "the coins read other numbers after the restart";
    // Coin 1 shows its own number on the screen, where it was left.
    const auto& moved = core->Places()[static_cast<std::size_t>(GetParam().place)];
    ASSERT_FALSE(moved.empty());
    SavePngIfAsked(std::string("counterfeit-after-close-") + GetParam().name);
    const auto quads = testsupport::DrawnFrame(*engine, [&] { RunFrames(1); });
    const testsupport::PixelCheck check(*engine, quads);
    EXPECT_EQ(moved.back()->mark->GetText(), L"1");
    EXPECT_THAT(check.CheckTextInside("coin 1", Core::THolder<Core::CComponent>(moved.back()->mark)),
                testing::IsEmpty());
}

// A genuine coin answered into the cup lays the coins out again as the level opened: each on its own
// place, so that the next start reads them as they were laid.
TEST_F(CounterfeitNumbersAfterCloseRunTest, AWrongAnswerLaysEachCoinOnItsOwnPlace)
{
    auto core = OpenFromTheMailRoom();
    ASSERT_TRUE(core) << "the counterfeit puzzle did not open from the mail room";
    Carry(*core, L"1", CFindTheCounterfeitCore::kLeftPan);
    std::wstring genuine;
    for (int n = 2; n <= CFindTheCounterfeitCore::kCoinCount && genuine.empty(); ++n)
        if (Reading(*core, std::to_wstring(n))->weight == Minigames::CFindTheCounterfeitCoin::kGenuine)
            genuine = std::to_wstring(n);
    CScalesAnim::Part cup;
    ASSERT_TRUE(core->Scales()->GetCupPlace(cup));
    CarryTo(*core, genuine, core->LocalToWorld(cup->GetPosition()));
    RunUntil([&] { return !core->IsBusy(); }, 300);
    RunFrames(20);
    const auto before = Numbers(*core);
    for (std::size_t p = 0; p < CFindTheCounterfeitCore::kTablePlaces; ++p)
        EXPECT_EQ(before[p], std::vector<std::wstring>{std::to_wstring(p + 1)}) << "place " << p;
    core = nullptr;

    core = Restart();
    ASSERT_TRUE(core) << "the puzzle did not open again at the next start";
    EXPECT_EQ(Numbers(*core), before) << "the coins read other numbers after the restart";
}

INSTANTIATE_TEST_SUITE_P(Moves, CounterfeitNumbersAfterCloseRunTest, testing::ValuesIn(kMoves),
                         [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

} // namespace
