// The well deck's tile locks.
#include "core2/Label.h"
#include "core2/StringUtils.h"
#include "game/scene/InsetStrategy.h"
#include "game/scene/NauticalLock.h"
#include "support/PixelCheck.h"
#include "support/ScreenRunTest.h"
#include "support/TileLockRun.h"

#include <array>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// The two tile locks of the well deck take the clicks the README gives them: the upper one opens
// only on its order of tiles, five clicks from its start (the middle column three, the two right
// ones one each), so four clicks leave it shut; the lower one gives way after any four clicks. Clicks
// made quickly, while a slide still runs, count as slow ones do.
namespace {

using Core::THolder;

// Calls `click` with the middle of each named column's button in turn (names split by spaces).
template <class Click>
void AtEachColumn(ISpy::CNauticalLock& lock, const std::string& columns, Click click)
{
    std::istringstream words(columns);
    for (std::string name; words >> name;) {
        const auto button = lock.GetButtons().find(name);
        ASSERT_TRUE(button != lock.GetButtons().end() && button->second) << name;
        const Core::Rect b = button->second->GetBounds();
        click(Core::Vector2{(b.left + b.right) / 2, (b.top + b.bottom) / 2});
    }
}

class TileLockClicksRunTest : public testsupport::TileLockRun {
protected:
    // Clicks the named columns one after another, each once its slide has ended.
    void Press(ISpy::CNauticalLock& lock, const std::string& columns)
    {
        AtEachColumn(lock, columns, [&](const Core::Vector2& at) {
            ClickAt(at);
            RunUntil([&] { return !host->GetInset() || !lock.IsBusy(); }, 60);
        });
        RunFrames(10);
    }
    // A double click on the column: two clicks 0.15 s apart, the second while the first slide runs.
    void DoubleClick(ISpy::CNauticalLock& lock, const std::string& column)
    {
        AtEachColumn(lock, column, [&](const Core::Vector2& at) {
            Pointer(at.x, at.y, 2);
            for (int click = 0; click < 2; ++click) {
                Pointer(at.x, at.y, 1, true);
                Pointer(at.x, at.y, 2, false, true);
            }
        });
        RunUntil([&] { return !host->GetInset() || !lock.IsBusy(); }, 60);
        RunFrames(10);
    }
    // Clicks the named columns one after another 0.1 s apart (press in one frame, release in the
    // next), as quick as a player clicks: the later clicks come while the first slide still runs.
    void QuickClicks(ISpy::CNauticalLock& lock, const std::string& columns)
    {
        AtEachColumn(lock, columns, [&](const Core::Vector2& at) {
            Pointer(at.x, at.y, 1, true);
            Pointer(at.x, at.y, 1, false, true);
        });
    }
    // Opens the lock, clicks its columns quickly, and expects it open with those tiles showing.
    void ExpectQuickClicksOpen(const std::string& item, const std::string& columns, const std::vector<int>& shown)
    {
        const auto lock = OpenLock(item);
        ASSERT_TRUE(lock);
        QuickClicks(*lock, columns);
        EXPECT_TRUE(Closes()) << "the lock stayed shut: clicks were lost";
        EXPECT_EQ(lock->GetShown(), shown);
    }
    // Whether the close-up goes (the lock opened) within five seconds.
    bool Closes()
    {
        return RunUntil([&] { return !host->GetInset(); }, 100);
    }
};

TEST_F(TileLockClicksRunTest, TheUpperLockStaysShutAfterFourClicksAndOpensOnTheFifth)
{
    const auto lock = OpenLock("it_tilelock");
    ASSERT_TRUE(lock);
    Press(*lock, "button2 button2 button2 button3");
    EXPECT_FALSE(Closes()) << "the upper lock opened after four clicks";
    SavePngIfAsked("tilelock-upper-four");
    Press(*lock, "button4");
    EXPECT_TRUE(Closes()) << "the upper lock stayed shut after its five clicks";
}

TEST_F(TileLockClicksRunTest, TheLowerLockGivesWayAfterAnyFourClicks)
{
    const auto lock = OpenLock("it_tilelockA");
    ASSERT_TRUE(lock);
    Press(*lock, "button0 button4 button0");
    EXPECT_FALSE(Closes()) << "the lower lock opened after three clicks";
    Press(*lock, "button3");
    EXPECT_TRUE(Closes()) << "the lower lock stayed shut after four clicks";
}

// Each click of a double click turns its column once: the second, made while the first slide still
// runs, is neither lost nor counted twice.
TEST_F(TileLockClicksRunTest, EachClickOfADoubleClickCountsOnce)
{
    const auto lock = OpenLock("it_tilelockA");
    ASSERT_TRUE(lock);
    DoubleClick(*lock, "button0");
    EXPECT_EQ(lock->GetChanges(), 2);
    EXPECT_EQ(lock->GetShown()[0], 3) << "the first column turned other than twice";
    EXPECT_FALSE(Closes()) << "the lower lock opened after two clicks";
    DoubleClick(*lock, "button4");
    EXPECT_TRUE(Closes()) << "the lower lock stayed shut after two double clicks";
}

// Clicks 0.1 s apart, each while the slide before it still runs: none is lost, so the lock opens on
// its clicks made this quickly, and each column has turned once per click.
TEST_F(TileLockClicksRunTest, FourQuickClicksOnOneColumnOpenTheLowerLock)
{
    ExpectQuickClicksOpen("it_tilelockA", "button0 button0 button0 button0", {1, 1, 2, 3, 4});
}

TEST_F(TileLockClicksRunTest, FourQuickClicksOnSeveralColumnsOpenTheLowerLock)
{
    ExpectQuickClicksOpen("it_tilelockA", "button1 button3 button1 button4", {0, 4, 2, 2, 3});
}

TEST_F(TileLockClicksRunTest, TheUpperLocksFiveClicksMadeQuicklyOpenIt)
{
    ExpectQuickClicksOpen("it_tilelock", "button2 button2 button2 button3 button4", {0, 1, 4, 2, 3});
}

} // namespace

