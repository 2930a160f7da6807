// The tutorial strategy over a bare scene player: once per profile, tutorials off, the check box on
// the profile's first box only, dismissal by the next press outside the box, the inventory
// tutorial's stand-in, the repeating map tutorial and a name the tutorial file lacks.
#include "state/ProfileManager.h"
#include "core2/Label.h"
#include "core2/TextTable.h"
#include "core2/Sprite.h"
#include "core2/UI/CheckBox.h"
#include "game/scene/ISpyScreen.h"
#include "game/scene/TutorialStrategy.h"
#include "support/scene/SceneHarness.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace ISpy;
using namespace State;

namespace {

using namespace testsupport::scene;
using ISpy::CScreenValueData;
using ISpy::CTutorialStrategy;

class TutorialStrategyTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        Scenario().Scene("Deck_0");
        Folder("Deck_0").Layer({"back", "back.png", 1, 0, 0, 32, 32}).Write();
        Profile().shownTutorials.clear();
        Profile().showTutorials = 1;
    }
    void TearDown() override
    {
        m_strategy = nullptr;
        Profile().shownTutorials.clear();
        SceneTest::TearDown();
    }

    static ProfileRecord& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }
    void WriteTutorials()
    {
        std::filesystem::create_directories(ContentRoot() + "/images");
        std::ofstream(ContentRoot() + "/images/Tutorials.xml")
            << "<tutorials>\n"
               "  <t name=\"HiddenObjectPlay\" type=\"top_left\" x=\"300\" y=\"200\"/>\n"
               "  <t name=\"AdventureHints\" type=\"bottom_left\" x=\" 40\" y=\"-12px\"/>\n"
               "  <t name=\"UseInventory2\" type=\"top_right\" x=\"500\" y=\"100\"/>\n"
               "  <t name=\"MapTutorial2\" type=\"bottom_right\" x=\"650\" y=\"645\"/>\n"
               "</tutorials>\n";
    }
    void Start()
    {
        m_strategy = CTutorialStrategy::Create();
        StartPlayer("Deck_0", {Core::THolder<ISpy::CScreenStrategyBase>(m_strategy)});
    }
    void Request(const char* name) { Player().SendValue(ISpy::ShowTutorial, CScreenValueData(name)); }
    bool OnHud(const Core::THolder<CTutorialCore>& box)
    {
        const auto& controls = Hud().GetControls();
        return std::find(controls.begin(), controls.end(), Core::THolder<Core::UI::CControlBase>(box)) !=
               controls.end();
    }

    Core::THolder<CTutorialStrategy> m_strategy;
};

TEST_F(TutorialStrategyTest, TutorialsOffShowAndRecordNothing)
{
    WriteTutorials();
    Profile().showTutorials = 0;
    Start();
    for (const char* name : {"HiddenObjectPlay", "MapTutorial2", "UseInventory"})
        Request(name);
    EXPECT_FALSE(m_strategy->GetBox());
    EXPECT_TRUE(Profile().shownTutorials.empty());
    EXPECT_FLOAT_EQ(m_strategy->GetMapTimer(), 0);
}

