/*
 * Steps screen transitions by hand and checks when the old screen closes, when the new one opens
 * and when each accepts input. A transition has an out half, a midpoint that hides the old screen
 * and opens the new one, and an in half, after which the new screen is enabled. An effect may lack
 * either half or both, and then that part of the change happens without waiting. The end of a half
 * is acted on in the pass after the one that reaches its final alpha, so pass counts run one
 * higher than the durations suggest. Transitions share one queue, and a finished one stays there
 * until the next pass.
 */
#include "support/ScreensFixture.h"
#include "core2/UI/FadeEffect.h"
#include "core2/UI/HideEffect.h"
#include <cmath>
#include <numbers>

namespace screens_test {
namespace {

using Core::UI::CScreenManager;

// Cosine ease from 0 to 1. With 0.1 s steps of a 0.3 s effect it gives 0.25, 0.75 and 1; the clamp
// keeps a rounded time above 1 from turning the curve back down.
float Eased(float t) { return (1.0f - std::cos(std::numbers::pi_v<float> * std::min(t, 1.0f))) / 2.0f; }

class TransitionTest : public ScreensTest {
protected:
    // The running transition's fade overlay, if its effect is a fade.
    THolder<Core::CSprite> Overlay() const
    {
        // Only the front action is looked at, so with several changes queued this is the overlay
        // of the oldest. An empty queue, another kind of action or another effect gives an empty
        // holder.
        const auto& running = TransitionQueue().GetRunningActions();
        if (running.empty()) return {};
        auto action = Core::DynamicCast<CTransitionAction>(running.front());
        if (!action) return {};
        auto fade = Core::DynamicCast<CFadeEffect>(action->GetEffect());
        return fade ? fade->GetOverlay() : THolder<Core::CSprite>();
    }
};

TEST_F(TransitionTest, FadeChangesScreensUnderBlack)
{
    auto oldScreen = Open("old");
    auto newScreen = MakeScreen("new");
    Take();
    ChangeScreen(oldScreen, FactoryOf(newScreen), CreateFadeEffect(), true);
    EXPECT_FALSE(oldScreen->IsEnabled());
    // Kept in a local holder so that the sprite can still be examined after the transition has let
    // it go.
    auto overlay = Overlay();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->GetLayer(), 1000000);
    EXPECT_EQ(overlay->GetScene(), oldScreen->GetScene());
    EXPECT_TRUE(Lists(oldScreen->GetScene(), overlay.Get()));
    EXPECT_EQ(overlay->GetAlpha(), 0.0f);
    EXPECT_EQ(overlay->GetScale(), Vector2(2048.0f, 1536.0f));

