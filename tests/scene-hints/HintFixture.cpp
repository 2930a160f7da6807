/*
 * Sets up and drives a small scene in which a hint can be asked for and its answers read back.
 * Start writes four layered objects to a scene folder, puts the hint strategy on a button double
 * and starts the player with it. Play, Answer and Event then act on that scene through the
 * fixture's shared key, recorder and scenario. TearDown unwinds all this before the base scene
 * goes.
 */
#include "HintFixture.h"
#include "support/AmbienceFixtures.h"
#include "support/CheatMode.h"
#include "state/GameData.h"
#include "core2/Sprite.h"

using namespace State;

namespace scenehints {

namespace {

class ButtonDouble : public Core::UI::CControlBase {
public:
    static Core::THolder<Core::UI::CControlBase> Create()
    {
        Core::THolder<Core::UI::CControlBase> button(new ButtonDouble());
        Core::THolder<Core::CContainer> wheel = Core::CContainer::Create();
        wheel->SetName(L"Wheel");
        wheel->SetPosition(Core::Vector2{22, 1});
        button->AddChild(wheel);
        return button;
    }
};

} // namespace

void HintTest::SetUp()
{
    SceneTest::SetUp();
    ambience_test::LoadedManager();
    ambience_test::TexturesReady();
}

void HintTest::TearDown()
{
    SetCheat(false);
    // The strategies leave while the button and the hint strategy still exist; only then are the
    // two holders emptied.
    if (PlayerHolder()) Player().LeaveStrategies();
    if (button) button->Remove(false);
    button = nullptr;
    hint = nullptr;
    SceneTest::TearDown();
}

ISpy::CAdventureHintStrategy& HintTest::Start(float hintRecharge, const std::string& sceneKey)
{
    key = sceneKey;
    Scenario().Profile().hintRecharge = hintRecharge;
    Folder(key)
        .Layer({"it_door", "it_door.png", 3, 10, 20, 30, 30})
        .Layer({"it_box", "it_box.png", 3, 100, 20, 30, 30})
        .Layer({"it_key", "it_key.png", 3, 200, 20, 30, 30})
        .Layer({"it_chest", "it_chest.png", 3, 300, 20, 30, 30})
        .Data({"it_door", {"ClickableObject", "InteractiveObject"}})
        .Data({"it_box", {"ClickableObject", "InteractiveObject"}})
        .Data({"it_key", {"ClickableObject"}})
        .Data({"it_chest", {"ClickableObject", "InteractiveObject"}})
        .Write();
    button = ButtonDouble::Create();
    hint = ISpy::CAdventureHintStrategy::Create(button);
    StartPlayer(key, {hint});
    return *hint;
}

void HintTest::Play(float seconds)
{
    // Adding a half before the cast rounds to the nearest frame, so a product just under a whole
    // number loses none: 4.0 s gives 40.5, cut to 40 frames.
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i)
        Frame({500, 300}, 0.1f);
}

std::vector<int> HintTest::Answer(ISpy::ScreenValueType type, ISpy::CScreenValueData data)
{
    // Earlier values are dropped first, so the list returned holds just what this one value set
    // off.
    Recorder().Clear();
    Player().SendValue(type, std::move(data));
    std::vector<int> types = Recorder().Types();
    // The recorder hears the event itself after its subscribers, so after their answers.
    if (!types.empty() && types.back() == type) types.pop_back();
    return types;
}

void HintTest::Event(const std::string& name, std::vector<GroupItem> actions)
{
    Scenario().Event(key, name, std::move(actions));
}

void HintTest::SetCheat(bool on) { testsupport::SetCheatMode(on); }

int HintTest::HintEmitters(const char* name) const { return ambience_test::RunningCopies(name); }

int HintTest::Tutorials(const std::string& name) { return Recorder().Count(ISpy::ShowTutorial, name); }

} // namespace scenehints
