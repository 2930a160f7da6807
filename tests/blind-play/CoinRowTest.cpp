// A coin pair let go where it cannot lie, read by sight through the developer route: the line that
// says why fits where it was let go, it stands on the board where it hides none of the bar's
// buttons, and the board's free sockets lie on bare board (no groove of another puzzle under them).
#include "ScreenPixels.h"
#include "core2/TextTable.h"
#include "game/minigames/CoinPuzzleCore.h"
#include "blind-play/DemoBoards.h"
#include "support/BoardLooks.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"
#include "support/ShownWords.h"

#include <gmock/gmock.h>

#include <cmath>
#include <string>

using namespace Minigames;

namespace {

using Core::Vector2;
using blindplay::Slot;

class CoinRowRefusalRunTest : public blindplay::CoinRowRunTest {
protected:
    // Presses the coin in slot `pressed` leaning towards its neighbour `towards`, carries the pair
    // to the slot `to` and lets go there.
    void Carry(std::int32_t pressed, std::int32_t towards, std::int32_t to)
    {
        const Vector2 from = Slot(pressed) + (Slot(towards) - Slot(pressed)) * 0.05f;
        Pointer(from.x, from.y, 2);
        testsupport::CarryAndHold([&](float x, float y, int n, bool d, bool u) { Pointer(x, y, n, d, u); }, from,
                                  Slot(to));
        RunFrames(20);
    }
    float Shown(const wchar_t* key) const
    {
        return testsupport::ShownWordsAlpha(Core::THolder<Core::CComponent>(Top()), Core::GetTextByKey(key));
    }
};

// The drop is judged by where the pair's leading coin lies: there the line says why. The pair held
// by its right coin, let go with the pointer on a coin: its leading coin lies on the free place
// beside that coin, which has no free place beside it for the other coin.
TEST_F(CoinRowRefusalRunTest, ALoneFreeSocketIsToldAsSuch)
{
    Open();
    Carry(7, 6, 8); // slot 6 free, with a coin beside it in slot 7
    ASSERT_EQ(core->Moves(), 1);
    ASSERT_EQ(core->SlotContents()[6], CCoinPuzzleCore::kEmpty);
    ASSERT_NE(core->SlotContents()[7], CCoinPuzzleCore::kEmpty);
    Carry(3, 2, 7); // the pair 2-3 held by coin 3: the pointer over coin 7, coin 2 over slot 6
    ASSERT_EQ(core->Refusals(), 1);
    EXPECT_EQ(core->Moves(), 1);
    EXPECT_GT(Shown(L"Texts.coinpuzzle_refused_lone"), 0.5f) << "the line does not fit where the pair lay";
    EXPECT_EQ(Shown(L"Texts.coinpuzzle_refused_coin"), 0.0f) << "the line tells of the coin under the pointer";
}

TEST_F(CoinRowRefusalRunTest, APairLetGoOnACoinIsToldSo)
{
    Open();
    Carry(2, 3, 6);
    EXPECT_EQ(core->Refusals(), 1);
    EXPECT_GT(Shown(L"Texts.coinpuzzle_refused_coin"), 0.5f) << "the line does not say a coin lies there";
}

// The line stands on the board: Skip, Reset and Exit all show and answer where they are.
TEST_F(CoinRowRefusalRunTest, TheRefusalHidesNoButton)
{
    Open();
    Carry(2, 3, 6);
    ASSERT_EQ(core->Refusals(), 1);
    Pointer(512, 700, 2);
    const auto quads = testsupport::DrawnFrame(*engine, [&] { RunFrames(1); });
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "coinrow-refused");
    testsupport::PixelCheck check(*engine, quads);
    for (const auto* button : {&core->SkipButton(), &core->ResetButton(), &core->ExitButton()}) {
        ASSERT_TRUE(*button);
        EXPECT_THAT(check.CheckVisible("bar button", Core::THolder<Core::CComponent>(*button)), testing::IsEmpty());
    }
    ASSERT_TRUE(core->RefusalLine());
    EXPECT_THAT(check.CheckTextInside("refusal", Core::THolder<Core::CComponent>(core->RefusalLine())),
                testing::IsEmpty());
}

// Under the reason, a line names the pair that went home by its place among the coins from the
// left end, whichever coin of it was pressed; it too stands on the board in full.
TEST_F(CoinRowRefusalRunTest, TheLineNamesThePairHeld)
{
    struct Case {
        std::int32_t pressed, towards, to;
        const wchar_t* named;
    };
    Open();
    std::int32_t refusals = 0;
    for (const Case& c : {Case{2, 3, 6, L"the 1st and 2nd coins"}, Case{7, 6, 3, L"the 5th and 6th coins"},
                          Case{5, 4, 7, L"the 3rd and 4th coins"}}) {
        SCOPED_TRACE(c.pressed);
        Carry(c.pressed, c.towards, c.to);
        ASSERT_EQ(core->Refusals(), ++refusals);
        ASSERT_TRUE(core->HeldLine());
        const std::wstring line = core->HeldLine()->GetText();
        EXPECT_NE(line.find(c.named), std::wstring::npos) << "the line does not name the pair held";
        EXPECT_GT(testsupport::ShownWordsAlpha(Core::THolder<Core::CComponent>(Top()), line), 0.5f);
        Pointer(512, 700, 2);
        const auto quads = testsupport::DrawnFrame(*engine, [&] { RunFrames(1); });
        blindplay::SaveForLook(
            *engine, [&] { RunFrames(1); }, "coinrow-refused-named");
        testsupport::PixelCheck check(*engine, quads);
        EXPECT_THAT(check.CheckTextInside("held", Core::THolder<Core::CComponent>(core->HeldLine())),
                    testing::IsEmpty());
    }
}

// Below the lower right socket but one, where the board's picture once had a groove: the board
// there looks as it does beside it.
TEST_F(CoinRowRefusalRunTest, NoGrooveLiesUnderTheSockets)
{
    Open();
    Pointer(512, 700, 2);
    const blindplay::ScreenPixels screen(*engine, [&] { RunFrames(1); });
    const Vector2 socket = Slot(8);
    for (float dy = 45; dy <= 62; dy += 4) {
        const float under = screen.At(static_cast<int>(socket.x - 28), static_cast<int>(socket.y + dy)).Brightness();
        const float beside = screen.At(static_cast<int>(socket.x - 60), static_cast<int>(socket.y + dy)).Brightness();
        EXPECT_LT(std::fabs(under - beside), 15) << "a mark under socket 8 at " << dy;
    }
}

} // namespace
