// The bonus screen over the title: which pictures are unlocked, paging with the cross-fade, greying
// once, setting the wallpaper, a missing picture and closing.
#include "support/BonusFixture.h"
#include "anims/registry/TextureTable.h"
#include "core2/StringUtils.h"

using namespace Screens;

namespace {

using Core::THolder;

// Opens the bonus screen through the shared fixture, presses its buttons and checks the state of
// pictures, lock and arrows at once, during the cross-fade and after it. A press changes the index
// and the shown picture immediately, while the fade only brings in the alpha and then detaches the
// old picture, so tests wait for the fade before they page again. A sprite's name carries its
// state: the location's name when unlocked, empty when locked and not yet shown, and "gray" once
// greyed. Wallpaper setting is checked through the fake desktop's pictures folder and tool log.
class BonusScreenTest : public BonusFixture {
protected:
    static THolder<Core::CSprite> Lock(const THolder<CBonusScreen>& bonus)
    {
        THolder<Core::CSprite> lock;
        return bonus->GetLock(lock);
    }
    // Tells whether the sprite is attached to the screen, whatever its alpha. The cast is needed
    // because the children are compared as component holders.
    static bool IsChild(const THolder<CBonusScreen>& bonus, const THolder<Core::CSprite>& sprite)
    {
        const auto& children = bonus->GetChildren();
        return std::find(children.begin(), children.end(), THolder<Core::CComponent>(sprite)) != children.end();
    }
    // Presses the arrow without asking whether it is enabled, so the tests can also use it to
    // check that a press is refused.
    void Next(const THolder<CBonusScreen>& bonus) { Press(bonus->GetNextArrow()); }
    void Previous(const THolder<CBonusScreen>& bonus) { Press(bonus->GetPreviousArrow()); }
    // Both pieces must be on the same line, in either order.
    int LogLinesWith(const std::string& a, const std::string& b) const
    {
        const auto& lines = engine->LogLines();
        return int(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(a) != std::string::npos && l.find(b) != std::string::npos;
        }));
    }
};

TEST_F(BonusScreenTest, TheTwentyNineLocationsInPagingOrder)
{
    const auto& names = CBonusScreen::WallpaperNames();
    ASSERT_EQ(names.size(), 29u);
    // Spot checks along the list, both ends included; moving an entry across one of these indexes
    // shows up here.
    const std::vector<std::pair<int, const char*>> cases = {{0, "MainMenu"},         {4, "ReciprocatingEngineRoom"},
                                                            {10, "AftWellDeck"},     {20, "CompassPlatform"},
                                                            {23, "Steambaths_Door"}, {28, "BoatDeck"}};
    for (const auto& [index, name] : cases)
        EXPECT_EQ(names[std::size_t(index)], name) << index;
}

TEST_F(BonusScreenTest, OnlyVisitedLocationsAreUnlocked)
{
    // Set before the screen opens. The last name checks that a visited place outside the list adds
    // no picture, as the count below must still equal the number of names.
    Profile().visitedLocations = {"MainMenu", "CargoHold", "BoatDeck", "NoSuchPlace"};
    const THolder<CBonusScreen> bonus = Open();
    const auto& names = CBonusScreen::WallpaperNames();
    ASSERT_EQ(bonus->GetPictures().size(), names.size());
    // Starts at 1 because picture 0 is the one on show when the screen opens and has its own test.
    // The others have not been shown, so a locked one still has an empty name and not "gray".
    for (std::size_t i = 1; i < names.size(); ++i) {
        const bool visited = names[i] == "CargoHold" || names[i] == "BoatDeck";
        EXPECT_EQ(bonus->GetPictures()[i]->GetName(), visited ? Core::Utf8ToWide(names[i]) : L"") << names[i];
    }
}

