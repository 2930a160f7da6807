// The looks of the inset puzzles and their six host insets over the build's demo content: each
// class against its expectation table, and the puzzles' rules finding the parts they move.
#include "families/insets/InsetPuzzles.h"
#include "anims/registry/TextureTable.h"
#include "core2/Label.h"
#include "core2/Sprite.h"
#include "support/DemoContentTest.h"
#include "support/GeneratedConformance.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

using namespace ISpy;

namespace puzzlelooks {
namespace {

using Core::THolder;
using testsupport::GeneratedExpectation;
using Values = std::array<std::optional<float>, 6>;

// Puts each problem on its own line. No problems give an empty string, so comparing with "" shows
// the complete list on failure.
std::string Joined(const std::vector<std::string>& problems)
{
    std::string text;
    for (const std::string& p : problems)
        text += p + "\n";
    return text;
}

// Builds the six expected transform values: position, size, a fifth value fixed at 0, and alpha
// last. Size and alpha default to 1, so At(20, 46) means an unscaled, opaque part, and At(0, 0,
// 222, 286, 0) one that is fully transparent.
Values At(float x, float y, float w = 1, float h = 1, float alpha = 1) { return {x, y, w, h, 0.0f, alpha}; }

// An accessor of the special's (or the inset base's) own, called on the look.
template <class T, class Owner, class Held>
typename GeneratedExpectation<T>::Accessor Role(const char* label, Held& (Owner::*get)(Held&), const wchar_t* child)
{
    // Packs an accessor for the conformance check: its label, a call through the member pointer,
    // and the name of the child it should yield. The result is put into a component holder of its
    // own before the local one goes out of scope.
    return {label,
            [get](T& object) {
                Held out;
                return THolder<Core::CComponent>((object.*get)(out));
            },
            child};
}

// The expectation shared by both dials, which differ just in the places and sizes passed in. The
// layers are fixed at 0, 21 and 24, so the cover is drawn over the skip button, and the button
// over the lock.
template <class T>
GeneratedExpectation<T> Dial(Values lock, Values skip, Values spot)
{
    GeneratedExpectation<T> e;
    e.assetName = T::AssetName();
    e.buildSteps = 3;
    e.kept = {L"Lock", L"skip", L"SkipSpot"};
    e.accessors = {Role<T>("GetLock", &CSafeLock::GetLock, L"Lock"), Role<T>("GetSkip", &CSafeLock::GetSkip, L"skip"),
                   Role<T>("GetSkipSpot", &CSafeLock::GetSkipSpot, L"SkipSpot")};
    e.maps = std::vector<std::vector<std::string>>{};
    e.noTimeline = true;
    e.spots = {{L"Lock", lock, 0}, {L"skip", skip, 21}, {L"SkipSpot", spot, 24}};
    return e;
}

// The expectation shared by the host insets. The kept names, filed keys and spots vary, while each
// host must answer GetHelper and GetFrame with its children of those names.
template <class T>
GeneratedExpectation<T> Host(std::int32_t steps, std::vector<std::wstring> kept, std::vector<std::string> keys,
                             std::vector<typename GeneratedExpectation<T>::Spot> spots)
{
    GeneratedExpectation<T> e;
    e.assetName = T::AssetName();
    e.buildSteps = steps;
    e.kept = std::move(kept);
    e.accessors = {Role<T>("GetHelper", &ISpy::CInsetAnim::GetHelper, L"Helper"),
                   Role<T>("GetFrame", &ISpy::CInsetAnim::GetFrame, L"Frame")};
    // With no keys the list holds no map at all, which differs from a list holding one empty map.
    e.maps = keys.empty() ? std::vector<std::vector<std::string>>{} : std::vector<std::vector<std::string>>{keys};
    e.noTimeline = true;
    e.spots = std::move(spots);
    return e;
}

class LooksTest : public testsupport::DemoContentTest {};

// The covers are 98 x 34 on both dials, and the recharge test further down relies on that size.
// The skip buttons are expected unscaled, so their sizes stay at the default 1.
TEST_F(LooksTest, TheDialsHoldTheirLockSkipButtonAndRechargeCover)
{
    EXPECT_EQ(Joined(testsupport::CheckGenerated(
                  Dial<Anims::CWardrobeLockAnim>(At(-1, -2, 170, 170), At(-6, -267), At(-8, -266, 98, 34)))),
              "");
    EXPECT_EQ(Joined(testsupport::CheckGenerated(
                  Dial<Anims::CSafeLockAnim>(At(0, 0, 150, 150), At(38, -237), At(35, -237, 98, 34)))),
              "");
}

// The handle and the bar start at x = -170 and travel 210 to x = 40, while the holder stays at 0.
// The rules' test further down expects the same track.
TEST_F(LooksTest, TheSliderMovesItsHandleAndBarAlongItsTimeline)
{
    using T = Anims::CGameSliderAnim;
    GeneratedExpectation<T> e;
    e.assetName = T::AssetName();
    e.buildSteps = 3;
    e.kept = {L"Cursor", L"Bottom", L"Top"};
    e.accessors = {Role<T>("GetCursor", &CAttacheSlider::GetCursor, L"Cursor"),
                   Role<T>("GetBottom", &CAttacheSlider::GetBottom, L"Bottom"),
                   Role<T>("GetTop", &CAttacheSlider::GetTop, L"Top"),
                   {"GetProgressAnimation",
                    [](T& slider) {
                        // Does by hand what Role does for the other accessors: fills a local
                        // holder and returns it as a component holder.
                        CAttacheSlider::AnimationHolder out;
                        return THolder<Core::CComponent>(slider.GetProgressAnimation(out));
                    },
                    L""}};
    e.tail = GeneratedExpectation<T>::Timeline{1, 1, 0, 1, 0, false};
    e.spots = {{L"Cursor", At(-170, -2), 2}, {L"Bottom", At(-170, 0, 502, 78), 1}, {L"Top", At(0, 0, 456, 174), 3}};
    // Halfway along, x is -170 + 0.5 * 210 = -65 for the handle and the bar alike, and at the end
    // the handle reaches -170 + 210 = 40. The holder is probed too, to show that it does not move.
    e.probes = {{0.5f, true, L"Cursor", At(-65, -2)},
                {0.5f, true, L"Bottom", At(-65, 0, 502, 78)},
                {0.5f, true, L"Top", At(0, 0, 456, 174)},
                {1.0f, true, L"Cursor", At(40, -2)}};
    EXPECT_EQ(Joined(testsupport::CheckGenerated(e)), "");
}

// Checked in two ways: the table covers structure and places, then a second look is built to
// compare the filed buttons with the children themselves.
TEST_F(LooksTest, TheNauticalLockFilesItsFiveButtonsInOrderButNotItsBackPlate)
{
    using T = Anims::CNauticalLockAnim;
    GeneratedExpectation<T> e;
    e.assetName = T::AssetName();
    // Nine steps make the six kept parts and three unnamed ones. The number in a tempComponent
    // name is the part's build step, so inserting a step renames those that follow.
    e.buildSteps = 9;
    e.kept = {L"backlock", L"button0", L"button1", L"button2", L"button3", L"button4"};
    e.accessors = {Role<T>("GetBackLock", &CNauticalLock::GetBackLock, L"backlock")};
    e.maps = std::vector<std::vector<std::string>>{{"button0", "button1", "button2", "button3", "button4"}};
    e.noTimeline = true;
    // The layers matter as much as the places: tempComponent0 at 5 lies over the buttons at 0, and
    // tempComponent8 at -2 lies under them.
    e.spots = {{L"tempComponent0", At(0, 0, 688, 518), 5},   {L"backlock", At(-2, 33, 526, 150), 0},
               {L"button0", At(-214, 36, 106, 178), 0},      {L"button4", At(214, 39, 106, 178), 0},
               {L"tempComponent7", At(0, 0, 2000, 2000), 3}, {L"tempComponent8", At(-4, -7, 758, 546), -2}};
    EXPECT_EQ(Joined(testsupport::CheckGenerated(e)), "");

    THolder<T> look = T::Create();
    std::vector<std::string> keys;
    // Each filed button must be the very component that GetRole gives for the same name, not an
    // equal copy. Widening the key character by character is enough for these plain ASCII names.
    for (const auto& [key, button] : look->GetButtons()) {
        keys.push_back(key);
        EXPECT_EQ(Core::DynamicCast<Core::CComponent>(button), look->GetRole(std::wstring(key.begin(), key.end())));
    }
    // The order is compared as well, so the same five keys filed in another order would fail.
    EXPECT_EQ(keys, (std::vector<std::string>{"button0", "button1", "button2", "button3", "button4"}));
    look->Remove(false);
}

// The alpha of 0 is not taken from the table: the row holds 1, and the look is transparent once it
// is built. Both sides are checked, so a change to either one shows up here.
TEST_F(LooksTest, TheHandPrintsPartStartsInvisibleThoughItsRowSaysOne)
{
    using T = Anims::CHandPrintAnim;
    GeneratedExpectation<T> e;
    e.assetName = T::AssetName();
    e.buildSteps = 1;
    e.noTimeline = true;
    e.spots = {{L"tempComponent0", At(0, 0, 222, 286, 0), 0}};
    EXPECT_EQ(Joined(testsupport::CheckGenerated(e)), "");
    // Index 5 is the alpha, the last of the six transform values.
    EXPECT_EQ(Anims::kHandPrintAnimRows[0].transform.value[5], 1.0f);

    THolder<T> print = T::Create();
    // Asserted because front() below must not be called on an empty list.
    ASSERT_EQ(print->GetParts().size(), 1u);
    const THolder<Core::CComponent>& part = print->GetParts().front();
    EXPECT_EQ(part->GetAlpha(), 0.0f);
    // The part is listed in GetParts and is also the look's child. With the child count of 1
    // below, this shows that it was added once.
    EXPECT_EQ(part->GetParent(), print.Get());
    EXPECT_EQ(print->GetChildCount(), 1u);
    print->Remove(false);
}

// Each host is checked with its own build step count, kept names and filed keys. A kept name that
// is missing from the keys belongs to a child that is held but cannot be reached through the map.
TEST_F(LooksTest, TheSixHostsHoldTheirPuzzleAsHelper)
{
    using Spot = std::vector<GeneratedExpectation<Anims::CinsetSafe>::Spot>;
    // This "Lock" is the host's own child, 230 x 348 at layer 1 under the helper; the dial inside
    // the helper has another child of that name, 170 x 170.
    EXPECT_EQ(Joined(testsupport::CheckGenerated(
                  Host<Anims::CinsetWardrobeLock>(4, {L"Frame", L"Helper", L"Lock"}, {"Helper", "Lock"},
                                                  {{L"Frame", At(0, 0), 12},
                                                   {L"tempComponent1", At(6, 0, 534, 454), 0},
                                                   {L"Helper", At(20, 46), 2},
                                                   {L"Lock", At(13, 1, 230, 348), 1}}))),
              "");
    // Fourteen children are kept and eleven filed. The frame, "safe_background" and "safe_gloves"
    // are the three left out of the map.
    EXPECT_EQ(
        Joined(testsupport::CheckGenerated(Host<Anims::CinsetSafe>(
            14,
            {L"Helper", L"Frame", L"safe_background", L"safe_letter_shadow", L"safe_letter", L"safe_gloves",
             L"safe_door", L"handle_opened_shadow", L"handle_closed_shadow", L"handle_opened", L"handle_closed",
             L"safe_lock_shadow", L"safe_light", L"safe_letter_2"},
            {"Helper", "safe_letter_shadow", "safe_letter", "safe_door", "handle_opened_shadow", "handle_closed_shadow",
             "handle_opened", "handle_closed", "safe_lock_shadow", "safe_light", "safe_letter_2"},
            Spot{{L"Helper", At(-40, 14), 10},
                 {L"Frame", At(0, 0), 12},
                 {L"safe_gloves", At(30, 164, 468, 116), 4},
                 {L"handle_closed", At(-212, -6, 118, 56), 8},
                 {L"safe_letter_2", At(-10, 75, 192, 120), 1}}))),
        "");
    // The layers carry the clipping: the slot's clip is at 1, the helper at 2, the 1030 x 1000
    // lift at 4 and the frame at 5, so the frame comes after the lift and is not cut to the slot.
    EXPECT_EQ(Joined(testsupport::CheckGenerated(
                  Host<Anims::CinsetSliderBar>(5, {L"Helper", L"Frame"}, {},
                                               {{L"Helper", At(-6, 13), 2},
                                                {L"Frame", At(0, 0), 5},
                                                {L"tempComponent2", At(0, 0, 528, 438), 0},
                                                {L"tempComponent3", At(1, 14, 514, 192), 1},
                                                {L"tempComponent4", At(0, 0, 1030, 1000), 4}}))),
              "");
    // The spots need not cover each step: of the four steps here, the helper, the frame and the
    // last one have their places checked.
    EXPECT_EQ(
        Joined(testsupport::CheckGenerated(Host<Anims::CinsetHandPrint>(
            4, {L"Helper", L"Frame"}, {},
            {{L"Helper", At(-45, 78.5f), 1}, {L"Frame", At(0, 0), 4}, {L"tempComponent3", At(0, 6, 278, 374), 1}}))),
        "");
    // This host is nothing but a helper and a frame, and it files neither. The other nautical host
    // does file its helper and adds two parts of its own.
    EXPECT_EQ(Joined(testsupport::CheckGenerated(Host<Anims::CinsetNauticalLockA>(
                  2, {L"Helper", L"Frame"}, {}, {{L"Helper", At(0, 0), 2}, {L"Frame", At(0, 0), 8}}))),
              "");
    // The upper lock's order written on its plate, over the plate and the frame.
    EXPECT_EQ(
        Joined(testsupport::CheckGenerated(Host<Anims::CinsetNauticalLock>(4, {L"Helper", L"Frame"}, {"Helper"},
                                                                           {{L"Helper", At(0, 0), 2},
                                                                            {L"tempComponent1", At(0, 40, 526, 150), 0},
                                                                            {L"tempComponent2", At(0, -150), 9},
                                                                            {L"Frame", At(1, 1), 8}}))),
        "");
}

TEST_F(LooksTest, TheHostsMakeTheRightLookAndFrame)
{
    // The deduced return type drops the reference GetHelper returns, so the caller receives a
    // holder of its own. Passing the reference on would leave it pointing at the destroyed local.
    auto helperOf = [](ISpy::CInsetAnim& inset) {
        THolder<Core::CComponent> out;
        return inset.GetHelper(out);
    };
    auto frameOf = [](ISpy::CInsetAnim& inset) {
        THolder<Core::CComponent> out;
        return inset.GetFrame(out);
    };
    auto safe = Anims::CinsetSafe::Create();
    auto wardrobe = Anims::CinsetWardrobeLock::Create();
    auto slider = Anims::CinsetSliderBar::Create();
    auto print = Anims::CinsetHandPrint::Create();
    auto nauticalA = Anims::CinsetNauticalLockA::Create();
    auto nautical = Anims::CinsetNauticalLock::Create();
    EXPECT_TRUE(Core::DynamicCast<Anims::CSafeLockAnim>(helperOf(*safe)));
    EXPECT_TRUE(Core::DynamicCast<Anims::CWardrobeLockAnim>(helperOf(*wardrobe)));
    EXPECT_TRUE(Core::DynamicCast<Anims::CGameSliderAnim>(helperOf(*slider)));
    EXPECT_TRUE(Core::DynamicCast<Anims::CHandPrintAnim>(helperOf(*print)));
    EXPECT_TRUE(Core::DynamicCast<Anims::CNauticalLockAnim>(helperOf(*nauticalA)));
    EXPECT_TRUE(Core::DynamicCast<Anims::CNauticalLockAnim>(helperOf(*nautical)));
    // The list needs one common pointer type, hence the casts. These four hosts use the ordinary
    // frame, and the two nautical ones below the big one.
    for (ISpy::CInsetAnim* inset :
         {static_cast<ISpy::CInsetAnim*>(safe.Get()), static_cast<ISpy::CInsetAnim*>(wardrobe.Get()),
          static_cast<ISpy::CInsetAnim*>(slider.Get()), static_cast<ISpy::CInsetAnim*>(print.Get())})
        EXPECT_TRUE(Core::DynamicCast<Anims::CFrame>(frameOf(*inset)));
    EXPECT_TRUE(Core::DynamicCast<Anims::CFrameBig>(frameOf(*nauticalA)));
    EXPECT_TRUE(Core::DynamicCast<Anims::CFrameBig>(frameOf(*nautical)));
    // The helper joins its host as a control, so that the host routes the mouse to it.
    const auto& controls = safe->GetControls();
    // Compares plain pointers, so the control found must be the helper object itself and not
    // merely one of the same kind.
    EXPECT_NE(
        std::find_if(controls.begin(), controls.end(), [&](const auto& c) { return c.Get() == helperOf(*safe).Get(); }),
        controls.end());
    for (ISpy::CInsetAnim* inset :
         {static_cast<ISpy::CInsetAnim*>(safe.Get()), static_cast<ISpy::CInsetAnim*>(wardrobe.Get()),
          static_cast<ISpy::CInsetAnim*>(slider.Get()), static_cast<ISpy::CInsetAnim*>(print.Get()),
          static_cast<ISpy::CInsetAnim*>(nauticalA.Get()), static_cast<ISpy::CInsetAnim*>(nautical.Get())})
        inset->Remove(false);
}

// The rules class makes no parts of its own; its accessors find those that a built look supplies.
// Without a look they must give empty holders.
TEST_F(LooksTest, ABareDialHasNoPartsAndABuiltOneYieldsItsOwn)
{
    THolder<CSafeLock> bare(new CSafeLock());
    CSafeLock::PartHolder part;
    CSafeLock::ControlHolder skip;
    EXPECT_FALSE(bare->GetLock(part));
    EXPECT_FALSE(bare->GetSkip(skip));
    EXPECT_FALSE(bare->GetSkipSpot(part));
    bare->Remove(false);

    auto dial = Anims::CSafeLockAnim::Create();
    // The accessors are called through the base class on purpose, as the puzzle's rules see the
    // look.
    CSafeLock& rules = *dial;
    EXPECT_EQ(rules.GetLock(part)->GetName(), L"Lock");
    EXPECT_EQ(rules.GetSkip(skip)->GetName(), L"skip");
    EXPECT_TRUE(Core::DynamicCast<Anims::CButtonBase>(skip));
    // This call fills the same holder that held the lock before, so the colour below is read from
    // the cover. That colour, 0xFFE0E0E0, is an opaque light grey.
    EXPECT_EQ(rules.GetSkipSpot(part)->GetName(), L"SkipSpot");
    EXPECT_EQ(Core::DynamicCast<Core::CSprite>(part)->GetColor(), 0xFFE0E0E0u);
    dial->Remove(false);
}

// The right end stays put while the cover shrinks. On the safe's dial it is 35 + 98 / 2 = 84 as
// built, and 59.5 + 49 / 2 = 84 halfway.
TEST_F(LooksTest, HalfwayThroughTheRechargeTheCoverIsHalfAsWideAndHugsTheButtonsRightEnd)
{
    for (const bool wardrobe : {false, true}) {
        SCOPED_TRACE(wardrobe);
        THolder<CSafeLock> dial = wardrobe ? THolder<CSafeLock>(Anims::CWardrobeLockAnim::Create())
                                           : THolder<CSafeLock>(Anims::CSafeLockAnim::Create());
        CSafeLock::PartHolder spot;
        dial->GetSkipSpot(spot);
        // Taken before Init and the update, because the update moves the cover and the comparison
        // needs the place it was built at.
        const float builtX = spot->GetPosition().x;
        dial->Init();
        const float twenty = 20.0f;
        dial->OnUpdate(twenty);
        // A charge of 20 halves the 98 wide cover to 49, while its height stays at 34.
        EXPECT_FLOAT_EQ(dial->GetSkipCharge(), 20.0f);
        EXPECT_FLOAT_EQ(spot->GetScale().x, 49.0f);
        EXPECT_FLOAT_EQ(spot->GetScale().y, 34.0f);
        // The cover's left end moved right by 49: its centre lies 24.5 right of where it was built.
        EXPECT_FLOAT_EQ(spot->GetPosition().x - builtX, 24.5f);
        // The shift is measured from the built place, so one expected value serves both dials
        // although their covers start at -8 and 35.
        dial->Remove(false);
    }
}

// The caption and the disabled state are checked right after Init, before any update has added
// charge.
TEST_F(LooksTest, TheDialsRulesCaptionTheirSkipButtonAndDisableIt)
{
    for (const bool wardrobe : {false, true}) {
        SCOPED_TRACE(wardrobe);
        THolder<CSafeLock> dial = wardrobe ? THolder<CSafeLock>(Anims::CWardrobeLockAnim::Create())
                                           : THolder<CSafeLock>(Anims::CSafeLockAnim::Create());
        dial->Init();
        CSafeLock::ControlHolder skip;
        ASSERT_TRUE(dial->GetSkip(skip));
        // The label is a child of the skip button, not of the dial, so it is looked up on the
        // button.
        auto label = Core::DynamicCast<Core::CLabel>(skip->FindChild(L"Label"));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->GetText(), L"Skip") << "the demo's text of group \"UI\", id \"BtnSkip\"";
        EXPECT_FALSE(skip->IsEnabled());
        dial->Remove(false);
    }
}

// Two routes must agree: the look's own timeline and the rules' SetValue. If the track were
// changed on one side only, the handle would jump when the rules took over.
TEST_F(LooksTest, TheSlidersRulesMoveHandleAndBarOnTheLooksTrack)
{
    auto slider = Anims::CGameSliderAnim::Create();
    // Moves the look by its timeline before the rules are initialised; half of the 210 long track
    // from -170 is -65.
    slider->SetPosition(0.5f);
    EXPECT_FLOAT_EQ(slider->GetRole(L"Cursor")->GetPosition().x, -65.0f);
    EXPECT_FLOAT_EQ(slider->GetRole(L"Bottom")->GetPosition().x, -65.0f);
    slider->Init();
    // The rules must report the full track from -170 to 40 although Init was called with the
    // handle standing at its middle.
    EXPECT_FLOAT_EQ(slider->GetTrackStartX(), -170.0f);
    EXPECT_FLOAT_EQ(slider->GetTrackEndX(), 40.0f);
    // The rules' value is in hundredths of the track: 50 gives -170 + 0.5 * 210 = -65, the same
    // place as position 0.5 on the timeline.
    slider->SetValue(50.0f);
    EXPECT_FLOAT_EQ(slider->GetRole(L"Cursor")->GetPosition().x, -65.0f);
    EXPECT_FLOAT_EQ(slider->GetRole(L"Bottom")->GetPosition().x, -65.0f);
    EXPECT_FLOAT_EQ(slider->GetRole(L"Top")->GetPosition().x, 0.0f);
    slider->Remove(false);
}

// The columns are matched to the buttons by name, "button0" for column 0 and so on, so this test
// relies on the keys checked earlier.
TEST_F(LooksTest, TheNauticalLockPutsItsTilesOnItsButtons)
{
    auto lock = Anims::CNauticalLockAnim::Create();
    lock->Init();
    for (int column = 0; column < CNauticalLock::kColumns; ++column) {
        SCOPED_TRACE(column);
        const auto button = lock->GetButtons()["button" + std::to_string(column)];
        // The tile shown in a column is asked from the lock and not assumed, so the test holds
        // whatever tile Init chooses. Using at() makes a list that is too short fail with an
        // exception.
        const int shown = lock->GetShown().at(static_cast<std::size_t>(column));
        const auto tile = lock->GetTile(column, shown);
        ASSERT_TRUE(tile) << "LockTile" << shown;
        // Both positions must be equal exactly, so a tile merely near its button does not pass.
        EXPECT_EQ(tile->GetPosition(), button->GetPosition());
    }
    lock->Remove(false);
}

} // namespace
} // namespace puzzlelooks
