// Close-ups whose things are taken say so when opened again: the wheelhouse's drawers once greeted
// every opening with the binocular case, the sugar tongs and the knife, long after they had gone to
// the inventory row. The general room's trunk said nothing as its lock gave, and the professor's box,
// its blueprints taken, opened again without a word.
#include "support/WordsRun.h"
#include "core2/StringUtils.h"

#include <gtest/gtest.h>

namespace {

class CloseUpsSayWhatIsLeftRunTest : public blindlast::RemarkRun {
protected:
    // The close-up of `object` opened in the room; its opening remark, read whole and uncovered.
    std::wstring Open(const Screens::CGameScreen& room, const std::string& object, const std::wstring& words)
    {
        ClickObject(room, object);
        EXPECT_TRUE(RunUntil([&] { return bool(OpenInset(room)); }, 100)) << object << " did not open";
        return WaitForRemark(room, words);
    }
};

TEST_F(CloseUpsSayWhatIsLeftRunTest, EachDrawerOpenedAgainSaysWhatIsLeft)
{
    const auto room = PlayRoom("WheelhouseBridge", 3);
    ASSERT_TRUE(room);
    RunFrames(120);
    // Each row: the drawer, what opens it first, the things taken in turn and what each later opening
    // says.
    const struct {
        const char* drawer;
        const wchar_t* first;
        std::vector<std::pair<const char*, const wchar_t*>> takings;
    } drawers[] = {
        {"it_drawer2", L"binocular case", {{"i_binocular_case", L"Only the dried-up lemon"}}},
        {"it_drawer3",
         L"Sugar tongs and a knife",
         {{"i_tweezers", L"One of the two tools is still here"}, {"i_knife", L"Only the apple and the empty box"}}},
    };
    for (const auto& d : drawers) {
        const std::wstring first = Open(*room, d.drawer, d.first);
        EXPECT_NE(first.find(d.first), std::wstring::npos) << d.drawer << ": " << Core::WideToUtf8(first);
        for (const auto& [part, then] : d.takings) {
            RunFrames(200);
            ClickPart(*room, part);
            RunFrames(200);
            CloseInset(*room);
            const std::wstring again = Open(*room, d.drawer, then);
            EXPECT_NE(again.find(then), std::wstring::npos)
                << d.drawer << " opened again after " << part << " was taken says: " << Core::WideToUtf8(again);
        }
        RunFrames(200);
        CloseInset(*room);
    }
}

TEST_F(CloseUpsSayWhatIsLeftRunTest, TheTrunkSaysWhatItsLockOpened)
{
    const auto room = PlayRoom("ThirdClassGeneralRoom", 2);
    ASSERT_TRUE(room);
    RunFrames(120);
    ClickObject(*room, "it_suitcase");
    ASSERT_TRUE(RunUntil([&] { return bool(OpenInset(*room)); }, 100)) << "the trunk did not open";
    RunFrames(60);
    ClickPart(*room, "lock");
    const std::wstring said = WaitForRemark(*room, L"wallet");
    EXPECT_NE(said.find(L"lock gives"), std::wstring::npos) << "the lock gave silently: " << Core::WideToUtf8(said);
}

TEST_F(CloseUpsSayWhatIsLeftRunTest, TheProfessorsBoxEmptiedSaysSo)
{
    StartSeasonedPlayer();
    Profile().location = "ProfessorsRoom";
    Profile().chapter = 0;
    Profile().scenes["ProfessorsRoom_0"].objects["it_box"].counter = 1; // unlocked by its key
    const auto room = PressPlay();
    ASSERT_TRUE(room && room->GetPlayer());
    PressThroughRoomDialogs(*room);
    Settle();
    ASSERT_TRUE(PressThroughHelp());
    RunFrames(120);
    ClickObject(*room, "it_box");
    ASSERT_TRUE(RunUntil([&] { return bool(OpenInset(*room)); }, 100)) << "the box did not open";
    RunFrames(60);
    ClickPart(*room, "woodenpanel");
    RunFrames(60);
    ClickPart(*room, "blueprints");
    ASSERT_TRUE(RunUntil([&] { return !OpenInset(*room); }, 200)) << "the box did not close with the blueprints";
    RunFrames(200);
    // The map button came with the blueprints, and its tutorial box takes the first click.
    ClickAt(512, 300);
    RunFrames(60);
    const std::wstring said = Open(*room, "it_box", L"empty now");
    EXPECT_NE(said.find(L"empty now"), std::wstring::npos) << "the emptied box says: " << Core::WideToUtf8(said);
}

} // namespace
