// The hand print dusted with the powder brush, its control and parts stepped as the HUD steps
// an open inset's controls, with a scene player for the held item and the flags.
#include "InsetFixture.h"
#include "game/scene/InsetAnim.h"
#include "anims/registry/Folders.h"
#include "state/GameData.h"
#include "core2/KeyedMap.h"
#include "core2/Delegate.h"
#include "game/scene/HandPrint.h"

using namespace ISpy;
using namespace State;

namespace sceneinsets {

namespace {

const std::string kBrush = "powderbrush";

// A part's alpha after that much dusting: the share of the dusting done.
float Shown(float progress) { return progress / CHandPrint::kMaximum; }

// The print covers (100, 100)..(400, 400).
class HandPrintTest : public InsetTest {
protected:
    // Start comes before MakePrint, which needs the running player for the print's Screen pointer
    // and for the held item.
    void SetUp() override
    {
        InsetTest::SetUp();
        Start();
        MakePrint();
    }
    void TearDown() override
    {
        // The print keeps a plain pointer to the player, so it goes before the base class takes
        // the scene down.
        DropPrint();
        InsetTest::TearDown();
    }
    // A fresh print, activated with the pointer beside it.
    void MakePrint()
    {
        // Lets a test call MakePrint once per row; on the first call there is no print and
        // DropPrint returns at once.
        DropPrint();
        print = Core::THolder<CHandPrint>(new CHandPrint());
        // The rectangle takes both ends of one axis and then both of the other, so this is 100 to
        // 400 each way.
        print->SetHitRect(Core::Rect(100, 400, 100, 400));
        for (int i = 0; i < 2; ++i) {
            Core::THolder<Core::CComponent> part = Core::CContainer::Create();
            // The parts go in fully opaque, so the zero alpha seen later must come from the print
            // itself.
            part->SetAlpha(1.0f);
            print->AddPart(part);
        }
        print->SolvedEvent.Add(Core::MakeDelegate(this, &HandPrintTest::OnSolved));
        print->Screen = &Player();
        // The pointer is placed outside before activation, so the first step inside counts as an
        // entry and not as a stroke.
        Step({50, 50});
        print->Activate();
        // Whatever the set-up caused is wiped: each print starts with an empty hand, no recorded
        // values and no solved reports.
        Player().SetHeldItem("");
        Recorder().Clear();
        solved.clear();
    }
    // The parts hold the print as their parent: it is taken apart, not only dropped.
    void DropPrint()
    {
        if (!print) return;
        print->SolvedEvent.Remove(Core::MakeDelegate(this, &HandPrintTest::OnSolved));
        print->Remove(false);
        print = nullptr;
    }
    void OnSolved(bool value) { solved.push_back(value); }
    // One frame of the print alone: the pointer routed to it, then its tick.
    void Step(const testsupport::Step& step) { testsupport::ControlTestBase::Frame(*print, step, 0.02f); }
    // Pointer steps of dx along y = 200, from x.
    void Sweep(float x, float dx, int steps)
    {
        // The loop includes both ends, so 5 steps make 6 frames but only 5 moves: from 150 by 20
        // the pointer ends at 250, 100 px on.
        for (int i = 0; i <= steps; ++i)
            Step({x + dx * static_cast<float>(i), 200});
    }
    std::vector<float> PartAlphas() const
    {
        std::vector<float> alphas;
        for (const auto& part : print->GetParts())
            alphas.push_back(part->GetAlpha());
        return alphas;
    }

