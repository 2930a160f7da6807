// Writing and reading the save file's profile list and a game-data image in memory.
#include "state/GameData.h"
#include "state/RecordIO.h"
#include "core2/MemoryInputStream.h"
#include "core2/MemoryOutputStream.h"
#include <benchmark/benchmark.h>

using namespace State;

namespace {

// A profile of a player well into the game: every scene and inset of a large data set.
ProfileRecord PlayedProfile(int scenes)
{
    ProfileRecord p;
    p.displayName = L"Player";
    for (int s = 0; s < scenes; ++s) {
        SceneState& scene = Core::InsertKeyed(p.scenes, "Location" + std::to_string(s) + "_1");
        for (int o = 0; o < 30; ++o)
            Core::InsertKeyed(scene.objects, "object" + std::to_string(o)).present = 1;
        InsetState& inset = Core::InsertKeyed(p.insets, "inset" + std::to_string(s));
        for (int o = 0; o < 10; ++o)
            Core::InsertKeyed(inset.objects, "part" + std::to_string(o)).enabled = 1;
    }
    p.gameState.pianolockpuzzleLevels.resize(3);
    for (auto& level : p.gameState.pianolockpuzzleLevels)
        level.points.resize(48, PianoPointState{"key", 0});
    return p;
}

ProfileMap Profiles(int count)
{
    ProfileMap profiles;
    for (int i = 0; i < count; ++i)
        profiles.insert_or_assign(L"Player" + std::to_wstring(i), PlayedProfile(80));
    return profiles;
}

void BM_WriteProfileList(benchmark::State& state)
{
    const ProfileMap profiles = Profiles(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Core::CMemoryOutputStream out;
        WriteProfileList(profiles, L"Player0", out);
        benchmark::DoNotOptimize(out.Bytes().data());
    }
}
BENCHMARK(BM_WriteProfileList)->Arg(1)->Arg(8);

void BM_ReadProfileList(benchmark::State& state)
{
    Core::CMemoryOutputStream out;
    WriteProfileList(Profiles(static_cast<int>(state.range(0))), L"Player0", out);
    for (auto _ : state) {
        Core::CMemoryInputStream in(out.Bytes());
        ProfileMap profiles;
        std::wstring current;
        benchmark::DoNotOptimize(ReadProfileList(profiles, current, in));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out.Bytes().size()));
}
BENCHMARK(BM_ReadProfileList)->Arg(1)->Arg(8);

void BM_LoadGameData(benchmark::State& state)
{
    CGameData data;
    for (int s = 0; s < 80; ++s) {
        SceneDef& def = Core::InsertKeyed(data.scenes, "Location" + std::to_string(s) + "_1");
        for (int o = 0; o < 30; ++o)
            Core::InsertKeyed(def.objects, "object" + std::to_string(o)).items = {"a", "b"};
        for (int g = 0; g < 20; ++g)
            Core::InsertKeyed(def.groups, "event" + std::to_string(g)).items.resize(6);
    }
    Core::CMemoryOutputStream out;
    WriteGameData(data, out);
    for (auto _ : state) {
        Core::CMemoryInputStream in(out.Bytes());
        CGameData loaded;
        benchmark::DoNotOptimize(LoadGameData(in, loaded));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out.Bytes().size()));
}
BENCHMARK(BM_LoadGameData);

} // namespace
