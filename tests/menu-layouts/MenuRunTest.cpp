// The running game shows the main-menu and pause layouts through its stand-in screens: scripted,
// headless, with the build's placeholder pictures and fonts.
#include "families/layouts/FrontEndScreens.h"
#include "families/layouts/MainMenu.h"
#include "state/ProfileManager.h"
#include "core2/Label.h"
#include "core2/UI/ScreenManager.h"
#include "game/screens/MainMenuScreen.h"
#include "platform/EngineKeys.h"
#include "support/ShellFixture.h"

#include <filesystem>
#include <string>

using namespace Screens;
using namespace State;

namespace {

using Core::THolder;

const std::string kBuildContent = std::string(QUENLITH_BINARY_DIR) + "/content";

struct RunBox {
    float left, top, right, bottom;
};
RunBox RunBoxOf(const platform::RecordedQuad& q)
{
    RunBox b{q.quad.v[0].x, q.quad.v[0].y, q.quad.v[0].x, q.quad.v[0].y};
    for (const auto& v : q.quad.v) {
        b.left = std::min(b.left, v.x);
        b.right = std::max(b.right, v.x);
        b.top = std::min(b.top, v.y);
        b.bottom = std::max(b.bottom, v.y);
    }
    return b;
}
bool Near(float a, float b) { return std::abs(a - b) < 1.0f; }

class MenuRunTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        CopyMenuContent();
    }

    THolder<CMainMenuScreen> StartAtTheTitle()
    {
        CProfileManager::Instance().CreateProfile(L"Ada", false);
        CProfileManager::Instance().SelectProfile(L"Ada", false);
        StartApplication();
        // Through the splash pictures and the loading screen; until the opening fade has ended the
        // screen takes no input.
        THolder<CMainMenuScreen> title;
        for (int frames = 0; frames < 600 && !(title && title->IsEnabled()); ++frames) {
            RunFrames(1);
            title = Core::DynamicCast<CMainMenuScreen>(Core::UI::CScreenManager::Instance().GetTopScreen());
        }
        return title;
    }

    // Runs frames of 0.05 s with the pointer at the point, the left button as given.
    void Pointer(float x, float y, int frames, bool press = false, bool release = false)
    {
        platform::FrameInput input;
        input.mouseX = x;
        input.mouseY = y;
        if (press) input.pressed.push_back(KeyLButton);
        if (release) input.released.push_back(KeyLButton);
        engine->QueueInput(input);
        RunFrames(frames);
    }

    // Whether this frame drew a quad over the box (centre and size in screen pixels).
    bool Drawn(float cx, float cy, float w, float h)
    {
        for (const auto& q : engine->Quads()) {
            const RunBox b = RunBoxOf(q);
            if (Near((b.left + b.right) / 2, cx) && Near((b.top + b.bottom) / 2, cy) && Near(b.right - b.left, w) &&
                Near(b.bottom - b.top, h) && (q.quad.v[0].col >> 24) != 0)
                return true;
        }
        return false;
    }
};

TEST_F(MenuRunTest, TheTitleShowsTheMainMenuAndItsPlayButtonGlowsOnHover)
{
    THolder<CMainMenuScreen> title = StartAtTheTitle();
    ASSERT_TRUE(title);
    engine->ClearRecord();
    RunFrames(1);
    EXPECT_TRUE(Drawn(512, 444, 1024, 650)) << "the sea";
    EXPECT_TRUE(Drawn(635, 402, 782, 738)) << "the liner";
    EXPECT_TRUE(Drawn(512, 134, 554, 180)) << "the logo";

    THolder<Core::CLabel> greeting = title->GetRole<Core::CLabel>(L"Label");
    ASSERT_TRUE(greeting);
    EXPECT_NE(greeting->GetText().find(L"Ada"), std::wstring::npos);
    EXPECT_EQ(greeting->GetText().find(L"{0}"), std::wstring::npos);

    THolder<Core::UI::CButton> play = title->GetRole<Core::UI::CButton>(L"ButtonPlay");
    ASSERT_TRUE(play);
    THolder<Core::CComponent> glow = play->FindChild(L"Label2");
    EXPECT_FLOAT_EQ(glow->GetAlpha(), 0.0f);
    // The hit box of Play: 244 x 76 around (-2, -13) of the button at (0, -20).
    Pointer(510, 351, 3);
    EXPECT_TRUE(play->IsHovered());
    EXPECT_GT(glow->GetAlpha(), 0.0f);
    EXPECT_LT(glow->GetAlpha(), 1.0f);
    Pointer(510, 351, 4);
    EXPECT_FLOAT_EQ(glow->GetAlpha(), 1.0f);
    // On the caption's line far outside the hit box: the glow fades out again.
    Pointer(900, 351, 8);
    EXPECT_FALSE(play->IsHovered());
    EXPECT_FLOAT_EQ(glow->GetAlpha(), 0.0f);
}

