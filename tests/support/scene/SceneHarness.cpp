#include "support/scene/SceneHarness.h"
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include "core2/GameSound.h"
#include "core2/InputManager.h"
#include "core2/KeyedMap.h"
#include "core2/TextTable.h"
#include "platform/ContentResolver.h"
#include "platform/ImageCodec.h"
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace ISpy;
using namespace State;

namespace testsupport::scene {

namespace {

std::string Attr(const std::string& name, const std::string& value) { return " " + name + "=\"" + value + "\""; }

std::string Num(float value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string ToSlashes(std::string path)
{
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

std::vector<LookDoubleInstaller>& Installers()
{
    static std::vector<LookDoubleInstaller> installers;
    return installers;
}

} // namespace

// ---------------------------------------------------------------------------------------------

SceneScenario& SceneScenario::Location(const std::string& location, int chapter)
{
    Profile().location = location;
    Profile().chapter = chapter;
    return *this;
}

SceneScenario& SceneScenario::Scene(const std::string& key, int kind, const std::string& nextName)
{
    SceneDef& def = Def(key);
    def.kind = kind;
    def.nextName = nextName;
    return *this;
}

SceneScenario& SceneScenario::ObjectDef(const std::string& key, const std::string& name, std::vector<std::string> items,
                                        bool makeMask)
{
    SceneObjectDef& def = Core::InsertKeyed(Def(key).objects, name);
    def.items = std::move(items);
    def.makeMask = makeMask ? 1 : 0;
    return *this;
}

SceneScenario& SceneScenario::State(const std::string& key, const std::string& name, bool active, bool visible,
                                    int counter)
{
    ObjectState& state = Core::InsertKeyed(SceneStateOf(key).objects, name);
    state.present = active ? 1 : 0;
    state.enabled = visible ? 1 : 0;
    state.counter = counter;
    return *this;
}

SceneScenario& SceneScenario::Item(const std::string& id, int count)
{
    Core::InsertKeyed(Profile().inventory, id).count = count;
    return *this;
}

SceneScenario& SceneScenario::Event(const std::string& key, const std::string& name, std::vector<GroupItem> actions)
{
    Core::InsertKeyed(Def(key).groups, name).items = std::move(actions);
    return *this;
}

SceneDef& SceneScenario::Def(const std::string& key) { return Core::InsertKeyed(CGameData::Instance().scenes, key); }

ProfileRecord& SceneScenario::Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

SceneState& SceneScenario::SceneStateOf(const std::string& key) { return Core::InsertKeyed(Profile().scenes, key); }

// ---------------------------------------------------------------------------------------------

SceneFolderWriter::SceneFolderWriter(std::string contentRoot, std::string key)
    : m_root(std::move(contentRoot)), m_key(std::move(key))
{}

SceneFolderWriter& SceneFolderWriter::Layer(const LayerSpec& layer)
{
    m_layers.push_back(layer);
    if (layer.name.rfind("place_", 0) != 0 && !m_pictures.count(layer.file))
        m_pictures[layer.file] = {static_cast<int>(layer.width) > 0 ? static_cast<int>(layer.width) : 1,
                                  static_cast<int>(layer.height) > 0 ? static_cast<int>(layer.height) : 1};
    return *this;
}

SceneFolderWriter& SceneFolderWriter::Data(const DataSpec& data)
{
    m_data.push_back(data);
    return *this;
}

SceneFolderWriter& SceneFolderWriter::Layers(const std::vector<LayerSpec>& layers)
{
    for (const LayerSpec& layer : layers)
        Layer(layer);
    return *this;
}

SceneFolderWriter& SceneFolderWriter::DataRows(const std::vector<DataSpec>& data)
{
    for (const DataSpec& entry : data)
        Data(entry);
    return *this;
}

SceneFolderWriter& SceneFolderWriter::Card(const CardSpec& card)
{
    m_cards.push_back(card);
    return *this;
}

SceneFolderWriter& SceneFolderWriter::Sheet(const SheetSpec& entry)
{
    m_sheets.push_back(entry);
    return *this;
}

SceneFolderWriter& SceneFolderWriter::Picture(const std::string& file, int width, int height)
{
    m_pictures[file] = {width, height};
    return *this;
}

SceneFolderWriter& SceneFolderWriter::NoSheetFile()
{
    m_sheetFile = false;
    return *this;
}

std::string SceneFolderWriter::SceneFile() const { return ".\\Scenes\\" + m_key + "\\" + m_key + "_1.xml"; }

std::string SceneFolderWriter::DataFile() const { return ".\\Scenes\\" + m_key + "\\" + m_key + "_1(data).xml"; }

std::string SceneFolderWriter::SceneXml() const
{
    std::string xml = "<document><scene" + Attr("name", m_key) + "><layers>\n";
    for (const LayerSpec& l : m_layers) {
        xml += "<layer" + Attr("name", l.name) + Attr("layer", std::to_string(l.layer)) + Attr("posX", Num(l.x)) +
               Attr("posY", Num(l.y)) + Attr("opacity", Num(l.opacity)) + Attr("fillOpacity", "100") +
               Attr("layerwidth", Num(l.width)) + Attr("layerheight", Num(l.height)) + Attr("filename", l.file) +
               "/>\n";
    }
    return xml + "</layers></scene></document>\n";
}

std::string SceneFolderWriter::DataXml() const
{
    std::string xml = "<document><objects>\n";
    for (const DataSpec& d : m_data) {
        xml += "<object" + Attr("Name", d.name);
        for (const auto& [name, value] : d.attributes)
            xml += Attr(name, value);
        xml += "><kinds>";
        for (const std::string& kind : d.kinds)
            xml += "<kind" + Attr("Name", kind) + "/>";
        xml += "</kinds></object>\n";
    }
    xml += "</objects>\n";
    if (!m_cards.empty()) {
        xml += "<ShopperCards>\n";
        for (const CardSpec& c : m_cards) {
            xml += "<card" + Attr("IconID", std::to_string(c.iconId)) + "><Captions>";
            for (const std::string& caption : c.captions)
                xml += "<caption>" + caption + "</caption>";
            xml += "</Captions><Items>";
            for (const std::string& item : c.items)
                xml += "<item>" + item + "</item>";
            xml += "</Items></card>\n";
        }
        xml += "</ShopperCards>\n";
    }
    return xml + "</document>\n";
}

std::string SceneFolderWriter::SheetXml() const
{
    std::string xml = "<sheets>\n";
    for (const SheetSpec& s : m_sheets) {
        xml += "<entry" + Attr("FileName", s.fileName) + Attr("SheetName", s.sheetName) +
               Attr("Group", std::to_string(s.group)) + Attr("Height", std::to_string(s.height)) +
               Attr("Width", std::to_string(s.width)) + Attr("X", std::to_string(s.x)) +
               Attr("Y", std::to_string(s.y)) + "/>\n";
    }
    return xml + "</sheets>\n";
}

void SceneFolderWriter::WriteRaw(const std::string& file, const std::string& text) const
{
    const std::filesystem::path path = std::filesystem::path(m_root) / "Scenes" / m_key / ToSlashes(file);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

void SceneFolderWriter::Write() const
{
    WriteRaw(m_key + "_1.xml", SceneXml());
    WriteRaw(m_key + "_1(data).xml", DataXml());
    if (m_sheetFile) {
        std::string folder;
        if (!m_layers.empty()) {
            const auto cut = m_layers.front().file.rfind('\\');
            folder = cut == std::string::npos ? "" : m_layers.front().file.substr(0, cut + 1);
        }
        WriteRaw(folder + "sheetData.xml", SheetXml());
    }
    for (const auto& [file, size] : m_pictures) {
        const std::filesystem::path path = std::filesystem::path(m_root) / "Scenes" / m_key / ToSlashes(file);
        std::filesystem::create_directories(path.parent_path());
        WriteAlphaPng(path.string(), size.first, size.second);
    }
}

void WriteAlphaPng(const std::string& path, int width, int height)
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height), 0xFF8090A0u);
    const int corner = std::min(width, height) / 4;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool left = x < corner, right = x >= width - corner;
            const bool top = y < corner, bottom = y >= height - corner;
            if ((left || right) && (top || bottom)) pixels[static_cast<std::size_t>(y * width + x)] = 0x00000000u;
        }
    }
    platform::WritePng(path, width, height, pixels.data());
}

