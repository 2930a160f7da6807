// The splash pictures over a content folder of the test's own: reading the sequence, the timing of
// one picture, clicks, missing pictures and a missing or bad file, and the way on from the splash.
#include "core2/UI/ScreenManager.h"
#include "core2/UI/ScreenTransitions.h"
#include "core2/Xml/XmlException.h"
#include "game/screens/LoadingScreen.h"
#include "game/screens/SplashScreen.h"
#include "support/ShellFixture.h"
#include <algorithm>
#include <filesystem>

using namespace Screens;

namespace {

using Core::THolder;

// One file under two names: the first is where the test writes it inside its own folder, the
// second is how the game asks for it, relative to the content folder and with backslashes.
const char* const kSplashFile = "content/images/splashes/splashdata.xml";
const char* const kSplashPath = ".\\images\\splashes\\splashdata.xml";

class SplashScreenTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        CopyTitleContent();
        std::filesystem::create_directories(m_dir.Path() / "content/images/splashes");
        // The tests name this copy, one.png, when they need a picture that loads; other names
        // stand for pictures that are missing.
        std::filesystem::copy_file(testsupport::kDemoContent + "/images/black_hole.png",
                                   m_dir.Path() / "content/images/splashes/one.png");
    }
    void WriteSplash(const std::string& entries) { m_dir.Write(kSplashFile, "<Splashes>" + entries + "</Splashes>"); }
    // The splash file must be written before this call, because the sequence is read during the
    // start. The result is null when the splash is not on top, so callers assert it.
    THolder<CSplashScreen> Start()
    {
        StartApplication();
        // The picture's fade-in starts once the screen's own opening fade is over.
        RunUntil([] { return TransitionQueue().GetRunningActions().empty(); }, 200);
        return TopAs<CSplashScreen>();
    }
    static void ClickOn(const THolder<CSplashScreen>& splash)
    {
        splash->OnClick(Core::Vector2{512.0f, 384.0f}, Core::Input::KeyNone);
    }
    // Frames until the picture is shown; false when it is not within the fade-in.
    bool RunUntilShown(const THolder<CSplashScreen>& splash)
    {
        // Twelve frames are enough for the fade-in of half a second.
        return RunUntil([&] { return splash->IsPictureShown(); }, 12);
    }
    // Frames from now until the fade-out begins.
    int FramesWhileShown(const THolder<CSplashScreen>& splash, int limit)
    {
        // A result equal to the limit means that the picture was still being shown when counting
        // stopped.
        int frames = 0;
        while (splash->IsPictureShown() && frames < limit) {
            RunFrames(1);
            ++frames;
        }
        return frames;
    }
};

TEST_F(SplashScreenTest, EntriesKeepTheValuesOfTheEntryBeforeThemAndTheFirstHasDefaults)
{
    // Time and skip carry over from one entry to the next, the filename doesn't. The first entry
    // gets the defaults 3 and true, the second sets 7 and false, the third inherits both, and the
    // fourth sets its time to 2, inherits false and has an empty filename. The element names play
    // no part.
    WriteSplash("<a filename=\"one.png\"/><b filename=\"two.png\" timeToShow=\"7\" skip=\"0\"/>"
                "<c filename=\"three.png\"/><d timeToShow=\"2\"/>");
    const std::vector<SplashEntry> entries = CSplashScreen::ReadEntries(kSplashPath);
    struct Case {
        const char* filename;
        int timeToShow;
        bool skip;
    };
    const std::vector<Case> expected = {
        {"one.png", 3, true}, {"two.png", 7, false}, {"three.png", 7, false}, {"", 2, false}};
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(entries[i].filename, expected[i].filename) << i;
        EXPECT_EQ(entries[i].timeToShow, expected[i].timeToShow) << i;
        EXPECT_EQ(entries[i].skip, expected[i].skip) << i;
    }
}

TEST_F(SplashScreenTest, AnyReadFailureIsReported)
{
    // A word where skip or the time needs a number, markup that breaks off, and an empty file. All
    // of them, like the file that doesn't exist, come out as the same exception type, so a caller
    // has one kind to catch.
    const std::vector<std::string> files = {"<a><b filename=\"one.png\" skip=\"true\"/></a>",
                                            "<a><b filename=\"one.png\" timeToShow=\"soon\"/></a>", "<a><b", ""};
    for (const std::string& text : files) {
        m_dir.Write(kSplashFile, text);
        EXPECT_THROW(CSplashScreen::ReadEntries(kSplashPath), Core::Xml::CXmlException) << text;
    }
    EXPECT_THROW(CSplashScreen::ReadEntries(".\\images\\splashes\\nothing.xml"), Core::Xml::CXmlException);
}

