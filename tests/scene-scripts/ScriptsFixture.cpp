#include "ScriptsFixture.h"
#include "anims/registry/Folders.h"
#include "core2/Animation.h"

namespace scenescripts {

namespace {

class CTestBack : public Core::CAnimation {
public:
    static Core::THolder<CTestBack> Create() { return Core::THolder<CTestBack>(new CTestBack()); }
};

struct BackDoubles : Anims::Backs {
    void Enter()
    {
        Anims::Backs::GetNameMapSize(); // the folder's own rows first
        Add<CTestBack>("TestBackA");
        Add<CTestBack>("TestBackB");
    }
};

const bool kInstalled = [] {
    AddLookDoubles([] { BackDoubles().Enter(); });
    return true;
}();

} // namespace

GroupItem Action(int kind, const std::string& name, bool value, int number)
{
    GroupItem item;
    item.kind = kind;
    item.name = name;
    item.value = value ? 1 : 0;
    item.number = number;
    return item;
}

void ScriptsTest::SetUp()
{
    SceneTest::SetUp();
    (void)kInstalled;
    Scenario().Location("Deck", 0).Scene("Deck_0", 0);
    layers = {{"it_key", "it_key.png", 3, 200, 200, 40, 40}, {"it_box", "it_box.png", 2, 400, 300, 60, 60}};
    data = {{"it_key", {"ClickableObject", "InteractiveObject"}}, {"it_box", {"ClickableObject", "InteractiveObject"}}};
    Scenario().State("Deck_0", "it_key", true, true).State("Deck_0", "it_box", true, true, 2);
    Scenario().ObjectDef("Deck_0", "it_key").ObjectDef("Deck_0", "it_box");
}

ISpy::CInteractiveItemsStrategy& ScriptsTest::Start(const std::string& key)
{
    auto folder = Folder(key);
    for (const LayerSpec& layer : layers)
        folder.Layer(layer);
    for (const DataSpec& entry : data)
        folder.Data(entry);
    folder.Write();
    strategy = ISpy::CInteractiveItemsStrategy::Create();
    StartPlayer(key, {strategy});
    return *strategy;
}

void ScriptsTest::Event(const std::string& key, std::vector<GroupItem> actions, const std::string& scene)
{
    Core::InsertKeyed(Scenario().Def(scene).groups, key).items = std::move(actions);
}

void ScriptsTest::Advance(float seconds)
{
    // Small steps, so that chained steps each get their pass.
    while (seconds > 1e-4f) {
        const float dt = std::min(seconds, 0.01f);
        Frame({900, 700}, dt);
        seconds -= dt;
    }
}

ObjectState& ScriptsTest::StateOf(const std::string& name, const std::string& scene)
{
    return Scenario().SceneStateOf(scene).objects[name];
}

int ScriptsTest::EventsPosted(const std::string& text) const
{
    int count = 0;
    for (const RecordedValue& value : const_cast<ScriptsTest*>(this)->Recorder().values)
        if (value.type == ISpy::ScriptEvent && value.data.Text == text) ++count;
    return count;
}

} // namespace scenescripts
