// Scripted: the real program over the demo content, as a new player meets the bonus screen. Bonus
// on the title, the first picture in colour, the next one grey under the lock, back, and Set puts
// the copy in the pictures folder and hands it to the (stand-in) desktop settings tool.
#include "support/BonusFixture.h"
#include "support/GameRunKit.h"

using namespace Screens;

namespace {

using Core::THolder;
using namespace gamescreentest;

class BonusRunTest : public GameRunTest {
protected:
    void SetUp() override
    {
        m_desktop.Install(m_dir.Path() / "desktop");
        GameRunTest::SetUp();
    }
    THolder<CBonusScreen> OpenFromTheTitle()
    {
        if (!ClickNamed(L"ButtonBonus")) return nullptr;
        const THolder<CBonusScreen> bonus = RunUntilTop<CBonusScreen>();
        Settle();
        return bonus;
    }
    // A button answers once its release has played; then the cross-fade runs out.
    bool PageTo(const THolder<CBonusScreen>& bonus, const wchar_t* arrow, int index)
    {
        return ClickNamed(arrow) && RunUntil([&] { return bonus->GetIndex() == index; }, 20) &&
               RunUntil([&] { return bonus->GetRunningActions().empty(); }, 40);
    }
    static bool LockShown(const THolder<CBonusScreen>& bonus)
    {
        THolder<Core::CSprite> lock;
        return bonus->GetLock(lock) && lock->IsVisible();
    }

    FakeDesktop m_desktop;
};

TEST_F(BonusRunTest, ANewPlayerPagesTheWallpapersAndSetsTheFirst)
{
    StartProgram();
    ASSERT_EQ(Profile().visitedLocations, std::vector<std::string>{"MainMenu"});
    const THolder<CBonusScreen> bonus = OpenFromTheTitle();
    ASSERT_TRUE(bonus);
    EXPECT_EQ(bonus->GetPictures().size(), 29u);
    EXPECT_EQ(bonus->GetShown()->GetName(), L"MainMenu");
    EXPECT_FALSE(IsGrey(PixelsOf(bonus->GetShown())));
    EXPECT_TRUE(bonus->GetSetButton()->IsEnabled());
    EXPECT_FALSE(LockShown(bonus));
    EXPECT_FALSE(bonus->GetPreviousArrow()->IsEnabled());

    ASSERT_TRUE(PageTo(bonus, L"WalpaperRight", 1));
    EXPECT_TRUE(IsGrey(PixelsOf(bonus->GetShown())));
    EXPECT_TRUE(LockShown(bonus));
    EXPECT_FALSE(bonus->GetSetButton()->IsEnabled());

    ASSERT_TRUE(PageTo(bonus, L"WalpaperLeft", 0));
    ASSERT_TRUE(bonus->GetSetButton()->IsEnabled());
    ASSERT_TRUE(ClickNamed(L"SetButton"));
    const auto copy = m_desktop.Pictures() / "MainMenu.jpg";
    ASSERT_TRUE(RunUntil([&] { return std::filesystem::exists(copy); }, 20));
    EXPECT_TRUE(FakeDesktop::ReadBytes(copy) ==
                FakeDesktop::ReadBytes(testsupport::kDemoContent + "/images/Wallpapers/MainMenu.jpg"));
    EXPECT_NE(m_desktop.ToolLog().find("picture-uri\nfile://" + copy.string() + "\n"), std::string::npos)
        << m_desktop.ToolLog();

    ASSERT_TRUE(ClickNamed(L"CloseButton"));
    EXPECT_TRUE(RunUntilTop<CMainMenuScreen>(20));
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

} // namespace
