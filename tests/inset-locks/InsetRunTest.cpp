// The three puzzles inside insets that the inset strategy opens: solved by scripted input, each
// reports once, and the inset runs its "HelperComplete" event (the coin taken, then the scripted
// 0.7 s close).
#include "LockFixture.h"
#include "support/scene/DialDrag.h"
#include "anims/registry/Folders.h"
#include "state/GameData.h"
#include "core2/KeyedMap.h"
#include "game/scene/InsetStrategy.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include <cmath>

using namespace ISpy;
using namespace State;

namespace insetlocks {

namespace {

// CLockInsetDouble builds its helper without arguments, so the slider's place has to be fixed in a
// type of its own.
class CSliderAt600 : public CSliderDouble {
public:
    CSliderAt600() : CSliderDouble(600) {}
};

// An inset whose whole area takes clicks, with no parts of its own, a frame far away and the
// puzzle as its "Helper". Made as a generated inset is: its child controls join at creation.
template <class Helper>
class CLockInsetDouble : public ISpy::CInsetAnim {
public:
    static Core::THolder<CLockInsetDouble> Create()
    {
        Core::THolder<CLockInsetDouble> made(new CLockInsetDouble());
        made->Activate();
        return made;
    }
    CLockInsetDouble()
    {
        // The rectangle is given as left, right, top, bottom: x 0 to 1024, y 0 to 660.
        SetHitRect(Core::Rect(0, 1024, 0, 660));
        m_helper = Core::THolder<Core::CComponent>(new Helper());
        m_helper->SetName(L"Helper");
        AddChild(m_helper);
        m_frame = Core::THolder<Core::CComponent>(CPictureDouble::Create(L"Frame", 10, 10));
        m_frame->SetPositionXY(1000, 640);
        AddChild(m_frame);
    }
    Core::THolder<Core::CComponent>& GetHelper(Core::THolder<Core::CComponent>& out) override { return out = m_helper; }
    NamedChildMap& GetNamedChildren() override { return m_parts; }
    Core::THolder<Core::CComponent>& GetFrame(Core::THolder<Core::CComponent>& out) override { return out = m_frame; }

private:
    NamedChildMap m_parts;
    Core::THolder<Core::CComponent> m_frame;
    Core::THolder<Core::CComponent> m_helper;
};

// Each name serves twice: as the key of the look in the inset registry and as the key of the
// definition in the game data, so both must match for OpenInset to find the double.
const std::string kSafe = "insetSafeDouble";
const std::string kNautical = "insetNauticalDouble";
const std::string kSlider = "insetSliderDouble";

// Derives from the inset registry to register the doubles through its own Add, one look for each
// name.
struct LockInsets : Anims::InsetsAnim {
    void Enter()
    {
        // The demo's safe gets the dial double in place of its look.
        GetFactory("insetSafe");
        Add<CLockInsetDouble<CSafeLockDouble>>("insetSafe");
        Add<CLockInsetDouble<CSafeLockDouble>>(kSafe);
        Add<CLockInsetDouble<CNauticalLockDouble>>(kNautical);
        Add<CLockInsetDouble<CSliderAt600>>(kSlider);
    }
};

// Runs during static initialisation, before any test starts. It stands below the name constants
// because objects in one file are initialised in order, and Enter reads those strings.
const bool kInstalled = [] {
    AddLookDoubles([] { LockInsets().Enter(); });
    return true;
}();

GroupItem Action(int kind, const std::string& name)
{
    GroupItem item;
    item.kind = kind;
    item.name = name;
    return item;
}

// Plays each puzzle through the whole chain: scripted pointer frames solve it, its report makes
// the strategy run the inset's event, and the recorder shows the coin and then the close.
class InsetRunTest : public LockTest {
protected:
    void SetUp() override
    {
        LockTest::SetUp();
        (void)kInstalled;
    }
    void TearDown() override
    {
        // A test may end with the inset still open or closing. The close is finished while its
        // definition still exists, then the strategy is let go, and only after that are the
        // definitions erased and the scene torn down. It is null if a test stopped before creating
        // it.
        if (strategy) strategy->FinishClose();
        strategy = nullptr;
        for (const std::string& name : {kSafe, kNautical, kSlider})
            CGameData::Instance().insets.erase(name);
        LockTest::TearDown();
    }
    // Opens the inset over a scene; its "HelperComplete" takes the coin and closes it.
    template <class Helper>
    Helper& Open(const std::string& name, std::int32_t argument)
    {
        InsetDef& def = Core::InsertKeyed(CGameData::Instance().insets, name);
        // The coin stands before the close, and ExpectCompleteThenClosed relies on that order.
        Core::InsertKeyed(def.groups, "HelperComplete").items = {Action(2, "coin"), Action(6, "")};
        Core::InsertKeyed(Scenario().Profile().insets, name);
        // The scene's data and folder have to exist before the player starts on it.
        Scenario().Location("Deck", 0).Scene("Deck_0", 0);
        Folder("Deck_0").Write();
        strategy = ISpy::CInsetStrategy::Create();
        StartPlayer("Deck_0", {strategy});
        EXPECT_TRUE(strategy->OpenInset(name, argument));
        // The strategy knows the helper only by its base type. The cast also accepts a derived
        // double, so CSliderAt600 can be asked for as CSliderDouble.
        auto* helper = dynamic_cast<Helper*>(strategy->GetHelperSpecial().Get());
        EXPECT_TRUE(helper);
        reports = 0;
        CountReports(*helper);
        Wait(1.0f); // the opening fade, and the dial's set-up
        // Events of the opening are dropped, so that later counts cover only what solving causes.
        Recorder().Clear();
        return *helper;
    }
    void Play(float x, float y, bool press = false, bool release = false) { HudFrame({x, y, press, release}); }
    void Wait(float seconds)
    {
        // Rounds because a division such as 0.6f / 0.1f may fall just under a whole number, and
        // cutting it off would lose a frame.
        const long frames = std::lround(seconds / 0.1f);
        // The pointer rests at (1010, 10), away from the puzzles' own areas and the frame picture
        // at y 640.
        for (long i = 0; i < frames; ++i)
            HudFrame({1010, 10}, 0.1f);
    }
    int Count(ISpy::ScreenValueType type) { return Recorder().Count(type); }
    // Drags through the default combination, each number let go of once the dial has settled.
    void SolveDial(CSafeLockDouble& dial)
    {
        // The drag is made in screen coordinates, so the centre is read from where the opened
        // inset has placed the dial.
        const Core::Vector2 centre = dial.lock->LocalToWorld(Core::Vector2{0, 0});
        DragDial(
            centre, {-0.8f, 4.968f, -4.58f}, [&](const testsupport::Step& step) { HudFrame(step); },
            [&] { EXPECT_EQ(Count(ISpy::ItemToInventory), 0) << "nothing counts while the dial is held"; });
        EXPECT_TRUE(dial.IsOpened());
    }
    // The report ran "HelperComplete": the coin now, the close 0.7 s later.
    void ExpectCompleteThenClosed()
    {
        // OnReport adds 1 for a solved report and 100 for an unsolved one, so exactly 1 means a
        // single solved report and nothing else.
        EXPECT_EQ(reports, 1);
        EXPECT_EQ(Count(ISpy::ItemToInventory), 1);
        EXPECT_EQ(Recorder().Last(ISpy::ItemToInventory)->data.Text, "coin");
        EXPECT_EQ(Count(ISpy::InsetClosed), 0);
        // Brackets the close: after six frames of 0.1 s it must not have happened, after two more,
        // at 0.8 s, it must have, once.
        Wait(0.6f);
        EXPECT_EQ(Count(ISpy::InsetClosed), 0);
        Wait(0.2f);
        EXPECT_EQ(Count(ISpy::InsetClosed), 1);
        EXPECT_FALSE(strategy->GetInset());
        // Closing must neither hand out the coin again nor make the puzzle report a second time.
        EXPECT_EQ(Count(ISpy::ItemToInventory), 1);
        EXPECT_EQ(reports, 1);
        EXPECT_EQ(Scenario().Profile().inventory.find("coin")->second.count, 1);
    }