    Core::THolder<CHandPrint> print;
    std::vector<bool> solved;
};

TEST_F(HandPrintTest, PartsAndTheControlStartInvisible)
{
    EXPECT_EQ(print->GetParts().size(), 2u);
    EXPECT_EQ(PartAlphas(), (std::vector<float>{0.0f, 0.0f}));
    EXPECT_EQ(print->GetChildren().size(), 2u);
    EXPECT_EQ(print->GetAlpha(), 0.0f);
    EXPECT_FALSE(print->IsSolved());
}

TEST_F(HandPrintTest, OnlyTheMovingBrushInsideThePrintDusts)
{
    struct Case {
        const char* what;
        std::string held;
        bool flag64;
        float x, dx;
        float progress;
        bool dusting;
    };
    const Case cases[] = {
        {"another item", "key", false, 150, 20, 0, false},      {"no item", "", false, 150, 20, 0, false},
        {"a still pointer", kBrush, false, 150, 0, 0, true},    {"flag 64 set", kBrush, true, 150, 20, 0, true},
        {"outside the print", kBrush, false, 450, 20, 0, true}, {"the brush inside", kBrush, false, 150, 20, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakePrint();
        Player().SetHeldItem(c.held);
        // The player outlives the print made for each row, so the flag is pushed for this row and
        // popped at its end.
        if (c.flag64) Player().PushFlags(64);
        Step({c.x, 200}); // enters, from where the distance starts
        // The first frame of the sweep repeats the entry point and adds nothing; five moves of 20
        // then give the 100 in the last row. Dusting depends on the brush being held, so it is
        // true even where the progress stays 0.
        Sweep(c.x, c.dx, 5);
        EXPECT_FLOAT_EQ(print->GetProgress(), c.progress);
        EXPECT_EQ(print->IsDusting(), c.dusting);
        EXPECT_FLOAT_EQ(PartAlphas().front(), Shown(c.progress));
        if (c.flag64) Player().PopFlags(64);
    }
}

TEST_F(HandPrintTest, EnteringThePrintRestartsTheDistanceFromTheEntryPoint)
{
    // The way out to 450 and the jump back to (300, 300) add nothing. Only the 100 before leaving
    // and the 50 after coming back count, which makes 150.
    Player().SetHeldItem(kBrush);
    Step({150, 200});
    Step({250, 200}); // 100 inside
    Step({450, 200}); // out: nothing
    Step({300, 300}); // in again: the start
    Step({300, 350}); // 50
    EXPECT_FLOAT_EQ(print->GetProgress(), 150.0f);
    EXPECT_EQ(PartAlphas(), (std::vector<float>(2, Shown(150.0f))));
}

TEST_F(HandPrintTest, TheFirstStrokeOfTheBrushShowsThePrintItself)
{
    Player().SetHeldItem("key");
    Sweep(150, 20, 5);
    EXPECT_EQ(print->GetAlpha(), 0.0f);
    // The key's sweep ended at x = 250, yet the brush's first frame at 150 adds no distance.
    // Counting starts there, so the next step gives 20 and not 120.
    Player().SetHeldItem(kBrush);
    Step({150, 200});
    EXPECT_EQ(print->GetAlpha(), 0.0f) << "a still brush";
    Step({170, 200});
    // Shown, at the unfinished shade until whole.
    EXPECT_EQ(print->GetAlpha(), ISpy::CHandPrint::kUnfinishedShade);
    EXPECT_EQ(PartAlphas(), (std::vector<float>(2, Shown(20.0f))));
}

TEST_F(HandPrintTest, ProgressStopsAtSevenHundredWithThePartsOpaqueAndSolvedFiresOnce)
{
    Player().SetHeldItem(kBrush);
    Step({100, 200});
    // Four rounds of 600 px offer 2400, far more than the 700 at which progress must stop.
    for (int round = 0; round < 4; ++round) {
        Sweep(100, 50, 6); // 300 px each way
        Sweep(400, -50, 6);
    }
    EXPECT_FLOAT_EQ(print->GetProgress(), 700.0f);
    EXPECT_TRUE(print->IsWhole());
    EXPECT_EQ(PartAlphas(), (std::vector<float>{1.0f, 1.0f}));
    EXPECT_EQ(print->GetAlpha(), 1.0f) << "the whole print is not fully dark";
    // Found as soon as it is whole: the next tick reports it.
    EXPECT_TRUE(print->IsSolved());
    Step({100, 200});
    EXPECT_EQ(solved, (std::vector<bool>{true}));
    // Eleven more frames on the finished print must not report it again.
    Sweep(100, 0, 10);
    EXPECT_EQ(solved.size(), 1u);
}

TEST_F(HandPrintTest, AClickHandsTheBrushBackOnlyWhileDusting)
{
    // Presses and releases inside the print, then returns the item names posted as inventory
    // clicks. The recorder is cleared on each call, so an earlier click can't be counted twice.
    auto clicks = [&] {
        Recorder().Clear();
        Step({200, 200, true});
        Step({200, 200, false, true});
        std::vector<std::string> posted;
        for (const auto& value : Recorder().values)
            if (value.type == ISpy::ClickInventoryItem) posted.push_back(value.data.Text);
        return posted;
    };
    EXPECT_TRUE(clicks().empty()); // not dusting yet
    Player().SetHeldItem(kBrush);
    EXPECT_EQ(clicks(), (std::vector<std::string>{kBrush}));
    Player().SetHeldItem("");
    // The print needs a frame with the empty hand to notice that the brush is gone.
    Step({200, 200});
    EXPECT_TRUE(print->IsBrushPutAway());
    EXPECT_TRUE(clicks().empty());
    Player().SetHeldItem(kBrush); // taken up again: put away stays
    EXPECT_TRUE(clicks().empty());
    EXPECT_TRUE(print->IsBrushPutAway());
}

} // namespace

} // namespace sceneinsets

namespace sceneinsets {

namespace {

// The look, the definition and the profile entry are all stored under this name, and OpenInset is
// given the same one.
const std::string kPrintInset = "insetPrintDouble";

// An inset whose "Helper" is a hand print over (100, 100)..(400, 400), built and activated as the
// generated looks are.
class CPrintInsetDouble : public ISpy::CInsetAnim {
public:
    static Core::THolder<CPrintInsetDouble> Create()
    {
        Core::THolder<CPrintInsetDouble> inset(new CPrintInsetDouble());
        Core::THolder<CHandPrint> print(new CHandPrint());
        print->SetName(L"Helper");
        print->SetHitRect(Core::Rect(100, 400, 100, 400));
        print->AddPart(Core::CContainer::Create());
        print->Activate();
        // The helper is kept as a plain component, so the test has to cast it back to reach the
        // print's own methods.
        inset->m_helper = Core::THolder<Core::CComponent>(print);
        inset->AddChild(inset->m_helper);
        inset->SetHitRect(Core::Rect(80, 420, 80, 420));
        inset->Activate();
        return inset;
    }
    // The result is the caller's own holder, filled from the member, so assigning to it later
    // leaves the inset's helper alone.
    Core::THolder<Core::CComponent>& GetHelper(Core::THolder<Core::CComponent>& out) override { return out = m_helper; }
    NamedChildMap& GetNamedChildren() override { return m_parts; }
    Core::THolder<Core::CComponent>& GetFrame(Core::THolder<Core::CComponent>& out) override { return out = m_frame; }

private:
    NamedChildMap m_parts;
    Core::THolder<Core::CComponent> m_frame;
    Core::THolder<Core::CComponent> m_helper;
};

// Ties the double's class to its inset name, so that opening that inset builds the double.
struct PrintInsetDoubles : Anims::InsetsAnim {
    void Enter()
    {
        Anims::InsetsAnim::GetNameMapSize();
        Add<CPrintInsetDouble>(kPrintInset);
    }
};

// The bool exists only so that its initializer runs at program start, handing over the
// registration before any test begins.
const bool kPrintInstalled = [] {
    AddLookDoubles([] { PrintInsetDoubles().Enter(); });
    return true;
}();

class HandPrintInsetTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        (void)kPrintInstalled;
        Scenario().Location("Deck", 0).Scene("Deck_0", 0);
        // The definition and the profile entry are both in place before the player starts. The
        // HelperComplete group holds one script event, whose posting is what Revealed counts.
        InsetDef& def = Core::InsertKeyed(CGameData::Instance().insets, kPrintInset);
        Core::InsertKeyed(def.groups, "HelperComplete").items = {ScriptEvent("printRevealed")};
        Core::InsertKeyed(Scenario().Profile().insets, kPrintInset);
        Folder("Deck_0").Write();
        strategy = ISpy::CInsetStrategy::Create();
        StartPlayer("Deck_0", {strategy});
    }
    void TearDown() override
    {
        // The inset is closed while the player and its definition still exist; the definition is
        // then erased from the shared game data so that later tests don't see it.
        strategy->FinishClose();
        strategy = nullptr;
        CGameData::Instance().insets.erase(kPrintInset);
        SceneTest::TearDown();
    }
    static GroupItem ScriptEvent(const std::string& name)
    {
        GroupItem item;
        item.kind = 5;
        item.name = name;
        return item;
    }
    // The scene player's frame, then the HUD with the inset among its controls.
    void Step(float x, float y) { HudFrame({x, y}, 0.05f); }
    // Each comparison adds 0 or 1, so a second run of the group would show up as 2.
    int Revealed()
    {
        int count = 0;
        for (const auto& value : Recorder().values)
            count += value.type == ISpy::ScriptEvent && value.data.Text == "printRevealed";
        return count;
    }
    Core::THolder<ISpy::CInsetStrategy> strategy;
};

TEST_F(HandPrintInsetTest, DustingThePrintOfAnOpenInsetRunsHelperCompleteOnce)
{
    ASSERT_TRUE(strategy->OpenInset(kPrintInset, 0));
    auto* print = dynamic_cast<CHandPrint*>(strategy->GetHelperSpecial().Get());
    ASSERT_NE(print, nullptr);
    // The double never sets Screen, so this shows that opening the inset connected the print to
    // the player.
    EXPECT_EQ(print->Screen, &Player());
    for (int i = 0; i < 8; ++i)
        Step(900, 50); // past the fade, beside the print
    Player().SetHeldItem(kBrush);
    // Odd rounds run backwards, since 500 - x turns 100..400 into 400..100. Each round therefore
    // starts where the last one ended, and three passes of 300 px give 900, enough for the 700
    // needed.
    for (int round = 0; round < 3; ++round)
        for (float x = 100; x <= 400; x += 50)
            Step(round % 2 ? 500 - x : x, 200);
    EXPECT_TRUE(print->IsWhole());
    EXPECT_TRUE(print->IsSolved()) << "whole, the print is found at once";
    // Further frames over the finished print give the group a chance to run again, which the count
    // of 1 rules out.
    for (int i = 0; i < 5; ++i)
        Step(200, 200);
    EXPECT_EQ(Revealed(), 1);
}

} // namespace

} // namespace sceneinsets
