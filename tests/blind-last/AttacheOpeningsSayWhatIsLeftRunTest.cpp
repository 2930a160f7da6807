// Each opening of the unlocked attache case says what lies there now: its front down, then the front
// gone and the journal showing, then the case emptied. It once said at every opening that the front
// was down, whatever had been taken.
#include "support/WordsRun.h"
#include "core2/KeyedMap.h"
#include "core2/StringUtils.h"

#include <gtest/gtest.h>

namespace {

class AttacheOpeningsSayWhatIsLeftRunTest : public blindlast::RemarkRun {
protected:
    // The parlor suite with the case's catch already slid open, entered past its dialogs and words.
    Core::THolder<Screens::CGameScreen> EnterWithCatchOpen()
    {
        StartSeasonedPlayer();
        Profile().location = "FirstClassParlorSuite";
        Profile().chapter = 5;
        Profile().scenes["FirstClassParlorSuite_5"].objects["it_attache"].counter = 1;
        const auto room = PressPlay();
        if (!room || !PressThroughRoomDialogs(*room)) return {};
        RunFrames(120);
        return room;
    }
    // The case opened and its opening remark, read whole and uncovered.
    std::wstring Open(const Screens::CGameScreen& room, const std::wstring& words)
    {
        ClickObject(room, "it_attache");
        EXPECT_TRUE(RunUntil([&] { return bool(OpenInset(room)); }, 100)) << "the case did not open";
        return WaitForRemark(room, words);
    }
};

TEST_F(AttacheOpeningsSayWhatIsLeftRunTest, EachOpeningSaysWhatIsThereNow)
{
    const auto room = EnterWithCatchOpen();
    ASSERT_TRUE(room);
    EXPECT_NE(Open(*room, L"front lid is down").find(L"front lid is down"), std::wstring::npos);
    // Each row: what is taken from the open case and what taking it says, then what the case says
    // when it is opened again.
    const struct {
        const char* part;
        const wchar_t* takenRemark;
        const wchar_t* takenSays;
        const char* takenFault;
        const wchar_t* reopenedRemark;
        const char* look;
        const wchar_t* reopenedSays;
        const char* reopenedFault;
    } takings[] = {
        {"overlay", L"front lifts away", L"journal", "the front taken away, nothing says what shows", L"front is off",
         "attache-front-gone", L"journal still lies inside", "opened with its front gone, the case says: "},
        {"journal_in_attache", L"torn out", L"torn out", "the journal taken, nothing is said", L"empty now",
         "attache-empty", L"attache case is empty now", "opened emptied, the case says: "},
    };
    for (const auto& t : takings) {
        RunFrames(200);
        ClickPart(*room, t.part);
        const std::wstring taken = WaitForRemark(*room, t.takenRemark);
        EXPECT_FALSE(taken.empty()) << t.takenFault;
        EXPECT_NE(taken.find(t.takenSays), std::wstring::npos) << t.takenFault;
        RunFrames(200);
        CloseInset(*room);

        const std::wstring reopened = Open(*room, t.reopenedRemark);
        SavePngIfAsked(t.look);
        EXPECT_NE(reopened.find(t.reopenedSays), std::wstring::npos) << t.reopenedFault << Core::WideToUtf8(reopened);
    }
}

} // namespace
