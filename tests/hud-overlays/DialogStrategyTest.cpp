// The dialog strategy over a bare scene player: opening on a start request or a pending dialog, the
// flag words, the events at the end of a dialog, a new request over an open window, leaving the
// scene during a dialog and the one scripted event in the middle of the hat dialog.
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include "state/DialogData.h"
#include "core2/TextTable.h"
#include "core2/KeyedMap.h"
#include "game/scene/DialogStrategy.h"
#include "game/scene/ISpyScreen.h"
#include "support/scene/SceneHarness.h"
#include <gtest/gtest.h>

using namespace ISpy;
using namespace State;

namespace {

using namespace testsupport::scene;
using ISpy::CDialogStrategy;
using ISpy::CScreenValueData;

// Notes the scene player's dialog-done event in a shared order list.
struct HelpWatch {
    std::vector<int>* order = nullptr;
    int count = 0;
    void OnHelp()
    {
        ++count;
        if (order) order->push_back(-1);
    }
};

constexpr std::uint32_t kBothFlags = CDialogStrategy::kBlockHudFlag | CDialogStrategy::kBlockSceneFlag;

class DialogStrategyTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        Scenario().Scene("Deck_0");
        Folder("Deck_0").Layer({"back", "back.png", 1, 0, 0, 32, 32}).Write();
        Core::InsertKeyed(CGameData::Instance().dialogEndEvents, "ch0_professorsroom_entry").event = "intro_done";
        Pending().clear();
    }
    void TearDown() override
    {
        if (m_strategy) m_strategy->Leave();
        m_strategy = nullptr;
        CGameData::Instance().dialogEndEvents.clear();
        Pending().clear();
        SceneTest::TearDown();
    }

    static std::string& Pending() { return CProfileManager::Instance().GetCurrentProfile().pendingDialogId; }

    void Start()
    {
        m_strategy = CDialogStrategy::Create();
        StartPlayer("Deck_0", {Core::THolder<ISpy::CScreenStrategyBase>(m_strategy)});
    }
    void Request(const char* id) { Player().SendValue(ISpy::StartDialog, CScreenValueData(id)); }
    // Frames until the open window (a dialog without lines) has played out and been taken away; the
    // window is stepped first, as the game screen's tree does before the scene player.
    void PlayOut()
    {
        for (int i = 0; i < 120 && m_strategy->DialogWindow; ++i) {
            const float dt = 0.05f;
            m_strategy->DialogWindow->OnUpdate(dt);
            Frame({-1, -1, false}, dt);
        }
    }
    std::vector<int> TypesWithout(std::initializer_list<int> skipped) const
    {
        std::vector<int> kept;
        for (int t : const_cast<DialogStrategyTest*>(this)->Recorder().Types())
            if (std::find(skipped.begin(), skipped.end(), t) == skipped.end()) kept.push_back(t);
        return kept;
    }

    Core::THolder<CDialogStrategy> m_strategy;
};

TEST_F(DialogStrategyTest, ARequestOpensTheWindowOverTheHudAndBlocksTheScene)
{
    Start();
    EXPECT_EQ(m_strategy->GetValueTypes(), (std::list<ISpy::ScreenValueType>{ISpy::StartDialog}));
    Request("ch0_professorsroom_entry");
    ASSERT_TRUE(m_strategy->DialogWindow);
    EXPECT_EQ(m_strategy->DialogWindow->GetLayer(), CDialogStrategy::kWindowLayer);
    EXPECT_EQ(m_strategy->DialogWindow->DialogId, L"CH0_PROFESSORSROOM_ENTRY");
    EXPECT_TRUE(Player().TestFlags(kBothFlags));
    EXPECT_EQ(Pending(), "ch0_professorsroom_entry");
    const auto& controls = Hud().GetControls();
    EXPECT_NE(
        std::find(controls.begin(), controls.end(), Core::THolder<Core::UI::CControlBase>(m_strategy->DialogWindow)),
        controls.end());
}

TEST_F(DialogStrategyTest, TheEndPostsClosedEndEventHelpAndEndedInOrder)
{
    Start();
    std::vector<int> order;
    HelpWatch help{&order};
    Player().ShowHelpEvent.Add(Core::MakeDelegate(&help, &HelpWatch::OnHelp));
    Recorder().onValue = [&order](ISpy::ScreenValueType type, const CScreenValueData&) {
        if (type == 69 || type == 49 || type == 48) order.push_back(type);
    };
    Request("ch0_professorsroom_entry");
    PlayOut();
    ASSERT_FALSE(m_strategy->DialogWindow);
    EXPECT_EQ(order, (std::vector<int>{69, 49, -1, 48}));
    EXPECT_EQ(Recorder().Last(ISpy::ScriptEvent)->data.Text, "intro_done");
    EXPECT_EQ(Recorder().Last(ISpy::DialogEnded)->data.Int, 0);
    EXPECT_FALSE(Player().TestFlags(CDialogStrategy::kBlockHudFlag));
    EXPECT_FALSE(Player().TestFlags(CDialogStrategy::kBlockSceneFlag));
    EXPECT_EQ(Pending(), "");
}