TEST_F(BonusScreenTest, TheFirstPictureShowsInColourOverTheFrameWithoutALock)
{
    const THolder<CBonusScreen> bonus = Open();
    EXPECT_EQ(bonus->GetLayer(), 10000);
    EXPECT_EQ(PlaysOf("Dialog window appears"), 0);
    const THolder<Core::CSprite> first = bonus->GetPictures().front();
    EXPECT_EQ(bonus->GetShown(), first);
    EXPECT_EQ(first->GetName(), L"MainMenu");
    EXPECT_TRUE(IsChild(bonus, first));
    EXPECT_EQ(first->GetAlpha(), 1.0f);
    THolder<Core::CSprite> frame;
    ASSERT_TRUE(bonus->GetFrame(frame));
    EXPECT_EQ(first->GetPosition().x, frame->GetPosition().x);
    EXPECT_EQ(first->GetPosition().y, frame->GetPosition().y);
    EXPECT_EQ(first->GetScale().x, 710.0f);
    EXPECT_EQ(first->GetScale().y, 534.0f);
    EXPECT_EQ(first->GetResource()->GetSheet()->GetWidth(), 1280);
    EXPECT_FALSE(IsGrey(PixelsOf(first)));
    EXPECT_FALSE(IsChild(bonus, bonus->GetPictures()[1]));
    EXPECT_TRUE(bonus->GetSetButton()->IsEnabled());
    EXPECT_FALSE(Lock(bonus)->IsVisible());
    EXPECT_FALSE(bonus->GetPreviousArrow()->IsEnabled());
    EXPECT_TRUE(bonus->GetNextArrow()->IsEnabled());
}

TEST_F(BonusScreenTest, NextCrossFadesToAGreyPictureUnderTheLockAndIgnoresClicksDuringTheFade)
{
    const THolder<CBonusScreen> bonus = Open();
    const THolder<Core::CSprite> first = bonus->GetPictures()[0], second = bonus->GetPictures()[1];
    Next(bonus);
    // The page has turned as soon as the button is pressed; the index does not wait for the fade.
    EXPECT_EQ(bonus->GetIndex(), 1);
    EXPECT_EQ(bonus->GetShown(), second);
    EXPECT_EQ(second->GetName(), L"gray");
    EXPECT_TRUE(IsGrey(PixelsOf(second)));
    EXPECT_FALSE(bonus->GetSetButton()->IsEnabled());
    EXPECT_TRUE(Lock(bonus)->IsVisible());
    // Visible but still transparent: the lock comes in with the grey picture and reaches full
    // alpha when the fade ends.
    EXPECT_EQ(Lock(bonus)->GetAlpha(), 0.0f);
    // Both arrows stand shut while the page turns, so the clicks below are refused visibly.
    EXPECT_FALSE(bonus->GetPreviousArrow()->IsEnabled());
    EXPECT_FALSE(bonus->GetNextArrow()->IsEnabled());

    // Two frames must land inside the fade, so a fade shortened to that length would break the
    // alpha checks below.
    RunFrames(2);
    EXPECT_GT(second->GetAlpha(), 0.0f);
    EXPECT_LT(second->GetAlpha(), 1.0f);
    EXPECT_TRUE(IsChild(bonus, first)); // the old picture stays under the fading one
    Next(bonus);
    Previous(bonus);
    EXPECT_EQ(bonus->GetIndex(), 1);

    ASSERT_TRUE(FadeDone(bonus));
    EXPECT_EQ(second->GetAlpha(), 1.0f);
    EXPECT_EQ(Lock(bonus)->GetAlpha(), 1.0f);
    // The old picture is detached only now; taken away earlier, it would leave nothing under the
    // half-transparent new one.
    EXPECT_FALSE(IsChild(bonus, first));
    EXPECT_TRUE(IsChild(bonus, second));
    EXPECT_TRUE(bonus->GetPreviousArrow()->IsEnabled());
}

TEST_F(BonusScreenTest, PagingBackToAGreyPictureDoesNotGreyItAgain)
{
    const THolder<CBonusScreen> bonus = Open();
    const THolder<Core::CSprite> second = bonus->GetPictures()[1];
    Next(bonus);
    // Greying is done at the press, before the fade, so these pixels are already the final ones to
    // compare with.
    const std::vector<std::uint32_t> once = PixelsOf(second);
    ASSERT_TRUE(FadeDone(bonus));
    Previous(bonus);
    // Going back to an unlocked picture frees the button and hides the lock at once, with the fade
    // still to run.
    EXPECT_TRUE(bonus->GetSetButton()->IsEnabled());
    EXPECT_FALSE(Lock(bonus)->IsVisible());
    ASSERT_TRUE(FadeDone(bonus));
    Next(bonus);
    EXPECT_EQ(second->GetName(), L"gray");
    EXPECT_TRUE(PixelsOf(second) == once);
}

