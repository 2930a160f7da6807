// The nautical tile lock: the tiles it makes, the cycle per press, the two ways it opens, and the
// clicks it ignores.
#include "LockFixture.h"
#include "families/minigames/SharedMinigameVisuals.h"
#include "anims/registry/Folders.h"

using namespace ISpy;

namespace insetlocks {

namespace {

// Lets a test take a tile class out of the folder; the folder registers afresh afterwards.
struct TileFolder : Anims::AWD_NauticalLock {
    // Has to run before the lock is opened, because Open builds the tiles and a creator taken out
    // later would change nothing for tiles already made.
    void Forget(const std::string& key)
    {
        GetFactory(key); // the folder's own rows first
        // The null creator goes in after the lookup. In the other order, the folder could still
        // add its own rows later and bring the class back.
        AddCreator(key, nullptr);
    }
};

// A part counts as a T when the cast succeeds, so a class derived from T passes as well. A holder
// with a null pointer gives false, since casting null yields null.
template <class T>
bool Is(const Core::THolder<Core::CComponent>& part)
{
    return dynamic_cast<T*>(part.Get()) != nullptr;
}
using IsTile = bool (*)(const Core::THolder<Core::CComponent>&);
// The index is the tile number, so kIsTile[3] tests for CLockTile3. The order has to follow the
// numbers in the class names.
const IsTile kIsTile[] = {&Is<Anims::CLockTile0>, &Is<Anims::CLockTile1>, &Is<Anims::CLockTile2>,
                          &Is<Anims::CLockTile3>, &Is<Anims::CLockTile4>};

class NauticalLockTest : public LockTest {
protected:
    // Dropping the folder's creators after each test keeps a class removed by TileFolder from
    // staying missing in the next test.
    void TearDown() override
    {
        LockTest::TearDown();
        Anims::AWD_NauticalLock::ReleaseAll();
    }
    // Puts a fresh lock on a fresh scene and counts its reports from zero. A test that opens
    // several locks in a loop calls RemoveRoots between them, so that the old lock is off the
    // scene before the next one starts.
    CNauticalLockDouble& Open(std::int32_t variant)
    {
        StartScene();
        lock = Host(Core::THolder<CNauticalLockDouble>(new CNauticalLockDouble()));
        lock->Configure(variant);
        reports = 0;
        CountReports(*lock);
        return *lock;
    }
    // A click takes two frames, one with the press and one with the release, so a little time
    // passes on the lock even before Settle.
    void Click(float x, float y)
    {
        Step(x, y, true);
        Step(x, y, false, true);
    }
    void Press(int column) { Click(CNauticalLockDouble::ButtonX(column) + 50, 280); }
    // Five frames of 0.1 seconds outlast one slide, and the cursor rests away from the buttons. If
    // slides became longer than half a second, the checks after Settle would see tiles still on
    // their way.
    void Settle()
    {
        for (int i = 0; i < 5; ++i)
            Step(900, 700, false, false, 0.1f);
    }
    // Waits out the slide after each press, so no press here falls into the slide of the one
    // before.
    void PressAll(std::initializer_list<int> columns)
    {
        for (int column : columns) {
            Press(column);
            Settle();
        }
    }
    static Core::Vector2 ButtonAt(int column)
    {
        return {CNauticalLockDouble::ButtonX(column), CNauticalLockDouble::kButtonY};
    }
    // The assertion on a missing tile leaves only this helper and the test goes on, so the message
    // names the column and tile that failed.
    void ExpectAt(int column, int tile, const Core::Vector2& where)
    {
        ASSERT_TRUE(lock->GetTile(column, tile));
        EXPECT_FLOAT_EQ(lock->GetTile(column, tile)->GetPosition().x, where.x) << column << "/" << tile;
        EXPECT_FLOAT_EQ(lock->GetTile(column, tile)->GetPosition().y, where.y) << column << "/" << tile;
    }

