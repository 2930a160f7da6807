// The mini-game host over a bare scene player: start requests, the profile it writes, the fades,
// the finish, item clicks, the hint remark, the developer skip and leaving the scene.
#include "anims/registry/Folders.h"
#include "state/CheatClass.h"
#include "core2/InputManager.h"
#include "core2/Rect.h"
#include "game/scene/ISpyScreen.h"
#include "game/scene/MinigameStrategy.h"
#include "support/minigame/MinigameHarness.h"
#include <gtest/gtest.h>

using namespace Minigames;
using namespace State;

namespace {

using namespace testsupport::minigame;
using ISpy::CMinigameStrategy;
using ISpy::CScreenValueData;

// Must not contain a hyphen, because request texts are split at hyphens.
constexpr const char* kTestKey = "hosttestcore";

// A frameless core whose finish the test raises and whose item answers the test sets.
class CTestCore : public CMiniGameCoreBase {
public:
    // As a layout's factory: made, then initialised.
    static Core::THolder<CTestCore> Create()
    {
        // The holder takes the new core before Activate runs, so a holder made and dropped inside
        // Activate cannot bring the count to zero.
        Core::THolder<CTestCore> core(new CTestCore());
        core->Activate();
        return core;
    }
    ChildMap& GetChildMap() override { return m_children; }
    std::int32_t UseItem(std::string item) override
    {
        // Recorded before answering, so refused offers are counted as well.
        offered.push_back(item);
        return accepts;
    }
    void Skip() override { ++skips; }
    void Solve(int result) { RaiseFinish(result); }

    std::vector<std::string> offered;
    std::int32_t accepts = 0;
    int skips = 0;

private:
    ChildMap m_children;
};

// Enters the test core into the mini-game folder (after the folder's own classes).
struct TestCoreEntry : Anims::MinigamesList {
    static void Enter()
    {
        Create(std::string());
        const auto keys = GetRegisteredKeys();
        // The registry outlasts a single test while SetUp calls this each time, so the key is
        // looked up first and added only once.
        if (std::find(keys.begin(), keys.end(), kTestKey) == keys.end()) TestCoreEntry().Add<CTestCore>(kTestKey);
    }
};

class MinigameHostTest : public MinigameTest {
protected:
    void SetUp() override
    {
        MinigameTest::SetUp();
        TestCoreEntry::Enter();
        FillAllLevels(3);
        m_ui = Core::THolder<Core::UI::CControlBase>(new Core::UI::CControlBase());
        // The arguments run left, right, top, bottom, which makes the layer cover the whole 1024
        // by 768 screen.
        m_ui->SetHitRect(Core::Rect(0, 1024, 0, 768));
        m_ui->SetPositionXY(kOrigin.x, kOrigin.y);
        m_strategy = CMinigameStrategy::Create(m_ui);
        // The player gets a holder of the strategy while m_strategy keeps another, so tests can
        // call the strategy directly as well as through posted values.
        StartPlayer("Deck_0", {Core::THolder<ISpy::CScreenStrategyBase>(m_strategy)});
    }
    void TearDown() override
    {
        // Cheat mode sits in a singleton and would carry over into the next test. Typing the word
        // a second time switches it off again.
        if (CCheatClass::Instance().IsCheatMode()) ToggleCheat();
        MinigameTest::TearDown();
        m_ui->Remove(false);
        m_ui = nullptr;
        m_strategy = nullptr;
    }

    static void ToggleCheat()
    {
        for (wchar_t c : std::wstring(L"QUIMBEX"))
            CCheatClass::Instance().OnChar(c);
    }
    void Post(ISpy::ScreenValueType type, CScreenValueData data = CScreenValueData(0))
    {
        Player().SendValue(type, std::move(data));
    }
    void Request(const std::string& text) { Post(ISpy::StartMinigame, CScreenValueData(text)); }
    // Frames of the screen: input to the "UI" layer, its tick, then the scene player.
    void Run(float seconds, const testsupport::Step& step = {})
    {
        // The half frame taken off the limit absorbs rounding in the summed floats. With a frame
        // of 0.05 s, a run of 0.35 s ends at the limit 0.325, which gives exactly seven frames.
        for (float t = 0; t < seconds - kFrame * 0.5f; t += kFrame) {
            AdvanceWithInput(step);
            m_ui->ProcessMouse(Core::Input::GetInputManager().GetMousePosition());
            m_ui->Tick(kFrame);
            Player().Update(kFrame);
        }
    }
    void ClickAt(float x, float y)
    {
        // Move, press and release each take a frame of their own, so a click costs three frames of
        // running time; the tests that check fades have to reckon with that.
        Run(kFrame, {x, y});
        Run(kFrame, {x, y, true});
        Run(kFrame, {x, y, false, true});
    }
    int Count(ISpy::ScreenValueType type) const
    {
        int n = 0;
        // Recorder() is not const, hence the cast; the values are only read. The comparison adds 1
        // for each match.
        for (const auto& v : const_cast<MinigameHostTest*>(this)->Recorder().values)
            n += v.type == type;
        return n;
    }
    // Null both when no core is open and when the open one is another puzzle.
    CTestCore* TestCore() const { return dynamic_cast<CTestCore*>(m_strategy->GetCore().Get()); }
    GameStateRecord& State() { return ProfileState(); }

