// The professor logo of the main menu: "images\Logo.xml" read once per run by the first menu, over
// a content folder of the test's own.
#include "state/ProfileManager.h"
#include "core2/UI/ScreenTransitions.h"
#include "families/layouts/MainMenu.h"
#include "game/screens/MainMenuScreen.h"
#include "game/screens/NextScreens.h"
#include "support/ShellFixture.h"

using namespace Screens;
using namespace State;

namespace {

using Core::THolder;

const char* const kLogoFile = "content/images/Logo.xml";

// One row of the table: the file's text and the flag's earlier value go in, and `shown` is
// expected both of the static flag after the menu opens and of the logo sprite on screen.
struct LogoCase {
    const char* name;
    const char* file; // null: no file
    bool before;      // the value a read earlier in the run left
    bool shown;
};

// Builds a single element by plain concatenation without escaping, so the arguments must hold no
// quotes or markup characters.
std::string Logo(const char* name, const char* show)
{
    return std::string("<Logo name=\"") + name + "\" show=\"" + show + "\"/>";
}

// The two static flags of the menu class outlive a single program start, so the fixture resets
// them on both sides of each test; otherwise one case would decide what the next one sees.
class MainMenuLogo : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // Logo.xml is not among the copied paths, so a test has that file only if it writes it.
        testsupport::CopyDemoContent(m_dir.Str() + "/content",
                                     {"images/ui/mainmenu", "images/Logo_inspector_Fin.png", "fonts", "data/ui.xml"});
        CMainMenuScreen::logoFileRead = false;
        CMainMenuScreen::showProfessorLogo = false;
    }
    void TearDown() override
    {
        ShellFixture::TearDown();
        CMainMenuScreen::logoFileRead = false;
        CMainMenuScreen::showProfessorLogo = false;
    }
    // Logo.xml and the flags must be set up before this call, because the menu reads them while it
    // opens. The result is null if no menu came up, so callers assert it.
    THolder<CMainMenuScreen> OpenMenu()
    {
        StartApplication();
        // With a named profile, loading leads to the main menu instead of the name editor of a
        // first start.
        CProfileManager::Instance().CreateProfile(L"Ann", false);
        CProfileManager::Instance().SelectProfile(L"Ann", false);
        const THolder<CMainMenuScreen> menu = RunUntilTop<CMainMenuScreen>();
        // Lets the running transitions end, so visibility is judged on a settled menu.
        RunUntil([] { return TransitionQueue().GetRunningActions().empty(); });
        return menu;
    }
    static bool ProfessorShown(const THolder<CMainMenuScreen>& menu)
    {
        THolder<Core::CSprite> professor;
        return Core::DynamicCast<Anims::CMainMenuScreenLayout>(menu)->GetProfessorLogo(professor) &&
               professor->IsVisible();
    }
};

class MainMenuLogoTable : public MainMenuLogo, public ::testing::WithParamInterface<LogoCase> {};

TEST_P(MainMenuLogoTable, OnlyTheFirstLogoNamedProfessorWithExactlyYesShowsIt)
{
    const LogoCase& c = GetParam();
    if (c.file) m_dir.Write(kLogoFile, c.file);
    // Must follow SetUp, which cleared the flag, and precede the menu, which may overwrite it.
    CMainMenuScreen::showProfessorLogo = c.before;
    const THolder<CMainMenuScreen> menu = OpenMenu();
    ASSERT_TRUE(menu);
    // Holds for the rows with a missing or malformed file too: the attempt counts as the read.
    EXPECT_TRUE(CMainMenuScreen::logoFileRead);
    EXPECT_EQ(CMainMenuScreen::showProfessorLogo, c.shown);
    EXPECT_EQ(ProfessorShown(menu), c.shown);
}

// The table keeps only c_str() pointers, so these strings have to live as long as the tests run.
const std::string kYes = "<Logos>" + Logo("Professor", "yes") + "</Logos>";
const std::string kCapitalYes = "<Logos>" + Logo("Professor", "Yes") + "</Logos>";
const std::string kOne = "<Logos>" + Logo("Professor", "1") + "</Logos>";
const std::string kNo = "<Logos>" + Logo("Professor", "no") + "</Logos>";
const std::string kLowerName = "<Logos>" + Logo("professor", "yes") + "</Logos>";
// Only the first element counts: it is named Other, so the matching second one changes nothing and
// the flag stays false.
const std::string kSecondIgnored = "<Logos>" + Logo("Other", "yes") + Logo("Professor", "yes") + "</Logos>";
const std::string kSecondNo = "<Logos>" + Logo("Professor", "yes") + Logo("Professor", "no") + "</Logos>";
const std::string kNoShow = "<Logos><Logo name=\"Professor\"/></Logos>";
const std::string kOtherRoot = "<Other>" + Logo("Professor", "yes") + "</Other>";

// Rows that start from true tell "set to no" from "left alone": NoAfterYes goes from true to
// false, while NoFileKeeps, MalformedKeeps, NoLogoKeeps and OtherRootKeeps stay true. The row
// names become test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Files, MainMenuLogoTable,
                         ::testing::Values(LogoCase{"yes", kYes.c_str(), false, true},
                                           LogoCase{"CapitalYes", kCapitalYes.c_str(), false, false},
                                           LogoCase{"One", kOne.c_str(), false, false},
                                           LogoCase{"NoAfterYes", kNo.c_str(), true, false},
                                           LogoCase{"LowerCaseName", kLowerName.c_str(), false, false},
                                           LogoCase{"SecondLogoIgnored", kSecondIgnored.c_str(), false, false},
                                           LogoCase{"SecondLogoNoIgnored", kSecondNo.c_str(), false, true},
                                           LogoCase{"ShowMissingMeansNo", kNoShow.c_str(), true, false},
                                           LogoCase{"NoFile", nullptr, false, false},
                                           LogoCase{"NoFileKeeps", nullptr, true, true},
                                           LogoCase{"MalformedKeeps", "<Logos><Logo name=", true, true},
                                           LogoCase{"NoLogoKeeps", "<Logos/>", true, true},
                                           LogoCase{"OtherRootKeeps", kOtherRoot.c_str(), true, true}),
                         [](const ::testing::TestParamInfo<LogoCase>& info) { return std::string(info.param.name); });

TEST_F(MainMenuLogo, TheFileIsReadOnceAndEveryMenuOfTheRunFollowsIt)
{
    m_dir.Write(kLogoFile, kYes);
    const THolder<CMainMenuScreen> first = OpenMenu();
    ASSERT_TRUE(first);
    EXPECT_TRUE(ProfessorShown(first));

    m_dir.Write(kLogoFile, kNo); // an edit while the program runs waits for the next start
    ChangeScreen(THolder<Core::UI::CScreenBase>(first), MainMenuScreenFactory(), CreateNothingEffect(), true);
    // The first menu has the same class, so the type alone would match at once; the comparison
    // waits for the new object.
    ASSERT_TRUE(RunUntil([&] { return TopAs<CMainMenuScreen>() && TopAs<CMainMenuScreen>() != first; }));
    EXPECT_TRUE(ProfessorShown(TopAs<CMainMenuScreen>()));
    EXPECT_TRUE(CMainMenuScreen::showProfessorLogo);
}

} // namespace