    Core::THolder<CNauticalLockDouble> lock;
};

// Of the 25 tiles only the five on the diagonal, where tile equals column, lie on their buttons.
// The rest are parked at -6666, -6666 until a slide needs them.
TEST_F(NauticalLockTest, EveryColumnGetsFiveTilesAndShowsItsOwnNumber)
{
    CNauticalLockDouble& nautical = Open(2);
    EXPECT_FALSE(nautical.IsBusy());
    EXPECT_EQ(nautical.GetShown(), (std::vector<int>{0, 1, 2, 3, 4}));
    for (int column = 0; column < 5; ++column) {
        for (int tile = 0; tile < 5; ++tile) {
            auto made = nautical.GetTile(column, tile);
            ASSERT_TRUE(made);
            EXPECT_TRUE(kIsTile[tile](made)) << "LockTile" << tile;
            EXPECT_EQ(Core::ParentContainerOf(*made).Get(), static_cast<Core::CContainer*>(&nautical));
            ExpectAt(column, tile, tile == column ? ButtonAt(column) : Core::Vector2{-6666, -6666});
        }
    }
}

TEST_F(NauticalLockTest, APressSlidesThePreviousTileOfTheCycleInFromAbove)
{
    CNauticalLockDouble& nautical = Open(2);
    Press(0);
    EXPECT_TRUE(nautical.IsBusy());
    EXPECT_EQ(nautical.GetPressedColumn(), 0);
    EXPECT_EQ(nautical.GetShown()[0], 4) << "0 wraps to 4";
    // After 0.2 seconds both tiles are still between their ends: the old one has left the button
    // but not reached 178 below, and the new one has left its start 178 above.
    Step(900, 700, false, false, 0.2f);
    const float below = ButtonAt(0).y + 178;
    const float above = ButtonAt(0).y - 178;
    EXPECT_GT(nautical.GetTile(0, 0)->GetPosition().y, ButtonAt(0).y);
    EXPECT_LT(nautical.GetTile(0, 0)->GetPosition().y, below);
    EXPECT_GT(nautical.GetTile(0, 4)->GetPosition().y, above);
    Settle();
    EXPECT_FALSE(nautical.IsBusy());
    ExpectAt(0, 4, ButtonAt(0));
    ExpectAt(0, 0, Core::Vector2{ButtonAt(0).x, below});
    PressAll({0, 0, 0, 0});
    EXPECT_EQ(nautical.GetShown()[0], 0);
    PressAll({0});
    EXPECT_EQ(nautical.GetShown()[0], 4) << "the cycle 4, 3, 2, 1, 0 comes round";
}

TEST_F(NauticalLockTest, ThePatternOpensVariantTwoForGood)
{
    CNauticalLockDouble& nautical = Open(2);
    // Column 2 goes 2, 1, 0, 4 in three presses and column 3 goes from 3 to 2. Only the last
    // press, taking column 4 from 4 to 3, completes 0, 1, 4, 2, 3.
    PressAll({2, 2, 2, 3});
    EXPECT_EQ(reports, 0);
    PressAll({4});
    EXPECT_EQ(nautical.GetShown(), (std::vector<int>{0, 1, 4, 2, 3}));
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(nautical.IsBusy());
    PressAll({0});
    EXPECT_EQ(nautical.GetChanges(), 5) << "an open lock takes no more presses";
    EXPECT_EQ(reports, 1);
}

// Each press takes one off its column's number, with 0 going to 4. For variant 7, two presses take
// column 4 from 4 to 2, and one each takes column 1 to 0 and column 0 to 4.
TEST_F(NauticalLockTest, FourPressesOpenOnlyTheOtherVariants)
{
    struct Case {
        std::int32_t variant;
        std::initializer_list<int> presses;
        std::vector<int> shown;
        int reports;
    };
    const Case cases[] = {{2, {0, 0, 0, 0}, {1, 1, 2, 3, 4}, 0},
                          {0, {0, 1, 2, 3}, {4, 0, 1, 2, 4}, 1},
                          {7, {4, 4, 1, 0}, {4, 0, 2, 3, 2}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        CNauticalLockDouble& nautical = Open(c.variant);
        std::vector<int> presses(c.presses);
        for (std::size_t i = 0; i + 1 < presses.size(); ++i)
            PressAll({presses[i]});
        // The last press is made without Settle, so the count can be read while its tile is still
        // sliding.
        Press(presses.back());
        EXPECT_EQ(reports, 0) << "the check waits for the slide";
        Settle();
        EXPECT_EQ(nautical.GetShown(), c.shown);
        EXPECT_EQ(reports, c.reports);
        PressAll({3});
        EXPECT_EQ(nautical.GetChanges(), 5);
        EXPECT_EQ(reports, c.reports) << "a fifth press reports nothing";
        EXPECT_EQ(nautical.IsBusy(), false);
        RemoveRoots();
    }
}

TEST_F(NauticalLockTest, AClickDuringASlideWaitsForItAndClicksBetweenButtonsOrUnderFlag32ChangeNothing)
{
    CNauticalLockDouble& nautical = Open(0);
    Press(1);
    Press(2);
    EXPECT_EQ(nautical.GetChanges(), 1) << "during the slide";
    Settle();
    EXPECT_EQ(nautical.GetChanges(), 2) << "the click kept during the slide";
    Settle();
    Click(CNauticalLockDouble::ButtonX(0) + 106 + 7, 280);
    EXPECT_EQ(nautical.GetChanges(), 2) << "between two buttons";
    EXPECT_EQ(nautical.GetPressedColumn(), -1);
    EXPECT_FALSE(nautical.IsBusy());
    Player().PushFlags(CNauticalLock::kBlockedFlag);
    Press(2);
    EXPECT_EQ(nautical.GetChanges(), 2) << "under flag 32";
    Player().PopFlags(CNauticalLock::kBlockedFlag);
    Press(3);
    EXPECT_EQ(nautical.GetChanges(), 3);
    Settle();
    // Column 2 went down only once, from 2 to 1, so the press made under the flag was dropped and
    // not kept for later, unlike the one made during a slide.
    EXPECT_EQ(nautical.GetShown(), (std::vector<int>{0, 0, 1, 2, 4}));
}

TEST_F(NauticalLockTest, ATileClassTheFolderDoesNotKnowIsLeftOutWithOneLogLine)
{
    TileFolder().Forget("LockTile3");
    CNauticalLockDouble& nautical = Open(0);
    int lines = 0;
    for (const std::string& line : engine->LogLines())
        lines += line.find("LockTile3") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
    for (int column = 0; column < 5; ++column) {
        EXPECT_FALSE(nautical.GetTile(column, 3));
        EXPECT_TRUE(nautical.GetTile(column, 2));
    }
    EXPECT_EQ(nautical.GetChildren().size(), 5u + 1u + 20u) << "buttons, back plate and twenty tiles";
    // Column 3 shows nothing at first; a press still slides tile 2 in and frees the lock.
    Press(3);
    Settle();
    EXPECT_FALSE(nautical.IsBusy());
    // Tile 3 does not exist, so column 3 has nothing to slide out, yet the slide still has to end
    // and clear the busy state.
    ExpectAt(3, 2, ButtonAt(3));
    // A press onto the missing tile slides the shown one out, and nothing in.
    PressAll({4});
    ExpectAt(4, 4, Core::Vector2{ButtonAt(4).x, ButtonAt(4).y + 178});
    EXPECT_FALSE(nautical.IsBusy());
}

} // namespace

} // namespace insetlocks