    Core::THolder<Core::UI::CControlBase> m_ui;
    Core::THolder<CMinigameStrategy> m_strategy;
};

TEST_F(MinigameHostTest, ARequestStartsThePuzzleAtItsLevelAndRecordsIt)
{
    // The text reads key, event, level: puzzle "tubepuzzle", completion event "evt", level 2.
    Request("tubepuzzle-evt-2");
    const auto& core = m_strategy->GetCore();
    ASSERT_TRUE(core);
    EXPECT_EQ(core->LevelIndex(), 2);
    EXPECT_EQ(core->Host(), &Player());
    EXPECT_EQ(m_strategy->GetCompletionEvent(), "evt");
    EXPECT_EQ(State().lastMinigame, "tubepuzzle");
    EXPECT_EQ(State().minigameOpen, 1);
    EXPECT_EQ(State().pendingMinigame, "tubepuzzle-evt-2");
    EXPECT_EQ(State().minigameScene, "Deck_0");
    EXPECT_EQ(Record("tubepuzzle").level, 2);
    // The profile named no last puzzle, so the skip time starts at its full 40 seconds.
    EXPECT_EQ(Record("tubepuzzle").skipSeconds, 40.0f);
    EXPECT_TRUE(Player().TestFlags(128 | 4));
    const auto* opened = Recorder().Last(ISpy::MinigameOpened);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->data.Object.Get(), core.Get());
    EXPECT_EQ(opened->data.Object2.Get(), core.Get());
    EXPECT_EQ(m_ui->GetChildren().back().Get(), core.Get());
    EXPECT_EQ(core->GetAlpha(), 0.0f);
    // The fade-in lasts about 0.7 s: half of it gives alpha 0.5, and the further 0.4 s go past its
    // end, where alpha stays at 1.
    Run(0.35f);
    EXPECT_NEAR(core->GetAlpha(), 0.5f, 0.05f);
    Run(0.4f);
    EXPECT_EQ(core->GetAlpha(), 1.0f);
}

TEST_F(MinigameHostTest, MalformedUnknownOrOverlappingRequestsChangeNothing)
{
    // Each text fails for another reason: one part too many, a key without an event, a key that is
    // not registered, and an empty key. A failed request must leave the profile, the posted values
    // and the player's flags as they were.
    for (const char* text : {"tubepuzzle-evt-1-2", "tubepuzzle", "nosuchpuzzle-evt-0", "-evt-0"}) {
        Request(text);
        EXPECT_FALSE(m_strategy->GetCore()) << text;
        EXPECT_EQ(State().minigameOpen, 0) << text;
        EXPECT_EQ(State().pendingMinigame, "") << text;
        EXPECT_EQ(State().lastMinigame, "") << text;
        EXPECT_EQ(State().minigames.size(), 0u) << text;
        EXPECT_EQ(Count(ISpy::MinigameOpened), 0) << text;
        EXPECT_EQ(Player().GetFlags(), 0u) << text;
    }
    Request("tubepuzzle-evt-1");
    const auto shown = m_strategy->GetCore();
    // A valid request, but a core is already open, so it is dropped before it touches the profile.
    Request("pipespuzzle-other-0");
    EXPECT_EQ(m_strategy->GetCore().Get(), shown.Get());
    EXPECT_EQ(State().lastMinigame, "tubepuzzle");
    EXPECT_EQ(State().pendingMinigame, "tubepuzzle-evt-1");
    EXPECT_EQ(Count(ISpy::MinigameOpened), 1);
}

