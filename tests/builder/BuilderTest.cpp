// The one builder over look rows: what each kind of row makes, the order of work, stepwise builds,
// tracks and their forms, lists, insertion-ordered maps and the family hook.
#include "anims/registry/Generated.h"
#include "anims/registry/LookBuilder.h"
#include "core2/ClipRect.h"
#include "core2/KeyAnimator.h"
#include "core2/Label.h"
#include "core2/Sprite.h"
#include "core2/TextTable.h"
#include "core2/UI/ListBox.h"
#include "core2/UI/ListBoxItem.h"
#include "core2/UI/WarmUpQueue.h"
#include "support/HeadlessEngineScope.h"
#include <gtest/gtest.h>

namespace builder_test {

using namespace Anims;

// Children that note their destruction.
inline std::vector<std::wstring>& Deaths()
{
    // The log lives as long as the process, so entries from one test would still be there in the
    // next; the fixture clears it before each test.
    static std::vector<std::wstring> log;
    return log;
}
class Piece : public Core::UI::CListBoxItem {
public:
    // A derived destructor runs before its base's, so the name held by the base can still be read
    // here. That lets a test tell which child died, and when.
    ~Piece() override { Deaths().push_back(GetName()); }
    Core::THolder<Core::CComponent> GetLabel() override { return nullptr; }
};
inline std::vector<bool>& FactoryFlags()
{
    // One entry per MakePiece call, in call order: true when the builder making the piece was
    // stepwise.
    static std::vector<bool> flags;
    return flags;
}
inline Core::THolder<Core::CComponent> MakePiece(bool stepwise)
{
    FactoryFlags().push_back(stepwise);
    return Core::THolder<Core::CComponent>(new Piece);
}

// Pairs of time and alpha: alpha 0 at time 0 and alpha 1 at time 1, which gives the two keys that
// the mixed test counts.
inline constexpr float kFade[] = {0, 0, 1, 1};
// Six rows that differ in what they leave out. Rows 1 and 3 have no name, so their children get a
// default one and are not kept. Row 5 has a name but opts out with Unkept, and gives no size, so
// it takes the texture's. Rows 0, 2 and 4 carry a track, and so add an animator.
inline constexpr LookRow kMixedRows[] = {
    SpriteRow(TextureId::cursor).Named(L"Arrow").At(1, 2).Size(30, 40).Layer(3).Track(StaticTrack()),
    PlaceholderRow(0xFFC0C0FF).At(5, 6).Size(100, 50).Alpha(0.5f),
    LabelRow("fonts/none.bin")
        .Key(L"UI.NoSuchText")
        .Box(120, 30)
        .Align(2, 1)
        .Wrap()
        .Named(L"Caption")
        .Track(AlphaKeys(kFade)),
    ClipRow().At(0, 0).Size(200, 100).Layer(7),
    ObjectRow(MakePiece).Named(L"Item").InList(0).InMap(0).Track(EmptyTrack()),
    SpriteRow(TextureId::cursor).Color(0xFF00FF00).Blend(5, 1).Named(L"Loose").Unkept(),
};
// The arguments are length, speed, start, end and loops, each with a value of its own, so a mix-up
// between two of them shows in the getters.
inline constexpr Look kMixedLook = MakeLook(kMixedRows, TimelineFull(2, 0.5f, 0.25f, 1.5f, 3, kPlays));
// GetCaption finds its child by the role name, so the text here must match the name in row 2.
QUENLITH_GENERATED_CLASS(CMixed, Core::CAnimation, kMixedLook,
                         QUENLITH_ROLE_GETTER(GetCaption, Core::CLabel, L"Caption"));

// A map filled out of name order, with one name twice; a list typed as the base's accessor.
inline constexpr LookRow kOrderRows[] = {
    ObjectRow(MakePiece).Named(L"b").InMap().InList(0),   ObjectRow(MakePiece).Named(L"a").InMap().InList(0),
    ObjectRow(MakePiece).Named(L"Dup").InMap().InList(0), ObjectRow(MakePiece).Named(L"c").InMap(1),
    ObjectRow(MakePiece).Named(L"Dup").InMap().Unkept(),
};
// List 0 gets b, a and the first Dup. Map 0 gets the same three names and then the second Dup, and
// map 1 gets only c. Both InMap() and InList(0) on a row add to the same child, not to copies of
// it.
inline constexpr Look kOrderLook = MakeLook(kOrderRows);
using ListBoxStores = Stores<Lists<Core::UI::CListBox::RowList>>;
// The stores type list 0 as the list box's own RowList, which lets GetRowParts return a reference
// of that type.
QUENLITH_GENERATED_CLASS_STORES(COrdered, Core::UI::CListBox, kOrderLook, ListBoxStores,
                                QUENLITH_LIST_GETTER(GetRowParts, RowList, 0));

inline std::vector<std::wstring>& Attached()
{
    static std::vector<std::wstring> log;
    return log;
}
inline void AttachAndLog(Core::CContainer& self, const Core::THolder<Core::CComponent>& child)
{
    // The name is read before the child is attached, so the log also shows that the builder names
    // a child before it calls the hook.
    Attached().push_back(child->GetName());
    // The hook replaces the builder's own attaching, so it has to add the child itself; without
    // this call the object would end up with no children.
    self.AddChild(child);
}
inline constexpr LookRow kHookRows[] = {ObjectRow(MakePiece), ObjectRow(MakePiece).Named(L"Part")};
inline constexpr Look kHookLook = MakeLook(kHookRows).WithAttach(AttachAndLog);
QUENLITH_GENERATED_CLASS(CHooked, Core::CContainer, kHookLook);

// A parent whose object row is a generated class: the child gets the builder's stepwise flag.
inline constexpr LookRow kParentRows[] = {ObjectRow(ChildOf<CHooked>).Named(L"Kid"), ObjectRow(MakePiece)};
// Row 0 makes a child that is itself built from rows, and row 1 a plain piece. A full build
// therefore calls MakePiece three times: twice for the rows of Kid and once for the parent's own.
inline constexpr Look kParentLook = MakeLook(kParentRows);
QUENLITH_GENERATED_CLASS(CParentLook, Core::CContainer, kParentLook);

// A screen layout that a hand-written screen derives from, with getters by role name.
inline constexpr LookRow kScreenRows[] = {
    SpriteRow(TextureId::cursor).Named(L"Back").Size(10, 10),
    ObjectRow(ChildOf<CHooked>).Named(L"Panel"),
    LabelRow("fonts/none.bin").Text(L"Title").Box(100, 20).Named(L"Title").Layer(4),
};
inline constexpr Look kScreenLook = MakeLook(kScreenRows, Timeline(1, 0, kWaits));
// Unlike the classes above, a layout starts its build in its own constructor, so a derived screen
// has its children, or its place in the queue, before its own constructor body runs.
QUENLITH_GENERATED_LAYOUT(CScreenLayout, Core::CAnimation, kScreenLook,
                          QUENLITH_ROLE_GETTER(GetTitle, Core::CLabel, L"Title"));
class Screen : public CScreenLayout {
public:
    Screen() = default;
    // The flag must reach the layout's constructor, as the choice between building at once and
    // queueing is made there.
    explicit Screen(bool stepwise) : CScreenLayout(stepwise) {}
};

} // namespace builder_test