TEST_F(DialogStrategyTest, AnotherDialogPostsNoEndEventAndNoHelp)
{
    Start();
    HelpWatch help;
    Player().ShowHelpEvent.Add(Core::MakeDelegate(&help, &HelpWatch::OnHelp));
    Request("some_other_dialog");
    Recorder().Clear();
    PlayOut();
    EXPECT_EQ(TypesWithout({29}), (std::vector<int>{69, 48}));
    EXPECT_EQ(help.count, 0);
}

TEST_F(DialogStrategyTest, ANewRequestReplacesTheOpenWindow)
{
    Start();
    Request("first_dialog");
    Core::THolder<CDialogContainer> first = m_strategy->DialogWindow;
    Recorder().Clear();
    Request("second_dialog");
    EXPECT_EQ(TypesWithout({47}), (std::vector<int>{69}));
    ASSERT_TRUE(m_strategy->DialogWindow);
    EXPECT_NE(m_strategy->DialogWindow, first);
    EXPECT_EQ(m_strategy->DialogWindow->DialogId, L"SECOND_DIALOG");
    EXPECT_TRUE(Player().TestFlags(kBothFlags));
    EXPECT_EQ(Pending(), "second_dialog");
}

TEST_F(DialogStrategyTest, LeavingKeepsThePendingDialogForTheNextScene)
{
    Start();
    Request("ch0_professorsroom_entry");
    Recorder().Clear();
    m_strategy->Leave();
    EXPECT_FALSE(m_strategy->DialogWindow);
    EXPECT_TRUE(Recorder().Types().empty());
    EXPECT_EQ(Pending(), "ch0_professorsroom_entry");
    EXPECT_TRUE(Hud().GetControls().empty());

    Start(); // the next scene
    ASSERT_TRUE(m_strategy->DialogWindow);
    EXPECT_EQ(m_strategy->DialogWindow->DialogId, L"CH0_PROFESSORSROOM_ENTRY");
    EXPECT_TRUE(Player().TestFlags(kBothFlags));
}

TEST_F(DialogStrategyTest, NoPendingDialogOpensNothingButTheStrategyStays)
{
    Start();
    EXPECT_FALSE(m_strategy->DialogWindow);
    EXPECT_EQ(Player().GetStrategies().size(), 2u);
    EXPECT_EQ(Player().GetFlags() & kBothFlags, 0u);
}

int RemoveHatCount(const RecordingStrategy& recorder)
{
    int count = 0;
    for (const RecordedValue& v : recorder.values)
        count += v.type == ISpy::ScriptEvent && v.data.Text == "remove_hat";
    return count;
}

// Once per playing of the hat dialog, and again when it is played again (another scene, another
// profile): the latch belongs to the playing, not to the program.
TEST_F(DialogStrategyTest, RemoveHatIsPostedOncePerPlayingOfTheHatDialog)
{
    CGameData::Instance().GetDialogLines(L"CH4_FORECASTLEWELLDECK_AFTERHATFISHING") = {
        {L"RICHARDBARTHOLOMEW", L"My hat!", L""}};
    for (int playing = 1; playing <= 2; ++playing) {
        Start();
        Request("ch4_forecastlewelldeck_afterhatfishing");
        for (int i = 0; i < 5; ++i)
            Frame({-1, -1, false});
        EXPECT_EQ(RemoveHatCount(Recorder()), 1) << "playing " << playing;
        m_strategy->Leave();
    }
    Request("other_dialog"); // not the hat dialog: nothing
    EXPECT_EQ(RemoveHatCount(Recorder()), 1);
    CGameData::Instance().GetDialogLines(L"CH4_FORECASTLEWELLDECK_AFTERHATFISHING").clear();
}

} // namespace

namespace {

// The demo's opening dialog, read as the game reads it, hosted by the strategy and clicked through.
TEST_F(DialogStrategyTest, TheDemoOpeningDialogPlaysOutWithItsEndEventsInOrder)
{
    Start();
    ASSERT_TRUE(UseDemoContent());
    Core::LoadTextTable("");
    LoadDialogsXml();
    std::vector<int> order;
    HelpWatch help{&order};
    Player().ShowHelpEvent.Add(Core::MakeDelegate(&help, &HelpWatch::OnHelp));
    Recorder().onValue = [&order](ISpy::ScreenValueType type, const CScreenValueData&) {
        if (type == 69 || type == 49 || type == 48) order.push_back(type);
    };
    Request("ch0_professorsroom_entry");
    ASSERT_TRUE(m_strategy->DialogWindow);
    EXPECT_TRUE(Player().TestFlags(kBothFlags));
    int clicks = 0;
    for (int frame = 0; frame < 2000 && m_strategy->DialogWindow; ++frame) {
        Core::THolder<CDialogContainer> window = m_strategy->DialogWindow;
        window->OnUpdate(0.05f);
        if (frame % 20 == 19 && !window->Busy) {
            window->OnClick({0, 0}, Core::Input::Key{});
            ++clicks;
        }
        Frame({-1, -1}, 0.05f);
    }
    EXPECT_FALSE(m_strategy->DialogWindow);
    EXPECT_GE(clicks, 5); // one per page of the five
    EXPECT_EQ(order, (std::vector<int>{69, 49, -1, 48}));
    EXPECT_EQ(Recorder().Last(ISpy::ScriptEvent)->data.Text, "intro_done");
    EXPECT_EQ(Player().GetFlags() & kBothFlags, 0u);
    Core::GetTextTable().Clear();
}

} // namespace