    // Out half: 0.5 s up to black.
    std::vector<float> alphas;
    for (int i = 0; i < 5; ++i) {
        UpdateScreenTransitions(0.1f);
        alphas.push_back(overlay->GetAlpha());
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(alphas[i], 0.2f * (i + 1), 1e-5f);
    // Exact, unlike the steps before it: the fade has to end on full black and not on a rounded
    // sum of tenths.
    EXPECT_EQ(alphas[4], 1.0f);
    EXPECT_EQ(Take(), Log{}); // the out-finished call waits for the next pass

    UpdateScreenTransitions(0.1f); // midpoint
    EXPECT_EQ(Take(), (Log{"old:hidden", "new:init"}));
    // The old screen has lost its scene, so the overlay has to move to the new screen's scene to
    // go on covering the picture.
    EXPECT_FALSE(oldScreen->GetScene());
    EXPECT_EQ(CScreenManager::Instance().GetTopScreen(), newScreen);
    EXPECT_FALSE(newScreen->IsEnabled());
    EXPECT_EQ(overlay->GetScene(), newScreen->GetScene());

    // In half: back to clear over the new screen.
    float previous = overlay->GetAlpha();
    for (int i = 0; i < 5; ++i) {
        UpdateScreenTransitions(0.1f);
        EXPECT_LT(overlay->GetAlpha(), previous);
        previous = overlay->GetAlpha();
    }
    EXPECT_EQ(previous, 0.0f);
    // Clear alpha alone does not enable the screen; that takes the next pass, which also sends the
    // shown event.
    EXPECT_FALSE(newScreen->IsEnabled());
    UpdateScreenTransitions(0.1f);
    EXPECT_TRUE(newScreen->IsEnabled());
    EXPECT_EQ(Take(), (Log{"new:shown"}));
    // The overlay is still listed, fully transparent, because the transition itself is removed one
    // pass later.
    EXPECT_TRUE(Lists(newScreen->GetScene(), overlay.Get()));
    UpdateScreenTransitions(0.1f); // the finished transition ends: the overlay leaves
    EXPECT_FALSE(overlay->GetScene());
    EXPECT_FALSE(Lists(newScreen->GetScene(), overlay.Get()));
    EXPECT_TRUE(TransitionQueue().GetRunningActions().empty());
}

TEST_F(TransitionTest, DialogOpensWithTheHideEffect)
{
    auto owner = Open("owner");
    auto dialog = MakeScreen<TestDialog>("dialog");
    CScreenBase::OpenShared(FactoryOf(dialog), owner);
    Take();
    // The effect has only an in half here, and the fourth argument is false so that the owner
    // stays open beneath the dialog.
    QueueScreenChange(owner, dialog, CreateHideEffect(false, true, 0.3f, true), false, false);
    EXPECT_FALSE(owner->IsEnabled());
    EXPECT_TRUE(owner->IsVisible());
    EXPECT_TRUE(owner->GetScene());
    EXPECT_FALSE(dialog->IsEnabled());
    // The dialog is already open, so the effect has to make it transparent inside the call or it
    // would show for a frame before fading in.
    EXPECT_EQ(dialog->GetAlpha(), 0.0f);
    EXPECT_TRUE(SoundLoaded("Popups in"));
    EXPECT_FALSE(SoundLoaded("Popups out"));

    const float dt = 0.1f;
    for (int i = 1; i <= 3; ++i) {
        UpdateScreenTransitions(dt);
        // The last step is compared with exactly 1, as the eased value could be off by rounding;
        // the two before it are 0.25 and 0.75.
        EXPECT_NEAR(dialog->GetAlpha(), i < 3 ? Eased(i * dt / 0.3f) : 1.0f, 1e-5f) << i;
    }
    EXPECT_EQ(dialog->GetAlpha(), 1.0f);
    EXPECT_FALSE(dialog->IsEnabled());
    UpdateScreenTransitions(dt);
    EXPECT_TRUE(dialog->IsEnabled());
    EXPECT_FALSE(owner->IsEnabled()); // the dialog is modal until it closes
    EXPECT_EQ(Take(), (Log{"dialog:shown"}));
}

TEST_F(TransitionTest, DialogClosesWithTheHideEffect)
{
    auto owner = Open("owner");
    auto dialog = MakeScreen<TestDialog>("dialog");
    CScreenBase::OpenShared(FactoryOf(dialog), owner);
    // Reproduces the state an opened dialog leaves behind: its owner is disabled, and this change
    // must enable it again.
    owner->SetEnabled(false);
    Take();
    QueueScreenChange(dialog, owner, CreateHideEffect(true, false, 0.3f, true), true, false);
    EXPECT_TRUE(SoundLoaded("Popups out"));
    EXPECT_FALSE(dialog->IsEnabled());
    std::vector<float> alphas;
    // Runs until the dialog has left the manager's list, with ten passes as the limit in case it
    // never does.
    while (CScreenManager::Instance().GetScreens().size() == 2 && alphas.size() < 10) {
        UpdateScreenTransitions(0.1f);
        alphas.push_back(dialog->GetAlpha());
    }
    ASSERT_GE(alphas.size(), 3u);
    // Fading out runs the ease backwards: after 0.1 of 0.3 s the alpha is 1 - 0.25 = 0.75.
    EXPECT_NEAR(alphas[0], 1.0f - Eased(0.1f / 0.3f), 1e-5f);
    EXPECT_EQ(alphas[2], 0.0f);
    // Hidden and closed, and the owner enabled and shown, in one pass.
    EXPECT_EQ(Take(), (Log{"dialog:hidden", "owner:shown"}));
    EXPECT_TRUE(owner->IsEnabled());
    EXPECT_EQ(CScreenManager::Instance().GetTopScreen(), owner);
}

TEST_F(TransitionTest, FirstScreenOpensInsideTheCallAndClearsFromBlack)
{
    auto splash = MakeScreen("splash");
    // There is no old screen and so no out half: the midpoint comes inside the call, and the
    // overlay starts black over the new screen.
    OpenFirstScreen(FactoryOf(splash), CreateFadeEffect());
    EXPECT_EQ(Take(), (Log{"splash:init"}));
    EXPECT_EQ(CScreenManager::Instance().GetTopScreen(), splash);
    EXPECT_FALSE(splash->IsEnabled());
    auto overlay = Overlay();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->GetScene(), splash->GetScene());
    UpdateScreenTransitions(0.1f);
    // One step of 0.1 s out of 0.5 s takes a fifth off full black, leaving 0.8.
    EXPECT_NEAR(overlay->GetAlpha(), 0.8f, 1e-5f);
    for (int i = 0; i < 4; ++i)
        UpdateScreenTransitions(0.1f);
    EXPECT_EQ(overlay->GetAlpha(), 0.0f);
    EXPECT_FALSE(splash->IsEnabled());
    UpdateScreenTransitions(0.1f);
    EXPECT_TRUE(splash->IsEnabled());
    EXPECT_EQ(Take(), (Log{"splash:shown"}));
}

TEST_F(TransitionTest, NothingEffectChangesEverythingInsideTheCall)
{
    auto splash = Open("splash");
    auto loading = MakeScreen("loading");
    Take();
    ChangeScreen(splash, FactoryOf(loading), CreateNothingEffect(), true);
    EXPECT_EQ(Take(), (Log{"splash:hidden", "loading:init", "loading:shown"}));
    EXPECT_TRUE(loading->IsEnabled());
    EXPECT_EQ(CScreenManager::Instance().GetScreens().size(), 1u);
    // The change is complete, yet its action stays in the queue, finished, until the next pass
    // removes it.
    ASSERT_EQ(TransitionQueue().GetRunningActions().size(), 1u);
    EXPECT_TRUE(TransitionQueue().GetRunningActions().front()->IsFinished());
    UpdateScreenTransitions(0.1f);
    EXPECT_TRUE(TransitionQueue().GetRunningActions().empty());
}

TEST_F(TransitionTest, MissingEffectBehavesAsNothing)
{
    auto a = Open("A");
    auto b = MakeScreen("B");
    Take();
    ChangeScreen(a, FactoryOf(b), nullptr, true);
    EXPECT_EQ(Take(), (Log{"A:hidden", "B:init", "B:shown"}));
    // The queue is not blocked: a later change runs at once.
    auto c = MakeScreen("C");
    // No pass has run since the first change, so its finished action may still be queued; it must
    // not hold this one up.
    ChangeScreen(b, FactoryOf(c), CreateNothingEffect(), true);
    EXPECT_EQ(Take(), (Log{"B:hidden", "C:init", "C:shown"}));
}

TEST_F(TransitionTest, FactoryWithoutAScreenFinishesAtTheMidpoint)
{
    auto a = Open("A");
    THolder<Factory> nothing(new Factory([] { return THolder<Core::CContainer>(); }));
    Take();
    ChangeScreen(a, nothing, CreateNothingEffect(), true);
    EXPECT_EQ(Take(), (Log{"A:hidden"}));
    // The old screen closes before the factory's result is known, so a factory that yields nothing
    // leaves no screen open.
    EXPECT_TRUE(CScreenManager::Instance().IsEmpty());
    ASSERT_EQ(TransitionQueue().GetRunningActions().size(), 1u);
    // With no new screen there is nothing to fade in, and a transition left waiting for an in half
    // would block those behind it.
    EXPECT_TRUE(TransitionQueue().GetRunningActions().front()->IsFinished());
}

TEST_F(TransitionTest, SecondChangeWaitsButDisablesItsOldScreenAtOnce)
{
    auto a = Open("A");
    auto b = Open("B");
    auto a2 = MakeScreen("A2");
    auto c = MakeScreen("C");
    Take();
    ChangeScreen(a, FactoryOf(a2), CreateFadeEffect(), true);
    ChangeScreen(b, FactoryOf(c), CreateHideEffect(false, true, 0.2f, false), true);
    EXPECT_FALSE(a->IsEnabled());
    EXPECT_FALSE(b->IsEnabled());
    // Without an out half the second change reached its midpoint inside the call; its in half waits.
    EXPECT_EQ(Take(), (Log{"B:hidden", "C:init"}));
    EXPECT_FALSE(c->IsEnabled());
    EXPECT_EQ(c->GetAlpha(), 0.0f);

    int passes = 0;
    // A2 has no scene until the first midpoint, so that test comes first; the enabled flag alone
    // could end the loop before A2 has opened.
    while (!(a2->GetScene() && a2->IsEnabled()) && passes < 30) {
        UpdateScreenTransitions(0.1f);
        ++passes;
        // The second change must not start its in half while the first is running, so C stays
        // transparent through all twelve passes.
        EXPECT_EQ(c->GetAlpha(), 0.0f);
    }
    EXPECT_EQ(passes, 12); // 5 out, the midpoint, 5 in, the end
    EXPECT_EQ(Take(), (Log{"A:hidden", "A2:init", "A2:shown"}));
    UpdateScreenTransitions(0.1f); // the first ends; the second starts its in half
    UpdateScreenTransitions(0.1f);
    UpdateScreenTransitions(0.1f);
    // The in half lasts 0.2 s, which the passes after the first transition's removal cover.
    EXPECT_EQ(c->GetAlpha(), 1.0f);
    UpdateScreenTransitions(0.1f);
    EXPECT_TRUE(c->IsEnabled());
    EXPECT_EQ(Take(), (Log{"C:shown"}));
}

TEST_F(TransitionTest, ResetAlphaHidesTheNewScreenUntilTheInHalf)
{
    auto a = Open("A");
    auto b = Open("B");
    b->SetAlpha(0.7f);
    Take();
    QueueScreenChange(a, b, CreateFadeEffect(), true, true);
    // B is already open, so it is made transparent when the change is queued, well before the
    // midpoint.
    EXPECT_EQ(b->GetAlpha(), 0.0f);
    for (int i = 0; i < 5; ++i) {
        UpdateScreenTransitions(0.1f);
        EXPECT_EQ(b->GetAlpha(), 0.0f);
    }
    UpdateScreenTransitions(0.1f); // midpoint
    // The midpoint sets full alpha; the 0.7 the screen had before is not restored.
    EXPECT_EQ(b->GetAlpha(), 1.0f);
    EXPECT_FALSE(b->IsEnabled());
    EXPECT_EQ(Overlay()->GetScene(), b->GetScene());
}

TEST_F(TransitionTest, ClearingDuringAFadeStopsTheEffect)
{
    auto a = Open("A");
    auto b = MakeScreen("B");
    ChangeScreen(a, FactoryOf(b), CreateFadeEffect(), true);
    UpdateScreenTransitions(0.2f);
    auto overlay = Overlay();
    ASSERT_TRUE(overlay);
    // The count includes the test's own holder, so a lower count afterwards means the queue has
    // dropped a reference and not merely hidden the sprite.
    const long countBefore = overlay->GetRefCount();
    ClearScreenTransitions();
    EXPECT_FALSE(overlay->GetScene());
    EXPECT_FALSE(Lists(a->GetScene(), overlay.Get()));
    EXPECT_LT(overlay->GetRefCount(), countBefore);
    EXPECT_FALSE(a->IsEnabled()); // the screens keep the state they reached
    // Clearing came before the midpoint, so A was never closed and B was never opened.
    EXPECT_EQ(CScreenManager::Instance().GetTopScreen(), a);
    EXPECT_TRUE(TransitionQueue().GetRunningActions().empty());
}

} // namespace
} // namespace screens_test

namespace screens_test {
namespace {

TEST_F(TransitionTest, DroppedTransitionTakesItsOverlayAway)
{
    auto a = Open("A");
    THolder<Core::CSprite> overlay;
    {
        // The action is never queued. Making it already puts the overlay in A's scene, so its
        // destruction at the end of the block has to take the overlay out.
        auto action = MakeTransitionAction(a, nullptr, CreateFadeEffect(), false, false);
        auto transition = Core::DynamicCast<CTransitionAction>(action);
        overlay = Core::DynamicCast<CFadeEffect>(transition->GetEffect())->GetOverlay();
        EXPECT_TRUE(Lists(a->GetScene(), overlay.Get()));
    }
    EXPECT_FALSE(Lists(a->GetScene(), overlay.Get()));
    // One reference is left, the test's own: neither scene nor effect still holds the sprite.
    EXPECT_EQ(overlay->GetRefCount(), 1);
}

} // namespace
} // namespace screens_test
