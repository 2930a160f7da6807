// Each opening of the unlocked attache case says what lies there now: its front down, then the front
// gone and the journal showing, then the case emptied. It once said at every opening that the front
// was down, whatever had been taken.
#include "WordsRun.h"
#include "core2/KeyedMap.h"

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
    RunFrames(200);
    ClickPart(*room, "overlay");
    EXPECT_NE(WaitForRemark(*room, L"front lifts away").find(L"journal"), std::wstring::npos)
        << "the front taken away, nothing says what shows";
    RunFrames(200);
    CloseInset(*room);

    const std::wstring frontGone = Open(*room, L"front is off");
    SavePngIfAsked("attache-front-gone");
    EXPECT_NE(frontGone.find(L"journal still lies inside"), std::wstring::npos)
        << "opened with its front gone, the case says: " << frontGone;
    RunFrames(200);
    ClickPart(*room, "journal_in_attache");
    EXPECT_FALSE(WaitForRemark(*room, L"torn out").empty());
    RunFrames(200);
    CloseInset(*room);

    const std::wstring empty = Open(*room, L"empty now");
    SavePngIfAsked("attache-empty");
    EXPECT_NE(empty.find(L"attache case is empty now"), std::wstring::npos)
        << "opened emptied, the case says: " << empty;
}

} // namespace
