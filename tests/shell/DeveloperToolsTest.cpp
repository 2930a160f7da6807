/*
 * Types characters one at a time into the cheat matcher, using fresh objects for the word itself
 * and the shared instance for keys that act on the running application. That instance outlives a
 * test, so the overlay test first forces the mode it needs. The last test loads attribute pairs
 * from a temporary content root and then restores the old one.
 */
#include "support/ShellFixture.h"
#include "state/CheatClass.h"
#include "app/DevAttributes.h"
#include "state/ProfileManager.h"
#include "platform/ContentResolver.h"

using namespace State;

namespace {

struct CheatCase {
    const wchar_t* typed;
    bool cheatMode;
};

TEST(CheatClass, TheWordTogglesCheatModeOnlyWhenTypedWhole)
{
    // A whole word flips the mode, so typing it twice in a row turns it on and off again and ends
    // in false. A stray character before the word does no harm.
    const CheatCase cases[] = {
        {L"QUIMBEX", true},        {L"quimbex", true},
        {L"QQUIMBEX", false},      // the second Q breaks the match and is not a new start
        {L"QUIMBEQUIMBEX", false}, // the seventh character breaks it; the rest no longer fits
        {L"xQUIMBEX", true},       {L"QUIMBEXQUIMBEX", false},
    };
    for (const CheatCase& c : cases) {
        CCheatClass cheat;
        for (const wchar_t* p = c.typed; *p; ++p)
            cheat.OnChar(*p);
        EXPECT_EQ(cheat.IsCheatMode(), c.cheatMode) << testing::PrintToString(std::wstring(c.typed));
    }
}

class CheatOverlayTest : public ShellFixture {
protected:
    static void SetCheatMode(bool on)
    {
        // The word toggles and does not set, so it is typed only when the mode differs; typing it
        // regardless would switch off a mode that was already on.
        if (CCheatClass::Instance().IsCheatMode() != on)
            for (wchar_t c : std::wstring(L"QUIMBEX"))
                CCheatClass::Instance().OnChar(c);
    }
};

TEST_F(CheatOverlayTest, GraveAccentTogglesTheOverlayAndAsteriskTheTutorials)
{
    StartApplication();
    CCheatClass& cheat = CCheatClass::Instance();
    Application& app = Application::Instance();
    SetCheatMode(false);
    cheat.OnChar(L'`');
    EXPECT_FALSE(app.IsDebugOverlayVisible()); // outside cheat mode it does nothing
    SetCheatMode(true);
    cheat.OnChar(L'`');
    EXPECT_TRUE(app.IsDebugOverlayVisible());
    // One sixteenth is exact in binary, so the label can be compared as text without rounding
    // noise.
    Application::TimeDivisor() = 0.0625f;
    app.Frame();
    EXPECT_EQ(app.GetDebugOverlay()->GetVersionLabel()->GetText(), L"1.0");
    EXPECT_EQ(app.GetDebugOverlay()->GetCheatLabel()->GetText(), L"CHEATMODE");
    EXPECT_EQ(app.GetDebugOverlay()->GetTimeScaleLabel()->GetText(), L"Time scale : 0.0625");
    cheat.OnChar(L'`');
    EXPECT_FALSE(app.IsDebugOverlayVisible());

    ProfileRecord& profile = CProfileManager::Instance().GetCurrentProfile();
    profile.showTutorials = 1;
    // The starting value is read, not assumed. If autoplay was off, the first asterisk gives on
    // and tutorials 0, the second off and tutorials 1.
    const bool autoplay = cheat.IsAutoplay();
    cheat.OnChar(L'*');
    EXPECT_NE(cheat.IsAutoplay(), autoplay);
    EXPECT_EQ(profile.showTutorials, cheat.IsAutoplay() ? 0 : 1);
    cheat.OnChar(L'*');
    EXPECT_EQ(cheat.IsAutoplay(), autoplay);
    EXPECT_EQ(profile.showTutorials, autoplay ? 0 : 1);
}

TEST(DevAttributes, ReadsPairsUntilTheFirstBrokenElement)
{
    testsupport::TempDir dir;
    const std::string old = platform::ContentRoot();
    platform::SetContentRoot(dir.Str());
    // The third element has no value and ends the reading, so the well-formed fourth pair must not
    // reach the map.
    dir.Write("devattributes.xml", "<attributes><a name=\"one\" value=\"1\"/><b name=\"two\" value=\"2\"/>"
                                   "<c name=\"three\"/><d name=\"four\" value=\"4\"/></attributes>");
    std::unordered_map<std::string, std::string> map;
    LoadDevAttributes("devattributes.xml", map);
    EXPECT_EQ(map, (std::unordered_map<std::string, std::string>{{"one", "1"}, {"two", "2"}}));
    map.clear();
    LoadDevAttributes("missing.xml", map);
    EXPECT_TRUE(map.empty());
    platform::SetContentRoot(old);
}

} // namespace
