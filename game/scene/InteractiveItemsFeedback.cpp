// The scene's feedback: glints on objects that lead elsewhere, ambient sounds, the player's
// remarks in a bubble, the map and journal reveals, and the completed icon.
#include "anims/registry/Catalogue.h"
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include "core2/KeyedMap.h"
#include "core2/Label.h"
#include "core2/MP_Manager.h"
#include "core2/RemoveComponentAction.h"
#include "core2/SetValueAction.h"
#include "core2/SetVisibleAction.h"
#include "core2/SoundByName.h"
#include "core2/Sprite.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/scene/ActionChain.h"
#include "game/scene/ISpyScreen.h"
#include "game/scene/InsetStrategy.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include "game/scene/MinigameStrategy.h"
#include "game/minigames/MiniGameCoreBase.h"
#include "game/minigames/ScreenPlaces.h"
#include "game/scene/SceneLog.h"
#include "game/scene/ScriptSteps.h"
#include "game/scene/ScriptVerb.h"
#include "game/scene/StoryRules.h"
#include "game/scene/TipPlacement.h"
#include <algorithm>
#include <cstdlib>
#include <optional>

using namespace State;

namespace ISpy {

namespace {

std::string ChapterKey(const std::string& location)
{
    return location + "_" + std::to_string(CProfileManager::Instance().GetCurrentProfile().chapter);
}

float RandomAmbientWait() { return static_cast<float>(5 + std::rand() % 10); }

// The remark key of the engine-room door, by the screws, screwdriver and handle already found.
std::string DoorRemark(int screws, bool driver, bool handle, const std::string& key)
{
    static const char* const kMissing[2][2] = {{"Ch2_DoorDH", "Ch2_DoorD"}, {"Ch2_DoorH", ""}};
    static const char* const kWithScrews[2][2] = {{"Ch2_DoorSDH", "Ch2_DoorSD"}, {"Ch2_DoorSH", "Ch2_DoorS"}};
    if (screws == 6) return kMissing[driver][handle];
    if (driver || handle) return kWithScrews[driver][handle];
    return screws == 0 ? key : "Ch2_DoorSDH";
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Glints

Core::THolder<MP_Emitter> CInteractiveItemsStrategy::MakeGlint(const char* emitter)
{
    MP_Manager& manager = MP_Manager::GetInstance();
    Core::THolder<MP_Emitter> source = manager.FindEmitterByName(emitter);
    Core::THolder<MP_Emitter> glint = source ? manager.GetEmitter(manager.DuplicateEmitter(source->GetId())) : nullptr;
    if (!glint) LogSceneProblem(std::string("glint emitter \"") + emitter + "\" is not loaded; no glint");
    return glint;
}

void CInteractiveItemsStrategy::SetGlintImage(const Core::THolder<MP_Emitter>& glint,
                                              const Core::THolder<CISpyGameObject>& object)
{
    if (!object->GetVisual() || object->GetVisual()->GetChildren().empty()) return;
    if (auto sprite = Core::DynamicCast<Core::CSprite>(object->GetVisual()->GetChildren().front()))
        glint->SetImageFromSprite(sprite, 1, 100);
}

Core::THolder<MP_Emitter> CInteractiveItemsStrategy::PlaceGlint(const char* emitter,
                                                                const Core::THolder<CISpyGameObject>& object)
{
    Core::THolder<MP_Emitter> glint = MakeGlint(emitter);
    auto scene = GetScreen()->GetSceneAnimation();
    if (!glint || !scene) return nullptr;
    scene->AddChild(glint);
    glint->SetPosition(object->GetPosition());
    glint->SetLayer(object->GetLayer() + 5);
    SetGlintImage(glint, object);
    SetLoopMode(glint, 1);
    glint->SetState(1);
    return glint;
}

void CInteractiveItemsStrategy::StartGlint(Core::THolder<CISpyGameObject> object)
{
    SceneState* record = Record();
    if (!object || !record) return;
    const std::string& name = object->GetObjectName();
    if (!record->objects.contains(name)) {
        LogSceneProblem("glint of \"" + name + "\" without a saved state; skipped");
        return;
    }
    const ObjectState& state = record->objects.at(name);
    if (const CounterGlintRule* rule = FindCounterGlint(Definition.sceneKey, name);
        rule && state.counter == rule->counter)
        if (Core::THolder<MP_Emitter> glint = PlaceGlint(rule->particle, object)) Glints.insert_or_assign(name, glint);
    const auto def = Definition.objects.find(name);
    const bool waitsForItem = def != Definition.objects.end() && !def->second.items.empty();
    if (!state.present || waitsForItem) return;
    const std::string key = ScriptEventKey(name, state.counter);
    const auto event = Definition.groups.find(key);
    if (event == Definition.groups.end()) {
        LogSceneProblem("glint of \"" + name + "\": no event \"" + key + "\"; skipped");
        return;
    }
    for (const GroupItem& action : event->second.items)
        if (RoomVerb(action.kind) == ScriptVerb::GoToLocation)
            if (Core::THolder<MP_Emitter> glint = PlaceGlint(action.value ? "BlikA" : "Blik", object))
                Glints.insert_or_assign(name, glint);
}

void CInteractiveItemsStrategy::StopGlint(const std::string& name)
{
    if (!Glints.contains(name)) return;
    SetLoopMode(Glints.at(name), 0);
    Glints.erase(name);
}

void CInteractiveItemsStrategy::StartAllGlints()
{
    auto scene = GetScreen()->GetSceneAnimation();
    if (!scene) return;
    std::vector<Core::THolder<CISpyGameObject>> objects;
    for (const auto& child : scene->GetChildren())
        if (auto object = Core::DynamicCast<CISpyGameObject>(child))
            if (object->HasKind("InteractiveObject")) objects.push_back(object);
    // Glints join the scene as they are made, so the objects are gathered first.
    for (const auto& object : objects)
        StartGlint(object);
}

Core::THolder<MP_Emitter> CInteractiveItemsStrategy::HudGlint(const char* emitter,
                                                              const Core::THolder<Core::UI::CControlBase>& button)
{
    if (!button || !Core::ParentContainerOf(*button)) {
        LogSceneProblem(std::string("no HUD button for the glint \"") + emitter + "\"");
        return nullptr;
    }
    Core::THolder<MP_Emitter> glint = MakeGlint(emitter);
    if (!glint) return nullptr;
    Core::ParentContainerOf(*button)->AddChild(glint);
    glint->SetPosition(button->GetPosition());
    glint->SetLayer(button->GetLayer() + 1);
    glint->SetState(1);
    return glint;
}

// ---------------------------------------------------------------------------------------------
// Ambience

void CInteractiveItemsStrategy::StartAmbients()
{
    SceneState* record = Record();
    if (!record) return;
    for (const auto& [name, def] : Definition.ambients) {
        if (!Core::InsertKeyed(record->ambientSounds, name).flag) continue;
        if (def.random)
            ScheduleRandomAmbient(name);
        else
            Core::PlayAmbientByName("ambient/" + name, true, 2.0f);
    }
}

void CInteractiveItemsStrategy::ScheduleRandomAmbient(const std::string& name)
{
    CActionChain()
        .Wait(RandomAmbientWait())
        .Call([this, name] { PlayRandomAmbient(name); })
        .Run(GetScreen()->GetActions());
}

void CInteractiveItemsStrategy::PlayRandomAmbient(const std::string& name)
{
    SceneState* record = Record();
    if (!record || !Core::InsertKeyed(record->ambientSounds, name).flag) return;
    Core::PlayAmbientByName("ambient/" + name, false, 2.0f);
    ScheduleRandomAmbient(name);
}

void CInteractiveItemsStrategy::SetAmbient(const GroupItem& action)
{
    if (SceneState* record = Record()) Core::InsertKeyed(record->ambientSounds, action.name).flag = action.value;
    if (!action.value) {
        Core::StopAmbientByName("ambient/" + action.name, 2.0f);
        return;
    }
    const auto def = Definition.ambients.find(action.name);
    if (def != Definition.ambients.end() && def->second.random)
        ScheduleRandomAmbient(action.name);
    else
        Core::PlayAmbientByName("ambient/" + action.name, true, 2.0f);
}

// ---------------------------------------------------------------------------------------------
// Remarks

namespace {

// Where the open close-up's cross is, if one is open.
std::optional<Core::Rect> InsetCrossBounds(const CISpyScreen& screen)
{
    for (const auto& strategy : screen.GetStrategies()) {
        const auto inset = Core::DynamicCast<CInsetStrategy>(strategy);
        if (!inset || !inset->GetInset()) continue;
        Core::THolder<Core::CComponent> frame;
        inset->GetInset()->GetFrame(frame);
        const auto container = Core::DynamicCast<Core::CContainer>(frame);
        const Core::THolder<Core::CComponent> cross = container ? container->FindChild(L"InsetCloseBtn") : nullptr;
        if (cross) return cross->GetBounds();
    }
    return std::nullopt;
}

// The lowest edge of an open puzzle's Skip, Reset and Exit buttons, if a puzzle shows them; else
// that of an open close-up's own Skip (the safe's), if it shows one.
std::optional<float> PuzzleBarBottom(const CISpyScreen& screen)
{
    for (const auto& strategy : screen.GetStrategies()) {
        const auto host = Core::DynamicCast<CMinigameStrategy>(strategy);
        if (!host || !host->GetCore()) continue;
        const auto& core = *host->GetCore();
        std::optional<float> bottom;
        for (const auto* button : {&core.SkipButton(), &core.ResetButton(), &core.ExitButton()})
            if (*button && (*button)->IsVisible())
                bottom = std::max(bottom.value_or(0.0f), (*button)->GetBounds().bottom);
        if (bottom) return bottom;
    }
    for (const auto& strategy : screen.GetStrategies()) {
        const auto inset = Core::DynamicCast<CInsetStrategy>(strategy);
        const auto special = inset && inset->GetInset() ? inset->GetHelperSpecial() : nullptr;
        if (const std::optional<Core::Rect> buttons = special ? special->ShownButtonBounds() : std::nullopt)
            return buttons->bottom;
    }
    return std::nullopt;
}

} // namespace

// A line that tells how to use an item has its own words, "<id>_without_<item>", for a player who
// has yet to find the item: they say where it lies rather than send them to an empty row.
std::string CInteractiveItemsStrategy::UnfoundItemLine(const std::string& key) const
{
    for (const auto& [name, item] : CGameData::Instance().inventoryItems) {
        const std::string unfound = key + "_without_" + name;
        if (ItemCount(name) <= 0 && !Core::FindTextRecord(Core::WideCopy(unfound), L"TEXTS").id.empty()) return unfound;
    }
    return key;
}

std::int32_t CInteractiveItemsStrategy::ItemCount(const std::string& name) const
{
    const auto& inventory = CProfileManager::Instance().GetCurrentProfile().inventory;
    const auto it = inventory.find(name);
    return it == inventory.end() ? -1 : it->second.count;
}

void CInteractiveItemsStrategy::ShowRemark(const std::string& text)
{
    // A remark a solved puzzle's end brings waits until the puzzle has gone: its box would cover
    // "Solved!" at the screen's foot (and a bubble still fading out as it came would drop it).
    if (!text.empty() && SolvedPuzzleLeaving(*GetScreen())) {
        HeldRemark = text;
        return;
    }
    std::string key = text;
    if (key.empty() || TipPending) {
        if (Tip) DismissTip([this] { OnRemarkDone(true); });
        return;
    }
    int screws = -1;
    if (key.rfind("Ch2_Door", 0) == 0) {
        screws = std::max(0, ItemCount("screw"));
        key = DoorRemark(screws, ItemCount("screwdriver") == 1, ItemCount("morguehandle") == 1, key);
        if (key.empty()) return;
    }
    key = UnfoundItemLine(key);
    const std::wstring pattern = Core::GetText(Core::WideCopy(key), L"TEXTS");
    const std::wstring shown = Core::FormatWithInt(pattern, 6 - screws);
    // The same words said again while they show stay up and start their time again: faded out and
    // in, they would be gone just when the player looks for the answer to the new try.
    if (RenewTip(shown)) return;
    // A bubble whose time ran out took itself off: nothing is left to fade, and the same words said
    // as it went come back whole at once (a player sees the press answered, not the words going).
    const bool sayingAgain = Tip && !Tip->GetParent() && ShownWords(*Tip) == shown;
    if (Tip && !Tip->GetParent()) Tip = nullptr;
    if (Tip) {
        DismissTip([this, key] { ShowRemark(key); });
        return;
    }
    Core::THolder<Core::CAnimation> tip = Anims::CreateCatalogued<Core::CAnimation>(L"CTip");
    if (const auto label = Core::DynamicCast<Core::CLabel>(tip->FindChild(L"Text"))) label->SetText(shown);
    TipRate = shown.size() > 100 ? 0.5f : 1.0f;
    TipTime = 0.0f;
    Tip = tip;
    TipPress = GetScreen()->GetPressCount();
    if (Core::THolder<Core::UI::CControlBase> hud = GetScreen()->GetHudPanel()) hud->AddChild(tip);
    GetScreen()->AddSeeThroughHudPart(tip);
    tip->SetLayer(1700);
    KeepTipClearOfInsetCross();
    // Its time is kept by KeepTipTime, not by the animation's own frames.
    tip->Play();
    tip->SetAutoRemove(true);
    tip->SetSpeed(0.0f);
    TipPending = false;
    if (sayingAgain) RenewTip(shown, true);
}

// The bubble's time: each frame counts at most kLongestRemarkStep, so a long frame (the machine
// busy loading what came with the words, a puzzle's pictures) does not eat the words' time, and a
// line lasts from the first frame that drew it. Its end is reported on the same clock, as it goes
// from sight: a puzzle waiting for its opening line brings its frame only once the line has gone.
void CInteractiveItemsStrategy::KeepTipTime(float dt)
{
    const auto tip = Core::DynamicCast<Core::CAnimation>(Tip);
    if (!tip || TipPending || !Tip->GetParent()) return;
    TipTime = std::min(TipTime + std::clamp(dt, 0.0f, kLongestRemarkStep) * TipRate, tip->GetLength());
    if (TipTime >= tip->GetLength()) {
        tip->Remove(false);
        OnRemarkDone(true);
        return;
    }
    if (!tip->IsPlaying()) tip->Play();
    tip->SetTime(TipTime);
    tip->Update(0.0f);
}

bool CInteractiveItemsStrategy::SolvedPuzzleLeaving(const CISpyScreen& screen)
{
    for (const auto& strategy : screen.GetStrategies())
        if (const auto host = Core::DynamicCast<CMinigameStrategy>(strategy); host && host->SolvedPuzzleLeaving())
            return true;
    return false;
}

void CInteractiveItemsStrategy::ShowHeldRemark()
{
    if (HeldRemark.empty() || TipPending || SolvedPuzzleLeaving(*GetScreen())) return;
    const std::string key = std::move(HeldRemark);
    HeldRemark.clear();
    ShowRemark(key);
}

std::wstring CInteractiveItemsStrategy::ShownWords(Core::CContainer& tip)
{
    const auto label = Core::DynamicCast<Core::CLabel>(tip.FindChild(L"Text"));
    return label ? label->GetText() : std::wstring();
}

bool CInteractiveItemsStrategy::RenewTip(const std::wstring& shown, bool wholeAtOnce)
{
    if (!Tip || TipPending || !Tip->GetParent()) return false;
    const auto tip = Core::DynamicCast<Core::CAnimation>(Tip);
    const auto label = Core::DynamicCast<Core::CLabel>(Tip->FindChild(L"Text"));
    if (!tip || !label || label->GetText() != shown || tip->GetLength() <= 0.0f) return false;
    // Where the bubble's words are first fully shown; one still fading in goes on as it is, unless
    // its words are to stand whole at once.
    constexpr float kWordsFullyShown = 0.16f;
    const float from = kWordsFullyShown * tip->GetLength();
    if (TipTime > from || wholeAtOnce) {
        TipTime = from;
        tip->SetTime(from);
        tip->SetPosition(kWordsFullyShown);
    }
    TipPress = GetScreen()->GetPressCount();
    FlashWords(label);
    return true;
}

// Words said again while they show stay up; they light up for a moment so that the player sees the
// new saying (a second miss) rather than an ignored click.
void CInteractiveItemsStrategy::FlashWords(const Core::THolder<Core::CLabel>& label)
{
    // The glyphs' own colours are kept from before the first flash: one renewed again mid-flash
    // would otherwise take the flash's colour for its own.
    if (FlashedLabel.Get() != label.Get()) {
        RestoreFlashedWords();
        const std::function<void(const Core::CContainer&)> collect = [&](const Core::CContainer& node) {
            for (const auto& child : node.GetChildren()) {
                if (const auto glyph = Core::DynamicCast<Core::CSprite>(child))
                    FlashedGlyphs.emplace_back(glyph, glyph->GetColor());
                if (const auto inner = Core::DynamicCast<Core::CContainer>(child)) collect(*inner);
            }
        };
        collect(*label);
        FlashedLabel = label;
    }
    for (const auto& [glyph, color] : FlashedGlyphs)
        glyph->SetColor((color & 0xFF000000u) | kRenewedWordsColour);
    const std::uint32_t flash = ++FlashCount;
    CActionChain()
        .Wait(kRenewFlashSeconds)
        .Call([this, flash] {
            if (FlashCount == flash) RestoreFlashedWords();
        })
        .Run(GetScreen()->GetActions());
}

void CInteractiveItemsStrategy::RestoreFlashedWords()
{
    for (const auto& [glyph, color] : FlashedGlyphs)
        glyph->SetColor(color);
    FlashedGlyphs.clear();
    FlashedLabel = nullptr;
}

// The bubble spans the screen's top, where an open close-up's cross stands: it moves aside (to the
// left where the screen has room) so that the cross stays in sight and takes its click.
void CInteractiveItemsStrategy::KeepTipClearOfInsetCross()
{
    if (!Tip) return;
    Tip->SetPositionXY(0, Tip->GetPosition().y);
    // Over an open puzzle the bubble stands low, over the board's bottom edge and above the
    // inventory row with its tab, as the puzzle's own lines do, so that the puzzle's button bar at
    // the top stays in sight; a board that keeps pieces down there names a band free of them.
    const bool raised = RaiseTipOverLoosePieces(*Tip, *GetScreen()) || PutTipInPuzzleFreeBand(*Tip, *GetScreen());
    const std::optional<float> barBottom = raised ? std::nullopt : PuzzleBarBottom(*GetScreen());
    if (barBottom) {
        constexpr float kClearOfTab = 20.0f;
        const float lowBottom = Minigames::LinesFloor(GetScreen()->HasInventoryRow()) - kClearOfTab;
        const Core::Rect bounds = Tip->GetBounds();
        if (bounds.top < *barBottom) Tip->SetPositionXY(0, Tip->GetPosition().y + (lowBottom - bounds.bottom));
    }
    MoveTipAsideOfInsetCross();
}

// Also while the bubble shows: a close-up opened under it brings its cross there.
void CInteractiveItemsStrategy::MoveTipAsideOfInsetCross()
{
    if (!Tip) return;
    const std::optional<Core::Rect> cross = InsetCrossBounds(*GetScreen());
    const Core::Rect bar = Tip->GetBounds();
    if (!cross || bar.right <= cross->left || bar.left >= cross->right || bar.bottom <= cross->top ||
        bar.top >= cross->bottom)
        return;
    constexpr float kGap = 6.0f;
    const float toLeft = bar.right - (cross->left - kGap);
    Tip->SetPositionXY(bar.left - toLeft >= 0 ? -toLeft : cross->right + kGap - bar.left, Tip->GetPosition().y);
}

// Watched each frame, so no value type is subscribed for it: the frame the cross first shows.
void CInteractiveItemsStrategy::TakeBackTipAsInsetOpens()
{
    const bool insetOpen = InsetCrossBounds(*GetScreen()).has_value();
    if (insetOpen && !InsetWasOpen) TakeBackEarlierTip();
    InsetWasOpen = insetOpen;
}

// A remark said before the press that opened a close-up would read as one about the close-up: it
// goes as the close-up opens. One the same press said stays (the close-up's own words).
void CInteractiveItemsStrategy::TakeBackEarlierTip()
{
    if (!Tip || TipPress == GetScreen()->GetPressCount()) return;
    // Not through DismissTip: a remark the close-up says as it opens must not wait for this fade.
    Core::THolder<Core::CContainer> tip = Tip;
    Tip = nullptr;
    CActionChain()
        .Fade(tip, 0.2f, tip->GetWorldAlpha(), 0.0f)
        .Then(Core::CRemoveComponentAction::Create(tip, GetScreen()->GetHudPanel(), true))
        .Run(GetScreen()->GetActions());
    OnRemarkDone(true);
}

void CInteractiveItemsStrategy::DismissTip(std::function<void()> then)
{
    Core::THolder<Core::CContainer> tip = Tip;
    Tip = nullptr;
    TipPending = true;
    CActionChain()
        .Fade(tip, 0.2f, tip->GetWorldAlpha(), 0.0f)
        .Then(Core::CRemoveComponentAction::Create(tip, GetScreen()->GetHudPanel(), true))
        .Then(Core::CSetValueAction<bool>::Create(&TipPending, false))
        .Call(std::move(then))
        .Run(GetScreen()->GetActions());
}

void CInteractiveItemsStrategy::OnRemarkDone(bool flag) { Post(MinigameResume, CScreenValueData(flag ? 1 : 0)); }

// ---------------------------------------------------------------------------------------------
// Map, journal and the completed icon

void CInteractiveItemsStrategy::RevealButton(const Core::THolder<Core::UI::CControlBase>& button, const char* tutorial,
                                             const char* emitter)
{
    Post(ShowTutorial, CScreenValueData(tutorial));
    if (!button) {
        LogSceneProblem(std::string("no HUD button to reveal for \"") + tutorial + "\"");
        return;
    }
    button->SetAlpha(0);
    button->SetVisible(true);
    HudGlint(emitter, button);
    CActionChain()
        .Fade(button, 0.2f, 0.0f, 1.0f)
        .Then(Core::CSetVisibleAction::Create(button, true))
        .Queue(GetScreen()->GetActions());
}

void CInteractiveItemsStrategy::RevealMapButton(const GroupItem&)
{
    CProfileManager::Instance().GetCurrentProfile().mapAvailable = 1;
    RevealButton(GetScreen()->GetMapButton(), "MapTutorial1", "Map");
}

void CInteractiveItemsStrategy::RevealJournalButton(const GroupItem&)
{
    CProfileManager::Instance().GetCurrentProfile().journalAvailable = 1;
    RevealButton(GetScreen()->GetJournalButton(), "JournalTutorial", "Journal");
}

void CInteractiveItemsStrategy::OpenLocation(const GroupItem& action)
{
    if (!MapGlint) {
        MapGlint = HudGlint("Map", GetScreen()->GetMapButton());
        SetLoopMode(MapGlint, 1);
    }
    ProfileRecord& profile = CProfileManager::Instance().GetCurrentProfile();
    // Made keyed when missing, so that the state survives a save.
    // Only lit on the map: the room counts as visited (its bonus picture in colour) once entered.
    Core::InsertKeyed(profile.scenes, ChapterKey(action.name)).status = 2;
}

std::int32_t CInteractiveItemsStrategy::JournalPageOf(std::int32_t entry)
{
    return entry < 4 ? 0 : 4 + 6 * ((entry - 4) / 6);
}

void CInteractiveItemsStrategy::AddJournalRecord(const GroupItem& action)
{
    if (!JournalGlint) {
        JournalGlint = HudGlint("Journal", GetScreen()->GetJournalButton());
        SetLoopMode(JournalGlint, 1);
    }
    // Any case and the start of the id name the entry, and the journal turns to its page: an
    // inset's choice needs the whole id and leaves the page.
    const auto entry = FindJournalEntry(action.name, JournalMatch::UpperCasePrefix);
    if (!entry) return;
    ProfileRecord& profile = CProfileManager::Instance().GetCurrentProfile();
    profile.journalEntry = static_cast<std::int32_t>(*entry);
    profile.journalPage = JournalPageOf(profile.journalEntry);
    if (action.value) GetScreen()->ChangeLocation("Journal", false);
}

void CInteractiveItemsStrategy::ShowCompletedIcon(const GroupItem& action)
{
    Core::PlaySoundByName("The Completed Icon appears", false, 0.0f);
    if (const char* tutorial = CompletedIconTutorial(Definition.sceneKey))
        Post(ShowTutorial, CScreenValueData(tutorial));
    if (!action.name.empty()) {
        Core::InsertKeyed(CProfileManager::Instance().GetCurrentProfile().scenes, ChapterKey(action.name)).completed =
            1;
        return;
    }
    if (SceneState* record = Record()) record->completed = 1;
    if (!CompletedIcon) return;
    CompletedIcon->SetAlpha(1);
    CompletedIcon->Play();
    CompletedIcon->SetLayer(1000);
    if (!CompletedIcon->GetParent()) GetScreen()->GetRoot()->AddChild(CompletedIcon);
}

void CInteractiveItemsStrategy::HideCompletedIcon(const GroupItem& action)
{
    if (!action.name.empty()) {
        Core::InsertKeyed(CProfileManager::Instance().GetCurrentProfile().scenes, ChapterKey(action.name)).completed =
            0;
        return;
    }
    if (SceneState* record = Record()) record->completed = 0;
    if (!CompletedIcon) return;
    CActionChain()
        .Fade(CompletedIcon, 0.5f, 1.0f, 0.0f)
        .Then(Core::CRemoveComponentAction::Create(CompletedIcon, GetScreen()->GetRoot(), false))
        .Run(GetScreen()->GetActions());
}

} // namespace ISpy