TEST_F(TutorialStrategyTest, ShownOnceWithTheCheckBoxOnTheProfilesFirstBoxOnly)
{
    WriteTutorials();
    Start();
    Request("HiddenObjectPlay");
    Core::THolder<CTutorialCore> first = m_strategy->GetBox();
    ASSERT_TRUE(first);
    EXPECT_TRUE(OnHud(first));
    EXPECT_EQ(first->GetLayer(), CTutorialStrategy::kBoxLayer);
    EXPECT_FLOAT_EQ(first->GetAlpha(), 0);
    EXPECT_EQ(first->type, "top_left");
    EXPECT_FLOAT_EQ(first->GetBox()->GetPosition().x, 300);
    EXPECT_FLOAT_EQ(first->GetBox()->GetPosition().y, 200);
    EXPECT_FLOAT_EQ(first->GetBox()->GetTopLeftTail()->GetAlpha(), 1);
    EXPECT_TRUE(first->GetBox()->GetDontShowCheckBox()->IsVisible());
    const float firstTextY = first->GetBox()->GetTextLabel()->GetPosition().y;

    Request("HiddenObjectPlay"); // again: the same box stays
    EXPECT_EQ(m_strategy->GetBox(), first);
    EXPECT_EQ(Profile().shownTutorials.size(), 1u);

    Request("AdventureHints"); // waits while the first box is up
    EXPECT_EQ(m_strategy->GetBox(), first);
    Frame({900, 50});
    // Read whole first: only a box that has come in counts as the one seen.
    for (int i = 0; i < 100 && first->GetWorldAlpha() < 0.99f; ++i)
        Frame({900, 50});
    ASSERT_GE(first->GetWorldAlpha(), 0.99f);
    Frame({900, 50, true}); // the press beside the first box closes it; the waiting one follows
    Frame({900, 50, false, true});
    Core::THolder<CTutorialCore> second = m_strategy->GetBox();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_FALSE(OnHud(first));
    EXPECT_FLOAT_EQ(second->GetBox()->GetPosition().x, 40);
    EXPECT_FLOAT_EQ(second->GetBox()->GetPosition().y, -12);
    EXPECT_FLOAT_EQ(second->GetBox()->GetBottomLeftTail()->GetAlpha(), 1);
    EXPECT_FALSE(second->GetBox()->GetDontShowCheckBox()->IsVisible());
    EXPECT_FALSE(second->GetBox()->GetDontShowLabel()->IsVisible());
    EXPECT_FALSE(second->GetBox()->GetDontShowLabel2()->IsVisible());
    EXPECT_FLOAT_EQ(second->GetBox()->GetTextLabel()->GetPosition().y, firstTextY + 20);

    for (int i = 0; i < 70; ++i)
        Frame({-1, -1}); // 0.7 s wait, then the fade in
    EXPECT_NEAR(second->GetAlpha(), 1, 1e-4f);
}

TEST_F(TutorialStrategyTest, ThePressThatCausedTheBoxKeepsItTheNextPressOutsideDismissesIt)
{
    WriteTutorials();
    Start();
    Frame({900, 50, true}); // the press that asks for the box, still held when it shows
    Request("HiddenObjectPlay");
    Frame({900, 50});
    Frame({900, 50, false, true});
    ASSERT_TRUE(m_strategy->GetBox());
    Frame({900, 50});
    Frame({900, 50, true}); // the next press, outside the box
    EXPECT_FALSE(m_strategy->GetBox());
    EXPECT_TRUE(Hud().GetControls().empty());
}

TEST_F(TutorialStrategyTest, TheFirstUseInventoryShowsItsStandInAndMarksInventoryItem)
{
    WriteTutorials();
    Profile().shownTutorials.clear();
    Start();
    Request("UseInventory");
    ASSERT_TRUE(m_strategy->GetBox());
    EXPECT_EQ(m_strategy->GetBox()->name, L"UseInventory2");
    EXPECT_EQ(m_strategy->GetBox()->type, "top_right");
    EXPECT_TRUE(Profile().shownTutorials.contains("InventoryItem"));
    EXPECT_EQ(Profile().shownTutorials.find("InventoryItem")->second.name, "UseInventory");
    ASSERT_TRUE(Recorder().Last(ISpy::InventoryLockToggle));
    EXPECT_EQ(Recorder().Last(ISpy::InventoryLockToggle)->data.Text, "dont_unlock");
    Core::THolder<CTutorialCore> box = m_strategy->GetBox();
    Request("InventoryItem"); // already marked: nothing
    EXPECT_EQ(m_strategy->GetBox(), box);

    Frame({900, 50});
    Recorder().Clear();
    Frame({900, 50, true});
    EXPECT_FALSE(m_strategy->GetBox());
    ASSERT_TRUE(Recorder().Last(ISpy::InventoryLockToggle));
    EXPECT_EQ(Recorder().Last(ISpy::InventoryLockToggle)->data.Text, "");
}

TEST_F(TutorialStrategyTest, TheMapTutorialComesBackEveryTenSecondsUntilLeavingForTheMap)
{
    WriteTutorials();
    Start();
    Player().SendValue(ISpy::CancelPendingTutorial, CScreenValueData()); // no timer: nothing
    EXPECT_FLOAT_EQ(m_strategy->GetMapTimer(), 0);
    Request("MapTutorial2");
    EXPECT_FLOAT_EQ(m_strategy->GetMapTimer(), 10);
    Core::THolder<CTutorialCore> first = m_strategy->GetBox();
    for (int i = 0; i < 10; ++i)
        Frame({-1, -1}, 1.0f);
    ASSERT_TRUE(m_strategy->GetBox());
    EXPECT_NE(m_strategy->GetBox(), first);
    Player().SendValue(ISpy::CancelPendingTutorial, CScreenValueData());
    EXPECT_LT(m_strategy->GetMapTimer(), 0);
    Core::THolder<CTutorialCore> second = m_strategy->GetBox();
    for (int i = 0; i < 12; ++i)
        Frame({-1, -1}, 1.0f);
    EXPECT_EQ(m_strategy->GetBox(), second);
}

