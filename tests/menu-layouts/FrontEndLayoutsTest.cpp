// The loading, pause and credits layouts and the loading bar's fill.
#include "MenuFixture.h"
#include "families/layouts/FrontEndScreens.h"
#include "core2/Label.h"
#include "core2/Sprite.h"

namespace {

using namespace menulayouts;
using Core::THolder;

// Counts how often an animation's finished event fires. The delegate holds the counter's address,
// so a test that adds it has to take it off the event again, with a delegate built from the same
// object and method, before the counter goes out of scope.
struct Counter {
    int fired = 0;
    void OnFinished(THolder<Core::CAnimation>) { ++fired; }
};

class FrontEndLayouts : public MenuFixture {};

// The fill's quad of this frame (its colour is the fill's own).
std::vector<Box> FillQuads(const std::vector<platform::RecordedQuad>& quads)
{
    std::vector<Box> boxes;
    // Only the first corner's colour is compared, and exactly. A fill drawn with another colour or
    // alpha would be left out, and the callers' check for one quad would fail.
    for (const auto& q : quads)
        if (q.quad.v[0].col == 0xFFFF80FFu) boxes.push_back(BoxOf(q));
    return boxes;
}

TEST_F(FrontEndLayouts, TheFillGrowsFromTheLeftEdge)
{
    THolder<Anims::CLoadingProgress> fill = Show(Anims::CLoadingProgress::Create());
    THolder<Core::CComponent> bar = fill->FindChild(L"tempComponent0");
    ASSERT_TRUE(bar);
    EXPECT_FALSE(fill->IsPlaying());
    // Width is 300 times the position, and the centre moves by half the width, so the left edge
    // stays at -150: at 0.5 the width is 150 and the centre -150 + 75 = -75.
    const struct {
        float position, width, centre;
    } cases[] = {{0, 0, -150}, {0.5f, 150, -75}, {1, 300, 0}};
    for (const auto& c : cases) {
        fill->SetPosition(c.position);
        EXPECT_FLOAT_EQ(bar->GetScale().x, c.width) << c.position;
        EXPECT_FLOAT_EQ(bar->GetScale().y, 40) << c.position;
        EXPECT_FLOAT_EQ(bar->GetPosition().x, c.centre) << c.position;
        const std::vector<Box> drawn = FillQuads(Draw());
        // This holds at position 0 too: the bar with no width still has to give one quad.
        ASSERT_EQ(drawn.size(), 1u) << c.position;
        EXPECT_NEAR(drawn[0].Width(), c.width, 0.01f) << c.position;
        // The fill is shown about x 512, so at 0.5 the quad's centre is drawn at 512 - 75 = 437.
        EXPECT_NEAR(drawn[0].CentreX(), 512 + c.centre, 0.01f) << c.position;
        EXPECT_NEAR(drawn[0].Height(), 40, 0.01f) << c.position;
    }
}

// Left open by the look as first made: the bar never handed its fill to the progress bar.
TEST_F(FrontEndLayouts, TheProgressBarMovesItsFill)
{
    THolder<Anims::CLoadingProgressBar> bar = Show(Anims::CLoadingProgressBar::Create());
    THolder<Core::CAnimation> fill = bar->GetFill();
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->GetName(), L"LoadingProgress");
    // The fill handed out must be the very child that holds the role, not a second one of the same
    // name.
    EXPECT_EQ(fill.Get(), bar->GetRole(L"LoadingProgress").Get());
    bar->Init();
    bar->SetRange(0, 10);
    // The value counts as its share of the range 0 to 10, so 2.5 gives a quarter of 300, which is
    // 75. It comes after 10 so that the fill is also seen to shrink.
    const struct {
        float value, width;
    } cases[] = {{5, 150}, {10, 300}, {2.5f, 75}};
    for (const auto& c : cases) {
        bar->SetValue(c.value);
        const std::vector<Box> drawn = FillQuads(Draw());
        ASSERT_EQ(drawn.size(), 1u) << c.value;
        EXPECT_NEAR(drawn[0].Width(), c.width, 0.01f) << c.value;
        // The left edge stays at 362 for every value; only the right edge moves.
        EXPECT_NEAR(drawn[0].left, 512 - 150, 0.01f) << c.value;
    }
}

