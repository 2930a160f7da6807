// The bonus wallpapers: on the first picture nothing of the left arrow shows, its plate neither (the
// plate stood alone where the arrow was hidden); and a press of Set names the picture in words and
// the copy it made, folder and file, for the file is named after the picture's id.
#include "support/BonusFixture.h"
#include "core2/Sprite.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"

#include <gtest/gtest.h>

namespace {

using Core::THolder;
using Screens::CBonusScreen;

class BonusFirstPictureAndSetLineTest : public BonusFixture {
protected:
    // Whether any picture of the button would be drawn: shown, with the button and all above it shown.
    static bool Shows(const THolder<Core::CComponent>& part)
    {
        for (const Core::CComponent* at = part.Get(); at; at = Core::ParentContainerOf(*at).Get())
            if (!at->IsVisible()) return false;
        if (Core::DynamicCast<Core::CSprite>(part) && part->GetWorldAlpha() > 0.0f) return true;
        if (const auto container = Core::DynamicCast<Core::CContainer>(part))
            for (const auto& child : container->GetChildren())
                if (Shows(child)) return true;
        return false;
    }
    std::wstring Line(const THolder<CBonusScreen>& bonus) const
    {
        return bonus->GetOutcomeLine() ? bonus->GetOutcomeLine()->GetText() : L"(no line)";
    }
};

TEST_F(BonusFirstPictureAndSetLineTest, NoLeftArrowNorItsPlateOnTheFirstPicture)
{
    Profile().visitedLocations = {"MainMenu", "ProfessorsRoom"};
    const THolder<CBonusScreen> bonus = Open();
    ASSERT_TRUE(FadeDone(bonus));
    EXPECT_FALSE(Shows(THolder<Core::CComponent>(bonus->GetPreviousArrow())))
        << "something of the left arrow stands on the first picture";
    EXPECT_TRUE(Shows(THolder<Core::CComponent>(bonus->GetNextArrow())));

    bonus->ShowNext(nullptr, Core::Vector2{}, Core::Input::Key{});
    ASSERT_TRUE(FadeDone(bonus));
    EXPECT_TRUE(Shows(THolder<Core::CComponent>(bonus->GetPreviousArrow()))) << "the left arrow never came back";
}

TEST_F(BonusFirstPictureAndSetLineTest, SetNamesThePictureAndTheFolder)
{
    const THolder<CBonusScreen> bonus = Open();
    ASSERT_TRUE(FadeDone(bonus));
    const std::wstring title = Core::GetText(L"Wallpaper_MainMenu", L"UI");
    const std::wstring folder = Core::Utf8ToWide(m_desktop.Pictures().string());
    struct Case {
        bool keeps;
        const char* said;
    };
    for (const Case& c : {Case{true, "set"}, Case{false, "copied only"}}) {
        SCOPED_TRACE(c.said);
        if (!c.keeps) m_desktop.Env().Set("PATH", (m_dir.Path() / "nowhere").string());
        Press(bonus->GetSetButton());
        const std::wstring line = Line(bonus);
        EXPECT_NE(line.find(title), std::wstring::npos) << Core::WideToUtf8(line);
        EXPECT_NE(line.find(folder), std::wstring::npos) << Core::WideToUtf8(line);
        // The copy's own name, the one the player finds in the folder.
        EXPECT_NE(line.find(folder + L"/MainMenu.jpg"), std::wstring::npos) << Core::WideToUtf8(line);
        EXPECT_EQ(line.find(L"{"), std::wstring::npos) << Core::WideToUtf8(line);
    }
    EXPECT_EQ(Line(bonus).find(L"Set as wallpaper"), std::wstring::npos) << "the copy-only line says it was set";
}

} // namespace
