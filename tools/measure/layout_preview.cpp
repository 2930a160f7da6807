// Shows one generated visual class without starting the game: builds it (at once, or stepwise
// through the warm-up queue), centres it on the screen, moves its timeline to a position or plays
// it for some seconds, prints its tree and writes a PNG (or opens a window). A stepwise build prints
// the warm-up queue's build order and the fill of a loading bar that the queue moves.
//   layout_preview [--content DIR] [--stepwise] [--position P | --time T] [--part PART] [--show PART]
//                  [--quads] [--png FILE] [--window] [--list] [--folder FOLDER] NAME
// NAME is a catalogued class ("CCursor"), its asset name ("Cursor") or a registry folder key; with
// --folder, a key of that folder only ("--folder Chapters chapter0"). --part moves the timeline of
// the named part inside the tree instead of the root's (a heads-up panel inside its game screen);
// --time starts a timeline that waits for its owner. --show makes the named part opaque (a hidden
// tail). --quads prints every quad drawn, in drawing order, with its picture and centre.
#include "families/layouts/FrontEndScreens.h"
#include "anims/registry/AssetName.h"
#include "anims/registry/Catalogue.h"
#include "anims/registry/Folders.h"
#include "anims/registry/TextureTable.h"
#include "anims/registry/TreeDump.h"
#include "catalogue/FolderTable.h"
#include "core2/Animation.h"
#include "core2/ComponentPictures.h"
#include "core2/Device.h"
#include "core2/Scene.h"
#include "core2/StringUtils.h"
#include "core2/UI/WarmUpQueue.h"
#include "game/screens/LoadingBarDrive.h"
#include "platform/ContentResolver.h"
#include "platform/EngineBackends.h"
#include "platform/HeadlessEngine.h"
#include "platform/gl/GlEngine.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using namespace Screens;

namespace {

struct Options {
    std::string content = "content";
    std::string name;
    std::string folder;
    std::string png;
    std::string part;
    std::vector<std::string> shown;
    std::optional<float> position;
    std::optional<float> seconds;
    bool stepwise = false;
    bool window = false;
    bool list = false;
    bool quads = false;
};

Options Parse(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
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
        else if (a == "--part")
            o.part = value();
        else if (a == "--show")
            o.shown.push_back(value());
        else if (a == "--quads")
            o.quads = true;
        else
            o.name = a;
    }
    return o;
}

// A folder key: the first folder that knows it.
Core::THolder<Core::CContainer> FromFolders(const std::string& key)
{
    using Maker = Core::THolder<Core::CContainer> (*)(std::string);
    const Maker makers[] = {
        Anims::CutScenes::Create,        Anims::JImages::Create,
        Anims::Animations::Create,       Anims::AWD_NauticalLock::Create,
        Anims::PianoButtons::Create,     Anims::SlideButtons::Create,
        Anims::FirstAidFitPipes::Create, Anims::RushHourPuzzle::Create,
        Anims::FlashCards::Create,       Anims::MailSorting::Create,
        Anims::MinigamesList::Create,    Anims::Backs::Create,
        Anims::InsetsAnim::Create,       Anims::JournalRecords::Create,
        Anims::Chapters::Create,         Anims::Items::Create,
        Anims::Characters::Create,
    };
    for (Maker make : makers)
        if (auto made = make(key)) return made;
    return nullptr;
}

// Prints each component as the warm-up queue finishes it, with the loading bar's fill then.
class BuildReport {
public:
    explicit BuildReport(Core::THolder<Core::CComponent> fill) : m_fill(std::move(fill)) {}
    void OnBuilt(Core::THolder<Core::CComponent> built)
    {
        auto* container = dynamic_cast<Core::CContainer*>(built.Get());
        const std::wstring name = built->GetName().empty() && container ? container->GetAssetName() : built->GetName();
        std::printf("warm-up: built %s, loading bar %g px\n", Anims::NarrowAssetName(name).c_str(), FillWidth());
    }
    float FillWidth() const { return m_fill ? m_fill->GetScale().x : 0.0f; }

private:
    Core::THolder<Core::CComponent> m_fill;
};

// Drains the warm-up queue one step per frame beside a loading screen whose bar the queue moves,
// as the loading screen does while it pre-builds the main menu.
void DrainWithLoadingBar()
{
    Core::THolder<Anims::CLoadingScreenLayout> loading(new Anims::CLoadingScreenLayout());
    Core::THolder<Anims::CLoadingProgressBar> bar = loading->GetRole<Anims::CLoadingProgressBar>(L"Progress");
    Core::THolder<Core::CAnimation> fill = bar ? bar->GetFill() : nullptr;
    BuildReport report(fill ? fill->FindChild(L"tempComponent0") : nullptr);
    if (bar) bar->Init();
    WarmUpQueue& queue = WarmUpQueue::Instance();
    queue.GetBuiltEvent().Add(Core::MakeDelegate(&report, &BuildReport::OnBuilt));
    CLoadingBarDrive drive;
    int frames = 0;
    for (; !queue.IsEmpty(); ++frames) {
        queue.ProcessOne();
        if (bar) drive.Frame(*bar, queue.RemainingSteps());
    }
    queue.GetBuiltEvent().Remove(Core::MakeDelegate(&report, &BuildReport::OnBuilt));
    std::printf("warm-up: queue empty after %d frames, largest %d steps, loading bar %g px\n", frames, drive.Largest(),
                report.FillWidth());
    loading->Remove(false);
}