namespace {

using namespace builder_test;
using Anims::BuiltFrame;

class BuilderTest : public ::testing::Test {
protected:
    // Texture entries are set up before a test builds sprite rows that refer to them, and the
    // three shared logs are emptied so that each test sees only its own entries.
    void SetUp() override
    {
        Anims::InitTextureResources();
        Deaths().clear();
        FactoryFlags().clear();
        Attached().clear();
    }
    // A member of the fixture is constructed before SetUp and destroyed after the test body, so
    // the engine outlives the objects that the body holds in local variables.
    testsupport::HeadlessEngineScope engine;
};

TEST_F(BuilderTest, EachKindOfRowMakesItsChildWithTheRowValues)
{
    auto object = CMixed::Create();
    const auto& children = object->GetChildren();
    ASSERT_EQ(children.size(), 6u);

    auto arrow = Core::DynamicCast<Core::CSprite>(children[0]);
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->GetName(), L"Arrow");
    EXPECT_EQ(arrow->GetResource().Get(), GetTextureEntry(TextureId::cursor).Get());
    // The row gives no blend pair and no colour, so these are the defaults of a sprite row: 1 and
    // 6, and opaque white.
    EXPECT_EQ(arrow->GetBlendSource(), 1);
    EXPECT_EQ(arrow->GetBlendDest(), 6);
    EXPECT_EQ(arrow->GetColor(), 0xFFFFFFFFu);
    EXPECT_EQ(arrow->GetScale().x, 30.0f);
    EXPECT_EQ(arrow->GetLayer(), 3);

