// The bonus wallpapers' screen.
#include "blind-play/ScreenPixels.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/screens/BonusScreen.h"
#include "support/BonusRun.h"
#include "support/GameRunKit.h"
#include "support/ProfileFixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace Screens;

// The bonus wallpapers in the real program as a new player meets them: the line under Set stays
// whole on the screen however deep the pictures folder lies, it says the background was set only
// when the desktop kept the setting, and the close button and the arrows read as what they are.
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
        // The picture's name and the copy it made, in the folder it went to.
        std::wstring said = Core::GetText(c.said, L"UI");
        Core::ReplacePlaceholder(0, said, Core::GetText(L"Wallpaper_MainMenu", L"UI"));
        Core::ReplacePlaceholder(1, said, Core::Utf8ToWide((pictures / "MainMenu.jpg").string()));
        EXPECT_EQ(line->GetText(), said);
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

// The bonus wallpapers after a chapter's start as a player plays it: the room the player stands in
// is in colour, a room only lit on the map stays grey; each picture is named in words over its
// frame; an arrow with nothing beyond it is not drawn.
namespace {

using Core::THolder;

class BonusRoomsVisitedRunTest : public blindplay::BonusRunTest {
protected:
    static std::size_t IndexOf(const std::string& room)
    {
        const auto& names = CBonusScreen::WallpaperNames();
        return static_cast<std::size_t>(std::find(names.begin(), names.end(), room) - names.begin());
    }
};

TEST_F(BonusRoomsVisitedRunTest, TheRoomPlayedIsInColourAndARoomOnlyLitOnTheMapIsNot)
{
    // Chapter 4's start: its cut scene, then the well deck, whose entry lights the mail room.
    StartSeasonedPlayer();
    Profile().location = "ForecastleWellDeck";
    Profile().chapter = 4;
    const THolder<CGameScreen> room = PressPlay();
    ASSERT_TRUE(room && room->GetPlayer());
    PressThroughRoomDialogs(*room);
    ASSERT_EQ(Profile().scenes.at("MailRoom_4").status, 2) << "the entry no longer lights the mail room";

    const THolder<CBonusScreen> bonus = OpenBonusFromTitle();
    ASSERT_TRUE(bonus);
    struct Case {
        const char* room;
        bool colour;
    };
    for (const Case& c : {Case{"MainMenu", true}, Case{"ForecastleWellDeck", true}, Case{"MailRoom", false},
                          Case{"FirstClassGalley", false}, Case{"ReadingAndWritingRoom", false}}) {
        SCOPED_TRACE(c.room);
        const std::size_t index = IndexOf(c.room);
        ASSERT_LT(index, bonus->GetPictures().size());
        EXPECT_EQ(bonus->GetPictures()[index]->GetName(), c.colour ? Core::Utf8ToWide(c.room) : L"");
    }
    // Paged to the well deck, as a player pages: the lock is gone and Set takes a press.
    for (std::size_t i = 0; i < IndexOf("ForecastleWellDeck"); ++i) {
        ClickAt(bonus->GetNextArrow()->LocalToWorld({0, 0}));
        RunFrames(8);
    }
    ASSERT_EQ(bonus->GetIndex(), static_cast<std::int32_t>(IndexOf("ForecastleWellDeck")));
    THolder<Core::CSprite> lock;
    bonus->GetLock(lock);
    ASSERT_TRUE(lock);
    EXPECT_FALSE(lock->IsVisible()) << "the well deck, played, is shown locked";
    EXPECT_TRUE(bonus->GetSetButton()->IsEnabled());
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "bonus-well-deck");
}

TEST_F(BonusRoomsVisitedRunTest, EachPictureIsNamedInWordsAndNoArrowPointsPastTheEnds)
{
    StartSeasonedPlayer();
    const THolder<CBonusScreen> bonus = OpenBonusFromTitle();
    ASSERT_TRUE(bonus);
    const THolder<Core::CLabel> caption = bonus->GetCaption();
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->GetText(), Core::GetText(L"Wallpaper_MainMenu", L"UI"));
    EXPECT_EQ(caption->GetText().find(L"MainMenu"), std::wstring::npos) << "a raw name is shown";
    const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
    testsupport::PixelCheck check(*engine, quads);
    EXPECT_EQ(check.CheckTextInside("the picture's name", THolder<Core::CComponent>(caption)),
              std::vector<std::string>{});
    EXPECT_LT(BrightShare(bonus->GetPreviousArrow()), 0.1f) << "the first picture's left arrow looks live";
    EXPECT_GE(BrightShare(bonus->GetNextArrow()), 0.3f);

    const auto& names = CBonusScreen::WallpaperNames();
    for (std::size_t i = 1; i < names.size(); ++i) {
        ClickAt(bonus->GetNextArrow()->LocalToWorld({0, 0}));
        RunFrames(8);
    }
    ASSERT_EQ(bonus->GetIndex(), static_cast<std::int32_t>(names.size()) - 1);
    EXPECT_EQ(caption->GetText(), Core::GetText(L"Wallpaper_" + Core::Utf8ToWide(names.back()), L"UI"));
    EXPECT_LT(BrightShare(bonus->GetNextArrow()), 0.1f) << "the last picture's right arrow looks live";
    EXPECT_GE(BrightShare(bonus->GetPreviousArrow()), 0.3f);
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "bonus-last-picture");
}

} // namespace
