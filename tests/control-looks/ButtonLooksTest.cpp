// The push-button looks: the plates at the end of each window, disabling, restarts, the lights of
// the map-room glow, the skip plates, the mirrored arrow and the heads-up buttons.
#include "LookProbe.h"
#include "anims/controls/Buttons.h"
#include "anims/registry/Catalogue.h"
#include "support/HeadlessEngineScope.h"
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using controllooks::AlphaOf;
using controllooks::PlayOut;
using Core::UI::CButton;

// Holds a pointer to a member of CButton, so one table of steps can drive any look derived from
// it; the name only labels failures.
struct Step {
    const char* name;
    void (CButton::*operation)();
};
const Step kHoverIn{"hover-in", &CButton::LookHoverIn};
const Step kPress{"press", &CButton::LookPress};
const Step kRelease{"release", &CButton::LookRelease};
const Step kHoverOut{"hover-out", &CButton::LookHoverOut};

class ButtonLooksTest : public ::testing::Test {
protected:
    // As a member of the fixture the engine exists before a test creates its look and outlives the
    // test body.
    testsupport::HeadlessEngineScope engine;
};

// Alphas of two children at the end of each window, played in order.
template <class T>
void CheckWindows(const wchar_t* first, const wchar_t* second,
                  const std::vector<std::pair<Step, std::pair<float, float>>>& steps)
{
    // One look goes through all the steps, so each window starts from the state the previous one
    // left. The order of the steps is part of what is checked.
    auto look = T::Create();
    for (const auto& [step, want] : steps) {
        (look.Get()->*step.operation)();
        // Without playing the window out, the alphas read below would be those of its start or
        // middle.
        PlayOut(*look);
        EXPECT_FLOAT_EQ(AlphaOf(*look, first), want.first) << step.name;
        EXPECT_FLOAT_EQ(AlphaOf(*look, second), want.second) << step.name;
        EXPECT_FALSE(look->IsPlaying()) << step.name;
    }
    look->Remove(false);
}

TEST_F(ButtonLooksTest, PlatesAtTheEndOfEachWindow)
{
    // press plate, glow
    const std::vector<std::pair<Step, std::pair<float, float>>> plates = {
        {kHoverIn, {0, 1}}, {kPress, {1, 0}}, {kRelease, {0, 1}}, {kHoverOut, {0, 0}}};
    // Hovering lights the glow, pressing swaps it for the press plate, releasing swaps back, and
    // leaving clears both. The two arrow looks follow the same pattern with their plates one index
    // lower.
    CheckWindows<Anims::CButtonBase>(L"tempComponent2", L"tempComponent3", plates);
    CheckWindows<Anims::CLongButtonBase>(L"tempComponent2", L"tempComponent3", plates);
    CheckWindows<Anims::CWalpaperLeft>(L"tempComponent1", L"tempComponent2", plates);
    CheckWindows<Anims::CWalpaperRight>(L"tempComponent1", L"tempComponent2", plates);
    // white light, green light
    CheckWindows<Anims::CButtonAnim>(
        L"WhiteLight", L"GreenLight",
        {{kHoverIn, {0.5f, 0.75f}}, {kPress, {1, 1}}, {kRelease, {0.5f, 0.75f}}, {kHoverOut, {0, 0.5f}}});
    // plate, arrow
    CheckWindows<Anims::CSkipButton2>(
        L"tempComponent0", L"tempComponent1",
        {{kHoverIn, {1, 1}}, {kPress, {0, 1}}, {kRelease, {1, 1}}, {kHoverOut, {0.7f, 1}}});
    // Only one child matters here, so it is passed twice; its alpha stays 1 through all four
    // windows.
    CheckWindows<Anims::CInsetCloseBtn>(
        L"tempComponent0", L"tempComponent0",
        {{kHoverIn, {1, 1}}, {kPress, {1, 1}}, {kRelease, {1, 1}}, {kHoverOut, {1, 1}}});
}

TEST_F(ButtonLooksTest, PressPlateOfTheShortButtonIsCompleteAt045AndTheGlowStoresItsLateWidth)
{
    auto button = Anims::CButtonBase::Create();
    button->LookPress();
    // The press window starts at 0.25, so 0.2 s brings the time to 0.45, where the plate is
    // already full and the glow gone, before the window has ended.
    button->Update(0.2f);
    EXPECT_FLOAT_EQ(AlphaOf(*button, L"tempComponent2"), 1.0f);
    EXPECT_FLOAT_EQ(AlphaOf(*button, L"tempComponent3"), 0.0f);
    EXPECT_FLOAT_EQ(button->FindChild(L"tempComponent3")->GetScale().x, 98.99999f);
    button->SetPosition(0.0f);
    EXPECT_FLOAT_EQ(button->FindChild(L"tempComponent3")->GetScale().x, 99.0f);
    button->Remove(false);
}

