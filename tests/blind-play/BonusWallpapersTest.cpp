// The bonus wallpapers in the real program as a new player meets them: the line under Set stays
// whole on the screen however deep the pictures folder lies, it says the background was set only
// when the desktop kept the setting, and the close button and the arrows read as what they are.
#include "blind-play/ScreenPixels.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/screens/BonusScreen.h"
#include "support/ProfileFixture.h"
#include "support/GameRunKit.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace Screens;

namespace {

using Core::THolder;

class BonusScreenRunTest : public gamescreentest::GameRunTest {
protected:
    void SetUp() override
    {
        GameRunTest::SetUp();
        blindplay::GameScreenSize(*engine);
    }

    // A desktop settings tool on PATH that keeps what it is told, or (as one without a settings
    // store) exits well and forgets it: a "get" then prints the empty default.
    void InstallSettingsTool(bool keeps)
    {
        const auto bin = m_dir.Path() / "desktop-bin";
        std::filesystem::create_directories(bin);
        const auto tool = bin / "gsettings";
        std::ofstream(tool)
            << "#!/bin/sh\n"
            << (keeps ? "[ \"$1 $3\" = 'set picture-uri' ] && printf '%s' \"$4\" > \"$0.kept\"\n" : "")
            << "[ \"$1\" = get ] && { kept=; IFS= read -r kept < \"$0.kept\"; printf \"'%s'\\n\" \"$kept\"; }\n"
               "exit 0\n";
        ::chmod(tool.c_str(), 0755);
        std::filesystem::remove(bin / "gsettings.kept");
        m_env.Set("PATH", bin.string());
    }

    // The title's Bonus, pressed as a player presses it.
    THolder<CBonusScreen> OpenBonus()
    {
        const THolder<CMainMenuScreen> menu = TopAs<CMainMenuScreen>();
        if (!menu) return nullptr;
        const auto bonus = menu->GetRole<Core::CComponent>(L"ButtonBonus");
        if (!bonus) return nullptr;
        ClickAt(bonus->LocalToWorld({0, 0}));
        return WaitFor<CBonusScreen>();
    }

    // Share of the box's pixels that pass the test.
    static float Share(const blindplay::ScreenPixels& frame, const Core::Rect& box,
                       const std::function<bool(const blindplay::Colour&)>& test)
    {
        int all = 0, passed = 0;
        for (int y = static_cast<int>(box.top); y < static_cast<int>(box.bottom); ++y)
            for (int x = static_cast<int>(box.left); x < static_cast<int>(box.right); ++x, ++all)
                passed += test(frame.At(x, y)) ? 1 : 0;
        return all ? static_cast<float>(passed) / static_cast<float>(all) : 0.0f;
    }

    ScopedEnv m_env;
};

TEST_F(BonusScreenRunTest, TheLineUnderSetStaysOnTheScreenAndTellsWhetherTheDesktopKeptThePicture)
{
    StartSeasonedPlayer();
    // A pictures folder as deep as a player's may be.
    const auto pictures = m_dir.Path() / "home" / "a-player-with-a-long-name" / "Pictures" / "Wallpapers from games";
    std::filesystem::create_directories(pictures);
    m_env.Set("XDG_PICTURES_DIR", pictures.string());
    InstallSettingsTool(true);
    const THolder<CBonusScreen> bonus = OpenBonus();
    ASSERT_TRUE(bonus);
    const THolder<Core::UI::CButton> set = bonus->GetSetButton();
    ASSERT_TRUE(set && set->IsEnabled());

    struct Case {
        bool keeps;
        const wchar_t* said;
    };
    for (const Case& c : {Case{true, L"WallpaperSet"}, Case{false, L"WallpaperSaved"}}) {
        SCOPED_TRACE(c.keeps ? "a desktop that keeps the setting" : "a desktop that forgets it");
        InstallSettingsTool(c.keeps);
        ClickAt(set->LocalToWorld({0, 0}));
        RunFrames(4);
        const THolder<Core::CLabel> line = bonus->GetOutcomeLine();
        ASSERT_TRUE(line);
        const std::wstring copy = Core::Utf8ToWide((pictures / "MainMenu.jpg").string());
        EXPECT_EQ(line->GetText(), Core::FormatWithWString(Core::GetText(c.said, L"UI"), copy));
        const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
        testsupport::PixelCheck check(*engine, quads);
        EXPECT_EQ(check.CheckTextInside("the line under Set", THolder<Core::CComponent>(line)),
                  std::vector<std::string>{});
        const Core::Rect words = line->GetBounds();
        EXPECT_LE(words.bottom, testsupport::PixelCheck::kScreenHeight) << "the line runs off the screen";
        EXPECT_GE(words.top, set->GetBounds().bottom - 1) << "the line lies over the Set button";
        blindplay::SaveForLook(
            *engine, [&] { RunFrames(1); }, c.keeps ? "bonus-set" : "bonus-saved");
    }
}

TEST_F(BonusScreenRunTest, TheCloseButtonShowsACrossAndTheArrowsShowBrightArrows)
{
    StartSeasonedPlayer();
    Profile().visitedLocations = {"MainMenu", "ProfessorsRoom"};
    const THolder<CBonusScreen> bonus = OpenBonus();
    ASSERT_TRUE(bonus);
    bonus->ShowNext(nullptr, {}, {}); // both arrows take clicks
    RunFrames(12);
    const blindplay::ScreenPixels frame(*engine, [&] { RunFrames(1); });
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "bonus-buttons");

    // The close button: white strokes along both of its diagonals, on a ground that is not white.
    const THolder<Core::UI::CButton> close = bonus->GetCloseButton();
    ASSERT_TRUE(close);
    const Core::Rect box = close->GetBounds();
    const auto white = [](const blindplay::Colour& c) { return c.r > 220 && c.g > 220 && c.b > 220; };
    const float w = box.right - box.left, h = box.bottom - box.top;
    int strokes = 0;
    for (const float d : {-0.15f, 0.15f})
        for (const float sign : {-1.0f, 1.0f}) {
            const int x = static_cast<int>(box.left + w * (0.5f + d)),
                      y = static_cast<int>(box.top + h * (0.5f + sign * d));
            strokes += white(frame.At(x, y)) ? 1 : 0;
        }
    EXPECT_EQ(strokes, 4) << "no cross on the close button";
    EXPECT_FALSE(white(frame.At(static_cast<int>(box.left + w * 0.5f), static_cast<int>(box.top + h * 0.2f))))
        << "the close button is white all over";

    // Each arrow: most of its box is a bright, strongly coloured arrow.
    for (const auto& button : {bonus->GetPreviousArrow(), bonus->GetNextArrow()}) {
        ASSERT_TRUE(button);
        THolder<Core::CComponent> arrow;
        for (const auto& child : button->GetChildren())
            if (Core::DynamicCast<Core::CSprite>(child)) arrow = child;
        ASSERT_TRUE(arrow);
        const float bright = Share(frame, arrow->GetBounds(), [](const blindplay::Colour& c) {
            return c.Brightness() > 140 && std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 90;
        });
        EXPECT_GE(bright, 0.3f) << "the arrow is small or dark: " << bright << " of its box is bright";
    }
}

} // namespace