TEST_F(SplashScreenTest, APictureFadesInStaysItsTimeAndFadesOut)
{
    WriteSplash("<p filename=\"one.png\" timeToShow=\"1\" skip=\"0\"/>");
    const THolder<CSplashScreen> splash = Start();
    ASSERT_TRUE(splash);
    ASSERT_TRUE(splash->GetPicture());
    EXPECT_LT(splash->GetPicture()->GetAlpha(), 0.2f);
    RunFrames(7);
    EXPECT_FALSE(splash->IsPictureShown()) << "still fading in";
    ASSERT_TRUE(RunUntilShown(splash));
    EXPECT_FLOAT_EQ(splash->GetPicture()->GetAlpha(), 1.0f);
    // The entry has skip set to 0, so the click must not shorten its time.
    ClickOn(splash);
    EXPECT_TRUE(splash->IsPictureShown()) << "a picture without skip runs its full time";
    // One second is 1 / kFrame frames; the tolerance of one frame allows for where the fade-in
    // ended within a frame.
    EXPECT_NEAR(FramesWhileShown(splash, 40), 1.0f / kFrame, 1.0f);
    EXPECT_TRUE(TopAs<CSplashScreen>()) << "the fade-out runs first";
    EXPECT_TRUE(RunUntilTop<CLoadingScreen>(12));
    EXPECT_FALSE(TopAs<CSplashScreen>());
}

TEST_F(SplashScreenTest, ClicksEndASkippablePictureOnlyWhileItIsShown)
{
    // The second entry leaves out time and skip and so inherits 100 and 1, which the last check
    // confirms.
    WriteSplash("<p filename=\"one.png\" timeToShow=\"100\" skip=\"1\"/><p filename=\"one.png\"/>");
    const THolder<CSplashScreen> splash = Start();
    ASSERT_TRUE(splash);
    ClickOn(splash);
    EXPECT_FALSE(splash->IsPictureShown());
    ASSERT_TRUE(RunUntilShown(splash)) << "a click in the fade-in does nothing";
    ClickOn(splash);
    // This click and the next fall into the fade-out. If either were counted, the sequence would
    // jump past entry 1 or start a second fade.
    ClickOn(splash);
    EXPECT_FALSE(splash->IsPictureShown());
    ClickOn(splash);
    ASSERT_TRUE(RunUntil([&] { return splash->GetCurrentIndex() == 1; }, 12));
    EXPECT_FALSE(splash->IsPictureShown()) << "a click in the fade-out did not skip the next picture";
    ASSERT_TRUE(RunUntilShown(splash)) << "many clicks, one fade-out";
    EXPECT_EQ(splash->GetCurrentIndex(), 1);
    EXPECT_EQ(splash->GetEntries()[1].timeToShow, 100);
}

TEST_F(SplashScreenTest, ANothingTimeFadesOutRightAfterTheFadeIn)
{
    WriteSplash("<p filename=\"one.png\" timeToShow=\"0\" skip=\"0\"/>");
    const THolder<CSplashScreen> splash = Start();
    ASSERT_TRUE(splash);
    float highest = 0.0f;
    int frames = 0;
    for (; frames < 40 && TopAs<CSplashScreen>(); ++frames) {
        RunFrames(1);
        // The picture may already be gone while the splash is still on top. The highest alpha seen
        // proves that the fade-in ran to its end before the fade-out began.
        if (splash->GetPicture()) highest = std::max(highest, splash->GetPicture()->GetAlpha());
    }
    EXPECT_FLOAT_EQ(highest, 1.0f);
    EXPECT_NEAR(frames, 2.0f * 0.5f / kFrame, 2.0f) << "a fade-in and a fade-out";
}

TEST_F(SplashScreenTest, WithNothingToShowTheSplashGoesOnAtOnce)
{
    // No file, no entries, only missing pictures, and a file that can't be read. The empty text
    // has to come first: it stands for writing nothing, and after another case the earlier file
    // would still be there.
    const std::vector<std::string> files = {"", "<a/>", "<a><p filename=\"gone.png\"/><p filename=\"lost.png\"/></a>",
                                            "<a><p filename=\"one.png\" skip=\"true\"/></a>"};
    for (const std::string& text : files) {
        if (!text.empty()) m_dir.Write(kSplashFile, text);
        StartApplication();
        RunFrames(1);
        EXPECT_TRUE(TopAs<CLoadingScreen>()) << text;
        // Each text needs a start of its own. The engine is started again over the same folder
        // without the whole SetUp, whose copy of one.png would fail on the existing file, and the
        // last round leaves a running engine for the closing TearDown.
        TearDown();
        StartEngine(m_dir.Str() + "/content");
    }
}

} // namespace
