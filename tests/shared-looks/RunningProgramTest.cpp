// The looks in the running program: the application over the headless engine with the demo content,
// its real frame loop stepped at 1/60 s, and what it draws read back from the engine's record.
#include "LooksFixture.h"
#include "families/minigames/SharedMinigameVisuals.h"
#include "app/Application.h"
#include "core2/BitmapFont.h"
#include "core2/Label.h"
#include "core2/Sheet.h"
#include "core2/Sprite.h"
#include "core2/UI/ScreenBase.h"
#include "core2/ContainerRImplement.h"
#include "platform/ContentResolver.h"
#include "platform/EngineBackends.h"
#include "platform/HeadlessEngine.h"
#include "support/TempDir.h"

#include <cmath>
#include <cstdlib>
#include <set>
#include <vector>

namespace shared_looks_test {
namespace {

using Core::THolder;

// A plain screen with a task card (rolled up as a new card starts) and a ship name plate.
class LooksScreen : public Core::UI::CScreenBase {
public:
    static THolder<LooksScreen> Create() { return THolder<LooksScreen>(new LooksScreen); }

    // Both timelines start here, as the screen opens, so frame counts in the test measure the time
    // since then. The holders stay in the members because the test drives the card and reads the
    // labels directly.
    void Activate() override
    {
        CScreenBase::Activate();
        card = Anims::CShoperCardAnim::Create();
        card->SetLayer(4);
        card->SetPositionXY(300, 200);
        card->PlayRoll();
        AddChild(THolder<Core::CComponent>(card));
        plate = Anims::CKorvaneToPellmor::CreateChild(false);
        plate->SetPositionXY(700, 500);
        AddChild(THolder<Core::CComponent>(plate));
    }

    THolder<Anims::CShoperCardAnim> card;
    THolder<Anims::CKorvaneToPellmor> plate;
};

// The textures that hold the glyphs of the label's font, by which its quads can be found among all
// that was drawn. The set is empty if the font is no bitmap font.
std::set<HTEXTURE> PagesOf(const THolder<Core::CLabel>& label)
{
    std::set<HTEXTURE> pages;
    if (auto font = Core::DynamicCast<Core::CBitmapFont>(label->GetFont()))
        for (const auto& page : font->GetPageResources())
            pages.insert(page->GetSheet()->GetLoadedTexture());
    return pages;
}

// The alpha is the top byte of the colour, so 0x80FFFFFF gives 128. The first corner stands for
// the whole quad.
int AlphaOf(const platform::RecordedQuad& q) { return static_cast<int>(q.quad.v[0].col >> 24); }

class RunningProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The environment, the content root and the frame callbacks must be in place before the
        // engine and the application start. The dummy driver keeps the test silent, and the XDG
        // folders lead into the temporary directory.
        ASSERT_TRUE(std::filesystem::exists(kDemoContent + "/fonts")) << "build the demo_content target first";
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::setenv("XDG_DATA_HOME", (home.Str() + "/data").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (home.Str() + "/run").c_str(), 1);
        platform::SetContentRoot(kDemoContent);
        engine = &platform::InstallHeadlessEngine();
        // A fixed step makes time a matter of counting frames: 15 frames are 0.25 s.
        engine->SetDefaultDelta(kFrame);
        engine->System_SetStateFunc(FrameFunc, [] { return Application::Instance().Frame(); });
        engine->System_SetStateFunc(RenderFunc, [] { return Application::Instance().Render(); });
        ASSERT_TRUE(engine->System_Initiate());
        Application::Instance().Init();
        // Set only after Init, so TearDown does not shut down an application that a failed
        // assertion kept from starting.
        started = true;
        THolder<Core::UI::CScreenBase> opened =
            Core::UI::CScreenBase::Open(Core::ContainerRImplement<LooksScreen>::Make());
        screen = Core::DynamicCast<LooksScreen>(opened);
        ASSERT_TRUE(screen);
    }
    void TearDown() override
    {
        // The test lets go of the screen before Shutdown takes the application down.
        screen = nullptr;
        if (started) Application::Instance().Shutdown();
    }

    // Runs frames until `frames` have run since the start; what the last one drew stays recorded.
    void RunTo(int frames)
    {
        // All frames but the last run first, then the record is cleared and one more runs.
        // RunTo(30) after RunTo(15) thus runs 14 frames and then 1. The target must lie beyond
        // framesRun, because the last frame runs in any case.
        if (frames - framesRun > 1) {
            engine->SetFrameLimit(frames - framesRun - 1);
            engine->System_Start();
        }
        engine->ClearRecord();
        engine->SetFrameLimit(1);
        engine->System_Start();
        framesRun = frames;
    }

