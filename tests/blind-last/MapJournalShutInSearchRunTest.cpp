// A search is not left for the map or the journal. The two buttons still show there, so they stand
// greyed, and a click on either says when it opens again (it did nothing without a word), while
// the search stays on screen.
#include "core2/Label.h"
#include "core2/TextTable.h"
#include "game/screens/JournalScreen.h"
#include "game/screens/MapScreen.h"
#include "support/HintRunTest.h"
#include "support/ScreenPixels.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>

namespace {

struct ShutCase {
    const wchar_t* button;
    const wchar_t* line;
};

class MapJournalShutInSearchRunTest : public blindplay::HintRunTest, public testing::WithParamInterface<ShutCase> {
protected:
    // The chapter's cabin (or its search behind the door) for a seasoned player who has the map and
    // the journal, past its dialogs.
    Core::THolder<Screens::CGameScreen> EnterCabin(const std::string& location)
    {
        StartSeasonedPlayer();
        Profile().location = location;
        Profile().chapter = 2;
        Profile().mapAvailable = 1;
        Profile().journalAvailable = 1;
        Profile().showTutorials = 0;
        const auto room = PressPlay();
        if (!room || !room->GetPlayer()) return {};
        PressThroughRoomDialogs(*room);
        RunFrames(30);
        return room;
    }

    // How far apart the brightest and the darkest pixels of the button's caption show: its light
    // word on the dark plate, or both faded into what lies behind.
    float CaptionContrast(const Screens::CGameScreen& room, const wchar_t* name)
    {
        const auto button = room.HudPart(name);
        if (!button || !button->IsVisible()) return -1.0f;
        Core::THolder<Core::CLabel> caption;
        for (const auto& part : button->GetChildren())
            if (const auto label = Core::DynamicCast<Core::CLabel>(part); label && label->GetTextBlock())
                caption = label;
        if (!caption) return -1.0f;
        const Core::Rect box = caption->GetTextBlock()->GetBounds();
        const blindplay::ScreenPixels frame(*engine, [&] { RunFrames(1); });
        float lightest = 0, darkest = 255;
        for (int y = static_cast<int>(box.top); y < static_cast<int>(box.bottom); ++y)
            for (int x = static_cast<int>(box.left); x < static_cast<int>(box.right); ++x) {
                const float b = frame.At(x, y).Brightness();
                lightest = std::max(lightest, b);
                darkest = std::min(darkest, b);
            }
        return lightest - darkest;
    }
};

TEST_P(MapJournalShutInSearchRunTest, AClickInASearchSaysWhenItOpens)
{
    const auto search = EnterCabin("ThirdClassCabin_HO");
    ASSERT_TRUE(search);
    const auto button = search->HudPart(GetParam().button);
    ASSERT_TRUE(button && button->IsVisible());
    ASSERT_EQ(Said(*search), L"");
    ClickAt(button->LocalToWorld({0, 0}));
    RunFrames(20);
    SavePngIfAsked("shut-in-search");
    EXPECT_EQ(Said(*search, Seen::InsideAndUncovered), Core::GetTextByKey(GetParam().line)) << "the click got no word";
    // The search stays: no journal over it, no map in its place.
    EXPECT_EQ(TopAs<Screens::CGameScreen>(), search);
    EXPECT_FALSE(search->GetJournal());
    EXPECT_TRUE(search->GetPlayer());
}

TEST_P(MapJournalShutInSearchRunTest, TheButtonStandsGreyedInASearchOnly)
{
    const auto room = EnterCabin("ThirdClassCabin");
    ASSERT_TRUE(room);
    const float open = CaptionContrast(*room, GetParam().button);
    ASSERT_GT(open, 0.0f);
    // Through the door into its search, as the room's door leads there.
    room->ChangeLocation("ThirdClassCabin_HO", false);
    ASSERT_TRUE(RunUntil([&] {
        const auto top = TopAs<Screens::CGameScreen>();
        return top && top != room && top->GetPlayer();
    }));
    Settle();
    const auto search = TopAs<Screens::CGameScreen>();
    PressThroughRoomDialogs(*search);
    RunFrames(30);
    const float shut = CaptionContrast(*search, GetParam().button);
    ASSERT_GE(shut, 0.0f);
    SavePngIfAsked("greyed-in-search");
    EXPECT_LT(shut, open * 0.6f) << "the shut button's caption stands out (" << shut << ") as the open one's (" << open
                                 << ")";
}

INSTANTIATE_TEST_SUITE_P(Buttons, MapJournalShutInSearchRunTest,
                         testing::Values(ShutCase{L"MapButton", L"Texts.search_shuts_map"},
                                         ShutCase{L"JournalButton", L"Texts.search_shuts_journal"}),
                         [](const testing::TestParamInfo<ShutCase>& info) {
                             return std::wstring(info.param.button) == L"MapButton" ? std::string("Map")
                                                                                    : std::string("Journal");
                         });

} // namespace