TEST_F(MenuRunTest, ExitEndsTheGameAsClosingTheWindowDoes)
{
    THolder<CMainMenuScreen> title = StartAtTheTitle();
    ASSERT_TRUE(title);
    CProfileManager::Instance().GetCurrentProfile().confirmExit = 0;
    // The Exit button at (0, 300), scale 0.76; its hit box at (-7, -10) of it.
    const float x = 512 - 7 * 0.76f, y = 384 + 300 - 10 * 0.76f;
    Pointer(x, y, 1);
    Pointer(x, y, 1, true);
    Pointer(x, y, 5, false, true);
    EXPECT_TRUE(Core::UI::CScreenManager::Instance().IsEmpty());
    EXPECT_TRUE(Application::Instance().Frame());
}

TEST_F(MenuRunTest, ExitAsksFirstWhenThePlayerWantsToBeAsked)
{
    THolder<CMainMenuScreen> title = StartAtTheTitle();
    CProfileManager::Instance().GetCurrentProfile().confirmExit = 1;
    const float x = 512 - 7 * 0.76f, y = 384 + 300 - 10 * 0.76f;
    Pointer(x, y, 1);
    Pointer(x, y, 1, true);
    Pointer(x, y, 5, false, true);
    EXPECT_TRUE(Application::Instance().GetExitConfirm());
    EXPECT_FALSE(Core::UI::CScreenManager::Instance().IsEmpty());
}

TEST_F(MenuRunTest, OnFocusLossThePauseCaptionLiesOverTheHalfTransparentPicture)
{
    StartAtTheTitle();
    engine->ClearRecord();
    Application::Instance().OnFocusLost();
    THolder<CPauseScreen> pause = Application::Instance().GetPauseScreen();
    ASSERT_TRUE(pause);
    EXPECT_TRUE(dynamic_cast<Anims::CPauseScreenLayout*>(pause.Get()));
    // Not drawn inside the focus loss (the window may be going with it): the frame after draws the
    // picture first, then the caption over it.
    RunFrames(1);
    const auto& quads = engine->Quads();
    std::size_t picture = quads.size();
    for (std::size_t i = 0; i < quads.size(); ++i) {
        const RunBox b = RunBoxOf(quads[i]);
        const unsigned alpha = quads[i].quad.v[0].col >> 24;
        if (Near(b.left, 0) && Near(b.right, 1024) && Near(b.top, 0) && Near(b.bottom, 768) && alpha >= 126 &&
            alpha <= 129)
            picture = i;
    }
    ASSERT_LT(picture, quads.size()) << "no half-transparent full-screen picture";
    bool captionAbove = false;
    for (std::size_t i = picture + 1; i < quads.size(); ++i) {
        const RunBox b = RunBoxOf(quads[i]);
        captionAbove |= b.left >= 512 - 225 && b.right <= 512 + 225 && b.top >= 384 - 75 && b.bottom <= 384 + 75;
    }
    EXPECT_TRUE(captionAbove) << "no caption drawn after the picture";
    THolder<Core::CLabel> caption = Core::DynamicCast<Core::CLabel>(pause->FindChild(L"tempComponent0"));
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->GetText(), L"Pause");
    Application::Instance().OnFocusGained();
    RunFrames(6);
}

} // namespace