    auto marker = Core::DynamicCast<Core::CSprite>(children[1]);
    ASSERT_TRUE(marker);
    // The default name uses the index of the row, not a count of unnamed rows: the marker is row 1
    // and becomes tempComponent1, although it is the first without a name.
    EXPECT_EQ(marker->GetName(), L"tempComponent1");
    EXPECT_EQ(marker->GetResource().Get(), GetTextureEntry(TextureId::black_hole).Get());
    EXPECT_EQ(marker->GetBlendDest(), 1);
    EXPECT_EQ(marker->GetColor(), 0xFFC0C0FFu);
    EXPECT_EQ(marker->GetAlpha(), 0.5f);

    auto caption = Core::DynamicCast<Core::CLabel>(children[2]);
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->GetText(), Core::GetTextRecord(L"UI.NoSuchText").text); // the missing key's text
    EXPECT_EQ(caption->GetBoxSize().x, 120.0f);
    EXPECT_EQ(caption->GetBoxSize().y, 30.0f);
    EXPECT_TRUE(caption->GetWrap());
    // The second argument of Align is the vertical one: Align(2, 1) gives 1 here.
    EXPECT_EQ(caption->GetVAlign(), 1);

    EXPECT_TRUE(Core::DynamicCast<Core::CClipRect>(children[3]));
    // The size of a clip row becomes the child's scale, as for a sprite: Size(200, 100) gives a y
    // scale of 100.
    EXPECT_EQ(children[3]->GetScale().y, 100.0f);
    EXPECT_EQ(children[4]->GetName(), L"Item");
    auto loose = Core::DynamicCast<Core::CSprite>(children[5]);
    EXPECT_EQ(loose->GetBlendSource(), 5);
    EXPECT_EQ(loose->GetColor(), 0xFF00FF00u);
    // The entry's own size when the row gives none.
    const auto& entry = GetTextureEntryData(TextureId::cursor);
    EXPECT_EQ(loose->GetScale().x, entry.right - entry.left);

    // Kept: named rows but the unkept one, in order; accessors by role name.
    EXPECT_EQ(CMixed::kKeptCount, 3u);
    // Kept slots are numbered apart from children: Item is child 4 but slot 2, after Arrow and
    // Caption.
    EXPECT_EQ(object->GetKept(2)->GetName(), L"Item");
    Core::THolder<Core::CLabel> got;
    EXPECT_EQ(object->GetCaption(got).Get(), caption.Get());
    EXPECT_EQ(object->GetRole<Core::CSprite>(L"Arrow").Get(), arrow.Get());
    // Loose is attached as child 5, but a lookup by role sees only kept children, so it finds
    // nothing.
    EXPECT_FALSE(object->GetRole(L"Loose"));

    // Tracks: static, key table, and an empty one that still adds an animator.
    const auto& animators = object->GetAnimators();
    // Three animators for the three rows with a track, in row order; rows without one add none, so
    // index 1 here belongs to row 2.
    ASSERT_EQ(animators.size(), 3u);
    auto keysOf = [&](std::size_t i) {
        return dynamic_cast<Core::CKeyAnimator*>(animators[i].Get())->GetStrategy().GetKeys();
    };
    EXPECT_EQ(keysOf(0).size(), 2u);
    // A static track still has two keys, and both hold the transform of the row; the 40 comes from
    // Size(30, 40).
    EXPECT_EQ(keysOf(0)[1].key.scaleY, 40.0f);
    EXPECT_EQ(keysOf(1).size(), 2u);
    EXPECT_EQ(keysOf(2).size(), 0u);

    EXPECT_EQ(object->GetLength(), 2.0f);
    EXPECT_EQ(object->GetSpeed(), 0.5f);
    EXPECT_EQ(object->GetStart(), 0.25f);
    EXPECT_EQ(object->GetEnd(), 1.5f);
    EXPECT_EQ(object->GetLoops(), 3);
    EXPECT_TRUE(object->IsPlaying());
    object->Remove(false);
}