// ---------------------------------------------------------------------------------------------

RecordingStrategy::RecordingStrategy(std::list<ISpy::ScreenValueType> types, bool start)
    : m_types(std::move(types)), m_start(start)
{}

Core::THolder<RecordingStrategy> RecordingStrategy::Create(std::list<ISpy::ScreenValueType> types, bool start)
{
    return Core::THolder<RecordingStrategy>(new RecordingStrategy(std::move(types), start));
}

void RecordingStrategy::OnValue(ISpy::ScreenValueType type, const ISpy::CScreenValueData& data)
{
    values.push_back({type, data});
    if (onValue) onValue(type, data);
}

void RecordingStrategy::Update(float dt)
{
    ++updates;
    updatedTime += dt;
}

std::vector<int> RecordingStrategy::Types() const
{
    std::vector<int> types;
    for (const RecordedValue& value : values)
        types.push_back(value.type);
    return types;
}

const RecordedValue* RecordingStrategy::Last(ISpy::ScreenValueType type) const
{
    for (auto it = values.rbegin(); it != values.rend(); ++it)
        if (it->type == type) return &*it;
    return nullptr;
}

int RecordingStrategy::Count(ISpy::ScreenValueType type, const std::string& text) const
{
    int count = 0;
    for (const RecordedValue& value : values)
        count += value.type == type && (text.empty() || value.data.Text == text) ? 1 : 0;
    return count;
}

Core::THolder<HudDouble> HudDouble::Create(const Core::Rect& area)
{
    Core::THolder<HudDouble> hud(new HudDouble());
    hud->area = area;
    return hud;
}

bool HudDouble::HitTest(const Core::Vector2& point)
{
    return point.x >= area.left && point.x < area.right && point.y >= area.top && point.y < area.bottom;
}

