// The title's frames as the software rasteriser draws them (the headless engine with the screen's
// pixels on): the program's update and its drawing, frame after frame, on the build's demo content.
#include "HeadlessProgram.h"
#include "app/Application.h"
#include "core2/UI/ScreenManager.h"
#include "core2/UI/ScreenTransitions.h"
#include "game/screens/MainMenuScreen.h"
#include "game/screens/NextScreens.h"
#include "platform/HeadlessEngine.h"

#include <benchmark/benchmark.h>

using namespace Screens;

namespace {

platform::HeadlessEngine* g_engine = nullptr;

void RunFrames(int count)
{
    g_engine->SetFrameLimit(count);
    g_engine->System_Start();
}

// The program started once, on the title.
bool StartOnTitle()
{
    g_engine = bench::StartHeadlessProgram("menu");
    if (!g_engine) return false;
    g_engine->System_SetStateInt(ScreenWidth, 1024);
    g_engine->System_SetStateInt(ScreenHeight, 768);
    auto& screens = Core::UI::CScreenManager::Instance();
    ChangeScreen(screens.GetTopScreen(), MainMenuScreenFactory(), CreateNothingEffect(), true);
    for (int i = 0; i < 400 && !Core::DynamicCast<CMainMenuScreen>(screens.GetTopScreen()); ++i)
        RunFrames(1);
    RunFrames(40); // the title's entrance
    return static_cast<bool>(Core::DynamicCast<CMainMenuScreen>(screens.GetTopScreen()));
}

void BM_TitleFrameDrawn(benchmark::State& state)
{
    static const bool started = StartOnTitle();
    if (!started) {
        state.SkipWithError("the headless program did not reach the title");
        return;
    }
    g_engine->SetDrawPixels(true);
    g_engine->SetScreenPixels(true);
    for (auto _ : state)
        RunFrames(1);
    g_engine->SetScreenPixels(false);
    g_engine->SetDrawPixels(false);
}
BENCHMARK(BM_TitleFrameDrawn)->Unit(benchmark::kMillisecond);

} // namespace
