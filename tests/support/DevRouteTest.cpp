/*
 * Drives the started program to a developer-route puzzle and gives tests the means to play and
 * inspect it. The puzzle's name goes into the shared developer attributes before start-up; frames
 * then run until the top screen hosts a puzzle core, which is handed back. The waits are bounded
 * by a number of frames, so a puzzle that never opens gives an empty holder instead of a hang.
 * Other helpers act through the pointer and read the recorded quads, the log and the profile.
 */
#include "support/DevRouteTest.h"
#include "app/DevAttributes.h"
#include "core2/UI/ScreenManager.h"
#include "game/minigames/GameRand.h"
#include "platform/ContentResolver.h"
#include "state/ProfileManager.h"
#include "support/RecordText.h"
#include "support/PixelCheck.h"
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace Minigames;
using namespace Screens;

namespace testsupport {

void DevRouteTest::SetUp()
{
    StartEngine(kDemoContent);
    clickFrames = kQuickClick;
    // These runs check screens, events and the draw record, never pixels: rasterising every frame
    // in software would be most of their time.
    engine->SetDrawPixels(false);
}

void DevRouteTest::TearDown()
{
    // The attributes are shared by the whole test program, so a name left here would still be set
    // when the next test starts.
    DevAttributes().erase("DevMinigame");
    DevAttributes().erase("DevHeldItem");
    ProgramTest::TearDown();
}

Core::THolder<CMiniGameCoreBase> DevRouteTest::StartPuzzle(const std::string& startText,
                                                           const std::function<void()>& prepare)
{
    DevAttributes()["DevMinigame"] = startText;
    Core::THolder<CMiniGameCoreBase> core = RunToPuzzle(prepare);
    // The puzzle opens with its entry line; its frame comes once the line has been read.
    for (int i = 0; core && core->FrameAnim() && i < 300 && core->FrameAnim()->GetWorldAlpha() < 1.0f; ++i)
        RunFrames(1);
    // The core is returned even if its frame is not fully opaque after 300 frames, which is 15 s
    // of game time. It is empty when no puzzle opened.
    return core;
}

void DevRouteTest::WriteDevAttributes(const std::string& startText)
{
    const std::filesystem::path root = m_dir.Str() + "/content";
    std::filesystem::create_directories(root);
    // Linking each top-level entry gives a root that can hold its own attributes file while the
    // built content stays as it is. Creating a link that already exists throws, so this can be
    // done once per test directory.
    for (const auto& entry : std::filesystem::directory_iterator(kDemoContent))
        std::filesystem::create_symlink(entry.path(), root / entry.path().filename());
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before it is loaded below.
    std::ofstream(root / DevAttributesFileName())
        << "<attributes><a name=\"DevMinigame\" value=\"" << startText << "\"/></attributes>\n";
    platform::SetContentRoot(root.string());
    LoadDevAttributes(DevAttributesFileName(), DevAttributes());
}

Core::THolder<CMiniGameCoreBase> DevRouteTest::RunToPuzzle(const std::function<void()>& prepare)
{
    StartApplication();
    if (prepare) prepare();
    // The core is looked for before each frame, so one that exists right after start-up is
    // returned with no frame run.
    for (int i = 0; i < 100; ++i) {
        if (auto screen = DevScreen())
            if (auto host = Host(*screen); host && host->GetCore()) return host->GetCore();
        RunFrames(1);
    }
    return nullptr;
}

Core::THolder<CDevMinigameScreen> DevRouteTest::DevScreen()
{
    return Core::DynamicCast<CDevMinigameScreen>(Core::UI::CScreenManager::Instance().GetTopScreen());
}

Core::THolder<ISpy::CMinigameStrategy> DevRouteTest::Host(CDevMinigameScreen& screen)
{
    for (const auto& strategy : screen.GetPlayer()->GetStrategies())
        if (auto host = Core::DynamicCast<ISpy::CMinigameStrategy>(strategy)) return host;
    return nullptr;
}

std::vector<platform::RecordedQuad> DevRouteTest::NextFrameQuads()
{
    // The record is emptied first, so quads from earlier frames cannot be taken for this one's.
    engine->ForgetQuads();
    return FrameQuads(*engine, [&] { RunFrames(1); });
}

void DevRouteTest::Drag(Core::Vector2 from, Core::Vector2 to)
{
    Pointer(from.x, from.y, 1, true);
    // The steps end exactly on the target: from x 100 to 200 the pointer passes 125, 150, 175 and
    // 200. The release is a call of its own at the same place.
    for (int i = 1; i <= 4; ++i) {
        const Core::Vector2 at = from + (to - from) * (static_cast<float>(i) / 4);
        Pointer(at.x, at.y, 1);
    }
    Pointer(to.x, to.y, 1, false, true);
}

void DevRouteTest::FinishThroughTheWinExit()
{
    // The exit needs these frames to fade in before the click at (512, 42) can reach it. The
    // puzzle logs its end before its screen goes, so the two are waited for in that order.
    RunFrames(30);
    Click(512, 384 - 342);
    for (int i = 0; i < 100 && !Logged("minigame finished: devdone"); ++i)
        RunFrames(1);
    for (int i = 0; i < 200 && DevScreen(); ++i)
        RunFrames(1);
    EXPECT_FALSE(DevScreen());
}

bool DevRouteTest::SkipWordShows(Minigames::CMiniGameCoreBase& core)
{
    const auto label = core.SkipButton() ? core.SkipButton()->FindChild(L"Label") : nullptr;
    if (!label) return false;
    // The quads must come from a frame drawn now, since the check sets the label against what is
    // drawn over it. An empty list of complaints means that nothing covers the word.
    const auto quads = FrameQuads(*engine, [&] { RunFrames(1); });
    PixelCheck check(*engine, quads);
    return PixelCheck::Shown(*label) && label->GetWorldAlpha() > 0.5f &&
           check.CheckUncovered("skip word", Core::THolder<Core::CComponent>(label)).empty();
}

// Counts the log lines that contain the text anywhere; a line holding it twice counts once.
int DevRouteTest::Count(const std::string& line) const
{
    const auto& lines = engine->LogLines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.find(line) != std::string::npos; }));
}

Core::THolder<CMiniGameCoreBase> DevRouteTest::RunToDealtPuzzle(const char* startText, const char* heldItem,
                                                                bool drawsPixels)
{
    if (heldItem) DevAttributes()["DevHeldItem"] = heldItem;
    DevAttributes()["DevMinigame"] = startText;
    // This runs after start-up and before the first frame, so the fixed seed is in place before
    // the frames in which the puzzle is awaited. It also replaces the pixel setting made in SetUp.
    // The core comes back without waiting for the entry line, unlike in StartPuzzle.
    return RunToPuzzle([this, drawsPixels] {
        Minigames::SeedGameRand(7);
        engine->SetDrawPixels(drawsPixels);
    });
}

std::string DevRouteTest::StoredBoards(const char* runsOn)
{
    // The state is a copy, so clearing part of it leaves the profile untouched. Two results taken
    // at different times can be compared as plain strings.
    State::GameStateRecord state = State::CProfileManager::Instance().GetCurrentProfile().gameState;
    state.minigames.clear();
    std::istringstream lines(RecordText::Of(state));
    std::string out;
    // A null `runsOn` keeps every line; otherwise a line is dropped when the text occurs anywhere
    // in it.
    for (std::string line; std::getline(lines, line);)
        if (!runsOn || line.find(runsOn) == std::string::npos) out += line + "\n";
    return out;
}

} // namespace testsupport
