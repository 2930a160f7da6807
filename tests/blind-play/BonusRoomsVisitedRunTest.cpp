// The bonus wallpapers after a chapter's start as a player plays it: the room the player stands in
// is in colour, a room only lit on the map stays grey; each picture is named in words over its
// frame; an arrow with nothing beyond it is not drawn.
#include "blind-play/ScreenPixels.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/screens/BonusScreen.h"
#include "support/GameRunKit.h"
#include <gtest/gtest.h>

using namespace Screens;

namespace {

using Core::THolder;

class BonusRoomsVisitedRunTest : public gamescreentest::GameRunTest {
protected:
    void SetUp() override
    {
        GameRunTest::SetUp();
        blindplay::GameScreenSize(*engine);
    }

    // Back to the title, then its Bonus, pressed as a player presses it.
    THolder<CBonusScreen> OpenBonusFromTitle()
    {
        if (!TopAs<CMainMenuScreen>()) ChangeScreen(Top(), MainMenuScreenFactory(), CreateFadeEffect(), true);
        const THolder<CMainMenuScreen> menu = WaitFor<CMainMenuScreen>();
        if (!menu) return nullptr;
        const auto bonus = menu->GetRole<Core::CComponent>(L"ButtonBonus");
        if (!bonus) return nullptr;
        ClickAt(bonus->LocalToWorld({0, 0}));
        const THolder<CBonusScreen> screen = WaitFor<CBonusScreen>();
        RunFrames(12);
        return screen;
    }

    static std::size_t IndexOf(const std::string& room)
    {
        const auto& names = CBonusScreen::WallpaperNames();
        return static_cast<std::size_t>(std::find(names.begin(), names.end(), room) - names.begin());
    }

    // Share of the arrow picture's pixels that are bright and strongly coloured.
    float BrightShare(const THolder<Core::UI::CButton>& button)
    {
        THolder<Core::CComponent> arrow;
        for (const auto& child : button->GetChildren())
            if (Core::DynamicCast<Core::CSprite>(child)) arrow = child;
        if (!arrow) return -1.0f;
        const blindplay::ScreenPixels frame(*engine, [&] { RunFrames(1); });
        const Core::Rect box = arrow->GetBounds();
        int all = 0, bright = 0;
        for (int y = static_cast<int>(box.top); y < static_cast<int>(box.bottom); ++y)
            for (int x = static_cast<int>(box.left); x < static_cast<int>(box.right); ++x, ++all) {
                const blindplay::Colour c = frame.At(x, y);
                bright += c.Brightness() > 140 && std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 90;
            }
        return all ? static_cast<float>(bright) / static_cast<float>(all) : 0.0f;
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
