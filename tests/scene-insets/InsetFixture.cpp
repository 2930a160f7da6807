/*
 * Builds the double inset, enters its class into the insets folder under a fixed name, and
 * prepares the records and player that the inset tests share. A static initialiser hands over the
 * entering step, so a strategy can later create the double by name. SetUp describes the scene,
 * Start writes the records and then starts a player with a new probe strategy, and TearDown takes
 * these apart in reverse. Clicks that reach the probe are logged before they are answered.
 */
#include "InsetFixture.h"
#include "game/scene/InsetAnim.h"
#include "anims/registry/Folders.h"
#include "state/GameData.h"
#include "core2/KeyedMap.h"

using namespace State;

namespace sceneinsets {

namespace {

// Rect takes left, right, top, bottom: Rect(80, 420, 380, 420) covers x 80..420 and y 380..420.
Core::THolder<Core::UI::CControlBase> Box(const std::wstring& name, const Core::Rect& area)
{
    Core::THolder<Core::UI::CControlBase> box(new Core::UI::CControlBase());
    box->SetName(name);
    box->SetHitRect(area);
    return box;
}

// Parts "lock" (100..200) and "lid" (150..300) overlap, so the map's order decides; the frame
// spans 80..420 x 380..420 with its close button in its right end.
class CInsetDouble : public ISpy::CInsetAnim {
public:
    static Core::THolder<CInsetDouble> Create() { return Core::THolder<CInsetDouble>(new CInsetDouble()); }
    CInsetDouble()
    {
        SetHitRect(Core::Rect(80, 420, 80, 420));
        m_parts["lock"] = Core::THolder<Core::CComponent>(Box(L"lock", Core::Rect(100, 200, 100, 200)));
        m_parts["lid"] = Core::THolder<Core::CComponent>(Box(L"lid", Core::Rect(150, 300, 150, 300)));
        // Each part is held twice: the map serves lookups and clicks by name, the child list puts
        // it in the inset's tree.
        for (auto& [name, part] : m_parts)
            AddChild(part);
        auto frame = Box(L"Frame", Core::Rect(80, 420, 380, 420));
        frame->AddChild(Core::THolder<Core::CComponent>(Box(L"InsetCloseBtn", Core::Rect(380, 420, 380, 420))));
        m_frame = Core::THolder<Core::CComponent>(frame);
        AddChild(m_frame);
        m_helper = Core::THolder<Core::CComponent>(new CHelperDouble());
        m_helper->SetName(L"Helper");
        AddChild(m_helper);
    }
    Core::THolder<Core::CComponent>& GetHelper(Core::THolder<Core::CComponent>& out) override { return out = m_helper; }
    NamedChildMap& GetNamedChildren() override { return m_parts; }
    Core::THolder<Core::CComponent>& GetFrame(Core::THolder<Core::CComponent>& out) override { return out = m_frame; }

private:
    NamedChildMap m_parts;
    Core::THolder<Core::CComponent> m_frame;
    Core::THolder<Core::CComponent> m_helper;
};

struct InsetDoubles : Anims::InsetsAnim {
    void Enter()
    {
        Anims::InsetsAnim::GetNameMapSize(); // the folder's own rows first
        Add<CInsetDouble>(kDoubleName);
    }
};

const bool kInstalled = [] {
    AddLookDoubles([] { InsetDoubles().Enter(); });
    return true;
}();

} // namespace

// Logs the name before deciding, so declined clicks show up too. With useScript set, `accepting`
// is not consulted; returning false lets the next part under the point be asked.
bool ProbeInsetStrategy::ClickPart(const Core::THolder<Core::CComponent>& part, const std::string& name)
{
    clicked.push_back(name);
    if (useScript) return CInsetStrategy::ClickPart(part, name);
    for (const std::string& taker : accepting)
        if (taker == name) return true;
    return false;
}

void InsetTest::SetUp()
{
    SceneTest::SetUp();
    (void)kInstalled;
    Scenario().Location("Deck", 0).Scene("Deck_0", 0);
}

// The strategy is null if a test never called Start. The definition sits in the CGameData
// singleton and would otherwise outlive the test.
void InsetTest::TearDown()
{
    if (strategy) strategy->FinishClose();
    strategy = nullptr;
    CGameData::Instance().insets.erase(kDoubleName);
    SceneTest::TearDown();
}

void InsetTest::Start(bool withRecords)
{
    if (withRecords) {
        InsetDef& def = Core::InsertKeyed(CGameData::Instance().insets, kDoubleName);
        // Tests call Start repeatedly, so objects and groups are emptied to drop what an earlier
        // round added; triggers are not touched here.
        def.objects.clear();
        def.groups.clear();
        for (const char* part : {"lock", "lid"})
            Core::InsertKeyed(def.objects, part);
        InsetState& state = Core::InsertKeyed(Scenario().Profile().insets, kDoubleName);
        for (const char* part : {"lock", "lid"}) {
            ObjectState& entry = Core::InsertKeyed(state.objects, part);
            entry.present = 1;
            entry.enabled = 1;
        }
    }
    Folder("Deck_0").Write();
    strategy = ProbeInsetStrategy::Create();
    StartPlayer("Deck_0", {strategy});
}

} // namespace sceneinsets
