// Loading a scene of 200 layers from its files: the scene file, the object data with kinds, the
// sprite-sheet table and 20 pictures (ten layers share each), as the game screen loads a location.
#include "core2/Device.h"
#include "game/scene/SceneLoader.h"
#include "platform/ContentResolver.h"
#include "platform/EngineBackends.h"
#include "platform/HeadlessEngine.h"
#include "platform/ImageCodec.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

using namespace ISpy;

namespace {

namespace fs = std::filesystem;

constexpr int kLayers = 200;
constexpr int kPictures = 20;

void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A scene folder under the system's temporary folder, removed at the end.
struct SceneFolder {
    SceneFolder() : root(fs::temp_directory_path() / ("quenlith_bench_scene_" + std::to_string(::getpid())))
    {
        const fs::path folder = root / "Scenes" / "Bench_1";
        fs::create_directories(folder);
        std::string scene = "<document><scene name=\"Bench_1\"><layers>";
        std::string data = "<document><objects>";
        for (int i = 0; i < kLayers; ++i) {
            const std::string name = "it_object" + std::to_string(i);
            scene += "<layer name=\"" + name + "\" layer=\"" + std::to_string(i % 40) + "\" posX=\"" +
                     std::to_string((i * 37) % 900) + "\" posY=\"" + std::to_string((i * 53) % 700) +
                     "\" opacity=\"100\" fillOpacity=\"100\" layerwidth=\"41\" layerheight=\"30\" filename=\"pic" +
                     std::to_string(i % kPictures) + ".png\"/>";
            data += "<object Name=\"" + name +
                    "\" Difficult=\"0\"><kinds><kind Name=\"ClickableObject\"/>"
                    "<kind Name=\"GameObject\"/></kinds></object>";
        }
        WriteText(folder / "Bench_1_1.xml", scene + "</layers></scene></document>");
        WriteText(folder / "Bench_1_1(data).xml", data + "</objects></document>");
        WriteText(folder / "sheetData.xml", "<sheets><e FileName=\"packed.png\" SheetName=\"pic0.png\" Group=\"1\" "
                                            "Height=\"8\" Width=\"8\" X=\"0\" Y=\"0\"/></sheets>");
        const std::vector<std::uint32_t> pixels(41 * 30, 0xFF808080u);
        for (int p = 0; p < kPictures; ++p)
            platform::WritePng((folder / ("pic" + std::to_string(p) + ".png")).string(), 41, 30, pixels.data());
    }
    ~SceneFolder() { fs::remove_all(root); }
    fs::path root;
};

void BM_LoadScene200Layers(benchmark::State& state)
{
    SceneFolder folder;
    platform::HeadlessEngine& engine = platform::InstallHeadlessEngine();
    engine.System_SetStateInt(ScreenWidth, 1024);
    engine.System_SetStateInt(ScreenHeight, 768);
    engine.System_Initiate();
    Core::CDevice::Instance().Init(&engine);
    const std::string savedRoot = platform::ContentRoot();
    platform::SetContentRoot(folder.root.string());
    for (auto _ : state) {
        auto scene = LoadSceneAnimation(".\\Scenes\\Bench_1\\Bench_1_1.xml", ".\\Scenes\\Bench_1\\Bench_1_1(data).xml",
                                        false, 1);
        benchmark::DoNotOptimize(scene.Get());
        scene->Remove(false);
    }
    state.counters["layers"] = kLayers;
    platform::SetContentRoot(savedRoot);
    Core::CDevice::Instance().ReleaseResources();
    platform::UninstallEngine();
}
BENCHMARK(BM_LoadScene200Layers)->Unit(benchmark::kMillisecond);

} // namespace
