// The bonus wallpapers: opening the screen decodes the 29 demo pictures (1280 x 960 JPEGs) and
// closing it frees them; paging through greys the 28 locked ones (a new player has visited only the
// first). Headless engine over the build's demo content.
#include "BenchEngine.h"
#include "state/ProfileManager.h"
#include "game/screens/BonusScreen.h"
#include "game/screens/DialogPattern.h"

#include <benchmark/benchmark.h>

using namespace Screens;
using namespace State;

namespace {

void AsANewPlayer()
{
    bench::UseBuilderEngine();
    CProfileManager::Instance().GetCurrentProfile().visitedLocations = {"MainMenu"};
}

void BonusOpenAndClose(benchmark::State& state)
{
    AsANewPlayer();
    for (auto _ : state) {
        const Core::THolder<CBonusScreen> bonus = PushDialogWithOwnScene<CBonusScreen>();
        benchmark::DoNotOptimize(bonus.Get());
        bonus->Close(false);
    }
}
BENCHMARK(BonusOpenAndClose)->Unit(benchmark::kMillisecond);

void BonusOpenPageThroughAndClose(benchmark::State& state)
{
    AsANewPlayer();
    for (auto _ : state) {
        const Core::THolder<CBonusScreen> bonus = PushDialogWithOwnScene<CBonusScreen>();
        while (bonus->GetIndex() + 1 < static_cast<int>(bonus->GetPictures().size())) {
            bonus->ShowNext(nullptr, Core::Vector2{}, Core::Input::Key{});
            while (!bonus->GetRunningActions().empty())
                bonus->UpdateActions(1.0f); // each fade ends in one step
        }
        bonus->Close(false);
    }
}
BENCHMARK(BonusOpenPageThroughAndClose)->Unit(benchmark::kMillisecond);

} // namespace
