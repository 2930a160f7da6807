/*
 * Checks how the strategy opens an inset, shows its parts, routes clicks, closes it and listens to
 * its puzzle. The probe answers part clicks itself here, so no script runs. Tests call the click
 * and close handlers directly with a position, while fades advance only through stepped frames.
 * Opening and closing each have an immediate half (scene record, events) and a half that waits for
 * the fade, and most checks are placed on one side of that line. Each test calls Start itself.
 */
#include "InsetFixture.h"
#include "state/GameData.h"
#include "core2/KeyedMap.h"

using namespace State;

namespace sceneinsets {

namespace {

using ISpy::CInsetStrategy;

// Seconds per stepped frame; the usual ten steps make 0.5 s, enough for the opening fade or the
// closing one.
constexpr float kFrameStep = 0.05f;

// The inset's own events, without the pointer's traffic of the stepped frames.
std::vector<int> InsetTypes(const std::vector<int>& all)
{
    // Order and repeats are kept, so the result can be compared as a sequence.
    std::vector<int> kept;
    for (int type : all)
        if (type == 52 || type == 44 || type == 37) kept.push_back(type);
    return kept;
}

// Compares identity, not names: after a reopening, old and new inset have the same name. Being
// listed as a control is what lets the inset receive input.
bool IsControlOf(Core::UI::CControlBase& parent, const Core::THolder<ISpy::CInsetAnim>& inset)
{
    for (const auto& control : parent.GetControls())
        if (control.Get() == inset.Get()) return true;
    return false;
}

class InsetOpenTest : public InsetTest {
protected:
    // Opens the double and steps past its fade, so that it answers.
    void OpenShown(std::int32_t argument = 0)
    {
        ASSERT_TRUE(strategy->OpenInset(kDoubleName, argument));
        for (int i = 0; i < 10; ++i)
            Frame({900, 100}, kFrameStep);
    }
    // Only the position matters to these tests, so the sender is null and the key is a default
    // one.
    void Click(float x, float y) { strategy->OnInsetClick(nullptr, Core::Vector2{x, y}, Core::Input::Key{}); }
    void Close(float x, float y) { strategy->RequestClose(nullptr, Core::Vector2{x, y}, Core::Input::Key{}); }
    // Log lines from line `from` on that name the inset in quotes.
    std::size_t LinesNaming(const std::string& name, std::size_t from) const
    {
        std::size_t count = 0;
        const auto& lines = engine->LogLines();
        for (std::size_t i = from; i < lines.size(); ++i)
            count += lines[i].find("\"" + name + "\"") != std::string::npos ? 1 : 0;
        return count;
    }
};

TEST_F(InsetOpenTest, OpeningShowsTheInsetOnTheHudAndNamesItInTheSceneRecord)
{
    Start();
    Recorder().Clear();
    ASSERT_TRUE(strategy->OpenInset(kDoubleName, 7));
    const auto& inset = strategy->GetInset();
    ASSERT_TRUE(inset);
    EXPECT_EQ(Types(), (std::vector<int>{52}));
    // Both sides are compared as CComponent pointers, the type the event carries.
    EXPECT_EQ(Recorder().Last(ISpy::InsetOpened)->data.Object2.Get(), static_cast<Core::CComponent*>(inset.Get()));
    EXPECT_TRUE(Player().TestFlags(CInsetStrategy::kInsetOpenFlag));
    EXPECT_EQ(inset->GetAlpha(), 0.0f);
    EXPECT_EQ(inset->GetLayer(), 900);
    EXPECT_EQ(inset->GetPosition().y, -50.0f);
    EXPECT_EQ(Player().GetSceneState()->insetName, kDoubleName);
    EXPECT_EQ(Player().GetSceneState()->insetParam, 7);
    EXPECT_NE(strategy->GetOpenInsetData(), nullptr);
    EXPECT_NE(strategy->GetOpenInsetState(), nullptr);
    // Drawn over the scene at once, but a control (answering input) only after the fade.
    EXPECT_FALSE(IsControlOf(Hud(), inset));
    Frame({900, 100}, 0.2f);
    EXPECT_FALSE(IsControlOf(Hud(), inset));
    // 0.2 s plus four steps of 0.05 s make 0.4 s, so the inset becomes a control somewhere between
    // 0.2 s and 0.4 s.
    for (int i = 0; i < 4; ++i)
        Frame({900, 100}, kFrameStep);
    EXPECT_TRUE(IsControlOf(Hud(), inset));
    EXPECT_FLOAT_EQ(inset->GetAlpha(), 1.0f);
}

TEST_F(InsetOpenTest, TheValueEventOpensTheInset)
{
    Start();
    // The text names the inset and Int becomes the opening argument, so the event does the same as
    // OpenInset(kDoubleName, 3).
    ISpy::CScreenValueData request(kDoubleName);
    request.Int = 3;
    Player().SendValue(ISpy::OpenInset, request);
    EXPECT_EQ(strategy->GetInsetName(), kDoubleName);
    EXPECT_EQ(Player().GetSceneState()->insetParam, 3);
}

TEST_F(InsetOpenTest, PartsShowAsTheProfileRemembersThemAndAPartWithoutStateIsLeftAsBuilt)
{
    Start();
    InsetState& state = Scenario().Profile().insets.find(kDoubleName)->second;
    state.objects.find("lock")->second.enabled = 0;
    // The states are changed before opening, which is when they are applied. The last check makes
    // sure that opening does not add the erased state again.
    state.objects.erase("lid");
    ASSERT_TRUE(strategy->OpenInset(kDoubleName, 0));
    auto& parts = strategy->GetInset()->GetNamedChildren();
    EXPECT_FALSE(parts.find("lock")->second->IsVisible());
    EXPECT_TRUE(parts.find("lid")->second->IsVisible());
    EXPECT_EQ(state.objects.find("lid"), state.objects.end());
}

struct MissingCase {
    const char* what;
    std::string name;
    bool dropState;
    bool dropData;
};

TEST_F(InsetOpenTest, AnUnknownInsetOrOneWithoutRecordsOpensNothing)
{
    const std::vector<MissingCase> cases = {
        {"unknown class", "insetNobodyMade", false, false},
        {"no profile state", kDoubleName, true, false},
        {"no game data", kDoubleName, false, true},
    };
    for (const MissingCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Rebuilds the double's records, which the case before may have dropped.
        Start();
        if (c.dropState) Scenario().Profile().insets.erase(kDoubleName);
        if (c.dropData) CGameData::Instance().insets.erase(kDoubleName);
        // The unknown name gets both records, so the first case can fail only for want of a class
        // to create.
        Core::InsertKeyed(CGameData::Instance().insets, "insetNobodyMade");
        Core::InsertKeyed(Scenario().Profile().insets, "insetNobodyMade");
        Recorder().Clear();
        const std::size_t soundsFrom = Sound().Log().size();
        const std::size_t linesFrom = engine->LogLines().size();
        EXPECT_FALSE(strategy->OpenInset(c.name, 1));
        EXPECT_EQ(LinesNaming(c.name, linesFrom), 1u);
        EXPECT_EQ(Played("Dialog window appears", soundsFrom), 0);
        EXPECT_TRUE(Types().empty());
        EXPECT_FALSE(Player().TestFlags(CInsetStrategy::kInsetOpenFlag));
        EXPECT_FALSE(strategy->GetInset());
        EXPECT_TRUE(Player().GetSceneState()->insetName.empty());
        // TearDown removes only the double's own definition, so this extra one has to leave the
        // singleton here.
        CGameData::Instance().insets.erase("insetNobodyMade");
    }
}

TEST_F(InsetOpenTest, ClicksGoToTheFirstVisibleHitPartInMapOrder)
{
    Start();
    OpenShown();
    Recorder().Clear();
    // (170, 170) lies in both "lock" (100..200) and "lid" (150..300). When every hit part
    // declines, the handler posts the drop (44).
    Click(170, 170); // both parts: "lock" comes first and declines, "lid" declines too
    EXPECT_EQ(strategy->clicked, (std::vector<std::string>{"lock", "lid"}));
    EXPECT_EQ(Types(), (std::vector<int>{44}));

    strategy->clicked.clear();
    Recorder().Clear();
    strategy->accepting = {"lock"};
    // "lock" takes the click, so "lid" is not asked and no drop follows.
    Click(170, 170);
    EXPECT_EQ(strategy->clicked, (std::vector<std::string>{"lock"}));
    EXPECT_TRUE(Types().empty());

    strategy->clicked.clear();
    // A hidden part is passed over even though the point is in its area and it would accept.
    strategy->GetInset()->GetNamedChildren().find("lock")->second->SetVisible(false);
    Click(170, 170);
    EXPECT_EQ(strategy->clicked, (std::vector<std::string>{"lid"}));
}

TEST_F(InsetOpenTest, BlockingFlagsKeepPartClicksAndClosingOff)
{
    for (std::uint32_t flag : {8u, 64u, 256u}) {
        SCOPED_TRACE(flag);
        Start();
        OpenShown();
        Player().PushFlags(flag);
        strategy->clicked.clear();
        Recorder().Clear();
        Click(170, 170);
        Close(900, 100);
        // Flags 8 and 64 keep clicks from the parts; under 256 the parts are still asked.
        const bool partsBlocked = flag != 256;
        EXPECT_EQ(strategy->clicked.empty(), partsBlocked);
        // Flags 64 and 256 keep the inset open; under 8 it still closes. The data pointer turns
        // null as soon as closing starts, so no frames are needed to see it.
        const bool closeBlocked = flag != 8;
        EXPECT_EQ(strategy->GetOpenInsetData() != nullptr, closeBlocked);
        Player().PopFlags(flag);
        strategy->FinishClose();
    }
}

TEST_F(InsetOpenTest, OneOpenAndCloseCyclePosts52Then44Then37)
{
    Start();
    Recorder().Clear();
    // This OpenShown leaves the recorder alone, so the 52 of the opening stays in the list.
    OpenShown(5);
    EXPECT_EQ(Played("Dialog window appears"), 1);
    EXPECT_EQ(Played("Dialog window closes"), 0);
    Close(900, 100); // on the scene beside the inset
    EXPECT_EQ(Played("Dialog window closes"), 1);
    EXPECT_EQ(InsetTypes(Types()), (std::vector<int>{52, 44}));
    EXPECT_TRUE(Player().GetSceneState()->insetName.empty());
    EXPECT_EQ(Player().GetSceneState()->insetParam, 0);
    EXPECT_EQ(strategy->GetOpenInsetData(), nullptr);
    // The record is already empty, but the flag, the inset object and the closing event (37) last
    // until the fade ends.
    EXPECT_TRUE(Player().TestFlags(CInsetStrategy::kInsetOpenFlag));
    for (int i = 0; i < 10; ++i)
        Frame({900, 100}, kFrameStep);
    EXPECT_EQ(InsetTypes(Types()), (std::vector<int>{52, 44, 37}));
    EXPECT_EQ(Recorder().Last(ISpy::InsetClosed)->data.Text, kDoubleName);
    EXPECT_FALSE(strategy->GetInset());
    EXPECT_FALSE(Player().TestFlags(CInsetStrategy::kInsetOpenFlag));
    EXPECT_TRUE(strategy->GetInsetName().empty());
}

struct CloseCase {
    const char* what;
    float x, y;
    bool closes;
};

TEST_F(InsetOpenTest, AClickBesideTheInsetOrOnItsFrameClosesItAndOneOnTheHudKeepsIt)
{
    // The frame covers x 80..420 and y 380..420, with its button at x 380..420. So (200, 400) hits
    // the frame beside the button and (400, 400) the button, while y 700 is below both.
    const std::vector<CloseCase> cases = {
        {"scene beside the inset", 900, 100, true},
        {"HUD panel", 900, 700, false},
        {"close button over the HUD", 400, 700, false},
        {"frame", 200, 400, true},
        {"close button", 400, 400, true},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.what);
        Start();
        OpenShown();
        Close(c.x, c.y);
        EXPECT_EQ(strategy->GetOpenInsetData() == nullptr, c.closes);
        // Ends the running fade, or closes an inset that stayed open, before the next case starts
        // a new player.
        strategy->FinishClose();
    }
}

TEST_F(InsetOpenTest, OpeningOverAnOpenInsetClosesTheOldOneFirst)
{
    Start();
    OpenShown();
    // Kept only to compare addresses; the old inset may be gone after the second opening, so it
    // must not be dereferenced.
    const ISpy::CInsetAnim* first = strategy->GetInset().Get();
    Recorder().Clear();
    ASSERT_TRUE(strategy->OpenInset(kDoubleName, 2));
    // The old inset reports closed (37) before the new one reports opened (52), with no fade
    // between and no drop, since no click asked for the close.
    EXPECT_EQ(Types(), (std::vector<int>{37, 52}));
    EXPECT_NE(strategy->GetInset().Get(), first);
    EXPECT_FALSE(IsControlOf(Hud(), strategy->GetInset()));
    // The old inset has left the controls and the new one joins them only after its fade, so the
    // list is empty for now.
    EXPECT_EQ(Hud().GetControls().size(), 0u);
    EXPECT_TRUE(Player().TestFlags(CInsetStrategy::kInsetOpenFlag));
}

TEST_F(InsetOpenTest, ThePuzzleIsConfiguredOnOpeningAndHeardOnceAfterTheFade)
{
    Start();
    ASSERT_TRUE(strategy->OpenInset(kDoubleName, 42));
    auto helper = strategy->GetHelperSpecial();
    ASSERT_TRUE(helper);
    auto* puzzle = dynamic_cast<CHelperDouble*>(helper.Get());
    ASSERT_NE(puzzle, nullptr);
    EXPECT_EQ(puzzle->configured, 42);
    EXPECT_EQ(puzzle->Screen, &Player());
    puzzle->solved = true;
    puzzle->CheckSolved(); // solved before the fade ended: nobody listens yet
    EXPECT_TRUE(strategy->helperReports.empty());

    strategy->FinishClose();
    ASSERT_TRUE(strategy->OpenInset(kDoubleName, 0));
    for (int i = 0; i < 10; ++i)
        Frame({900, 100}, kFrameStep);
    // Each opening builds a new inset with its own helper, so the pointer from the first opening
    // must not be reused.
    puzzle = dynamic_cast<CHelperDouble*>(strategy->GetHelperSpecial().Get());
    ASSERT_NE(puzzle, nullptr);
    puzzle->solved = true;
    puzzle->CheckSolved();
    // The second check of a solved puzzle must not be reported again.
    puzzle->CheckSolved();
    EXPECT_EQ(strategy->helperReports, (std::vector<bool>{true}));
}

} // namespace

} // namespace sceneinsets
