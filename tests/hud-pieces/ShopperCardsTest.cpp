/*
 * Exercises the cards panel from queue to slot to removal, over the fixture's anchor and places.
 * Cards are built and enqueued, then an Update moves them into slots; a find removes an object
 * from a card, and a card without objects left rolls away and frees its slot. Later tests cover
 * captions, reading card elements, and what remains of looks, plates and glows once the panel or a
 * card is dropped. Several tests swap in a panel of their own, so the fixture's panel member is
 * shared state within a test.
 */
#include "core2/FramedAnimation.h"
#include "core2/Label.h"
#include "core2/Xml/XmlDocument.h"
#include "support/TempDir.h"
#include "support/scene/CardsPanelTest.h"

#include <gtest/gtest.h>

using namespace ISpy;

using namespace testsupport::scene;

namespace {

Core::THolder<CISpyGameObject> Object(const std::string& name)
{
    auto object = CISpyGameObject::Create();
    object->SetObjectName(name);
    return object;
}

// The element carries just enough for the constructor: an icon id and two empty lists. The
// captions are put in afterwards, so a test can choose any number of them, including none.
Core::THolder<CShopperCardData> Data(std::vector<std::wstring> captions)
{
    Core::Xml::CXmlDocument doc;
    doc.Parse("<c IconID=\"2\"><Captions/><Items/></c>");
    auto data = Core::Make<CShopperCardData>(doc.RootElement());
    data->captions = std::move(captions);
    return data;
}

class ShopperCardsTest : public CardsPanelTest {
protected:
    // Returns a card that is still queued. It gets a slot, and its objects count as listed, at the
    // next Update.
    Core::THolder<CShopperCard> Card(std::vector<Core::THolder<CISpyGameObject>> objects)
    {
        auto card = Core::Make<CShopperCard>(Data({L"Cards.Left1", L"Cards.Left2", L"Cards.Left3"}));
        card->Build(panel->GetCardContainer());
        for (auto& object : objects)
            card->AddItem(object);
        card->UpdateCaption();
        panel->Enqueue(card);
        return card;
    }
};

TEST_F(ShopperCardsTest, FewCardsSitCentredMoreUseThePlaces)
{
    for (int count : {1, 2, 3}) {
        // A fresh panel for each count, since cards from the previous round would otherwise add to
        // this one's.
        panel = Core::Make<CShopperCardsPanel>(anchor, places);
        for (int i = 0; i < count; ++i)
            Card({Object("o" + std::to_string(i))});
        panel->CenterFewCards();
        panel->Update(0.0f);
        // One card sits at 0 and two at 115 to either side. From three on, centring changes
        // nothing and the cards take the fixture's places, the first of them at -300, -180 and
        // -60. The height tells the two layouts apart as well: 15 when centred, 20 on the places.
        const std::vector<float> expected = count == 1   ? std::vector<float>{0}
                                            : count == 2 ? std::vector<float>{-115, 115}
                                                         : std::vector<float>{-300, -180, -60};
        for (int i = 0; i < count; ++i) {
            const auto& look = panel->GetSlots()[i]->GetCard()->GetLook();
            EXPECT_FLOAT_EQ(look->GetPosition().x, expected[i]) << count << " cards, slot " << i;
            EXPECT_FLOAT_EQ(look->GetPosition().y, count < 3 ? 15.0f : 20.0f);
            EXPECT_EQ(look->GetLayer(), 10 + i);
        }
        EXPECT_EQ(panel->CardCount(), count);
    }
}

TEST_F(ShopperCardsTest, AFindTicksOnlyTheFirstCardInSlotOrder)
{
    auto a1 = Object("a"), a2 = Object("a"), a3 = Object("a");
    auto first = Card({a1, Object("b")});
    auto second = Card({a2, Object("c")});
    panel->Update(0.0f);
    // Enqueued after the Update, so it has no slot yet although slots are free.
    auto queued = Card({a3});
    // Collected doubles as "not listed": it is cleared once the object's card is in a slot.
    EXPECT_FALSE(a1->Collected);
    EXPECT_TRUE(a3->Collected) << "a queued card does not list its objects";

    // A new object with the same name is enough, so the match goes by name and not by identity.
    // The first card drops from two objects to one, while the second and the queued card keep
    // their own "a".
    EXPECT_TRUE(panel->ItemFound(Object("a")));
    EXPECT_EQ(first->GetItems().size(), 1u);
    EXPECT_EQ(second->GetItems().size(), 2u);
    EXPECT_EQ(queued->GetItems().size(), 1u);

    EXPECT_FALSE(panel->ItemFound(Object("nowhere")));
    EXPECT_FALSE(panel->SetFlyTarget(Object("nowhere")));
    // 1 + 2 objects, the same as before the two failed calls.
    EXPECT_EQ(first->GetItems().size() + second->GetItems().size(), 3u);
}

TEST_F(ShopperCardsTest, AFinishedCardRollsAndItsSlotTakesTheNextCard)
{
    auto a = Object("a"), b = Object("b"), c = Object("c");
    auto first = Card({a, b, c});
    // Five fillers and the first card take all six slots, which keeps the next card in the queue.
    for (int i = 0; i < 5; ++i)
        Card({Object("filler")});
    auto next = Card({Object("d")});
    panel->Update(0.0f);
    EXPECT_EQ(panel->GetQueue().size(), 1u) << "six slots";
    for (const auto& object : {a, b, c})
        EXPECT_TRUE(panel->ItemFound(object));
    EXPECT_TRUE(first->IsComplete());
    bool played = false;
    for (const auto& line : Sound().LoadAttempts())
        played = played || line.find("new task") != std::string::npos;
    EXPECT_TRUE(played);
    panel->Update(0.3f);
    EXPECT_EQ(panel->GetSlots()[0]->GetCard(), first);
    // 0.36 s in total passes the 0.35 s a finished card holds its slot. The step of no time after
    // it gives the queue its chance at the freed slot.
    panel->Update(0.06f);
    panel->Update(0.0f);
    EXPECT_EQ(panel->GetSlots()[0]->GetCard(), next);
    EXPECT_TRUE(panel->GetQueue().empty());
}

TEST_F(ShopperCardsTest, TheFlyTargetIsTheLooksTopLeft)
{
    auto a = Object("a");
    auto card = Card({a});
    panel->Update(0.0f);
    ASSERT_TRUE(panel->SetFlyTarget(a));
    // Bounds are read after the Update, when the card has its place.
    const Core::Rect bounds = card->GetLook()->GetBounds();
    EXPECT_FLOAT_EQ(a->TargetPosition.x, bounds.left);
    EXPECT_FLOAT_EQ(a->TargetPosition.y, bounds.top);
}

TEST_F(ShopperCardsTest, TheChoiceGlowsAndTheHoveredCardGlowsMore)
{
    Card({Object("a")});
    Card({Object("b")});
    panel->Update(0.0f);
    for (const auto& slot : panel->GetSlots()) {
        const auto& glow = slot->GetHighlight();
        EXPECT_EQ(glow->GetScale().x, 236.0f);
        EXPECT_EQ(glow->GetScale().y, 54.0f);
        EXPECT_EQ(glow->GetAlpha(), 0.0f);
        const bool onCard = static_cast<bool>(slot->GetCard());
        // A glow hangs on the look of its slot's card and adds the slot's layer to 100000. An
        // empty slot's glow stays at plain 100000.
        EXPECT_EQ(glow->GetLayer(), 100000 + (onCard ? slot->GetLayer() : 0)) << "on its card's look";
    }
    panel->BeginChoice();
    // The glow rises to 0.35 over 0.3 s, so 0.15 s gives 0.175. The following 0.2 s would go
    // beyond and stops at 0.35.
    panel->Update(0.15f);
    EXPECT_NEAR(panel->GetSlots()[0]->GetHighlight()->GetAlpha(), 0.175f, 1e-4f);
    panel->Update(0.2f);
    EXPECT_NEAR(panel->GetSlots()[0]->GetHighlight()->GetAlpha(), 0.35f, 1e-4f);
    const Core::Rect bounds = panel->GetSlots()[1]->GetCard()->GetLook()->GetBounds();
    const Core::Vector2 inside{(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
    // Hovering doubles the glow to 0.7 at once, with no Update between. The other card keeps its
    // 0.35.
    panel->HoverChoice(inside);
    EXPECT_NEAR(panel->GetSlots()[0]->GetHighlight()->GetAlpha(), 0.35f, 1e-4f);
    EXPECT_NEAR(panel->GetSlots()[1]->GetHighlight()->GetAlpha(), 0.7f, 1e-4f);
    panel->EndChoice();
    panel->Update(0.3f);
    EXPECT_NEAR(panel->GetSlots()[0]->GetHighlight()->GetAlpha(), 0.0f, 1e-4f);
}

TEST_F(ShopperCardsTest, TheTurbineRoomMarksTheFollowUpObjectOrSkipsWhenAnythingIsMissing)
{
    struct Case {
        const char* name;
        const char* location;
        // withState adds the scene's state, withEntry the "ih_gear1" entry in it, and withObject
        // puts the gear on the card. The mark needs all three and the turbine room as location.
        bool withState, withEntry, withObject;
        bool marked, listed;
    };
    const Case cases[] = {
        {"marked", "TurbineEngineRoom_HO", true, true, true, true, false},
        {"no state", "TurbineEngineRoom_HO", false, false, true, false, false},
        {"no entry", "TurbineEngineRoom_HO", true, false, true, false, false},
        {"card without objects", "TurbineEngineRoom_HO", true, true, false, false, false},
        {"elsewhere the card lists", "ProfessorsRoom_HO", true, true, true, false, true},
    };
    for (const Case& c : cases) {
        auto& scenes = Scenario().Profile().scenes;
        // The profile is kept from case to case, so a state left by the previous one would hide a
        // missing one here.
        scenes.erase("TurbineEngineRoom_HO_1");
        Scenario().Location(c.location, 0);
        if (c.withState) {
            Scenario().SceneStateOf("TurbineEngineRoom_HO_1");
            if (c.withEntry) Scenario().State("TurbineEngineRoom_HO_1", "ih_gear1", false, true);
        }
        // Counted before the panel exists, so a lookup that creates a missing state would show as
        // one more.
        const std::size_t states = scenes.size();
        panel = Core::Make<CShopperCardsPanel>(anchor, places);
        auto gear = Object("im_gear");
        Card(c.withObject ? std::vector{gear} : std::vector<Core::THolder<CISpyGameObject>>{});
        panel->Update(0.0f);

        EXPECT_EQ(scenes.size(), states) << c.name << ": the lookup inserts no scene state";
        const auto state = scenes.find("TurbineEngineRoom_HO_1");
        if (state != scenes.end()) {
            const auto& objects = state->second.objects;
            EXPECT_EQ(objects.size(), c.withEntry ? 1u : 0u) << c.name << ": the lookup inserts no entry";
            if (c.withEntry) {
                EXPECT_EQ(objects.find("ih_gear1")->second.present, c.marked ? 1 : 0) << c.name;
            }
        }
        // In the turbine room the gear is never listed, marked or not. In the case without objects
        // it is on no card and keeps its initial Collected.
        EXPECT_EQ(!gear->Collected, c.listed) << c.name;
    }
}

TEST(ShopperCardTest, CaptionsFollowTheObjectsLeftWithoutReadingPastTheEnd)
{
    struct Case {
        std::vector<std::wstring> captions;
        int objects;
        std::wstring key;
    };
    // The number of objects left picks the caption, counted from one: 3 left gives the third. The
    // choice is held within the list, so 0 left gives the first, and 3 left with a single caption
    // gives that one. Without captions the key is empty.
    const Case cases[] = {
        {{L"L1", L"L2", L"L3"}, 3, L"L3"},
        {{L"L1", L"L2", L"L3"}, 1, L"L1"},
        {{L"L1", L"L2", L"L3"}, 0, L"L1"},
        {{L"L1"}, 3, L"L1"},
        {{}, 2, L""},
    };
    for (const auto& c : cases) {
        CShopperCard card(Data(c.captions));
        for (int i = 0; i < c.objects; ++i)
            card.AddItem(Object("o" + std::to_string(i)));
        EXPECT_EQ(card.GetCaptionKey(), c.key) << c.objects;
    }
}

TEST_F(ShopperCardsTest, ACardElementLackingAPartIsSkippedWithOneLogLine)
{
    // Each text lacks one of the three required parts: the icon id, the captions, the items.
    const char* texts[] = {
        "<c><Captions/><Items/></c>",
        "<c IconID=\"1\"><Items/></c>",
        "<c IconID=\"1\"><Captions/></c>",
    };
    for (const char* text : texts) {
        Core::Xml::CXmlDocument doc;
        doc.Parse(text);
        // Lines are counted from here because the log keeps what earlier rounds wrote.
        const std::size_t lines = engine->LogLines().size();
        EXPECT_FALSE(CShopperCardData::Read(doc.RootElement())) << text;
        EXPECT_EQ(engine->LogLines().size(), lines + 1) << text;
    }
    Core::Xml::CXmlDocument doc;
    doc.Parse("<c IconID=\"7\"><Captions><a>One</a><a>Two</a></Captions><Items><i>im_x</i></Items></c>");
    auto data = CShopperCardData::Read(doc.RootElement());
    ASSERT_TRUE(data);
    EXPECT_EQ(data->iconId, 7);
    EXPECT_EQ(data->captions, (std::vector<std::wstring>{L"One", L"Two"}));
    EXPECT_EQ(data->items, (std::vector<std::string>{"im_x"}));
}

// Returns holders, so the plates can still be examined after the look has let go of them.
std::vector<Core::THolder<CFramedAnimation>> Plates(const Core::CContainer& look)
{
    std::vector<Core::THolder<CFramedAnimation>> plates;
    for (const auto& child : look.GetChildren())
        if (auto plate = Core::DynamicCast<CFramedAnimation>(child)) plates.push_back(plate);
    return plates;
}

// Taken apart: out of its container, without children, and held by nothing but the test.
void ExpectTakenApart(const Core::CContainer& part, const std::string& what)
{
    EXPECT_FALSE(Core::ParentContainerOf(part)) << what;
    EXPECT_EQ(part.GetChildCount(), 0u) << what;
    // The one reference is the caller's, so a caller must own exactly one holder and pass the part
    // by reference. A second holder in the test would fail this check.
    EXPECT_EQ(part.GetRefCount(), 1) << what;
}

TEST_F(ShopperCardsTest, DroppingThePanelTakesItsCardsPlatesAndGlowsApart)
{
    const Core::THolder<Core::CContainer> container = panel->GetCardContainer();
    anchor->AddChild(container); // as the inventory strategy hangs it on the HUD
    std::vector<Core::THolder<CShopperCardBaseAnim>> looks;
    // Six cards get slots and the seventh stays queued, so both ways of owning a card are covered
    // when the panel goes.
    for (int i = 0; i < 7; ++i)
        looks.push_back(Card({Object("o" + std::to_string(i))})->GetLook());
    panel->Update(0.0f);
    // The card's single object is found, which starts the roll and adds a second plate beside the
    // unroll one.
    ASSERT_TRUE(panel->ItemFound(Object("o0")));
    const auto plates = Plates(*looks[0]);
    ASSERT_EQ(plates.size(), 2u) << "the unroll and the roll plate";
    // Taken from the second slot, whose card is not rolling away. Its glow is a child of that
    // card's look, so both links have to be undone.
    const Core::THolder<Core::CSprite> glow = panel->GetSlots()[1]->GetHighlight();
    ASSERT_EQ(Core::ParentContainerOf(*glow), Core::THolder<Core::CContainer>(looks[1]));

    // Drops the panel, and with it the cards. The container, looks, plates and glow live on
    // through the holders above.
    panel = nullptr;

    EXPECT_EQ(anchor->GetChildCount(), 0u);
    EXPECT_EQ(container->GetChildCount(), 0u);
    for (std::size_t i = 0; i < looks.size(); ++i)
        ExpectTakenApart(*looks[i], "look " + std::to_string(i) + (i == 6 ? " (queued)" : ""));
    for (const auto& plate : plates)
        ExpectTakenApart(*plate, "plate " + plate->GetCurrentSequenceName());
    EXPECT_FALSE(Core::ParentContainerOf(*glow));
    EXPECT_EQ(glow->GetRefCount(), 1);
    panel = Core::Make<CShopperCardsPanel>(anchor, places);
}

TEST_F(ShopperCardsTest, ACardDroppedBeforeItsTurnTakesItsLookOffThePanel)
{
    // Built but never enqueued, so this holder is the card's sole owner and clearing it destroys
    // the card.
    auto card = Core::Make<CShopperCard>(Data({L"L1"}));
    card->Build(panel->GetCardContainer());
    const Core::THolder<CShopperCardBaseAnim> look = card->GetLook();
    ASSERT_EQ(panel->GetCardContainer()->GetChildCount(), 1u);
    card = nullptr;
    EXPECT_EQ(panel->GetCardContainer()->GetChildCount(), 0u);
    ExpectTakenApart(*look, "look");
}

TEST_F(ShopperCardsTest, APlateThatCannotPlayOnlyDropsTheEffect)
{
    const char* sheet = "<sheet><frame FileName=\"f\" SheetName=\"P.png\" Group=\"0\" Height=\"4\" Width=\"4\" "
                        "X=\"0\" Y=\"0\"/></sheet>";
    const char* otherSequence = "<Animation><Sequences><Sequence><Name>Other</Name><Frames><Frame>f</Frame></Frames>"
                                "<FrameTime>60</FrameTime><MirrorX>false</MirrorX><MirrorY>false</MirrorY>"
                                "</Sequence></Sequences><Sheets><Sheet>S.xml</Sheet></Sheets></Animation>";
    struct Case {
        const char* name;
        const char* plate;
    };
    // The first case has no plate file; the second has one that loads but offers only a sequence
    // named "Other".
    for (const Case& c : {Case{"no plate file", nullptr}, Case{"no roll sequences", otherSequence}}) {
        testsupport::TempDir content;
        if (c.plate) {
            content.Write("Images/Effects/Plate/Plate.xml", c.plate);
            content.Write("Images/Effects/Plate/S.xml", sheet);
        }
        UseContentRoot(content.Str());
        // Frame descriptions are cached across content roots. Without clearing, a plate read
        // earlier could stand in for this case's.
        Core::CurrentFrameDescriptionCache().clear();
        panel = Core::Make<CShopperCardsPanel>(anchor, places);
        auto a = Object("a");
        const Core::THolder<CShopperCardBaseAnim> look = Card({a})->GetLook();
        panel->Update(0.0f);
        // The first of the places, because CenterFewCards is not called here.
        EXPECT_FLOAT_EQ(look->GetPosition().x, -300.0f) << c.name << ": the card still unrolls";
        EXPECT_FALSE(a->Collected) << c.name;
        ASSERT_TRUE(panel->ItemFound(a)) << c.name;
        EXPECT_TRUE(Plates(*look).empty()) << c.name;
        // Longer than the 0.35 s of the roll, so the slot is freed without a plate too.
        panel->Update(0.4f);
        EXPECT_TRUE(panel->AllSlotsEmpty()) << c.name << ": the card still rolls away";
        // The panel has to go first, as it would still hold references to the look.
        panel = nullptr;
        ExpectTakenApart(*look, c.name);
    }
    // Keeps this test's plate descriptions from reaching later tests, and the next line gives the
    // fixture a panel again.
    Core::CurrentFrameDescriptionCache().clear();
    panel = Core::Make<CShopperCardsPanel>(anchor, places);
}

} // namespace