    Core::THolder<ISpy::CInsetStrategy> strategy;
};

TEST_F(InsetRunTest, TheDefaultCombinationOpensTheSafe)
{
    SolveDial(Open<CSafeLockDouble>(kSafe, 0));
    ExpectCompleteThenClosed();
}

TEST_F(InsetRunTest, ThePatternOpensTheNauticalLockOfVariantTwo)
{
    // The argument given to OpenInset reaches the lock as its variant.
    CNauticalLockDouble& nautical = Open<CNauticalLockDouble>(kNautical, 2);
    EXPECT_EQ(nautical.GetVariant(), 2);
    for (int column : {2, 2, 2, 3, 4}) {
        // The point (50, 80) lies well inside a button's 106 x 178 box, and it is converted anew
        // for each press.
        const Core::Vector2 button =
            nautical.buttons["button" + std::to_string(column)]->LocalToWorld(Core::Vector2{50, 80});
        Play(button.x, button.y, true);
        Play(button.x, button.y, false, true);
        // Five frames let the lock finish reacting before the next press.
        Wait(0.5f);
    }
    EXPECT_EQ(nautical.GetShown(), (std::vector<int>{0, 1, 4, 2, 3}));
    ExpectCompleteThenClosed();
}

TEST_F(InsetRunTest, TheSliderDraggedToItsStartOpensTheCase)
{
    CSliderDouble& slider = Open<CSliderDouble>(kSlider, 0);
    const Core::Vector2 grip = slider.cursor->LocalToWorld(Core::Vector2{0, 0});
    Play(grip.x, grip.y, true);
    EXPECT_TRUE(Player().TestFlags(CAttacheSlider::kHeldFlag));
    // Ten steps of 21 cover the 210 wide track, each taking 10 off the value, so the last one
    // lands on 0 and solves the slider with the button still down.
    for (int i = 1; i <= 10; ++i)
        Play(grip.x - 21.0f * static_cast<float>(i), grip.y);
    EXPECT_FALSE(Player().TestFlags(CAttacheSlider::kHeldFlag));
    // The release comes after the solve and must not disturb it, which the single report confirms.
    Play(grip.x - 210, grip.y, false, true);
    ExpectCompleteThenClosed();
}

TEST_F(InsetRunTest, TheDemoSafeOpensOnTheDefaultCombinationAndGivesTheCoin)
{
    ASSERT_TRUE(UseDemoContent());
    auto items = ISpy::CInteractiveItemsStrategy::Create();
    strategy = ISpy::CInsetStrategy::Create();
    auto& player = StartPlayer("ProfessorsRoom_0", {items, strategy});
    // Goes through the scene item instead of calling OpenInset, so the demo's own data has to link
    // the item to the inset and supply the event that gives the coin.
    items->ActivateObject(player.FindGameObject("it_safe"));
    ASSERT_EQ(strategy->GetInsetName(), "insetSafe");
    // Succeeds only if the dial double registered under "insetSafe" is the look in use.
    auto* dial = dynamic_cast<CSafeLockDouble*>(strategy->GetHelperSpecial().Get());
    ASSERT_TRUE(dial);
    CountReports(*dial);
    Wait(1.0f);
    Recorder().Clear();
    SolveDial(*dial);
    ExpectCompleteThenClosed();
}

} // namespace

} // namespace insetlocks