TEST_F(FrontEndLayouts, TheLoadingScreenKeepsItsBarAndDoesNotPlay)
{
    THolder<Anims::CLoadingScreenLayout> loading =
        Show(THolder<Anims::CLoadingScreenLayout>(new Anims::CLoadingScreenLayout()));
    EXPECT_EQ(loading->GetAssetName(), L"LoadingScreen");
    // Direct children only: what the progress bar holds inside it is not in this count.
    EXPECT_EQ(loading->GetChildCount(), 4u);
    EXPECT_FALSE(loading->IsPlaying());
    THolder<Anims::CLoadingProgressBar> bar = loading->GetRole<Anims::CLoadingProgressBar>(L"Progress");
    ASSERT_TRUE(bar);
    EXPECT_FLOAT_EQ(bar->GetPosition().y, 100);
    EXPECT_TRUE(bar->GetFill());
}

TEST_F(FrontEndLayouts, ThePauseCaptionLiesOverTheHalfTransparentPicture)
{
    THolder<Anims::CPauseScreenLayout> pause =
        Show(THolder<Anims::CPauseScreenLayout>(new Anims::CPauseScreenLayout()));
    EXPECT_EQ(pause->GetAssetName(), L"PauseScreen");
    THolder<Core::CComponent> caption = pause->FindChild(L"tempComponent0");
    THolder<Core::CComponent> picture = pause->FindChild(L"tempComponent1");
    // The children's names carry only a number, so their types tell the caption from the picture.
    ASSERT_TRUE(Core::DynamicCast<Core::CLabel>(caption));
    ASSERT_TRUE(Core::DynamicCast<Core::CSprite>(picture));
    // The higher layer is drawn later. The caption must win by its layer, although its number is
    // the lower one.
    EXPECT_GT(caption->GetLayer(), picture->GetLayer());
    EXPECT_FLOAT_EQ(picture->GetAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(picture->GetScale().x, 1024);
    EXPECT_FLOAT_EQ(picture->GetScale().y, 768);
    EXPECT_FALSE(pause->IsPlaying());
}

TEST_F(FrontEndLayouts, CreditsRiseThroughTheBandOnce)
{
    THolder<Anims::CCreditsScreenLayout> credits =
        Show(THolder<Anims::CCreditsScreenLayout>(new Anims::CCreditsScreenLayout()));
    Counter counter;
    credits->GetFinishedEvent().Add(Core::MakeDelegate(&counter, &Counter::OnFinished));
    THolder<Core::CComponent> text = credits->FindChild(L"tempComponent1");
    THolder<Core::CComponent> band = credits->FindChild(L"tempComponent2");
    ASSERT_TRUE(text && band);
    EXPECT_TRUE(credits->IsPlaying());
    // Drawn after the background and before the text, so only the text is cut to the band.
    EXPECT_LT(credits->FindChild(L"tempComponent0")->GetLayer(), band->GetLayer());
    EXPECT_LT(band->GetLayer(), text->GetLayer());
    // A position is the middle of its component and y grows downwards, so half the height is added
    // to get the lower edge.
    const float bandBottom = band->GetPosition().y + band->GetScale().y / 2;
    EXPECT_FLOAT_EQ(bandBottom, 300);
    // Half the height of the text's box, 3000; taken from the text's position it gives the box's
    // top edge.
    const float halfBox = 3000.0f / 2;
    EXPECT_GE(text->GetPosition().y - halfBox, bandBottom) << "no text inside the band at time 0";
    credits->Update(30.0f);
    EXPECT_EQ(counter.fired, 0);
    // The two updates make 60 seconds, by which the roll must have ended: the box's top at -2500
    // puts its middle at -1000.
    credits->Update(30.0f);
    EXPECT_FLOAT_EQ(text->GetPosition().y - halfBox, -2500);
    EXPECT_EQ(counter.fired, 1);
    // Time that runs on after the end must not fire the event again, as the credits do not loop.
    credits->Update(30.0f);
    EXPECT_EQ(counter.fired, 1);
    EXPECT_FALSE(credits->IsPlaying());
    credits->GetFinishedEvent().Remove(Core::MakeDelegate(&counter, &Counter::OnFinished));
}

} // namespace
