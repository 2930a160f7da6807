// Shows one generated visual class without starting the game: builds it (at once, or stepwise
// through the warm-up queue), centres it on the screen, moves its timeline to a position or plays
// it for some seconds, prints its tree and writes a PNG (or opens a window).
//   layout_preview [--content DIR] [--stepwise] [--position P | --time T] [--png FILE] [--window]
//                  [--list] [--folder FOLDER] NAME
// NAME is a catalogued class ("CCursor"), its asset name ("Cursor") or a registry folder key; with
// --folder, a key of that folder only ("--folder Chapters chapter0").
#include "anims/registry/AssetName.h"
#include "anims/registry/Catalogue.h"
#include "anims/registry/Folders.h"
#include "anims/registry/TextureTable.h"
#include "anims/registry/TreeDump.h"
#include "anims/registry/folders/FolderTable.h"
#include "core2/Animation.h"
#include "core2/Device.h"
#include "core2/Scene.h"
#include "core2/UI/WarmUpQueue.h"
#include "platform/ContentResolver.h"
#include "platform/EngineBackends.h"
#include "platform/HeadlessEngine.h"
#include "platform/gl/GlEngine.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Position and seconds are optional values, so that a given 0 still moves the timeline while an
// absent option leaves it alone.
struct Options {
    std::string content = "content";
    std::string name;
    std::string folder;
    std::string png;
    std::optional<float> position;
    std::optional<float> seconds;
    bool stepwise = false;
    bool window = false;
    bool list = false;
};

// An argument that matches no option becomes the name, and the last such argument wins.
Options Parse(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Steps i past the value it returns, so the loop does not read that value again as an
        // option or a name.
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--content")
            o.content = value();
        else if (a == "--png")
            o.png = value();
        else if (a == "--position")
            o.position = static_cast<float>(std::atof(value().c_str()));
        else if (a == "--time")
            o.seconds = static_cast<float>(std::atof(value().c_str()));
        else if (a == "--stepwise")
            o.stepwise = true;
        else if (a == "--window")
            o.window = true;
        else if (a == "--list")
            o.list = true;
        else if (a == "--folder")
            o.folder = value();
        else
            o.name = a;
    }
    return o;
}

// Widens byte by byte without decoding, so it fits plain ASCII names.
std::wstring Wide(const std::string& s) { return std::wstring(s.begin(), s.end()); }

// A folder key: the first folder that knows it.
Core::THolder<Core::CContainer> FromFolders(const std::string& key)
{
    using Maker = Core::THolder<Core::CContainer> (*)(std::string);
    // The order decides: if two folders know the same key, the earlier one here answers. Use
    // --folder to reach the other.
    const Maker makers[] = {
        Anims::CutScenes::Create,      Anims::JImages::Create,    Anims::Animations::Create,
        Anims::AWD_NauticalLock::Create, Anims::PianoButtons::Create, Anims::SlideButtons::Create,
        Anims::FirstAidFitPipes::Create, Anims::RushHourPuzzle::Create, Anims::FlashCards::Create,
        Anims::MailSorting::Create,    Anims::MinigamesList::Create, Anims::Backs::Create,
        Anims::InsetsAnim::Create,     Anims::JournalRecords::Create, Anims::Chapters::Create,
        Anims::Items::Create,          Anims::Characters::Create,
    };
    for (Maker make : makers)
        if (auto made = make(key)) return made;
    return nullptr;
}

