// The bonus wallpapers: each arrow points away from the picture, the way it pages, and every press
// of Set gets a line that says what it did: copied and set, copied only, or refused a grey picture.
#include "support/ScenePixels.h"
#include "support/BonusFixture.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"

using namespace Screens;

namespace {

using Core::THolder;

class BonusScreenLinesTest : public BonusFixture {
protected:
    void SetUp() override
    {
        BonusFixture::SetUp();
        playpolish::GameScreenSize(*engine);
    }
    // The arrow picture of an arrow button: its last sprite.
    static THolder<Core::CComponent> ArrowOf(const THolder<Core::UI::CButton>& button)
    {
        THolder<Core::CComponent> arrow;
        for (const auto& child : button->GetChildren())
            if (Core::DynamicCast<Core::CSprite>(child)) arrow = child;
        return arrow;
    }
    // Strongly coloured pixels of the arrow's box, counted in its left and right halves.
    std::pair<int, int> Halves(const Core::Rect& box)
    {
        int left = 0, right = 0;
        testsupport::DrawFrameWithPixels(*engine, [&] { RunFrames(1); });
        const HTEXTURE back = engine->BackBuffer();
        const int w = engine->Texture_GetWidth(back);
        const std::uint32_t* pixels = engine->Texture_Lock(back, true);
        const float middle = (box.left + box.right) / 2;
        for (int y = static_cast<int>(box.top); y < static_cast<int>(box.bottom); ++y)
            for (int x = static_cast<int>(box.left); x < static_cast<int>(box.right); ++x) {
                const std::uint32_t p = pixels[static_cast<size_t>(y) * w + x];
                const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
                if (std::max({r, g, b}) - std::min({r, g, b}) < 90) continue;
                (x + 0.5f < middle ? left : right) += 1;
            }
        engine->Texture_Unlock(back);
        return {left, right};
    }
    std::wstring Line(const THolder<CBonusScreen>& bonus) const
    {
        return bonus->GetOutcomeLine() ? bonus->GetOutcomeLine()->GetText() : L"(no line)";
    }
};

TEST_F(BonusScreenLinesTest, TheArrowsPointOutwards)
{
    Profile().visitedLocations = {"MainMenu", "ProfessorsRoom"};
    const THolder<CBonusScreen> bonus = Open();
    ASSERT_TRUE(FadeDone(bonus));
    bonus->ShowNext(nullptr, Core::Vector2{}, Core::Input::Key{}); // both arrows enabled
    ASSERT_TRUE(FadeDone(bonus));
    EXPECT_TRUE(testsupport::SaveFramePng(
        *engine, [&] { RunFrames(1); }, playpolish::FramePath("bonus-arrows")));
    // An arrow pointing left has its broad end, and so most of its colour, on the right.
    const auto [leftOfLeft, rightOfLeft] = Halves(ArrowOf(bonus->GetPreviousArrow())->GetBounds());
    const auto [leftOfRight, rightOfRight] = Halves(ArrowOf(bonus->GetNextArrow())->GetBounds());
    ASSERT_GT(leftOfLeft + rightOfLeft, 10) << "no arrow drawn";
    EXPECT_GT(rightOfLeft, leftOfLeft) << "the previous-picture arrow points inwards";
    EXPECT_GT(leftOfRight, rightOfRight) << "the next-picture arrow points inwards";
}

TEST_F(BonusScreenLinesTest, EveryPressOfSetIsAnswered)
{
    const THolder<CBonusScreen> bonus = Open();
    ASSERT_TRUE(FadeDone(bonus));
    EXPECT_EQ(Line(bonus), L"");

    Press(bonus->GetSetButton());
    // The line names the picture and the copy it made, in the folder it went to.
    const std::wstring folder = Core::Utf8ToWide(m_desktop.Pictures().string());
    const auto said = [&](const wchar_t* id) {
        std::wstring line = Core::GetText(id, L"UI");
        Core::ReplacePlaceholder(0, line, Core::GetText(L"Wallpaper_MainMenu", L"UI"));
        Core::ReplacePlaceholder(1, line, folder + L"/MainMenu.jpg");
        return line;
    };
    EXPECT_EQ(Line(bonus), said(L"WallpaperSet"));
    EXPECT_NE(Line(bonus).find(folder), std::wstring::npos) << Core::WideToUtf8(Line(bonus));
    EXPECT_FALSE(bonus->GetNotice());

    // Without the desktop's settings tool the copy is made, and the line says only that.
    m_desktop.Env().Set("PATH", (m_dir.Path() / "nowhere").string());
    Press(bonus->GetSetButton());
    EXPECT_EQ(Line(bonus), said(L"WallpaperSaved"));

    // A grey picture: the disabled Set is pressed all the same, and the line tells why nothing came.
    bonus->ShowNext(nullptr, Core::Vector2{}, Core::Input::Key{});
    ASSERT_TRUE(FadeDone(bonus));
    EXPECT_EQ(Line(bonus), L"") << "a line of the last picture stays";
    ASSERT_FALSE(bonus->GetSetButton()->IsEnabled());
    const Core::Vector2 set = bonus->GetSetButton()->LocalToWorld({0, 0});
    Click(set.x, set.y);
    RunFrames(2);
    EXPECT_EQ(Line(bonus), Core::GetText(L"WallpaperLocked", L"UI"));
    for (const wchar_t* id : {L"WallpaperSet", L"WallpaperSaved", L"WallpaperLocked", L"WallpaperMissing"})
        EXPECT_NE(Core::GetText(id, L"UI"), std::wstring(L"UI.") + id) << "no text for " << Core::WideToUtf8(id);
    const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
    testsupport::PixelCheck check(*engine, quads);
    EXPECT_TRUE(check.CheckTextInside("outcome line", THolder<Core::CComponent>(bonus->GetOutcomeLine())).empty());
    EXPECT_TRUE(testsupport::SaveFramePng(
        *engine, [&] { RunFrames(1); }, playpolish::FramePath("bonus-locked-line")));
}

} // namespace
