// An item used on a close-up's part that does not take it is refused as the room refuses one, and
// goes back to the row: the steam baths' key on the piano's lock once passed through to the lid
// under it as a bare click and got the lid's line, with nothing said of the key.
#include "support/WordsRun.h"
#include "game/scene/InventoryStrategy.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class InsetWrongItemRefusedRunTest : public blindlast::RemarkRun {
protected:
    // The parlor suite with both keys in the row and the piano opened in close-up.
    Core::THolder<Screens::CGameScreen> PianoOpen()
    {
        StartSeasonedPlayer();
        Profile().location = "FirstClassParlorSuite";
        Profile().chapter = 5;
        Profile().inventory["steambathskey"].count = 1;
        Profile().inventory["waxkey"].count = 1;
        const auto room = PressPlay();
        if (!room || !PressThroughRoomDialogs(*room)) return {};
        RunFrames(120);
        ClickObject(*room, "it_piano");
        if (!RunUntil([&] { return bool(OpenInset(*room)); }, 100)) return {};
        RunFrames(200);
        return room;
    }
};

TEST_F(InsetWrongItemRefusedRunTest, AKeyThatDoesNotFitThePianoLockIsRefused)
{
    const auto room = PianoOpen();
    ASSERT_TRUE(room) << "the piano did not open";
    const std::wstring refusal = Core::GetTextByKey(L"Texts.incorrectspot");
    const std::wstring lid = Core::GetTextByKey(L"Texts.ins_piano_lid");
    ASSERT_FALSE(refusal.empty());

    ASSERT_NO_FATAL_FAILURE(PickItem(*room, "steambathskey"));
    ClickPart(*room, "piano_lock");
    const std::wstring said = WaitForRemark(*room, refusal);
    SavePngIfAsked("piano-lock-wrong-key");
    EXPECT_EQ(said, refusal) << "the wrong key on the lock says: \"" << Core::WideToUtf8(said) << "\"";
    EXPECT_EQ(said.find(lid), std::wstring::npos) << "the wrong key got the lid's line";
    EXPECT_TRUE(room->GetPlayer()->GetHeldItem().empty()) << "the refused key stays in hand";
    EXPECT_EQ(Profile().inventory["steambathskey"].count, 1) << "the refused key was spent";
    ASSERT_TRUE(OpenInset(*room)) << "the refusal closed the piano";

    // The key that fits still opens the lock.
    RunFrames(200);
    ASSERT_NO_FATAL_FAILURE(PickItem(*room, "waxkey"));
    ClickPart(*room, "piano_lock");
    const std::wstring fits = Core::GetTextByKey(L"Texts.ins_piano");
    EXPECT_EQ(WaitForRemark(*room, fits), fits);
}

} // namespace
