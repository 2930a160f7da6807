// The counterfeit balance read by sight: the heavier pan, as drawn, dips (6 px, the other pan rising
// as far) and stays down a moment while a level weighing only nudges and comes straight back (the
// verdict's words under the beam, CounterfeitVerdictRunTest, say which pan was heavier); a genuine
// coin dropped into the cup is told in words on the screen.
#include "core2/Label.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/minigames/FindTheCounterfeitCore.h"
#include "game/scene/MinigameStrategy.h"
#include "blind-play/DemoBoards.h"
#include "support/DevRouteTest.h"
#include "support/BoardLooks.h"
#include "support/ProfessorsRoomRun.h"
#include "support/ShownWords.h"

#include <algorithm>

using namespace Minigames;

namespace {

using Core::Vector2;
using blindplay::kBalanceCentre;
using blindplay::kMeasureAt;
using testsupport::TopOf;

class CounterfeitSinkTest : public blindplay::BalanceRunTest {
protected:
    testsupport::Quads Frame()
    {
        return testsupport::DrawnFrame(*engine, [&] { RunFrames(1); });
    }
    // The picture a pan is drawn with: the one filling the pan's bounds at rest.
    HTEXTURE PanPicture(const CScalesAnim::Part& pan) { return testsupport::PictureFilling(Frame(), pan->GetBounds()); }
    // One single coin (the top one of a stack on the table) onto each pan, the left one of `weight`.
    void LoadPans(std::int32_t leftWeight)
    {
        ASSERT_NO_FATAL_FAILURE(OneCoinOnEachPan(
            [&](auto& coin, int side) { coin.weight = side == 0 ? leftWeight : CFindTheCounterfeitCoin::kGenuine; }));
        for (auto& stack : core->Places())
            for (auto& coin : stack)
                if (coin != core->Places()[12].front()) coin->weight = CFindTheCounterfeitCoin::kGenuine;
    }
    // Each frame after the measure button's click: how far the left pan is drawn below its rest,
    // less how far the right one is.
    std::vector<float> Weigh()
    {
        CScalesAnim::Part left, right;
        core->Scales()->GetLeftCup(left);
        core->Scales()->GetRightCup(right);
        const HTEXTURE leftPicture = PanPicture(left), rightPicture = PanPicture(right);
        EXPECT_NE(leftPicture, 0u);
        EXPECT_NE(rightPicture, 0u);
        const auto rest = Frame();
        const float leftRest = TopOf(rest, leftPicture), rightRest = TopOf(rest, rightPicture);
        Click(kMeasureAt.x, kMeasureAt.y);
        std::vector<float> sinks;
        for (int i = 0; i < 70; ++i) {
            const auto quads = Frame();
            sinks.push_back((TopOf(quads, leftPicture) - leftRest) - (TopOf(quads, rightPicture) - rightRest));
            if (i == 25)
                testsupport::SaveFrameIfAsked(
                    *engine, [&] { RunFrames(1); }, "counterfeit-weighing");
        }
        return sinks;
    }
};

TEST_F(CounterfeitSinkTest, TheHeavierPanSinksAndStaysDownAMoment)
{
    Open();
    LoadPans(CFindTheCounterfeitCoin::kGenuine + 1);
    const std::vector<float> sinks = Weigh();
    // The two pans 12 px apart as drawn (each moves 6), held so for more than a second (frames of
    // 0.05 s).
    const auto deep = std::count_if(sinks.begin(), sinks.end(), [](float s) { return s >= 11; });
    EXPECT_GE(deep, 20);
    EXPECT_LE(*std::min_element(sinks.begin(), sinks.end()), 1.0f); // the lighter side never goes lower
}

TEST_F(CounterfeitSinkTest, LevelPansOnlyNudgeAndComeStraightBack)
{
    Open();
    LoadPans(CFindTheCounterfeitCoin::kGenuine);
    const std::vector<float> sinks = Weigh();
    for (const float s : sinks)
        EXPECT_LT(std::fabs(s), 6.0f);
    // Back at rest within half a second.
    for (std::size_t i = 10; i < sinks.size(); ++i)
        EXPECT_LT(std::fabs(sinks[i]), 1.0f) << i;
}

class CounterfeitWrongCoinTest : public gamescreentest::ProfessorsRoomRun {
protected:
    static float Shown(const Core::THolder<Core::CComponent>& part, const std::wstring& words)
    {
        return testsupport::ShownWordsAlpha(part, words);
    }
};

TEST_F(CounterfeitWrongCoinTest, AGenuineCoinInTheCupIsToldInWords)
{
    const Core::THolder<Screens::CGameScreen> room = EnterProfessorsRoom();
    ASSERT_TRUE(room);
    const auto core = StartPuzzle<CFindTheCounterfeitCore>(*room, "findthecounterfeit-x-0");
    ASSERT_TRUE(core);
    RunFrames(120); // the entry line has been read
    const std::wstring words = Core::GetTextByKey(L"Texts.findthecounterfeit_wrong");
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(Shown(Core::THolder<Core::CComponent>(Top()), words), 0.0f);
    // A genuine coin alone on top of its stack, dropped into the cup.
    CFindTheCounterfeitCore::Coin genuine;
    for (std::size_t p = 0; p < 12 && !genuine; ++p)
        if (!core->Places()[p].empty() && core->Places()[p].back()->weight == CFindTheCounterfeitCoin::kGenuine)
            genuine = core->Places()[p].back();
    ASSERT_TRUE(genuine);
    CScalesAnim::Part cup;
    core->Scales()->GetCupPlace(cup);
    const Vector2 from = kBalanceCentre + genuine->Position(), to = kBalanceCentre + cup->GetPosition();
    Pointer(from.x, from.y, 2);
    Pointer(from.x, from.y, 1, true);
    for (int i = 1; i <= 4; ++i)
        Pointer(from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4, 1);
    Pointer(to.x, to.y, 2, false, true);
    RunFrames(20);
    EXPECT_GT(Shown(Core::THolder<Core::CComponent>(Top()), words), 0.5f);
    EXPECT_FALSE(core->IsSolved());
}

} // namespace