Core::THolder<Core::CContainer> Make(const Options& o)
{
    if (!o.folder.empty()) return Anims::CreateFromFolder(o.folder, o.name);
    if (const Anims::CatalogueEntry* entry = Anims::FindInCatalogue(Core::WideCopy(o.name))) {
        // A layout without child factory always builds at once.
        if (!o.stepwise || !entry->createChild) return entry->create();
        Core::THolder<Core::CContainer> made = entry->createChild(true);
        DrainWithLoadingBar();
        return made;
    }
    return FromFolders(o.name);
}

// The first part of that name, depth first.
Core::THolder<Core::CComponent> FindPart(const Core::THolder<Core::CComponent>& node, const std::wstring& name)
{
    auto container = Core::DynamicCast<Core::CContainer>(node);
    if (!container) return nullptr;
    for (const auto& child : container->GetChildren()) {
        if (!child) continue;
        if (child->GetName() == name) return child;
        if (auto found = FindPart(child, name)) return found;
    }
    return nullptr;
}

void MoveTimeline(const Core::THolder<Core::CComponent>& target, const Options& o)
{
    auto animation = Core::DynamicCast<Core::CAnimation>(target);
    if (!animation) return;
    if (o.position) animation->SetPosition(*o.position);
    if (o.seconds) {
        if (!animation->IsPlaying()) animation->Play();
        animation->Update(*o.seconds);
    }
}

// The texture-table picture that a recorded quad shows: same texture and same corners.
std::string PictureOf(const EngineQuad& q)
{
    if (q.tex == 0) return "(none)";
    for (std::size_t i = 0; i < Anims::TextureEntryCount; ++i) {
        const auto& entry = Anims::GetTextureEntry(static_cast<Anims::TextureId>(i));
        if (!entry || entry->GetQuad().tex != q.tex) continue;
        const EngineQuad& own = entry->GetQuad();
        bool same = true;
        for (int c = 0; c < 4 && same; ++c) {
            bool found = false;
            for (int d = 0; d < 4; ++d)
                found = found || (own.v[d].tx == q.v[c].tx && own.v[d].ty == q.v[c].ty);
            same = found;
        }
        if (same) return Anims::GetTextureEntryData(static_cast<Anims::TextureId>(i)).path;
    }
    return "(own texture)";
}

void PrintQuads(const platform::HeadlessEngine& engine)
{
    for (const auto& recorded : engine.Quads()) {
        const EngineQuad& q = recorded.quad;
        float x = 0.0f;
        float y = 0.0f;
        for (const auto& v : q.v) {
            x += v.x / 4.0f;
            y += v.y / 4.0f;
        }
        std::printf("quad %s centre %.2f,%.2f alpha %u\n", PictureOf(q).c_str(), static_cast<double>(x),
                    static_cast<double>(y), static_cast<unsigned>(q.v[0].col >> 24));
    }
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = Parse(argc, argv);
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
    platform::SetContentRoot(options.content);
    EngineInterface* engine = nullptr;
    platform::HeadlessEngine* headless = nullptr;
    if (options.window) {
        platform::InstallGlEngine();
        engine = platform::CurrentEngine();
    } else {
        headless = &platform::InstallHeadlessEngine();
        headless->System_SetStateInt(ScreenWidth, 1024);
        headless->System_SetStateInt(ScreenHeight, 768);
        headless->SetScreenPixels(true); // the preview is a picture of the back buffer
        engine = headless;
    }
    if (!engine || !engine->System_Initiate()) {
        std::fprintf(stderr, "no engine\n");
        return 1;
    }
    Core::CDevice::Instance().Init(engine);
    Anims::InitTextureResources();

    Core::THolder<Core::CContainer> object = Make(options);
    if (!object) {
        std::fprintf(stderr, "no class or folder key named %s\n", options.name.c_str());
        return 1;
    }
    Core::THolder<Core::CScene> scene = Core::CScene::Create();
    Core::CDevice::Instance().AddLayer(scene);
    object->SetPositionXY(512, 384);
    object->SetScene(scene);
    const Core::THolder<Core::CComponent> root(object);
    const Core::THolder<Core::CComponent> moved =
        options.part.empty() ? root : FindPart(root, Core::WideCopy(options.part));
    if (!moved) {
        std::fprintf(stderr, "no part named %s\n", options.part.c_str());
        object->Remove(false);
        return 1;
    }
    MoveTimeline(moved, options);
    for (const std::string& name : options.shown)
        if (auto part = FindPart(root, Core::WideCopy(name))) part->SetAlpha(1.0f);
    for (const std::string& line : Anims::DescribeTree(Core::THolder<Core::CComponent>(object)))
        std::printf("%s\n", line.c_str());

    int status = 0;
    if (headless) {
        // A picture loads at the first draw that shows it: loaded first, a part at zero alpha
        // names its picture among the quads too.
        if (options.quads) Core::LoadPictures(*object);
        headless->Gfx_BeginScene();
        headless->Gfx_Clear(0xFF202830);
        Core::CDevice::Instance().Render();
        headless->Gfx_EndScene();
        if (options.quads) PrintQuads(*headless);
        if (!options.png.empty() && !headless->SaveTexturePng(headless->BackBuffer(), options.png)) {
            std::fprintf(stderr, "could not write %s\n", options.png.c_str());
            status = 1;
        }
    } else {
        engine->System_SetStateFunc(FrameFunc, [] { return false; });
        engine->System_SetStateFunc(RenderFunc, [] {
            Core::CDevice::Instance().Render();
            return false;
        });
        engine->System_Start();
    }
    object->Remove(false);
    Core::CDevice::Instance().ReleaseResources();
    return status;
}