TEST_F(MinigameHostTest, WithoutALevelThePuzzleKeepsTheLevelOfItsRecord)
{
    struct Case {
        bool stored;
        std::int32_t expected;
    };
    // A request may leave out the level. A record with level 1 then starts the puzzle at 1, and
    // with no record it starts at 0, which is written to the new record.
    for (const Case& c : {Case{true, 1}, Case{false, 0}}) {
        State().minigames.clear();
        if (c.stored) Record("tubepuzzle").level = 1;
        Request("tubepuzzle-evt");
        ASSERT_TRUE(m_strategy->GetCore());
        EXPECT_EQ(m_strategy->GetCore()->LevelIndex(), c.expected);
        EXPECT_EQ(Record("tubepuzzle").level, c.expected);
        EXPECT_EQ(m_strategy->GetCompletionEvent(), "evt");
        // Without this the request of the next case would meet an open core and be ignored.
        m_strategy->RemoveCore();
    }
}

TEST_F(MinigameHostTest, TheSamePuzzleKeepsItsSkipTimeAnotherInBetweenResetsIt)
{
    struct Case {
        std::string last;
        float expected;
    };
    // The stored 12.5 s survive only if the last puzzle played was this same one; after another
    // puzzle, or none, the time goes back to 40 s.
    for (const Case& c : {Case{"tubepuzzle", 12.5f}, Case{"pipespuzzle", 40.0f}, Case{"", 40.0f}}) {
        State().lastMinigame = c.last;
        Record("tubepuzzle").skipSeconds = 12.5f;
        ASSERT_TRUE(m_strategy->StartMinigame("tubepuzzle", 0, "evt"));
        EXPECT_EQ(Record("tubepuzzle").skipSeconds, c.expected) << c.last;
        EXPECT_NEAR(m_strategy->GetCore()->SkipSeconds(), c.expected, 1e-4f) << c.last;
        m_strategy->RemoveCore();
    }
}

TEST_F(MinigameHostTest, TheFinishPostsTheEventOnlyWhenSolvedWithOne)
{
    struct Case {
        std::string text;
        int result;
        int events;
    };
    // The double hyphen in the second text leaves the event empty while the level is still given.
    // Only a finish with result 1 and an event posts one; the host closes the core in all three
    // cases.
    for (const Case& c : {Case{std::string(kTestKey) + "-evt-0", 1, 1}, Case{std::string(kTestKey) + "--0", 1, 0},
                          Case{std::string(kTestKey) + "-evt-0", 0, 0}}) {
        Recorder().Clear();
        Request(c.text);
        ASSERT_NE(TestCore(), nullptr) << c.text << " " << c.result;
        // A holder of the test's own keeps the core alive after the host has let go of it, so that
        // IsClosed can still be asked.
        Core::THolder<CMiniGameCoreBase> core = m_strategy->GetCore();
        // Not heard during the fade-in.
        TestCore()->Solve(c.result);
        EXPECT_EQ(Count(ISpy::ScriptEvent), 0);
        Run(0.75f);
        EXPECT_EQ(core->GetAlpha(), 1.0f);
        TestCore()->Solve(c.result);
        EXPECT_EQ(Count(ISpy::ScriptEvent), c.events) << c.text << " " << c.result;
        if (c.events) {
            EXPECT_EQ(Recorder().Last(ISpy::ScriptEvent)->data.Text, "evt");
        }
        // The finish empties the event at once, before the fade-out has begun to run, whatever the
        // result was.
        EXPECT_EQ(m_strategy->GetCompletionEvent(), "");
        Run(0.35f);
        EXPECT_NEAR(core->GetAlpha(), 0.5f, 0.05f);
        // Closing is announced at the end of the fade-out and not at the finish.
        EXPECT_EQ(Count(ISpy::MinigameClosed), 0);
        Run(0.4f);
        EXPECT_FALSE(m_strategy->GetCore());
        EXPECT_TRUE(core->IsClosed());
        // The host drops the held item after it has posted MinigameClosed, so this value is the
        // last one recorded.
        EXPECT_EQ(Recorder().Types().back(), ISpy::DropHeldItem);
        EXPECT_EQ(Count(ISpy::MinigameClosed), 1);
        EXPECT_EQ(State().minigameOpen, 0);
        EXPECT_EQ(Player().GetFlags(), 0u);
        EXPECT_TRUE(m_ui->GetChildren().empty());
    }
}

