// Which task cards a search shows and when it ends: the ranking by the scene's object definitions,
// the cut to fifteen cards, the rebuild from the saved task lists, the two special scenes and the
// level that completes once.
#include "support/scene/InventoryFixture.h"
#include "state/GameData.h"
#include "core2/Xml/XmlDocument.h"
#include "game/scene/ISpyGameObject.h"
#include <algorithm>
#include <cstdlib>
#include <set>

using namespace ISpy;
using namespace State;

namespace itemflights {
namespace {

using namespace testsupport::scene;
using ISpy::CScreenValueData;
using Lists = std::vector<std::vector<std::string>>;

// The two hat-scene tests use this one string as layer name, object definition and saved-list
// entry, so a change of spelling must reach all of them together, which the constant ensures.
constexpr const char* kHat = "im_woman's hat";

// The tests write a scene, let the strategy choose cards from it, then send finds and step time.
// The choice is read back from the scene's itemGroups record. That record outlives a start: lists
// left in it are rebuilt by the next StartScene instead of being chosen anew, so a test that wants
// a fresh choice clears it first.
class CardChoiceTest : public InventoryTest {
protected:
    // Writes the scene with a layer for every object its cards name and starts the strategy.
    void StartScene(const std::string& key, const std::vector<CardSpec>& cards, int hiddenObjectPart = 1)
    {
        Scenario().Scene(key, 1);
        SceneFolderWriter folder = Folder(key);
        std::set<std::string> written;
        for (const CardSpec& card : cards) {
            for (const std::string& name : card.items) {
                // An object named by two cards gets one layer only; insert reports false for the
                // second mention.
                if (!written.insert(name).second) continue;
                // The size is read after the insert, so numbering starts at 1: the first object
                // lies at x 40 with o1.png, the twentieth at x 800 with o20.png.
                const auto i = static_cast<float>(written.size());
                folder.Layer({name, "o" + std::to_string(written.size()) + ".png", 2, 40 * i, 200, 30, 30})
                    .Data({name, {"ClickableObject", "GameObject"}});
            }
            folder.Card(card);
        }
        folder.Write();
        // Set before the player starts, because the strategy finds here whether the search is
        // already on: 1 starts with the cards, 0 without them.
        Scenario().SceneStateOf(key).kind = hiddenObjectPart;
        strategy = ISpy::CInventoryStrategy::Create(panel);
        StartPlayer(key, {strategy});
    }
    void Keep(const std::string& key, const std::string& name, bool keep)
    {
        // The definition has to exist for the ranking to see the object at all. Present 1 ranks
        // its card 2, present 0 ranks it 0, and a card with no defined object ranks 1.
        Scenario().ObjectDef(key, name);
        Scenario().Def(key).objects[name].present = keep ? 1 : 0;
    }
    void Find(const std::string& name)
    {
        // Sends the event of a found object directly, without pointer or hit test. The assert
        // leaves only this helper, so a wrong name shows as a failure here while the calling test
        // runs on.
        CScreenValueData data;
        data.Object = Player().FindGameObject(name);
        ASSERT_TRUE(data.Object) << name;
        Player().SendValue(ISpy::ListedObjectClicked, std::move(data));
    }
    int Completions() { return Recorder().Count(ISpy::LevelComplete); }
    // The hat's card, come last, is the one open task: finding the hat completes the level.
    void ExpectTheHatCardLastToComplete()
    {
        // The total of 3 is the scene's two cards plus the extra one. The count falls to 0 with
        // the find itself, but the completion needs the update that follows, hence the step before
        // the last check.
        EXPECT_EQ(strategy->GetCardPanel()->CardCount(), 1);
        EXPECT_EQ(strategy->GetCardTotal(), 3);
        EXPECT_EQ(strategy->GetCardsLeft(), 1);
        Find(kHat);
        EXPECT_EQ(strategy->GetCardsLeft(), 0);
        Step(1.0f);
        EXPECT_EQ(Completions(), 1);
    }
    // Lets the sound layer take this frame's requests.
    int HeardCompletions()
    {
        // A frame of zero length passes no scene time, so asking for the count cannot itself bring
        // a completion nearer.
        Frame({900, 300}, 0.0f);
        return Played(ISpy::CInventoryStrategy::kLevelCompleteSound);
    }
    static Core::THolder<CShopperCardData> Definition(const std::vector<std::string>& items)
    {
        // Builds a card definition without a scene folder, for calling RankCards alone. The names
        // go into the XML unescaped, so they must hold no markup characters.
        std::string xml = "<card IconID=\"1\"><Captions/><Items>";
        for (const std::string& item : items)
            xml += "<item>" + item + "</item>";
        Core::Xml::CXmlDocument document;
        document.Parse(xml + "</Items></card>");
        return Core::Make<CShopperCardData>(document.RootElement());
    }
};

// Of the twenty cards five rank 2, three rank 0 and the twelve with undefined objects rank 1. The
// cut to fifteen takes five from the low end: the three fillers and two of the twelve, which
// leaves ten middle cards and the five wanted ones.
TEST_F(CardChoiceTest, TwentyCardsGiveTheFifteenOfHighestPriorityUnlessTheLimitIsOff)
{
    for (const bool unlimited : {false, true}) {
        SCOPED_TRACE(unlimited);
        Scenario().Profile().itemListUnlimited = unlimited ? 1 : 0;
        // Without this the second pass would rebuild the fifteen lists of the first and never
        // reach twenty.
        Scenario().SceneStateOf("Deck_0").itemGroups.clear();
        std::vector<CardSpec> cards;
        for (int i = 0; i < 20; ++i) {
            const std::string name = "it_o" + std::to_string(i);
            // One object to a card, so the front of a saved list identifies its card in the checks
            // below.
            cards.push_back({i, {"c"}, {name}});
            if (i < 5)
                Keep("Deck_0", name, true); // wanted always
            else if (i < 8)
                Keep("Deck_0", name, false); // only to fill up
        }
        StartScene("Deck_0", cards);
        const Lists& chosen = Scenario().SceneStateOf("Deck_0").itemGroups;
        const std::size_t expected = unlimited ? 20 : 15;
        ASSERT_EQ(chosen.size(), expected);
        EXPECT_EQ(strategy->GetCardTotal(), static_cast<int>(expected));
        EXPECT_EQ(strategy->GetCardsLeft(), static_cast<int>(expected));
        EXPECT_EQ(strategy->GetCardPanel()->CardCount(), static_cast<int>(expected));
        // The lists run from low to high priority, so the wanted cards close them: indices 10 to
        // 14 with the limit, 15 to 19 without. A set is compared because the order among equals is
        // random.
        std::set<std::string> last5;
        for (std::size_t i = expected - 5; i < expected; ++i)
            last5.insert(chosen[i].front());
        EXPECT_EQ(last5, (std::set<std::string>{"it_o0", "it_o1", "it_o2", "it_o3", "it_o4"}));
        int fillers = 0;
        for (const auto& list : chosen)
            fillers += list.front() == "it_o5" || list.front() == "it_o6" || list.front() == "it_o7";
        // The fillers stand first in the order and are therefore the first to be cut; with the
        // limit off all three stay.
        EXPECT_EQ(fillers, unlimited ? 3 : 0);
    }
}

// No object here is defined, so all eight cards tie at priority 1 and only the shuffle decides
// their order. The test asks for two different orders among four seeds, not four, since two seeds
// may give the same one.
TEST_F(CardChoiceTest, TiesAreShuffled)
{
    std::vector<CardSpec> cards;
    for (int i = 0; i < 8; ++i)
        cards.push_back({i, {"c"}, {"it_o" + std::to_string(i)}});
    std::set<Lists> orders;
    for (unsigned seed = 1; seed <= 4; ++seed) {
        std::srand(seed);
        // Saved lists would be restored in their old order, and every seed would then seem to give
        // the same result.
        Scenario().SceneStateOf("Deck_0").itemGroups.clear();
        StartScene("Deck_0", cards);
        orders.insert(Scenario().SceneStateOf("Deck_0").itemGroups);
    }
    EXPECT_GT(orders.size(), 1u);
}

// The scene starts without cards and with the search off, so RankCards can be called by hand on
// definitions built in the test.
TEST_F(CardChoiceTest, RankingFollowsTheFirstDefinedObjectOfACard)
{
    Keep("Deck_0", "it_keep", true);
    Keep("Deck_0", "it_fill", false);
    Keep("Deck_0", "it_coin", true);
    // This event changes the coin's rank: although the object is marked present, its card gets a
    // random 0 or 1 instead of 2.
    Scenario().Event("Deck_0", "it_coin", {GroupItem{0, 0, "x", 32}});
    StartScene("Deck_0", {}, 0);
    // Takes the first draw after seed 7 as the expected value. It matches only while the ranking's
    // draw for the coin is also the first after the same seed.
    std::srand(7);
    const int coin = std::rand() % 2;
    // Undefined objects are passed over and the first defined one decides: none then keep gives 2,
    // while fill then keep gives 0 because the later object is not looked at.
    const struct {
        std::vector<std::string> items;
        int priority;
    } cases[] = {
        {{"it_keep"}, 2},
        {{"it_fill"}, 0},
        {{"it_none"}, 1},
        {{"it_none", "it_keep"}, 2},
        {{"it_fill", "it_keep"}, 0},
        {{"it_coin"}, coin},
    };
    for (const auto& c : cases) {
        const auto definition = Definition(c.items);
        // Seeded again for every case, so that draws made for earlier cases cannot shift the
        // coin's.
        std::srand(7);
        strategy->RankCards({definition});
        EXPECT_EQ(definition->priority, c.priority) << c.items.front();
    }
}

// The first card is rebuilt from its saved list with two of its three objects. The second card has
// no saved list and so counts as done: the total is 2 with 1 left.
TEST_F(CardChoiceTest, ALaterVisitRebuildsTheSavedCardsAndDropsAListNoCardNames)
{
    // A reference, so the checks after the start read the lists as the strategy rewrote them.
    SceneState& record = Scenario().SceneStateOf("Deck_0");
    record.itemGroups = {{"it_zz"}, {"it_b", "it_c"}};
    record.sceneItems = {"sh_a", "it_a"};
    StartScene("Deck_0", {{1, {"one", "two", "three"}, {"it_a", "it_b", "it_c"}}, {2, {"one"}, {"it_d"}}});
    EXPECT_EQ(record.itemGroups, (Lists{{"it_b", "it_c"}}));
    EXPECT_EQ(strategy->GetCardTotal(), 2);
    EXPECT_EQ(strategy->GetCardsLeft(), 1);
    const auto& queue = strategy->GetCardPanel()->GetQueue();
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue.front()->GetItems().size(), 2u);
    // The caption follows the number of objects left: two remain, so the second of the three
    // captions is used.
    EXPECT_EQ(queue.front()->GetCaptionKey(), L"two");
    // The object is hidden because its name is in sceneItems; the objects still listed stay
    // visible.
    EXPECT_FALSE(Player().FindGameObject("it_a")->IsVisible());
    EXPECT_TRUE(Player().FindGameObject("it_b")->IsVisible());
    EXPECT_TRUE(Core::ParentContainerOf(*strategy->GetCardPanel()->GetCardContainer()));
}

// Finding the last object empties the count at once, but LevelComplete is sent from a later
// update. Further updates send nothing more until the search is ended and begun again.
TEST_F(CardChoiceTest, TheLevelCompletesOnceAfterTheLastCardAndAgainInANewSearch)
{
    StartScene("Deck_0", {{1, {"one", "two"}, {"it_a", "it_b"}}});
    Step(0.1f);
    Find("it_a");
    Find("it_b");
    EXPECT_EQ(strategy->GetCardsLeft(), 0);
    EXPECT_EQ(Completions(), 0);
    Step(1.0f);
    EXPECT_EQ(Completions(), 1);
    EXPECT_EQ(Player().GetState(), ISpy::ScreenStateDone);
    EXPECT_EQ(HeardCompletions(), 1);
    // More time with no cards left must add neither an event nor a sound.
    Step(1.0f);
    EXPECT_EQ(Completions(), 1);
    EXPECT_EQ(HeardCompletions(), 1);

    // The new search begins with nothing left to find, so it completes within a short step and
    // brings the count to 2.
    Player().SendValue(ISpy::HiddenObjectPartEnd, CScreenValueData());
    Player().SendValue(ISpy::HiddenObjectPartBegin, CScreenValueData());
    Step(0.1f);
    EXPECT_EQ(Completions(), 2);
}

TEST_F(CardChoiceTest, ADataFileWithoutCardsGivesNoCardsAndOneLogLine)
{
    Folder("Deck_0").Layer({"it_box", "it_box.png", 2, 400, 300, 60, 60}).Write();
    // Remembered so that only lines logged by this start are searched, not those of the fixture's
    // set-up.
    const std::size_t before = engine->LogLines().size();
    strategy = ISpy::CInventoryStrategy::Create(panel);
    StartPlayer("Deck_0", {strategy});
    const auto& lines = engine->LogLines();
    EXPECT_EQ(std::count_if(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end(),
                            [](const std::string& line) { return line.find("ShopperCards") != std::string::npos; }),
              1);
    EXPECT_EQ(strategy->GetCardPanel()->CardCount(), 0);
    EXPECT_EQ(strategy->GetCardTotal(), 0);
}

// In this scene the counter works in objects, not cards: one card with four objects gives a total
// of 4, and two finds leave 2.
TEST_F(CardChoiceTest, TheObjectCountingSceneCountsTheObjectsOfItsCard)
{
    const std::string key = "ReciprocatingEngineRoom_HO_1";
    StartScene(key, {{1, {"1", "2", "3", "4"}, {"it_a", "it_b", "it_c", "it_d"}}});
    EXPECT_EQ(strategy->GetCardTotal(), 4);
    EXPECT_EQ(strategy->GetCardsLeft(), 4);
    Step(0.1f);
    Find("it_a");
    Find("it_c");
    EXPECT_EQ(strategy->GetCardTotal() - strategy->GetCardsLeft(), 2);
}

// Only the list of found objects is forgotten. The task lists shrink in both scenes, so after
// re-entry it_a can be visible again in the turbine room although no card asks for it.
TEST_F(CardChoiceTest, TheTurbineRoomsSearchForgetsItsFindsOnReEntryAndAnotherSceneKeepsThem)
{
    const struct {
        const char* key;
        bool remembers;
    } scenes[] = {{"Deck_0", true}, {"TurbineEngineRoom_HO_1", false}};
    const std::vector<CardSpec> cards = {{1, {"a"}, {"it_a"}}, {2, {"b"}, {"it_b"}}};
    for (const auto& scene : scenes) {
        SCOPED_TRACE(scene.key);
        StartScene(scene.key, cards);
        Step(0.1f);
        Find("it_a");
        EXPECT_EQ(Scenario().SceneStateOf(scene.key).sceneItems.empty(), !scene.remembers);

        // The record is deliberately not cleared, which makes this second start a re-entry.
        StartScene(scene.key, cards);
        EXPECT_EQ(Player().FindGameObject("it_a")->IsVisible(), !scene.remembers);
        EXPECT_TRUE(Player().FindGameObject("it_b")->IsVisible());
        EXPECT_EQ(Scenario().SceneStateOf(scene.key).itemGroups, (Lists{{"it_b"}}));
    }
}

// The hat's card ranks 0 and the other 2, so there are no ties and the order is fixed with the hat
// first. After both finds one task is left, and the next step brings the extra hat card instead of
// the completion.
TEST_F(CardChoiceTest, TheHatSceneBringsTheHatCardLastAndThenCompletes)
{
    const std::string key = "ForecastleWellDeck_HO_4";
    Keep(key, kHat, false); // first in the order
    Keep(key, "it_a", true);
    StartScene(key, {{1, {"hat"}, {kHat}}, {2, {"a"}, {"it_a"}}});
    EXPECT_EQ(Scenario().SceneStateOf(key).itemGroups, (Lists{{kHat}, {"it_a"}}));
    // The extra card is an open task from the start: the caption starts at 0/3.
    EXPECT_EQ(strategy->GetCardTotal(), 3);
    EXPECT_EQ(strategy->GetCardsLeft(), 3);
    Step(0.1f);
    Find(kHat);
    Find("it_a");
    EXPECT_EQ(strategy->GetCardsLeft(), 1);
    Step(1.0f);
    EXPECT_EQ(Completions(), 0);
    // Bringing the extra card also marks the hat present again and saves its list, so the object
    // can be found a second time.
    EXPECT_EQ(Scenario().SceneStateOf(key).objects.at(kHat).present, 1);
    EXPECT_EQ(Scenario().SceneStateOf(key).itemGroups, (Lists{{kHat}}));
    ExpectTheHatCardLastToComplete();
}

// A later visit whose first card is not the hat's made no room for the extra card: it is counted
// when it comes, so the caption never runs past its total.
TEST_F(CardChoiceTest, TheHatCardIsCountedWhenItComesAfterAReEntry)
{
    // The same ranks as in the test above put the hat first, so finding it before leaving removes
    // exactly the list that would have made room for the extra card.
    const std::string key = "ForecastleWellDeck_HO_4";
    Keep(key, kHat, false);
    Keep(key, "it_a", true);
    const std::vector<CardSpec> cards = {{1, {"hat"}, {kHat}}, {2, {"a"}, {"it_a"}}};
    StartScene(key, cards);
    Step(0.1f);
    Find(kHat);
    EXPECT_EQ(Scenario().SceneStateOf(key).itemGroups, (Lists{{"it_a"}}));

    StartScene(key, cards);
    // Two cards with one done, so the total is 2 here. It rises to 3 only when the extra hat card
    // arrives, as the closing helper checks.
    EXPECT_EQ(strategy->GetCardTotal(), 2);
    EXPECT_EQ(strategy->GetCardsLeft(), 1);
    Step(0.1f);
    Find("it_a");
    Step(1.0f);
    EXPECT_EQ(Completions(), 0);
    ExpectTheHatCardLastToComplete();
}

// Ending the search with an object still unfound must release the panel too: the lock goes, panel
// time returns to 0, which is fully down, and the cards are hidden.
TEST_F(CardChoiceTest, TheEndOfTheSearchLeavesThePanelDownAndUnlocked)
{
    StartScene("Deck_0", {{1, {"one"}, {"it_a"}}});
    Step(1.0f);
    EXPECT_TRUE(strategy->GetRoller()->IsLocked());
    Player().SendValue(ISpy::HiddenObjectPartEnd, CScreenValueData());
    Step(1.5f);
    EXPECT_FALSE(strategy->GetRoller()->IsLocked());
    EXPECT_FLOAT_EQ(strategy->GetRoller()->GetPanelTime(), 0.0f);
    EXPECT_FALSE(strategy->GetCardPanel()->GetCardContainer()->IsVisible());
}

} // namespace
} // namespace itemflights
