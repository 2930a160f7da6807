// The developer viewer as the first screen of the running program.
#include "support/ViewerKit.h"
#include "core2/StringUtils.h"

using namespace Screens;

namespace comictest {
namespace {

TEST_F(ViewerTest, AnUnknownNameShowsItselfAsUnknown)
{
    // The three forms are a bare name, one under Backs, and one whose last part alone names a
    // known outro, so a known ending must not be enough.
    for (const char* name : {"NoSuchVisual", "Backs/NoSuchKey", "NoSuchFolder/Comix3_outro"}) {
        Core::THolder<CDevViewerScreen> viewer = StartViewer(name);
        ASSERT_TRUE(viewer) << name;
        EXPECT_FALSE(viewer->GetSubject()) << name;
        EXPECT_EQ(viewer->GetTitle()->GetText(), L"Unknown: " + Core::Utf8ToWide(name)) << name;
        Click(512.0f, 384.0f);
        EXPECT_EQ(Core::UI::CScreenManager::Instance().GetTopScreen(), Core::THolder<Core::UI::CScreenBase>(viewer));
        // Each round starts the program again, so it is shut down here; clearing m_started keeps
        // TearDown from a second shutdown.
        Application::Instance().Shutdown();
        m_started = false;
    }
}

} // namespace
} // namespace comictest