TEST_F(BuilderTest, StepwiseBuildsOnlyTheCurrentRowAndAlwaysTheTail)
{
    Core::THolder<CMixed> object(new CMixed);
    // A new object stands at step -1, which matches no row. No child is made, yet the timeline
    // values are set, since that tail runs on every Build call.
    object->Build(true); // at -1
    EXPECT_EQ(object->GetChildCount(), 0u);
    EXPECT_TRUE(object->IsPlaying());
    EXPECT_EQ(object->GetLength(), 2.0f);
    object->SetCurrentBuildStep(2);
    object->Build(true);
    // Build does not move the step on, so a second call at step 2 makes row 2 again: two captions
    // are attached, and the kept slot holds the later one.
    object->Build(true);
    ASSERT_EQ(object->GetChildCount(), 2u);
    EXPECT_EQ(object->GetChildren()[0]->GetName(), L"Caption");
    EXPECT_EQ(object->GetChildren()[1]->GetName(), L"Caption");
    EXPECT_FALSE(object->GetKept(0));
    EXPECT_EQ(object->GetKept(1).Get(), object->GetChildren()[1].Get()); // the second replaced the first
    // Rows run from 0 to 5, so step 6 is one past the last and adds nothing.
    object->SetCurrentBuildStep(6);
    object->Build(true);
    EXPECT_EQ(object->GetChildCount(), 2u);
    object->Remove(false);
}

TEST_F(BuilderTest, ObjectRowsGetTheBuildersStepwiseFlag)
{
    auto& queue = WarmUpQueue::Instance();
    auto parent = CParentLook::CreateChild(true);
    // One call runs one row. Row 0 makes Kid, which joins the queue without building its own rows,
    // so the queue then holds the parent, with a row left, and Kid.
    queue.ProcessOne();
    ASSERT_EQ(parent->GetChildCount(), 1u);
    auto kid = Core::DynamicCast<CHooked>(parent->GetKept(0));
    ASSERT_TRUE(kid);
    EXPECT_EQ(kid->GetChildCount(), 0u); // queued behind its parent
    EXPECT_EQ(queue.GetQueuedCount(), 2u);
    while (!queue.IsEmpty())
        queue.ProcessOne();
    EXPECT_EQ(kid->GetChildCount(), 2u);
    // Two pieces from the rows of Kid and one from the parent's second row, each made with the
    // flag set.
    EXPECT_EQ(FactoryFlags(), (std::vector<bool>{true, true, true}));
    parent->Remove(false);

    // Cleared so that the one-shot build below is counted alone and not added to the three entries
    // above.
    FactoryFlags().clear();
    auto once = CParentLook::Create();
    EXPECT_EQ(FactoryFlags(), (std::vector<bool>{false, false, false}));
    once->Remove(false);
}

TEST_F(BuilderTest, MapsKeepInsertionOrderAndASecondNameReplacesInPlace)
{
    auto object = COrdered::Create();
    std::vector<std::string> keys;
    for (const auto& [key, child] : object->GetNamedChildMap())
        keys.push_back(key);
    // b stays before a, so the map is not sorted. The second Dup takes over the place of the first
    // instead of adding a fourth entry.
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "a", "Dup"}));
    // The entry points at child 4, made by the last row, and no longer at child 2.
    EXPECT_EQ(object->GetNamedChildMap().at("Dup").Get(), object->GetChildren()[4].Get());
    ASSERT_EQ(object->GetMap<1>().size(), 1u);
    EXPECT_EQ(object->GetMap<1>().begin()->first, "c");
    // The list is the list box's own row list, typed as its accessor returns it.
    Core::UI::CListBox::RowList& rows = object->GetRowParts();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1]->GetName(), L"a");
    // Replacing a map entry detaches nothing: both children named Dup stay attached, and the list
    // still holds the first.
    EXPECT_EQ(object->GetChildCount(), 5u);
    object->Remove(false);
}

