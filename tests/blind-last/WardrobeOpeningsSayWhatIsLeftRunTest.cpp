// Each opening of the unlocked wardrobe says how many papers are left on its pile, as the top paper
// marks it: it once said at every opening that eight lay there until the last was gone.
#include "support/WordsRun.h"
#include "core2/StringUtils.h"
#include "platform/EngineKeys.h"
#include "support/SmokeRoomRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class WardrobeOpeningsSayWhatIsLeftRunTest : public testsupport::SmokeRoomRun<blindlast::RemarkRun> {
protected:
    // The wardrobe opened and its opening remark, read whole and uncovered.
    std::wstring Open(const Screens::CGameScreen& room, const std::wstring& words)
    {
        ClickObject(room, "it_wardrobe");
        EXPECT_TRUE(RunUntil([&] { return bool(OpenInset(room)); }, 100)) << "the wardrobe did not open";
        return WaitForRemark(room, words);
    }
    // Escape pressed, as a player shuts a close-up, until it has gone.
    void ShutByEscape(const Screens::CGameScreen& room)
    {
        PressKey(KeyEscape);
        ASSERT_TRUE(RunUntil([&] { return !OpenInset(room); }, 200)) << "the close-up stays open";
        RunFrames(60);
    }
};

TEST_F(WardrobeOpeningsSayWhatIsLeftRunTest, EachOpeningSaysHowManyPapersAreLeft)
{
    const auto room = EnterWithWardrobeUnlocked();
    ASSERT_TRUE(room);
    EXPECT_NE(Open(*room, L"Eight papers").find(L"Eight papers"), std::wstring::npos);
    // Each row: the papers taken from the top of the pile down to this one, then what the wardrobe
    // says when it is opened again.
    const struct {
        int lastTaken;
        const wchar_t* says;
        const char* look;
    } takings[] = {
        {7, L"Six papers are left", "wardrobe-six-left"},
        {2, L"One paper is left", "wardrobe-one-left"},
        {1, L"Only the tie is left", "wardrobe-emptied"},
    };
    int top = 8;
    for (const auto& t : takings) {
        RunFrames(200);
        for (; top >= t.lastTaken; --top) {
            ClickPart(*room, "paper" + std::to_string(top));
            RunFrames(30);
        }
        RunFrames(200);
        ASSERT_NO_FATAL_FAILURE(ShutByEscape(*room));
        const std::wstring reopened = Open(*room, t.says);
        SavePngIfAsked(t.look);
        EXPECT_NE(reopened.find(t.says), std::wstring::npos)
            << "opened with " << t.lastTaken - 1 << " papers left, the wardrobe says: " << Core::WideToUtf8(reopened);
    }
}

} // namespace