    // Keeps the order of drawing, on which the comparison of the names' alphas relies. Quads
    // without a texture are left out.
    std::vector<platform::RecordedQuad> QuadsOf(const std::set<HTEXTURE>& textures) const
    {
        std::vector<platform::RecordedQuad> found;
        for (const auto& q : engine->Quads())
            if (q.quad.tex != 0 && textures.count(q.quad.tex)) found.push_back(q);
        return found;
    }
    static std::vector<int> Alphas(const std::vector<platform::RecordedQuad>& quads)
    {
        std::vector<int> alphas;
        for (const auto& q : quads)
            alphas.push_back(AlphaOf(q));
        return alphas;
    }
    static int Visible(const std::vector<platform::RecordedQuad>& quads)
    {
        int n = 0;
        for (const auto& q : quads)
            n += AlphaOf(q) > 0;
        return n;
    }

    testsupport::TempDir home;
    platform::HeadlessEngine* engine = nullptr;
    bool started = false;
    int framesRun = 0;
    THolder<LooksScreen> screen;
};

TEST_F(RunningProgramTest, TaskCardAndNamePlateDrawAsTheirTimelinesRun)
{
    THolder<Core::CLabel> caption;
    THolder<Core::CSprite> plate;
    screen->card->GetCaption(caption);
    screen->card->GetPlate(plate);
    ASSERT_EQ(screen->plate->GetChildCount(), 2u);
    auto first = Core::DynamicCast<Core::CLabel>(screen->plate->GetChildren()[0]);
    auto second = Core::DynamicCast<Core::CLabel>(screen->plate->GetChildren()[1]);
    EXPECT_EQ(first->GetText(), L"Korvane");
    EXPECT_EQ(second->GetText(), L"Pellmor");
    // The glyph counts give the number of quads to expect, since a glyph is drawn as one quad even
    // at alpha 0.
    const std::size_t firstGlyphs = GlyphsOf(*first);
    const std::size_t secondGlyphs = GlyphsOf(*second);
    const std::size_t captionGlyphs = GlyphsOf(*caption);

    // The roll has run out at 0.24 s: the card draws nothing visible.
    RunTo(15);
    const std::set<HTEXTURE> plateTexture = {plate->GetResource()->GetSheet()->GetLoadedTexture()};
    const std::set<HTEXTURE> captionPages = PagesOf(caption);
    // Both names use the same font pages, so one set finds the glyphs of both. The caption's pages
    // must be different ones, or its count would include the names.
    const std::set<HTEXTURE> namePages = PagesOf(first);
    // Frame 15 is at 0.25 s, just past the end of the roll. The plate is still drawn then, but
    // with alpha 0.
    ASSERT_EQ(QuadsOf(plateTexture).size(), 1u);
    EXPECT_EQ(Visible(QuadsOf(plateTexture)), 0);
    EXPECT_EQ(QuadsOf(captionPages).size(), captionGlyphs);
    EXPECT_EQ(Visible(QuadsOf(captionPages)), 0);

    // Unrolled: the plate at 236 x 54 on the card and every caption glyph, fully opaque.
    screen->card->PlayUnroll();
    RunTo(30);
    // Another 15 frames, 0.25 s, have covered the 0.24 s of the unroll.
    const auto plates = QuadsOf(plateTexture);
    ASSERT_EQ(plates.size(), 1u);
    // The corners run around the quad from the top left, so 0 to 1 is the width, 0 to 3 the
    // height, and the middle between 0 and 2 the centre.
    const auto& v = plates[0].quad.v;
    EXPECT_EQ(AlphaOf(plates[0]), 255);
    EXPECT_NEAR(v[1].x - v[0].x, 236.0f, 0.01f);
    EXPECT_NEAR(v[3].y - v[0].y, 54.0f, 0.01f);
    EXPECT_NEAR((v[0].x + v[2].x) / 2, 300.0f, 0.01f);
    EXPECT_NEAR((v[0].y + v[2].y) / 2, 200.0f, 0.01f);
    EXPECT_EQ(Alphas(QuadsOf(captionPages)), std::vector<int>(captionGlyphs, 255));

    // The names at 1.5 s: both at half alpha, the first drawn first.
    RunTo(90);
    const auto half = QuadsOf(namePages);
    ASSERT_EQ(half.size(), firstGlyphs + secondGlyphs);
    // Half of 255 is 127.5; the tolerance accepts 126 to 129, whichever way the alpha is rounded.
    for (int alpha : Alphas(half))
        EXPECT_NEAR(alpha, 127.5, 1.5);

    // At 3 s only the second name shows.
    RunTo(182);
    // Frame 182 is two frames past 3 s, so rounding in the summed steps cannot leave the fade
    // unfinished. The faded first name is still drawn, hence the zeros ahead of the second name's
    // 255s.
    std::vector<int> expected(firstGlyphs, 0);
    expected.insert(expected.end(), secondGlyphs, 255);
    EXPECT_EQ(Alphas(QuadsOf(namePages)), expected);
    EXPECT_FALSE(screen->plate->IsPlaying());
}

} // namespace
} // namespace shared_looks_test