TEST_F(ButtonLooksTest, DisabledButtonShowsThePressedPlateAndEnablingJumpsToRest)
{
    // The plus turns each captureless lambda into a plain function pointer. Without it the two
    // would have different types and could not share one braced list.
    for (auto make : {+[] { return Core::THolder<CButton>(Anims::CButtonBase::Create()); },
                      +[] { return Core::THolder<CButton>(Anims::CLongButtonBase::Create()); }}) {
        auto button = make();
        // The glow is lit first, so that disabling has something to take away.
        button->LookHoverIn();
        PlayOut(*button);
        button->SetEnabled(false);
        // Disabling plays only 0.45 to 0.55, the stretch in which the press plate is full, so the
        // button looks pressed for as long as it is disabled.
        EXPECT_FLOAT_EQ(button->GetStart(), 0.45f);
        EXPECT_FLOAT_EQ(button->GetEnd(), 0.55f);
        PlayOut(*button);
        EXPECT_FLOAT_EQ(AlphaOf(*button, L"tempComponent2"), 1.0f);
        EXPECT_FLOAT_EQ(AlphaOf(*button, L"tempComponent3"), 0.0f);
        button->SetEnabled(true);
        // No update runs after enabling: the plates must be cleared by SetEnabled itself, not by a
        // fade.
        EXPECT_FLOAT_EQ(AlphaOf(*button, L"tempComponent2"), 0.0f);
        EXPECT_FLOAT_EQ(AlphaOf(*button, L"tempComponent3"), 0.0f);
        button->Remove(false);
    }
}

TEST_F(ButtonLooksTest, DisablingTheOtherAnimatedButtonsLeavesTheirLook)
{
    struct Case {
        const wchar_t* cls;
        const wchar_t* child;
    };
    const Case cases[] = {
        {L"CWalpaperLeft", L"tempComponent2"},  {L"CWalpaperRight", L"tempComponent2"},
        {L"CSkipButton1", L"tempComponent0"},   {L"CSkipButton2", L"tempComponent0"},
        {L"CInsetCloseBtn", L"tempComponent0"}, {L"CButtonAnim", L"GreenLight"},
    };
    for (const Case& c : cases) {
        // The looks are created by class name through the catalogue, so a plain table can cover
        // all six; the cast then gives access to the button operations.
        const Anims::CatalogueEntry* entry = Anims::FindInCatalogue(c.cls);
        ASSERT_TRUE(entry);
        auto look = Core::DynamicCast<CButton>(entry->create());
        ASSERT_TRUE(look);
        look->LookHoverIn();
        PlayOut(*look);
        const float before = AlphaOf(*look, c.child);
        // The time is kept as well as the alpha, because a window started by disabling could end
        // on the same alpha and go unnoticed.
        const float time = look->GetTime();
        look->SetEnabled(false);
        PlayOut(*look);
        EXPECT_FLOAT_EQ(AlphaOf(*look, c.child), before) << c.cls;
        EXPECT_FLOAT_EQ(look->GetTime(), time) << c.cls;
        look->Remove(false);
    }
}

TEST_F(ButtonLooksTest, LeavingDuringHoverInRestartsAtTheFullGlow)
{
    auto button = Anims::CButtonBase::Create();
    button->LookHoverIn();
    button->Update(0.1f);
    // Hover-in lasts 0.25 s, so 0.1 s of it gives 0.1 / 0.25 = 0.4.
    EXPECT_NEAR(AlphaOf(*button, L"tempComponent3"), 0.4f, 1e-5);
    button->LookHoverOut();
    // A zero step applies the new position to the children without moving the time on.
    button->Update(0.0f);
    EXPECT_FLOAT_EQ(button->GetTime(), 0.75f);
    // Hover-out does not continue from the 0.4 reached: its window begins at 0.75 with the glow
    // full, so the glow jumps up before it fades.
    EXPECT_FLOAT_EQ(AlphaOf(*button, L"tempComponent3"), 1.0f);
    button->Update(0.125f);
    // 0.125 s is half of the window from 0.75 to 1.0, hence half the glow.
    EXPECT_NEAR(AlphaOf(*button, L"tempComponent3"), 0.5f, 1e-5);
    // Pressing during hover-in starts at 0.25 with the glow full as well.
    button->LookHoverIn();
    button->Update(0.1f);
    button->LookPress();
    button->Update(0.0f);
    EXPECT_FLOAT_EQ(AlphaOf(*button, L"tempComponent3"), 1.0f);
    button->Remove(false);
}

TEST_F(ButtonLooksTest, WindowsSetLoopsAndPingPongOffAndKeepTheSpeed)
{
    auto button = Anims::CButtonAnim::Create();
    // Values a window must not inherit: looping or running back and forth, it would not stop at
    // its end.
    button->SetLoops(3);
    button->SetPingPong(true);
    button->LookRelease();
    EXPECT_EQ(button->GetLoops(), 0);
    EXPECT_FALSE(button->IsPingPong());
    EXPECT_FLOAT_EQ(button->GetSpeed(), 1.0f);
    // The release window starts at 0.5, and the time is set there by the call itself, before any
    // update.
    EXPECT_FLOAT_EQ(button->GetTime(), 0.5f);
    Core::THolder<Core::CSprite> white, green;
    // The getter hands the child back as its result, with the holder passed in as an argument; it
    // must be the very object found by name.
    EXPECT_EQ(button->GetWhiteLight(white), button->FindChild(L"WhiteLight"));
    EXPECT_EQ(button->GetGreenLight(green), button->FindChild(L"GreenLight"));
    button->Remove(false);
}

