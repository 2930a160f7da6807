// The counterfeit table, read by sight: while a coin is held, the spots of the table where it may
// start a stack of its own show as pale discs (one lies where a coin has just been taken away to a
// pan); a coin laid on one stays there, and a coin let go off the table flies back with a line that
// says where coins may go.
#include "ScreenPixels.h"
#include "core2/TextTable.h"
#include "game/minigames/FindTheCounterfeitCore.h"
#include "blind-play/DemoBoards.h"
#include "support/ShownWords.h"

#include <cmath>

using namespace Minigames;

namespace {

using Core::Vector2;
using blindplay::kBalanceCentre;

constexpr wchar_t kRefused[] = L"Texts.findthecounterfeit_refused";
const Vector2 kOffTheTable{512, 240}; // by the beam's post, on no pan
constexpr float kBrighter = 25.0f;

class CounterfeitFreeSpotsRunTest : public blindplay::BalanceRunTest {
protected:
    Vector2 CoinAt(std::size_t place) const { return kBalanceCentre + core->Places()[place].back()->Position(); }
    // Pressed on the top coin of a place and carried to `to`, still held there.
    void Hold(std::size_t place, Vector2 to)
    {
        const Vector2 from = CoinAt(place);
        Pointer(from.x, from.y, 1, true);
        for (int i = 1; i <= 6; ++i) {
            const Vector2 at = from + (to - from) * (static_cast<float>(i) / 6.0f);
            Pointer(at.x, at.y, 1);
        }
    }
    void LetGo(Vector2 at)
    {
        Pointer(at.x, at.y, 1, false, true);
        RunFrames(30);
    }
    float Shown(const wchar_t* key) const
    {
        return testsupport::ShownWordsAlpha(Core::THolder<Core::CComponent>(Top()), Core::GetTextByKey(key));
    }
    static float Lift(const blindplay::ScreenPixels& a, const blindplay::ScreenPixels& b, Vector2 at)
    {
        const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
        return b.At(x, y).Brightness() - a.At(x, y).Brightness();
    }
};

TEST_F(CounterfeitFreeSpotsRunTest, FreeSpotsShowWhileACoinIsHeldAndAStrayCoinIsTold)
{
    blindplay::GameScreenSize(*engine);
    Open();
    // The first coin onto the left pan: its place on the table is free now.
    const Vector2 freed = CoinAt(0);
    Hold(0, kBalanceCentre + core->PlacePositions()[CFindTheCounterfeitCore::kLeftPan] + Vector2{0, 10});
    LetGo(kBalanceCentre + core->PlacePositions()[CFindTheCounterfeitCore::kLeftPan] + Vector2{0, 10});
    ASSERT_EQ(core->Places()[CFindTheCounterfeitCore::kLeftPan].size(), 1u);
    const blindplay::ScreenPixels bare(*engine, [&] { RunFrames(1); });
    // The second coin held off the table: a pale spot shows where the first lay.
    Hold(1, kOffTheTable);
    const blindplay::ScreenPixels held(*engine, [&] { RunFrames(1); });
    EXPECT_GT(Lift(bare, held, freed + Vector2{7, -3}), kBrighter) << "no free spot shows where a coin may be laid";
    // Let go there, it flies back, and a line says where coins may go.
    LetGo(kOffTheTable);
    EXPECT_EQ(core->Places()[1].size(), 1u) << "the stray coin did not fly back";
    EXPECT_NE(Core::GetTextByKey(kRefused), std::wstring(kRefused)) << "the line has no words";
    EXPECT_GT(Shown(kRefused), 0.9f) << "a coin flew back with no word";
    const blindplay::ScreenPixels after(*engine, [&] { RunFrames(1); });
    EXPECT_LT(std::abs(Lift(bare, after, freed + Vector2{7, -3})), 5.0f) << "the free spots stay once let go";
    // Laid on the free spot, it stays there, and the line goes.
    Hold(1, freed);
    LetGo(freed);
    EXPECT_TRUE(core->Places()[1].empty()) << "a coin laid on a free spot flew back";
    EXPECT_EQ(Shown(kRefused), 0.0f);
}

} // namespace