TEST_F(BuilderTest, ReleasesHoldersLastFirstThenMapsThenLists)
{
    auto object = COrdered::Create();
    object->Remove(false);
    // Drops the test's own holder, which lets the stores go and the pieces with them; the log is
    // read only after this.
    object = nullptr;
    // The holders (b, a, the first Dup, c) go first but each child is still in a map or the list;
    // the first map then lets go of the second Dup, the second map of c, the list of b, a, Dup.
    const std::vector<std::wstring> expected = {L"Dup", L"c", L"b", L"a", L"Dup"};
    // The log has names only, so the two Dups look alike: the first entry is child 4, held by the
    // map alone, and the last is child 2, which the list kept alive.
    EXPECT_EQ(Deaths(), expected);
}

TEST_F(BuilderTest, ALayoutBuildsInItsConstructorAtOnceOrThroughTheQueue)
{
    Core::THolder<Screen> once(new Screen);
    // The asset name comes from the layout's class without its leading C, not from the derived
    // Screen.
    EXPECT_EQ(once->GetAssetName(), L"ScreenLayout");
    EXPECT_EQ(once->GetChildCount(), 3u);
    Core::THolder<Core::CLabel> title;
    EXPECT_EQ(once->GetTitle(title)->GetText(), L"Title");
    // Steps are counted only for a queued build: 0 after building at once, 3 for the same rows
    // when stepwise.
    EXPECT_EQ(once->GetBuildStepCount(), 0);
    once->Remove(false);

    auto& queue = WarmUpQueue::Instance();
    Core::THolder<Screen> stepwise(new Screen(true));
    EXPECT_EQ(stepwise->GetChildCount(), 0u);
    EXPECT_EQ(stepwise->GetBuildStepCount(), 3);
    EXPECT_EQ(queue.GetQueuedCount(), 1u);
    // Title is made by row 2, which has not run yet, so the getter gives an empty holder although
    // the same variable was just used with the first screen.
    EXPECT_FALSE(stepwise->GetTitle(title));
    // The layout is alone in the queue, so these two calls run its rows 0 and 1, Back and then
    // Panel.
    queue.ProcessOne();
    queue.ProcessOne();
    // The panel made at step 1 is stepwise too and queued behind the layout.
    EXPECT_EQ(queue.GetQueuedCount(), 2u);
    while (!queue.IsEmpty())
        queue.ProcessOne();
    EXPECT_EQ(stepwise->GetChildCount(), 3u);
    EXPECT_EQ(stepwise->GetRole<CHooked>(L"Panel")->GetChildCount(), 2u);
    EXPECT_TRUE(stepwise->GetTitle(title));
    // Seven in all: one for the local holder and two for each of the three children. A reference
    // still held by the queue would make it eight.
    EXPECT_EQ(stepwise->GetRefCount(), 1 + 2 * 3); // the queue has let go
    stepwise->Remove(false);
}

TEST_F(BuilderTest, TheFamilyHookAttachesInPlaceOfAddChild)
{
    auto object = CHooked::Create();
    EXPECT_EQ(Attached(), (std::vector<std::wstring>{L"tempComponent0", L"Part"}));
    // Exactly two: the builder does not add a child again after the hook has done so.
    EXPECT_EQ(object->GetChildCount(), 2u);
    object->Remove(false);
}

// Frames of the forms: t, then the six values; the row's transform is (10, 20, 30, 40, 0, a).
struct FormCase {
    const char* label;
    LookRow row;
    std::vector<std::vector<float>> frames;
};

std::vector<std::vector<float>> FramesOf(const LookRow& row)
{
    // Each frame becomes a plain vector of seven numbers, so whole tracks can be compared and
    // printed. The comparison is exact, so the frames must carry the values of the row without
    // rounding.
    std::vector<std::vector<float>> out;
    for (const BuiltFrame& f : TrackFrames(row))
        out.push_back({f.time, f.value[0], f.value[1], f.value[2], f.value[3], f.value[4], f.value[5]});
    return out;
}

// Three ramps with gaps between them, passed as an array; the forms with one or two ramps are
// given inline.
inline constexpr Ramp kBlink[] = {In(0.1f, 0.2f), Out(0.3f, 0.4f), In(0.5f, 0.6f)};
// The base is constant, so each chained call gives a changed copy and no case can affect another.
// A clip row needs no texture, so these tests run without the engine.
inline constexpr LookRow kBase = ClipRow().At(10, 20).Size(30, 40);

