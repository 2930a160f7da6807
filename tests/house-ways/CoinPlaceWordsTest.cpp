// The coin row's "Pair held" line names the pair by its places among the coins in the words the
// puzzle texts give, not in words the program spells: the built content's line reads as before,
// and a place the texts do not name shows as its number.
#include "core2/TextTable.h"
#include "game/minigames/CoinPuzzleCore.h"
#include "support/minigame/MinigameChecklist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Minigames;
using namespace State;

namespace {

using Core::Vector2;
using testsupport::minigame::kOrigin;

class CoinPlaceWords : public testsupport::minigame::MinigameChecklist {
protected:
    // A row of `count` coins from slot 2 on.
    CCoinPuzzleCore& Enter(int count)
    {
        CoinPuzzleLevelState level;
        for (int i = 0; i < count; ++i)
            level.coins.push_back({.homeSlot = 2 + i,
                                   .targetBit = static_cast<std::uint8_t>(i < count / 2 ? 0 : 1),
                                   .slot = 2 + i,
                                   .kind = static_cast<std::uint8_t>(i % 2)});
        Levels(&GameStateRecord::coinpuzzleLevels, {level});
        Record("coinpuzzle").level = 0;
        Host("coinpuzzle");
        Wait(0.9f);
        Core()->FrameAnim()->SetAlpha(1);
        return dynamic_cast<CCoinPuzzleCore&>(*Core());
    }

    // Picks the pair in slots (slot, slot + 1), lets it go far off the row and reads the line that
    // names it.
    std::wstring Refused(CCoinPuzzleCore& core, int slot)
    {
        const auto& at = core.SlotPositions();
        const Vector2 pair =
            kOrigin + (at[static_cast<std::size_t>(slot)] + at[static_cast<std::size_t>(slot) + 1]) * 0.5f;
        Press(pair);
        EXPECT_TRUE(core.IsCarrying());
        core.Picked()[0]->SetPosition({0, 400});
        Release(pair);
        Wait(0.3f);
        return core.HeldLine() ? core.HeldLine()->GetText() : std::wstring();
    }
};

TEST_F(CoinPlaceWords, TheBuiltContentNamesEveryPlaceAsBefore)
{
    Core::LoadTextTable(""); // from the demo content root
    const struct {
        int slot;
        const wchar_t* line;
    } cases[] = {
        {2, L"Pair held: the 1st and 2nd coins from the left."},
        {4, L"Pair held: the 3rd and 4th coins from the left."},
        {11, L"Pair held: the 10th and 11th coins from the left."},
        {12, L"Pair held: the 11th and 12th coins from the left."},
        {13, L"Pair held: the 12th and 13th coins from the left."},
    };
    CCoinPuzzleCore& core = Enter(14);
    int refusals = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(Refused(core, c.slot), c.line);
        EXPECT_EQ(core.Refusals(), ++refusals);
    }
}

TEST_F(CoinPlaceWords, ThePlacesAreTheTextsWords)
{
    Core::GetTextTable().Clear();
    auto& texts = Core::GetTextTable().Group(L"TEXTS");
    texts.push_back({.id = L"COINPUZZLE_REFUSED_PAIR", .text = L"{0} / {1}"});
    texts.push_back({.id = L"COINPUZZLE_PLACE_1", .text = L"first"});
    CCoinPuzzleCore& core = Enter(6);
    EXPECT_EQ(Refused(core, 2), L"first / 2");
}

} // namespace
