/*
 * Extends the base scene's layers, object data, state and definitions before it starts, then makes
 * each Start a fresh baseline for posts and sounds. Tests call Start before Activate and Heard,
 * because Start sets the mark in the sound log from which Heard counts.
 */
#include "ActivationFixture.h"
#include "core2/TextTable.h"
#include <algorithm>
#include <cctype>

namespace sceneactivation {

void ActivationTest::SetUp()
{
    InteractiveSceneTest::SetUp();
    restingPointer = {900, 100};
    layers.push_back({"it_cup", "it_cup.png", 4, 600, 300, 30, 30});
    layers.push_back({"sh_cup", "sh_cup.png", 1, 600, 330, 30, 10});
    data.push_back({"it_cup", {"ClickableObject", "GameObject"}});
    data.push_back({"sh_cup", {"ShadowObject"}});
    Scenario().State("Deck_0", "it_cup", true, true);
    Scenario().ObjectDef("Deck_0", "it_cup");
}

ISpy::CInteractiveItemsStrategy& ActivationTest::Start(const std::string& key)
{
    ISpy::CInteractiveItemsStrategy& started = InteractiveSceneTest::Start(key);
    // This zero-length frame lets start-up's sound requests reach the log, so the clear and the
    // mark below leave them out too.
    Frame({restingPointer.x, restingPointer.y}, 0.0f);
    Recorder().Clear();
    heardFrom = Sound().Log().size();
    return started;
}

void ActivationTest::Activate(const std::string& object, const std::string& held)
{
    Player().SetHeldItem(held);
    strategy->ActivateObject(Object(object));
}

bool ActivationTest::Heard(const std::string& name)
{
    Frame({restingPointer.x, restingPointer.y}, 0.0f); // the sound layer takes its requests on the frame
    return Played(name, heardFrom) > 0;
}

void ActivationTest::Text(const std::string& id, const std::wstring& text)
{
    // Ids are stored in upper case, so "Ch2_Door" is entered as "CH2_DOOR".
    std::wstring upper(id.begin(), id.end());
    std::transform(upper.begin(), upper.end(), upper.begin(), [](wchar_t c) { return std::towupper(c); });
    Core::TextRecord record;
    record.id = upper;
    record.text = text;
    Core::GetTextTable().Group(L"TEXTS").push_back(record);
}

} // namespace sceneactivation
