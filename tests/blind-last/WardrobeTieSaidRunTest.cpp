// The tie left in the wardrobe once its papers are gone is said for what it is, in the lines a
// player reads as the last paper goes and as the wardrobe opens again: the tie is part of the
// close-up's picture, which no click reaches (its close-up files only the papers), and a player
// once clicked it in vain for an answer.
#include "support/WordsRun.h"
#include "core2/KeyedMap.h"
#include "support/SmokeRoomRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::wstring kTie = L"A plain black tie without a maker's label. It tells me nothing, and I have no use for it.";

class WardrobeTieSaidRunTest : public testsupport::SmokeRoomRun<blindlast::RemarkRun> {
protected:
    void OpenWardrobe(const Screens::CGameScreen& room)
    {
        ClickObject(room, "it_wardrobe");
        ASSERT_TRUE(RunUntil([&] { return bool(OpenInset(room)); }, 100)) << "the wardrobe did not open";
    }
};

TEST_F(WardrobeTieSaidRunTest, TheLinesAfterThePapersSayWhatTheTieIs)
{
    const auto room = EnterWithWardrobeUnlocked(); // any words the room opens with read out
    ASSERT_TRUE(room);
    OpenWardrobe(*room);
    RunFrames(200);
    for (int paper = 8; paper >= 1; --paper) {
        ClickPart(*room, "paper" + std::to_string(paper));
        RunFrames(30);
    }
    EXPECT_NE(WaitForRemark(*room, L"tie").find(kTie), std::wstring::npos)
        << "the last paper gone, the tie is not said";
    RunFrames(200);
    CloseInset(*room);
    OpenWardrobe(*room);
    EXPECT_NE(WaitForRemark(*room, L"tie").find(kTie), std::wstring::npos) << "opened again, the tie is not said";
    SavePngIfAsked("wardrobe-tie-said");
}

} // namespace