// Looks in three places in turn: the named folder alone if one was given, then the catalogue, then
// every folder of the list. Null means that none knew the name, which main reports.
Core::THolder<Core::CContainer> Make(const Options& o)
{
    if (!o.folder.empty()) return Anims::CreateFromFolder(o.folder, o.name);
    if (const Anims::CatalogueEntry* entry = Anims::FindInCatalogue(Wide(o.name))) {
        // An entry without a child factory is built at once, even with --stepwise.
        if (!o.stepwise || !entry->createChild) return entry->create();
        // The queue is drained before the object is handed back, since main prints and draws it
        // straight away. Emptiness is tested again before each step, so work that a step adds to
        // the queue is done too.
        Core::THolder<Core::CContainer> made = entry->createChild(true);
        while (!WarmUpQueue::Instance().IsEmpty()) WarmUpQueue::Instance().ProcessOne();
        return made;
    }
    return FromFolders(o.name);
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = Parse(argc, argv);
    // Answered before any engine is installed, as the list needs only the catalogue.
    if (options.list) {
        for (const auto& entry : Anims::Catalogue())
            std::printf("%s : %s\n", Anims::NarrowAssetName(entry.className).c_str(), entry.base);
        return 0;
    }
    if (options.name.empty()) {
        std::fprintf(stderr, "usage: layout_preview [--stepwise] [--position P | --time T] [--png FILE] "
                             "[--window] [--content DIR] [--folder FOLDER] NAME | --list\n");
        return 2;
    }
    // The root is set ahead of the engine, the texture table and the object, so that whatever they
    // look up is sought there.
    platform::SetContentRoot(options.content);
    EngineInterface* engine = nullptr;
    // Stays null in the window run; further down it also decides whether one frame is drawn by
    // hand or the engine's loop runs.
    platform::HeadlessEngine* headless = nullptr;
    if (options.window) {
        platform::InstallGlEngine();
        engine = platform::CurrentEngine();
    } else {
        headless = &platform::InstallHeadlessEngine();
        // Set before System_Initiate, so the engine starts at this size. The object's position of
        // 512, 384 below is half of it; change them together.
        headless->System_SetStateInt(ScreenWidth, 1024);
        headless->System_SetStateInt(ScreenHeight, 768);
        engine = headless;
    }
    // The null test comes first because CurrentEngine returns a pointer, and System_Initiate can
    // only be called through a real one.
    if (!engine || !engine->System_Initiate()) {
        std::fprintf(stderr, "no engine\n");
        return 1;
    }
    // The device gets an engine that has already started, and the texture table is set up before
    // Make builds anything that may refer to it.
    Core::CDevice::Instance().Init(engine);
    InitTextureResources();

    Core::THolder<Core::CContainer> object = Make(options);
    if (!object) {
        std::fprintf(stderr, "no class or folder key named %s\n", options.name.c_str());
        return 1;
    }
    // The scene is a layer of the device and the object hangs in the scene, which is how the
    // device's Render reaches it.
    Core::THolder<Core::CScene> scene = Core::CScene::Create();
    Core::CDevice::Instance().AddLayer(scene);
    object->SetPositionXY(512, 384);
    object->SetScene(scene);
    // Only an animation has a timeline; for other containers both options do nothing. If both are
    // given, the position is set first and the whole time is then passed as one single update.
    if (auto animation = Core::DynamicCast<Core::CAnimation>(object)) {
        if (options.position) animation->SetPosition(*options.position);
        if (options.seconds) animation->Update(*options.seconds);
    }
    // Printed after the timeline has moved, so the tree shows the state that is about to be drawn.
    for (const std::string& line : Anims::DescribeTree(Core::THolder<Core::CComponent>(object)))
        std::printf("%s\n", line.c_str());

    int status = 0;
    if (headless) {
        // No loop runs here: one frame is drawn by hand, and the back buffer is saved only after
        // the scene has ended. Without --png the frame is still drawn but nothing is written.
        headless->Gfx_BeginScene();
        headless->Gfx_Clear(0xFF202830);
        Core::CDevice::Instance().Render();
        headless->Gfx_EndScene();
        if (!options.png.empty() && !headless->SaveTexturePng(headless->BackBuffer(), options.png)) {
            std::fprintf(stderr, "could not write %s\n", options.png.c_str());
            // Recorded rather than returned, so the clean-up at the end still runs.
            status = 1;
        }
    } else {
        // Returning false keeps the engine's loop going, so the window stays until it is closed.
        // The lambdas capture nothing, as the device is reached through its single instance.
        engine->System_SetStateFunc(FrameFunc, [] { return false; });
        engine->System_SetStateFunc(RenderFunc, [] {
            Core::CDevice::Instance().Render();
            return false;
        });
        // Does not return until the loop has ended, so the clean-up below never runs under a live
        // frame.
        engine->System_Start();
    }
    // The object leaves its scene before the device lets go of the resources it draws with.
    object->Remove(false);
    Core::CDevice::Instance().ReleaseResources();
    return status;
}