// The upper tile lock's order can be followed by sight: each of its five tiles is drawn with a word
// of its own, and the remark that gives the order lists the tiles by those same words, in the order
// the lock opens at (columns showing tiles 0, 1, 4, 2, 3).
namespace {

const std::string kTiles = "images/Insets/References/AWD_NauticalLock/tile";

// The words the placeholder maker writes on the tiles in place of their file names.
std::map<int, std::string> TileWords()
{
    std::map<int, std::string> words;
    std::ifstream in(QUENLITH_SOURCE_DIR "/tools/content/demo/ArtMarks.csv");
    const std::string prefix = "name," + kTiles;
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0) words[line[prefix.size()] - '0'] = line.substr(line.rfind(',') + 1);
    return words;
}

std::string OrderRemark()
{
    std::ifstream in(QUENLITH_SOURCE_DIR "/tools/content/demo/campaign/insets/Texts.csv");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("ins_tilelock_order,", 0) == 0) return line;
    return {};
}

TEST(TileLockWordsTest, EachTileReadsItsOwnWordAndTheRemarkListsThemInTheOpeningOrder)
{
    const std::map<int, std::string> words = TileWords();
    ASSERT_EQ(words.size(), 5u) << "not every tile is drawn with a word of its own";
    std::set<std::string> distinct;
    for (const auto& [tile, word] : words)
        distinct.insert(word);
    EXPECT_EQ(distinct.size(), 5u) << "two tiles read alike";
    const std::string remark = OrderRemark();
    ASSERT_FALSE(remark.empty());
    std::string order;
    for (int tile : std::array{0, 1, 4, 2, 3})
        order += (order.empty() ? "" : ", ") + words.at(tile);
    EXPECT_NE(remark.find(order), std::string::npos) << "the remark \"" << remark << "\" does not give " << order;
}

} // namespace

// The upper tile lock of the well deck says what it wants: as it opens, the order its tiles must
// read shows in words the player sees on the tiles, readable and not under the lock's picture.
namespace {

using Core::THolder;

class TileLockOrderShownTest : public gamescreentest::ScreenRunTest {};

TEST_F(TileLockOrderShownTest, OpeningTheUpperLockShowsTheTilesOrder)
{
    const auto room = PlayRoom("ForecastleWellDeck", 4);
    ASSERT_TRUE(room);
    const auto lock = room->GetPlayer()->FindGameObject("it_tilelock");
    ASSERT_TRUE(lock && lock->IsVisible());
    const Core::Rect b = lock->GetBounds();
    ClickAt({(b.left + b.right) / 2, (b.top + b.bottom) / 2});
    const std::wstring order = L"one, two, five, three, four";
    THolder<Core::CLabel> shown;
    for (int i = 0; i < 120 && !shown; ++i) {
        RunFrames(1);
        shown = testsupport::PixelCheck::ShownLabel(THolder<Core::CComponent>(Top()), [&](const std::wstring& text) {
            return text.find(order) != std::wstring::npos;
        });
    }
    ASSERT_TRUE(Strategy<ISpy::CInsetStrategy>(*room)->GetInset()) << "the lock's inset did not open";
    ASSERT_TRUE(shown) << "the tiles' order shows nowhere";
    RunFrames(10);
    const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
    testsupport::PixelCheck check(*engine, quads);
    EXPECT_THAT(check.CheckTextInside("order", THolder<Core::CComponent>(shown)), testing::IsEmpty());
    EXPECT_THAT(check.CheckUncovered("order", THolder<Core::CComponent>(shown)), testing::IsEmpty());
    SavePngIfAsked("tilelock-order");
}

} // namespace
