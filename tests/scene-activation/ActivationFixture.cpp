#include "ActivationFixture.h"
#include "core2/KeyedMap.h"
#include "core2/TextTable.h"
#include <algorithm>
#include <cctype>

namespace sceneactivation {

GroupItem Action(int kind, const std::string& name, bool value, int number)
{
    GroupItem item;
    item.kind = kind;
    item.name = name;
    item.value = value ? 1 : 0;
    item.number = number;
    return item;
}

void ActivationTest::SetUp()
{
    SceneTest::SetUp();
    Scenario().Location("Deck", 0).Scene("Deck_0", 0);
    layers = {{"it_key", "it_key.png", 3, 200, 200, 40, 40},
              {"it_box", "it_box.png", 2, 400, 300, 60, 60},
              {"it_cup", "it_cup.png", 4, 600, 300, 30, 30},
              {"sh_cup", "sh_cup.png", 1, 600, 330, 30, 10}};
    data = {{"it_key", {"ClickableObject", "InteractiveObject"}},
            {"it_box", {"ClickableObject", "InteractiveObject"}},
            {"it_cup", {"ClickableObject", "GameObject"}},
            {"sh_cup", {"ShadowObject"}}};
    Scenario().State("Deck_0", "it_key", true, true).State("Deck_0", "it_box", true, true, 2);
    Scenario().State("Deck_0", "it_cup", true, true);
    Scenario().ObjectDef("Deck_0", "it_key").ObjectDef("Deck_0", "it_box").ObjectDef("Deck_0", "it_cup");
}

ISpy::CInteractiveItemsStrategy& ActivationTest::Start(const std::string& key)
{
    auto folder = Folder(key);
    for (const LayerSpec& layer : layers)
        folder.Layer(layer);
    for (const DataSpec& entry : data)
        folder.Data(entry);
    folder.Write();
    strategy = ISpy::CInteractiveItemsStrategy::Create();
    StartPlayer(key, {strategy});
    Frame({900, 100}, 0.0f);
    Recorder().Clear();
    heardFrom = Sound().Log().size();
    return *strategy;
}

void ActivationTest::Event(const std::string& key, std::vector<GroupItem> actions, const std::string& scene)
{
    Core::InsertKeyed(Scenario().Def(scene).groups, key).items = std::move(actions);
}

void ActivationTest::Advance(float seconds)
{
    while (seconds > 1e-4f) {
        const float dt = std::min(seconds, 0.01f);
        Frame({900, 100}, dt);
        seconds -= dt;
    }
}

ObjectState& ActivationTest::StateOf(const std::string& name, const std::string& scene)
{
    return Scenario().SceneStateOf(scene).objects[name];
}

void ActivationTest::Activate(const std::string& object, const std::string& held)
{
    Player().SetHeldItem(held);
    strategy->ActivateObject(Object(object));
}

int ActivationTest::Count(ISpy::ScreenValueType type, const std::string& text)
{
    return static_cast<int>(std::count_if(Recorder().values.begin(), Recorder().values.end(),
                                          [&](const RecordedValue& v) {
                                              return v.type == type && (text.empty() || v.data.Text == text);
                                          }));
}

bool ActivationTest::Heard(const std::string& name)
{
    Frame({900, 100}, 0.0f); // the sound layer takes its requests on the frame
    const auto& log = Sound().Log();
    const auto& samples = Sound().Samples();
    for (std::size_t i = heardFrom; i < log.size(); ++i) {
        if (log[i].rfind("play ", 0) != 0) continue;
        const std::size_t sample = std::stoul(log[i].substr(5));
        if (sample >= 1 && sample <= samples.size() && samples[sample - 1].find(name) != std::string::npos) return true;
    }
    return false;
}

void ActivationTest::Text(const std::string& id, const std::wstring& text)
{
    std::wstring upper(id.begin(), id.end());
    std::transform(upper.begin(), upper.end(), upper.begin(), [](wchar_t c) { return std::towupper(c); });
    Core::TextRecord record;
    record.id = upper;
    record.text = text;
    Core::GetTextTable().Group(L"TEXTS").push_back(record);
}

} // namespace sceneactivation
