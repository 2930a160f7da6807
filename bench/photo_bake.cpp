// The photo jigsaw's piece bake for the demo's three levels: each card drawn into a texture of its
// picture size and every piece cut from it with its mask (headless engine drawing pixels).
#include "BenchEngine.h"
#include "state/GameData.h"
#include "game/minigames/PhotoPuzzleCore.h"
#include "platform/ContentResolver.h"

#include <benchmark/benchmark.h>
#include <optional>
#include <string>

using namespace Minigames;
using namespace State;

namespace {

void PhotoBake(benchmark::State& state)
{
    bench::UseBuilderEngine();
    // Through the resolver: the working directory of a benchmark run is not the content root.
    const std::optional<std::string> path = platform::ResolveContentPath("gamedata.bin");
    if (!path || !LoadGameDataFile(*path)) {
        state.SkipWithError("the demo content has no gamedata.bin");
        return;
    }
    std::size_t pieces = 0;
    for (const PhotoLevelState& level : CGameData::Instance().newGameState.photopuzzleLevels)
        pieces += level.pieceStates.size();
    for (auto _ : state)
        CPhotoPuzzleCore::PreparePieceTextures();
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(pieces));
}
BENCHMARK(PhotoBake)->Unit(benchmark::kMillisecond);

} // namespace