TEST_F(TutorialStrategyTest, ANameWithoutAnEntryShowsNoBoxAndIsNotRecorded)
{
    Start();
    Request("HiddenObjectPlay"); // no tutorial file at all
    EXPECT_FALSE(m_strategy->GetBox());
    WriteTutorials();
    Request("JournalTutorial"); // a file without that name
    EXPECT_FALSE(m_strategy->GetBox());
    EXPECT_TRUE(Hud().GetControls().empty());
    EXPECT_TRUE(Profile().shownTutorials.empty());
    Request("HiddenObjectPlay");
    EXPECT_TRUE(m_strategy->GetBox());
}

} // namespace

namespace {

// The first screen point (on an 4 px grid) that the control hit-tests, or (-1, -1).
Core::Vector2 PointOn(Core::UI::CControlBase& control)
{
    for (float y = 0; y < 768; y += 4)
        for (float x = 0; x < 1024; x += 4)
            if (control.HitTest(Core::Vector2(x, y))) return Core::Vector2(x, y);
    return Core::Vector2(-1, -1);
}

TEST_F(TutorialStrategyTest, APressOnTheBoxClosesItAndItsCheckBoxTurnsLaterTutorialsOff)
{
    Start();
    UseContentRoot(std::string(QUENLITH_BINARY_DIR "/content")); // the look's pictures, for hit tests
    Request("HiddenObjectPlay");
    Core::THolder<CTutorialCore> first = m_strategy->GetBox();
    ASSERT_TRUE(first);
    const Core::Vector2 onBox = PointOn(*first);
    ASSERT_GE(onBox.x, 0);
    Frame({onBox.x, onBox.y, false, true});
    Frame({onBox.x, onBox.y, true}); // a press on the box's words closes it (its check box keeps it)
    Frame({onBox.x, onBox.y, false, true});
    EXPECT_FALSE(m_strategy->GetBox());
    Profile().shownTutorials.clear(); // the next box is the first again, with its check box
    Request("HiddenObjectPlay");
    Core::THolder<CTutorialCore> box = m_strategy->GetBox();
    ASSERT_TRUE(box);
    Core::THolder<Core::UI::CCheckBox> check = box->GetBox()->GetDontShowCheckBox();
    ASSERT_TRUE(check);
    EXPECT_FALSE(check->IsChecked());
    check->SetChecked(true); // what the click on it does
    EXPECT_EQ(m_strategy->GetBox(), box);
    EXPECT_EQ(Profile().showTutorials, 0);
    Request("AdventureHints");
    EXPECT_EQ(m_strategy->GetBox(), box);
    EXPECT_FALSE(Profile().shownTutorials.contains("AdventureHints"));
}

} // namespace

namespace {

// The build's demo content: its tutorial file and texts, read as the game reads them.
TEST_F(TutorialStrategyTest, TheDemoTutorialsShowOnceWithTheirTextsAndPlaces)
{
    Start();
    ASSERT_TRUE(UseDemoContent());
    Profile().shownTutorials.clear();
    Profile().showTutorials = 1;
    Core::LoadTextTable("");
    Request("HiddenObjectPlay");
    Request("HiddenObjectPlay");
    Core::THolder<CTutorialCore> box = m_strategy->GetBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(Hud().GetControls().size(), 1u);
    EXPECT_EQ(box->type, "bottom_left");
    EXPECT_FLOAT_EQ(box->GetBox()->GetPosition().x, 756);
    EXPECT_FLOAT_EQ(box->GetBox()->GetPosition().y, 400);
    EXPECT_EQ(box->GetBox()->GetTextLabel()->GetText(), box->text);
    EXPECT_EQ(box->text.rfind(L"Find the objects", 0), 0u);
    // The two words share one line beside the check box.
    EXPECT_EQ(box->GetBox()->GetDontShowLabel()->GetText(), L"Don't show tutorials");
    EXPECT_EQ(box->GetBox()->GetDontShowLabel2()->GetText(), L"");
    EXPECT_TRUE(box->GetBox()->GetDontShowCheckBox()->IsVisible());
    Core::GetTextTable().Clear();
}

} // namespace