TEST_F(BonusScreenTest, TheArrowsStopAtBothEnds)
{
    const THolder<CBonusScreen> bonus = Open();
    Previous(bonus);
    EXPECT_EQ(bonus->GetIndex(), 0);
    for (int i = 1; i < 29; ++i) {
        Next(bonus);
        // Presses during a fade are ignored, so without this wait the index would fall behind i.
        // The next arrow stays enabled up to i = 27 and shuts at 28.
        ASSERT_TRUE(FadeDone(bonus));
        EXPECT_EQ(bonus->GetIndex(), i);
        EXPECT_EQ(bonus->GetNextArrow()->IsEnabled(), i < 28) << i;
    }
    Next(bonus);
    EXPECT_EQ(bonus->GetIndex(), 28);
    EXPECT_EQ(bonus->GetShown(), bonus->GetPictures().back());
    EXPECT_TRUE(bonus->GetPreviousArrow()->IsEnabled());
}

TEST_F(BonusScreenTest, SetCopiesThePictureIntoThePicturesFolderAndSetsThatCopy)
{
    const THolder<CBonusScreen> bonus = Open();
    // Counted before the press to show afterwards that setting the wallpaper opened no further
    // screen, such as a message.
    const std::size_t screens = Core::UI::CScreenManager::Instance().GetScreens().size();
    // An older file of the same name must be overwritten. The temporary stream closes at the end
    // of this statement, so the text is on disk before the press.
    std::ofstream(m_desktop.Pictures() / "MainMenu.jpg") << "our earlier copy";
    Press(bonus->GetSetButton());
    const auto copy = m_desktop.Pictures() / "MainMenu.jpg";
    EXPECT_EQ(FakeDesktop::ReadBytes(copy), FakeDesktop::ReadBytes(ContentFile("images/Wallpapers/MainMenu.jpg")));
    // The key and the address must stand on successive lines, and the closing newline pins the end
    // of the path, so a longer file name would not match.
    EXPECT_NE(m_desktop.ToolLog().find("picture-uri\nfile://" + copy.string() + "\n"), std::string::npos)
        << m_desktop.ToolLog();
    EXPECT_EQ(Core::UI::CScreenManager::Instance().GetScreens().size(), screens);
    EXPECT_EQ(Top(), THolder<Core::UI::CScreenBase>(bonus));
}

TEST_F(BonusScreenTest, AMissingPictureShowsTheSharedStandInUntouchedAndAFailedCopySetsNothing)
{
    // Removed before opening, so that picture 0, unlocked, and picture 1, locked, both have no
    // file to load.
    std::filesystem::remove(ContentFile("images/Wallpapers/MainMenu.jpg"));
    std::filesystem::remove(ContentFile("images/Wallpapers/ProfessorsRoom.jpg"));
    const THolder<Core::CTextureResource>& hole = Anims::GetTextureEntry(Anims::TextureId::black_hole);
    const std::vector<std::uint32_t> holePixels = PixelsOf(Core::CSprite::CreateWithBlendType(hole, 2, 0xFFFFFFFF));
    ASSERT_FALSE(holePixels.empty());
    const THolder<CBonusScreen> bonus = Open();
    EXPECT_EQ(LogLinesWith("ERROR: Texture not found (", "MainMenu.jpg"), 1);
    const THolder<Core::CSprite> first = bonus->GetPictures()[0];
    EXPECT_EQ(first->GetResource(), hole);
    EXPECT_EQ(first->GetScale().x, 710.0f);
    EXPECT_EQ(first->GetScale().y, 534.0f);

    // Unlocked all the same: Set is offered, but with nothing to copy nothing is set.
    ASSERT_TRUE(bonus->GetSetButton()->IsEnabled());
    Press(bonus->GetSetButton());
    EXPECT_FALSE(std::filesystem::exists(m_desktop.Pictures() / "MainMenu.jpg"));
    EXPECT_EQ(m_desktop.ToolLog(), "");
    EXPECT_EQ(Top(), THolder<Core::UI::CScreenBase>(bonus));

    Next(bonus); // a locked missing picture: the stand-in is not greyed
    EXPECT_EQ(bonus->GetPictures()[1]->GetName(), L"gray");
    EXPECT_TRUE(PixelsOf(bonus->GetPictures()[1]) == holePixels);
    ASSERT_TRUE(FadeDone(bonus));
    Press(bonus->GetCloseButton());
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(THolder<Core::UI::CScreenBase>(bonus)); }, 20));
    EXPECT_NE(hole->GetSheet()->GetLoadedTexture(), 0u);
}