TEST(BuilderForms, EachFormGivesItsFramesOnePerTimeAndValue)
{
    // A track has a frame at 0, at 1 and at each bound of a ramp, and equal times share one.
    // In(0.24, 0.32) gives four frames, while In(0, 0.08) gives three because its start falls on
    // 0. The window has four bounds, but 0.3 is shared, so five frames remain; the blink has six
    // separate bounds and gives eight. Targets are absolute, even after MoveBy: Size(60, 80) ends
    // at 60 by 80, not 90 by 120.
    const FormCase cases[] = {
        {"hold", kBase.Track(StaticTrack()), {{0, 10, 20, 30, 40, 0, 1}, {1, 10, 20, 30, 40, 0, 1}}},
        {"in",
         kBase.Alpha(0).Track(FormTrack(In(0.24f, 0.32f))),
         {{0, 10, 20, 30, 40, 0, 0},
          {0.24f, 10, 20, 30, 40, 0, 0},
          {0.32f, 10, 20, 30, 40, 0, 1},
          {1, 10, 20, 30, 40, 0, 1}}},
        {"in from 0",
         kBase.Alpha(0).Track(FormTrack(In(0, 0.08f))),
         {{0, 10, 20, 30, 40, 0, 0}, {0.08f, 10, 20, 30, 40, 0, 1}, {1, 10, 20, 30, 40, 0, 1}}},
        {"out to 1",
         kBase.Track(FormTrack(Out(0.5f, 1))),
         {{0, 10, 20, 30, 40, 0, 1}, {0.5f, 10, 20, 30, 40, 0, 1}, {1, 10, 20, 30, 40, 0, 0}}},
        {"window sharing a bound",
         kBase.Alpha(0).Track(FormTrack(In(0.16f, 0.3f), Out(0.3f, 0.44f))),
         {{0, 10, 20, 30, 40, 0, 0},
          {0.16f, 10, 20, 30, 40, 0, 0},
          {0.3f, 10, 20, 30, 40, 0, 1},
          {0.44f, 10, 20, 30, 40, 0, 0},
          {1, 10, 20, 30, 40, 0, 0}}},
        {"blink",
         kBase.Alpha(0).Track(FormTrack(kBlink)),
         {{0, 10, 20, 30, 40, 0, 0},
          {0.1f, 10, 20, 30, 40, 0, 0},
          {0.2f, 10, 20, 30, 40, 0, 1},
          {0.3f, 10, 20, 30, 40, 0, 1},
          {0.4f, 10, 20, 30, 40, 0, 0},
          {0.5f, 10, 20, 30, 40, 0, 0},
          {0.6f, 10, 20, 30, 40, 0, 1},
          {1, 10, 20, 30, 40, 0, 1}}},
        {"move",
         kBase.Track(FormTrack(MoveTo(13, 17).Over(0.08f, 0.18f))),
         {{0, 10, 20, 30, 40, 0, 1},
          {0.08f, 10, 20, 30, 40, 0, 1},
          {0.18f, 13, 17, 30, 40, 0, 1},
          {1, 13, 17, 30, 40, 0, 1}}},
        {"zoom and turn",
         kBase.Track(FormTrack(MoveBy().Size(60, 80).Angle(0.5f).Over(0, 1))),
         {{0, 10, 20, 30, 40, 0, 1}, {1, 10, 20, 60, 80, 0.5f, 1}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FramesOf(c.row), c.frames) << c.label;
}

// The comic page written out in full: its rows give the frames that its notes list.
inline constexpr LookRow kPageRows[] = {
    SpriteRow(TextureId::CutScenes_cut0606_c0606_s_2_back).Named(L"back").At(0, 0).Size(534, 472).Track(StaticTrack()),
    SpriteRow(TextureId::CutScenes_cut0606_c0606_s_2_bubble)
        .Named(L"bubble")
        .Layer(5)
        .At(-212, -187)
        .Size(244, 176)
        .Alpha(0)
        .Track(FormTrack(In(0.24f, 0.32f))),
    SpriteRow(TextureId::CutScenes_cut0606_c0606_s_2_gun)
        .Named(L"gun")
        .Layer(7)
        .At(-130, 216)
        .Size(120, 100)
        .Track(FormTrack(MoveTo(-127, 172).Over(0.08f, 0.18f))),
    SpriteRow(TextureId::CutScenes_cut0606_c0606_s_2_msvenstry)
        .Named(L"msvenstry")
        .Layer(3)
        .At(-135, 60)
        .Size(172, 324)
        .Track(FormTrack(MoveTo(-164, 60).Over(0, 0.08f))),
    SpriteRow(TextureId::CutScenes_cut0606_c0606_s_2_shadow)
        .Named(L"shadow")
        .Layer(3)
        .At(198, 95)
        .Size(90, 264)
        .Alpha(0)
        .Track(FormTrack(In(0, 0.08f))),
    CaptionRow(L"Texts.c0606_1", 229, 144).Layer(8).At(-212, -198).Track(FormTrack(In(0.24f, 0.32f))),
};

TEST(BuilderForms, ComicPageRowsGiveTheListedFrames)
{
    using F = std::vector<std::vector<float>>;
    EXPECT_EQ(FramesOf(kPageRows[1]), (F{{0, -212, -187, 244, 176, 0, 0},
                                         {0.24f, -212, -187, 244, 176, 0, 0},
                                         {0.32f, -212, -187, 244, 176, 0, 1},
                                         {1, -212, -187, 244, 176, 0, 1}}));
    EXPECT_EQ(FramesOf(kPageRows[2]), (F{{0, -130, 216, 120, 100, 0, 1},
                                         {0.08f, -130, 216, 120, 100, 0, 1},
                                         {0.18f, -127, 172, 120, 100, 0, 1},
                                         {1, -127, 172, 120, 100, 0, 1}}));
    // The move starts at 0, so its first bound merges with the opening frame: three frames,
    // against four for the gun, whose move starts at 0.08.
    EXPECT_EQ(FramesOf(kPageRows[3]),
              (F{{0, -135, 60, 172, 324, 0, 1}, {0.08f, -164, 60, 172, 324, 0, 1}, {1, -164, 60, 172, 324, 0, 1}}));
    EXPECT_EQ(FramesOf(kPageRows[4]),
              (F{{0, 198, 95, 90, 264, 0, 0}, {0.08f, 198, 95, 90, 264, 0, 1}, {1, 198, 95, 90, 264, 0, 1}}));
    // The 229 by 144 of the caption is its text box, not its scale, so the scale in the frames
    // stays 1 by 1. The alpha starts at 0 although the row does not set it.
    EXPECT_EQ(FramesOf(kPageRows[5]), (F{{0, -212, -198, 1, 1, 0, 0},
                                         {0.24f, -212, -198, 1, 1, 0, 0},
                                         {0.32f, -212, -198, 1, 1, 0, 1},
                                         {1, -212, -198, 1, 1, 0, 1}}));
    EXPECT_EQ(FramesOf(kPageRows[0]), (F{{0, 0, 0, 534, 472, 0, 1}, {1, 0, 0, 534, 472, 0, 1}}));
    // The caption preset: the comic font, additive pair, red, centred, wrapped.
    const LookRow& caption = kPageRows[5];
    EXPECT_STREQ(caption.label.font, "fonts/PSLetter.bin");
    EXPECT_EQ(caption.blendDst, 1);
    EXPECT_EQ(caption.color, 0xFFE60000u);
    EXPECT_TRUE(caption.label.wrap && caption.label.isKey);
    EXPECT_EQ(caption.label.hAlign, 2);
}

TEST(BuilderForms, LookCountsComeFromTheRows)
{
    // The looks are constants, so these counts are checked while compiling, and a wrong one stops
    // the build instead of failing a test.
    static_assert(LookKeptCount(kMixedLook) == 3);
    static_assert(LookListCount(kOrderLook) == 1 && LookMapCount(kOrderLook) == 2);
    static_assert(CMixed::kBuildSteps == 6 && CMixed::SlotOf(L"Item") == 2);
    // The order look has neither a timeline nor a track, so it does not count as animated; the
    // mixed look has both.
    static_assert(!LookAnimates(kOrderLook) && LookAnimates(kMixedLook));
    EXPECT_EQ(RowChildName(kMixedRows[1], 1), L"tempComponent1");
}

} // namespace