TEST_F(ButtonLooksTest, FirstSkipButtonRestsAt075UntilItsFirstHoverOut)
{
    auto first = Anims::CSkipButton1::Create();
    // The alpha at creation is 0.75, but hover-out ends at 0.7, so this look does not return to
    // its first state. The second skip button has 0.7 from the start.
    EXPECT_FLOAT_EQ(AlphaOf(*first, L"tempComponent0"), 0.75f);
    first->LookHoverIn();
    PlayOut(*first);
    first->LookHoverOut();
    PlayOut(*first);
    EXPECT_FLOAT_EQ(AlphaOf(*first, L"tempComponent0"), 0.7f);
    auto second = Anims::CSkipButton2::Create();
    EXPECT_FLOAT_EQ(AlphaOf(*second, L"tempComponent0"), 0.7f);
    first->Remove(false);
    second->Remove(false);
}

TEST_F(ButtonLooksTest, RightArrowIsMirrored)
{
    auto left = Anims::CWalpaperLeft::Create();
    auto right = Anims::CWalpaperRight::Create();
    EXPECT_FLOAT_EQ(left->FindChild(L"tempComponent3")->GetScale().x, 20.0f);
    // The negative horizontal scale flips the same width of 20, which turns the arrow round.
    EXPECT_FLOAT_EQ(right->FindChild(L"tempComponent3")->GetScale().x, -20.0f);
    left->Remove(false);
    right->Remove(false);
}

TEST_F(ButtonLooksTest, CaptionsAreLiteralUntilTheOwnerSetsThem)
{
    auto button = Anims::CButtonBase::Create();
    auto longButton = Anims::CLongButtonBase::Create();
    // One holder serves both buttons, since GetLabel fills it anew; the assertions make sure that
    // a label was found before its text is read.
    Core::THolder<Core::CLabel> label;
    ASSERT_TRUE(button->GetLabel(label));
    EXPECT_EQ(label->GetText(), L"Text Label");
    ASSERT_TRUE(longButton->GetLabel(label));
    EXPECT_EQ(label->GetText(), L"Text Label");
    button->Remove(false);
    longButton->Remove(false);
}

TEST_F(ButtonLooksTest, HeadsUpButtonsStartNothing)
{
    for (const wchar_t* cls : {L"CMenuButton", L"CMapButton", L"CJournalButton"}) {
        auto look = Core::DynamicCast<CButton>(Anims::FindInCatalogue(cls)->create());
        ASSERT_TRUE(look) << cls;
        for (const Step& step : {kHoverIn, kPress, kRelease, kHoverOut}) {
            (look.Get()->*step.operation)();
            look->Update(0.1f);
            // With a length of 0 there is no window to play, so the update changes nothing and the
            // picture stays fully opaque after every step.
            EXPECT_FLOAT_EQ(look->GetLength(), 0.0f) << cls;
            EXPECT_FLOAT_EQ(AlphaOf(*look, L"tempComponent0"), 1.0f) << cls;
        }
        look->Remove(false);
    }
}

} // namespace

namespace {

// The build's placeholder pictures hit-tested by alpha have transparent corners and an opaque core.
TEST(HeadsUpButtonHit, TransparentPartsOfThePictureIgnoreThePointer)
{
    // This test needs the pictures' real alpha, so it sets up its own engine with a screen size
    // and the content folder instead of using the fixture's. The engine must exist before the
    // texture resources are initialised.
    testsupport::HeadlessEngineScope engine(1024, 768, std::string(QUENLITH_BINARY_DIR "/content"));
    Anims::InitTextureResources();
    struct Case {
        const wchar_t* cls;
        // The size of the picture, used to find its corners from its centre.
        float w, h;
    };
    const Case cases[] = {{L"CMenuButton", 138, 42}, {L"CMapButton", 126, 62}, {L"CJournalButton", 128, 104}};
    for (const Case& c : cases) {
        auto look = Core::DynamicCast<CButton>(Anims::FindInCatalogue(c.cls)->create());
        ASSERT_TRUE(look) << c.cls;
        look->SetPositionXY(300, 300);
        EXPECT_TRUE(look->HitTest({300, 300})) << c.cls;
        // One pixel inside the corner, so the point lies within the rectangle and only the alpha
        // can reject it. For CMenuButton the two corners tested are (232, 280) and (368, 320).
        EXPECT_FALSE(look->HitTest({300 - c.w / 2 + 1, 300 - c.h / 2 + 1})) << c.cls;
        EXPECT_FALSE(look->HitTest({300 + c.w / 2 - 1, 300 + c.h / 2 - 1})) << c.cls;
        look->Remove(false);
    }
}

} // namespace
