// Draws the emitters of the effect files, each in a cell of a grid, after they have run for a
// while, and writes the picture as a PNG: a quick look at an effect without starting the game.
//   particle_preview [--content DIR] [--ms 1500] [--cell 200] [--seed N] [output.png] [Emitter ...]
// Without emitter names every emitter of every file in DIR/effects is drawn.
#include "core2/Container.h"
#include "core2/Device.h"
#include "core2/MP_Device_WRAP.h"
#include "core2/MP_Emitter.h"
#include "core2/MP_Manager.h"
#include "core2/Scene.h"
#include "platform/ContentResolver.h"
#include "platform/EngineBackends.h"
#include "platform/HeadlessEngine.h"
#include "platform/ImageCodec.h"
#include "platform/magic/MP_Platform_WINDOWS.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The names keep the order of the command line, which becomes the order of the cells. A name given
// twice is kept twice and gets two cells.
struct Options {
    std::string content = "content";
    std::string output = "particles.png";
    int ms = 1500;
    int cell = 200;
    unsigned seed = 1;
    std::vector<std::string> names;
};

// A platform whose clock the preview turns by hand.
class StepPlatform : public MP_Platform_WINDOWS {
public:
    unsigned long TickCount() override { return tick; }
    // Time stands still between calls of TickCount until the main loop adds to this, so how long a
    // frame takes to draw does not change the picture.
    unsigned long tick = 1000;
};

Options Parse(int argc, char** argv)
{
    Options o;
    // Only the first argument ending in .png, with something before the ending, names the picture.
    // With "a.png b.png" the output is a.png, and b.png is looked up as an emitter.
    bool outputSet = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Steps i past the value, so that the loop does not read it again as a name. An option
        // that comes last gets an empty string, which the number options turn into 0.
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--content")
            o.content = value();
        else if (a == "--ms")
            o.ms = std::atoi(value().c_str());
        else if (a == "--cell")
            o.cell = std::atoi(value().c_str());
        else if (a == "--seed")
            o.seed = static_cast<unsigned>(std::strtoul(value().c_str(), nullptr, 10));
        else if (!outputSet && a.size() > 4 && a.substr(a.size() - 4) == ".png")
            o.output = a, outputSet = true;
        else
            o.names.push_back(a);
    }
    // Also catches text that is no number: "--cell abc" reads as 0 and becomes 32.
    if (o.cell < 32) o.cell = 32;
    return o;
}

} // namespace

int main(int argc, char** argv)
{
    Options options = Parse(argc, argv);
    platform::SetContentRoot(options.content);

    MP_Manager& manager = MP_Manager::GetInstance();
    auto owned = std::make_unique<StepPlatform>();
    // Taken before the move below empties owned; the loop still needs the clock after the manager
    // has been given the platform.
    StepPlatform* clock = owned.get();
    manager.Configure(std::move(owned), 1, 0, 2, 1024, 1024, 1, 1.0f, 0.1f, true);

    std::vector<std::string> names = options.names;
    MP_Platform* platform = manager.GetPlatform();
    platform->EnterFolder(platform->EffectsFolder());
    for (const MP_String& file : platform->FindFiles("*.ptc")) {
        // A file that does not load is reported and passed over, so the others can still be drawn.
        if (!manager.LoadFile(file.c_str()))
            std::fprintf(stderr, "skipped %s (not a well-formed effect file)\n", file.c_str());
    }
    platform->LeaveFolder();
    // An id of 0 ends the walk over the loaded emitters.
    if (names.empty())
        for (int id = manager.GetFirstEmitter(); id; id = manager.GetNextEmitter(id))
            names.push_back(manager.GetEmitter(id)->GetName());
    if (names.empty()) {
        std::fprintf(stderr, "no emitters under %s/effects\n", options.content.c_str());
        return 1;
    }

    // The smallest square grid's width, with only as many rows as needed: 5 names give 3 columns
    // and (5 + 2) / 3 = 2 rows, 600 x 400 pixels at the default cell. The return above keeps
    // columns from being 0 in the division.
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(names.size()))));
    const int rows = (static_cast<int>(names.size()) + columns - 1) / columns;
    platform::HeadlessEngine& engine = platform::InstallHeadlessEngine();
    engine.System_SetStateInt(ScreenWidth, columns * options.cell);
    engine.System_SetStateInt(ScreenHeight, rows * options.cell);
    engine.System_Initiate();
    engine.SetScreenPixels(true); // the preview is a picture of the back buffer
    Core::CDevice::Instance().Init(&engine);
    Core::THolder<MP_Device_WRAP> device(new MP_Device_WRAP(columns * options.cell, rows * options.cell, &engine));
    manager.RefreshAtlas();
    manager.CloseFiles();
    manager.StopAll();
    // Set before any emitter is copied or run, so that the seed covers the whole simulation.
    Magic_SetRandomSeed(options.seed);

    Core::THolder<Core::CScene> scene = Core::CScene::Create();
    Core::CDevice::Instance().AddLayer(scene);
    Core::THolder<Core::CContainer> root = Core::CContainer::Create();
    root->SetScene(scene);
    for (std::size_t i = 0; i < names.size(); ++i) {
        // A name that is not found leaves its cell blank: the places come from i, so the other
        // emitters do not move up.
        Core::THolder<MP_Emitter> loaded = manager.FindEmitterByName(names[i].c_str());
        if (!loaded) {
            std::fprintf(stderr, "no emitter named %s\n", names[i].c_str());
            continue;
        }
        // Each cell runs a duplicate, so a name given twice does not put one emitter into two
        // cells.
        Core::THolder<MP_Emitter> copy = manager.GetEmitter(manager.DuplicateEmitter(loaded->GetId()));
        copy->SetState(1);
        Magic_SetLoopMode(copy->GetId(), 1);
        Core::THolder<Core::CContainer> cell = Core::CContainer::Create();
        // Cells fill row by row. With 3 columns of 200 pixels, i = 4 is column 1, row 1, centred
        // at 300, 300.
        const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        cell->SetPositionXY((column + 0.5f) * options.cell, (row + 0.5f) * options.cell);
        root->AddChild(cell);
        cell->AddChild(copy);
    }
    // The effect is run in steps of 16 ms rather than in one jump. The default 1500 makes 94
    // frames, ms going from 0 to 1488, and the last update sees the clock 1488 past its start.
    // Each frame is cleared and drawn over the one before, so the picture shows the last alone.
    for (int ms = 0; ms <= options.ms; ms += 16) {
        manager.UpdateByTimer();
        clock->tick += 16;
        engine.Gfx_BeginScene();
        engine.Gfx_Clear(0xFF202830);
        Core::CDevice::Instance().Render();
        engine.Gfx_EndScene();
    }
    // The back buffer is read before the scene and the device's resources are let go. The result
    // is kept until after that, so a failed write goes through the same clean-up.
    const bool saved = engine.SaveTexturePng(engine.BackBuffer(), options.output);
    root->Remove(false);
    Core::CDevice::Instance().ReleaseResources();
    if (!saved) {
        std::fprintf(stderr, "could not write %s\n", options.output.c_str());
        return 1;
    }
    std::printf("%s: %zu emitters after %d ms\n", options.output.c_str(), names.size(), options.ms);
    return 0;
}