void AddLookDoubles(LookDoubleInstaller installer) { Installers().push_back(std::move(installer)); }

void InstallLookDoubles()
{
    for (const LookDoubleInstaller& install : Installers())
        install();
}

// ---------------------------------------------------------------------------------------------

void SceneTest::SetUp()
{
    ::setenv("SDL_AUDIODRIVER", "dummy", 0); // in case the sound manager starts on a real layer first
    ControlTestBase::SetUp();
    engine->System_Initiate();
    m_savedRoot = platform::ContentRoot();
    platform::SetContentRoot(m_dir.Str());
    auto sound = std::make_unique<platform::CFakeSoundLayer>();
    sound->AcceptAnyPath(true);
    m_sound = sound.get();
    Core::GetGameSound().Restart(std::move(sound));
    CGameData::Instance() = CGameData{};
    CGameData::Instance().currentProfileName = L"Tester";
    CProfileManager::Instance().GetCurrentProfile();
    std::srand(kRandomSeed);
    InstallLookDoubles();
}

void SceneTest::RetirePlayer()
{
    if (m_player) {
        m_player->LeaveStrategies();
        if (m_player->GetRoot()) m_player->GetRoot()->Remove(false);
    }
    if (m_hud) m_hud->Remove(false);
    m_player = nullptr;
    m_recorder = nullptr;
    m_hud = nullptr;
}

void SceneTest::TearDown()
{
    RetirePlayer();
    for (auto& scene : m_scenes)
        scene->Remove(false);
    m_scenes.clear();
    CGameData::Instance() = CGameData{};
    Core::GetTextTable().Clear(); // a text entered or loaded here would shadow the next test's
    platform::SetContentRoot(m_savedRoot);
    ControlTestBase::TearDown();
}

void SceneTest::UseContentRoot(const std::string& root) { platform::SetContentRoot(root); }

bool SceneTest::UseDemoContent()
{
    const std::string content = std::string(QUENLITH_BINARY_DIR) + "/content";
    UseContentRoot(content);
    if (!LoadGameDataFile(content + "/gamedata.bin")) return false;
    CGameData::Instance().currentProfileName = L"Tester";
    CProfileManager::Instance().ResetProfile(L"Tester");
    return true;
}

ISpy::CISpyScreen& SceneTest::StartPlayer(const std::string& key,
                                          std::vector<Core::THolder<ISpy::CScreenStrategyBase>> strategies,
                                          const Core::Rect& hudArea)
{
    RetirePlayer();
    const SceneFolderWriter folder(ContentRoot(), key);
    m_player = Core::THolder<ISpy::CISpyScreen>(new ISpy::CISpyScreen(folder.DataFile(), folder.DataFile()));
    m_recorder = RecordingStrategy::Create();
    m_player->AddStrategy(m_recorder);
    for (auto& strategy : strategies)
        m_player->AddStrategy(strategy);
    m_hud = HudDouble::Create(hudArea);
    m_player->SetHudPanel(m_hud);
    m_player->Start(LoadSceneAnimation(folder.SceneFile(), folder.DataFile(), false, 1), key);
    return *m_player;
}

Core::THolder<CSceneAnimation> SceneTest::LoadScene(const std::string& key, bool stepwise, int layerFactor,
                                                    bool withData)
{
    const SceneFolderWriter folder(ContentRoot(), key);
    Core::THolder<CSceneAnimation> scene =
        LoadSceneAnimation(folder.SceneFile(), withData ? folder.DataFile() : "", stepwise, layerFactor);
    if (scene) m_scenes.push_back(scene);
    return scene;
}

int SceneTest::Played(const std::string& name, std::size_t fromLine)
{
    const auto& log = Sound().Log();
    const auto& samples = Sound().Samples();
    int count = 0;
    for (std::size_t i = fromLine; i < log.size(); ++i) {
        if (log[i].rfind("play ", 0) != 0) continue;
        const std::size_t sample = std::stoul(log[i].substr(5));
        if (sample >= 1 && sample <= samples.size() && samples[sample - 1].find(name) != std::string::npos) ++count;
    }
    return count;
}

void SceneTest::Frame(const testsupport::Step& step, float dt)
{
    AdvanceWithInput(step);
    auto& manager = Core::Input::GetInputManager();
    if (!m_player) return;
    // As the screen manager runs the game screen: mouse routing (presses, releases), then the
    // screen's update, which forwards a moved pointer and runs the scene player.
    const Core::Vector2 mouse = manager.GetMousePosition();
    if (step.press) m_player->OnMouseDown(mouse.x, mouse.y);
    if (step.release) m_player->OnMouseUp(mouse.x, mouse.y);
    if (mouse.x != m_lastMouse.x || mouse.y != m_lastMouse.y) {
        m_lastMouse = mouse;
        m_player->OnMouseMove(mouse.x, mouse.y);
    }
    m_player->Update(dt);
}

void SceneTest::HudFrame(const testsupport::Step& step, float dt)
{
    Frame(step, dt);
    m_hud->ProcessMouse(Core::Input::GetInputManager().GetMousePosition());
    m_hud->Tick(dt);
}

} // namespace testsupport::scene