TEST_F(MinigameHostTest, AClickOffersTheHeldItemOnceTheCoreIsShown)
{
    Request(std::string(kTestKey) + "-evt-0");
    Player().SetHeldItem("it_key");
    ClickAt(700, 500);
    EXPECT_TRUE(TestCore()->offered.empty()) << "ignored during the fade-in";
    Run(0.7f);
    ClickAt(700, 500);
    EXPECT_EQ(TestCore()->offered, std::vector<std::string>{"it_key"});
    // An answer of 0 makes the host post DropHeldItem. The next click is answered with 1 and
    // leaves the count at 1.
    EXPECT_EQ(Count(ISpy::DropHeldItem), 1) << "refused";
    TestCore()->accepts = 1;
    ClickAt(100, 100);
    EXPECT_EQ(TestCore()->offered.size(), 2u);
    EXPECT_EQ(Count(ISpy::DropHeldItem), 1);
    // With nothing in hand a click makes no offer, so the size stays at 2.
    Player().SetHeldItem("");
    ClickAt(100, 100);
    EXPECT_EQ(TestCore()->offered.size(), 2u);
}

TEST_F(MinigameHostTest, TheHintFadesTheFrameOutAndTheClosedRemarkBringsItBack)
{
    Request("tubepuzzle-evt-2");
    const auto core = m_strategy->GetCore();
    ASSERT_TRUE(core->FrameAnim());
    // A hint asked for while the frame is not yet fully visible is dropped, not kept for later: no
    // remark follows even after the frame has come in.
    Post(ISpy::HintRequested);
    Run(0.4f);
    EXPECT_EQ(Count(ISpy::PlayerRemark), 0) << "the frame is still fading in";
    Run(1.5f);
    ASSERT_GE(core->FrameAnim()->GetWorldAlpha(), 0.95f);
    Post(ISpy::HintRequested);
    // The frame stops taking input at once, while the remark waits until it has faded out.
    EXPECT_FALSE(core->FrameAnim()->IsEnabled());
    Run(0.35f);
    ASSERT_EQ(Count(ISpy::PlayerRemark), 1);
    // The remark is put together from the puzzle's key, "_hint_" and the level, here 2 from the
    // request.
    EXPECT_EQ(Recorder().Last(ISpy::PlayerRemark)->data.Text, "tubepuzzle_hint_2");
    EXPECT_EQ(core->FrameAnim()->GetAlpha(), 0.0f);
    Post(ISpy::MinigameResume);
    Run(0.35f);
    EXPECT_EQ(core->FrameAnim()->GetAlpha(), 1.0f);
    EXPECT_TRUE(core->FrameAnim()->IsEnabled());
    // Once won, the hint is no longer the puzzle's.
    core->Win();
    ASSERT_TRUE(core->HasWinBanner());
    Recorder().Clear();
    Post(ISpy::HintRequested);
    Run(0.5f);
    EXPECT_EQ(Count(ISpy::PlayerRemark), 0);
    EXPECT_TRUE(core->FrameAnim()->IsEnabled());
}

TEST_F(MinigameHostTest, ValuesWithoutACoreOrCheatModeDoNothing)
{
    Post(ISpy::MinigameResume);
    Post(ISpy::HintRequested);
    Post(ISpy::CheatSolve);
    Run(0.5f);
    // The recorder hears the three posts themselves, so a size of 3 means that the host added
    // nothing in reply.
    EXPECT_EQ(Recorder().values.size(), 3u);
    Request(std::string(kTestKey) + "-evt-0");
    // The same value is posted twice with a core open; only the second, after cheat mode is on,
    // reaches Skip.
    Post(ISpy::CheatSolve);
    EXPECT_EQ(TestCore()->skips, 0);
    ToggleCheat();
    Post(ISpy::CheatSolve);
    EXPECT_EQ(TestCore()->skips, 1);
}

TEST_F(MinigameHostTest, LeavingTheSceneRemovesTheCoreButKeepsThePuzzleOpen)
{
    Request("tubepuzzle-evt-1");
    const auto core = m_strategy->GetCore();
    // Leaves in the middle of the fade-in, so that a fade is still queued when the core goes.
    Run(0.2f);
    m_strategy->Leave();
    EXPECT_FALSE(m_strategy->GetCore());
    EXPECT_TRUE(core->IsClosed());
    EXPECT_EQ(Count(ISpy::MinigameClosed), 1);
    EXPECT_EQ(Count(ISpy::DropHeldItem), 1);
    // A finish sets this to 0; leaving the scene keeps it at 1, so the profile still counts the
    // puzzle as open.
    EXPECT_EQ(State().minigameOpen, 1);
    EXPECT_EQ(Player().GetFlags(), 0u);
    Run(1.0f); // the queued fade holds the closed core and does nothing more
    EXPECT_EQ(Count(ISpy::MinigameClosed), 1);
}

} // namespace