TEST_F(BonusScreenTest, WithoutAPicturesFolderTheCopyBesideTheProgramIsSet)
{
    const auto work = m_dir.Path() / "work";
    std::filesystem::create_directories(work / "Wallpaper");
    const auto oldCwd = std::filesystem::current_path();
    // The working directory belongs to the whole process. Nothing between here and the restoring
    // line is an assertion that returns early, so the checks wait until the old directory is back.
    std::filesystem::current_path(work);
    // Points at a folder that was not created, which leaves the Wallpaper folder under the working
    // directory as the place for the copy.
    m_desktop.Env().Set("XDG_PICTURES_DIR", (m_dir.Path() / "missing").string());
    const THolder<CBonusScreen> bonus = Open();
    Press(bonus->GetSetButton());
    const std::string log = m_desktop.ToolLog();
    std::filesystem::current_path(oldCwd);
    EXPECT_TRUE(std::filesystem::exists(work / "Wallpaper" / "MainMenu.jpg"));
    EXPECT_NE(log.find("picture-uri\nfile://" + (work / "Wallpaper" / "MainMenu.jpg").string() + "\n"),
              std::string::npos)
        << log;
}

TEST_F(BonusScreenTest, CloseFadesOutQuietlyAndFreesEveryPictureItLoaded)
{
    const THolder<CBonusScreen> bonus = Open();
    Next(bonus);
    ASSERT_TRUE(FadeDone(bonus));
    RunFrames(1);
    const int loaded = engine->TextureCount();
    // These holders keep the sprites alive after the screen has gone, so their textures can be
    // asked about, and a texture still held by a sprite would show.
    const std::vector<THolder<Core::CSprite>> pictures = bonus->GetPictures();
    // Only the picture on show holds a texture: the one faded out has let go of its own.
    for (std::size_t i = 0; i < pictures.size(); ++i)
        EXPECT_EQ(pictures[i]->GetResource()->GetSheet()->GetLoadedTexture() != 0u, i == 1) << i;
    Press(bonus->GetCloseButton());
    EXPECT_EQ(PlaysOf("Dialog window closes"), 0);
    // Three frames must fall inside the closing fade, during which the screen is still open and
    // partly transparent.
    RunFrames(3);
    EXPECT_TRUE(IsOpen(THolder<Core::UI::CScreenBase>(bonus)));
    EXPECT_GT(bonus->GetAlpha(), 0.0f);
    EXPECT_LT(bonus->GetAlpha(), 1.0f);
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(THolder<Core::UI::CScreenBase>(bonus)); }, 6));
    EXPECT_EQ(PlaysOf("Popups out"), 1);
    // Closing hands back a default result, as no choice was made.
    EXPECT_EQ(bonus->GetResult(), Core::UI::DialogResult{});
    // At least the one texture still held by picture 1 must go: from a count of 12, 11 or fewer
    // may remain.
    EXPECT_LE(engine->TextureCount(), loaded - 1); // pictures nothing else holds went with the screen too
    for (const auto& picture : pictures)
        EXPECT_EQ(picture->GetResource()->GetSheet()->GetLoadedTexture(), 0u);

    // Opened again, the pictures come fresh from their files: the one greyed before is in colour
    // until it is shown.
    const THolder<CBonusScreen> again = Open();
    // An empty name again: the "gray" mark belonged to the earlier sprite and is not carried over
    // to the new one.
    EXPECT_EQ(again->GetPictures()[1]->GetName(), L"");
    EXPECT_FALSE(IsGrey(PixelsOf(again->GetPictures()[1])));
}

} // namespace
