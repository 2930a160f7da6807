#include "game/minigames/PipeMiniGameCore.h"
#include "anims/registry/Catalogue.h"
#include "core2/DoLineStrategy.h"
#include "core2/ExecuteAction.h"
#include "core2/FlyAction.h"
#include "core2/MP_Emitter.h"
#include "core2/MP_Manager.h"
#include "core2/SoundByName.h"
#include <algorithm>

using namespace State;

namespace Minigames {

using Core::THolder;

namespace {

constexpr std::size_t kLiveValve = 5;
constexpr float kSteamFadeIn = 0.45f;
constexpr float kSteamFadeOut = 0.45f;
constexpr float kLoopStopSeconds = 0.5f;
constexpr char kWaterLoop[] = "minigames\\pipes_water";
constexpr char kSteamLoop[] = "minigames\\pipes_steam";
constexpr char kTurnSound[] = "minigames\\pipes_valve";
constexpr char kStuckSound[] = "minigames\\pipes_valve_b";
constexpr char kWinSound[] = "minigames\\puzzle_correct";
constexpr char kSteamEmitter[] = "PipeSteam";

bool AllBelow(const std::vector<std::int32_t>& indexes, std::int32_t n)
{
    return std::all_of(indexes.begin(), indexes.end(), [n](std::int32_t i) { return i >= 0 && i < n; });
}

THolder<Core::CComponent> Named(CPipeLevel::PartMap& map, const std::string& prefix, std::size_t i)
{
    auto it = map.find(prefix + std::to_string(i));
    return it != map.end() ? it->second : nullptr;
}

} // namespace

THolder<CPipeLevel> CPipeMiniGameCore::MakeLevel(std::int32_t level)
{
    if (level == 0) return Anims::CreateCatalogued<CPipeLevel>(L"CPipeLevel0");
    if (level == 1) return Anims::CreateCatalogued<CPipeLevel>(L"CPipeLevel1");
    return Anims::CreateCatalogued<CPipeLevel>(L"CPipeLevel2");
}

std::int32_t CPipeMiniGameCore::NodesOfLevel(std::int32_t level) { return level == 0 ? 17 : level == 1 ? 18 : 19; }

std::int32_t CPipeMiniGameCore::SteamAnchorsOfLevel(std::int32_t level) { return level == 0 || level == 1 ? 1 : 2; }

// The record must fit the board its level opens: a node per valve, indexes below the node count,
// no more broken pipes than steam anchors.
bool CPipeMiniGameCore::IsValidLevel(const PipeMiniGameLevelState& level) const
{
    const std::int32_t n = NodesOfLevel(LevelIndex());
    if (static_cast<std::int32_t>(level.valves.size()) != n) return false;
    // Compared apart: a saved count near the int limit would overflow the sum.
    if (level.sourceCount < 0 || level.outletCount < 0 || level.sourceCount > n ||
        level.outletCount > n - level.sourceCount)
        return false;
    for (const PipeValveState& valve : level.valves)
        if (!AllBelow(valve.links, n)) return false;
    return AllBelow(level.steamNodes, n) && AllBelow(level.stuckValves, n) &&
           static_cast<std::int32_t>(level.steamNodes.size()) <= SteamAnchorsOfLevel(LevelIndex());
}

void CPipeMiniGameCore::Activate()
{
    TLevelCore::Activate();
    // A layout built stepwise activates again once its frame exists; the board is made once.
    if (!FrameAnim() || !CurrentLevel() || levelLayout) return;
    const PipeMiniGameLevelState& level = *CurrentLevel();
    lastValve = 0;
    minFilledOutlets = level.minFilledOutlets;
    levelLayout = MakeLevel(LevelIndex());
    levelLayout->SetLayer(BaseLayer());
    for (std::size_t i = 0; i < levelLayout->GetValves().size(); ++i)
        valves.push_back(Named(levelLayout->GetValves(), "Valve", i));
    for (std::size_t i = 0; i < levelLayout->GetWaters().size(); ++i)
        waters.push_back(Named(levelLayout->GetWaters(), "Water", i));
    AddChild(levelLayout);
    steamNodes = level.steamNodes;
    stuckValves = level.stuckValves;
    outletCount = level.outletCount;
    sourceCount = level.sourceCount;
    Core::PlayMusicByName(kWaterLoop, true, 0.5f);
    for (std::size_t i = 0; i < valves.size(); ++i) {
        nodes.push_back(Core::Make<CPipesLinks>());
        previousFilled.push_back(false);
    }
    for (std::size_t k = 0; k < levelLayout->GetSteams().size(); ++k) {
        THolder<Core::CComponent> anchor = Named(levelLayout->GetSteams(), "Steam", k);
        steamPositions.push_back(anchor ? anchor->GetPosition() : Core::Vector2{0, 0});
        steamScales.push_back(anchor ? anchor->GetScale() : Core::Vector2{1, 1});
        steamEmitters.emplace_back();
    }
    LoadBoard(false);
    if (IsSolved()) SetBusy(true);
}

void CPipeMiniGameCore::LoadBoard(bool animated)
{
    const PipeMiniGameLevelState* level = CurrentLevel();
    if (!level || level->valves.size() != nodes.size()) return;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        nodes[i]->filled = false;
        nodes[i]->open = level->valves[i].open != 0;
        nodes[i]->links = level->valves[i].links;
        previousFilled[i] = false;
    }
    for (std::int32_t s = 0; s < sourceCount; ++s) {
        nodes[static_cast<std::size_t>(s)]->filled = true;
        previousFilled[static_cast<std::size_t>(s)] = true;
    }
    ApplyValveAngles(animated);
    UpdateFlow();
    for (std::size_t i = static_cast<std::size_t>(sourceCount); i < nodes.size(); ++i)
        if (waters[i]) waters[i]->SetAlpha(nodes[i]->filled ? 1.0f : 0.0f);
    SetBusy(false);
}

void CPipeMiniGameCore::ApplyValveAngles(bool animated)
{
    for (std::size_t i = static_cast<std::size_t>(sourceCount); i < nodes.size(); ++i) {
        const float angle = nodes[i]->open ? 0.0f : kClosedAngle;
        if (animated) {
            RotateValve(static_cast<std::int32_t>(i), angle);
        } else if (valves[i]) {
            valves[i]->SetAngle(angle);
        }
    }
}

void CPipeMiniGameCore::UpdateFlow()
{
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        previousFilled[i] = nodes[i]->filled;
        nodes[i]->filled = static_cast<std::int32_t>(i) < sourceCount;
    }
    for (std::int32_t s = 0; s < sourceCount; ++s)
        Flood(s);
    UpdateFlowVisuals();
}

// Depth first; a node's own valve counts only when water arrives from a neighbour.
void CPipeMiniGameCore::Flood(std::int32_t node)
{
    const CPipesLinks& from = *nodes[static_cast<std::size_t>(node)];
    if (!from.filled) return;
    for (std::int32_t next : from.links) {
        CPipesLinks& to = *nodes[static_cast<std::size_t>(next)];
        if (to.filled || !to.open) continue;
        to.filled = true;
        Flood(next);
    }
}

void CPipeMiniGameCore::UpdateFlowVisuals()
{
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        if (nodes[i]->filled == previousFilled[i] || !waters[i]) continue;
        const float to = nodes[i]->filled ? 1.0f : 0.0f;
        AddAction(Core::MakeFadeAction(waters[i], kWaterFadeSeconds,
                                       Core::DoLineStrategy<float>::Create(waters[i]->GetAlpha(), to), false));
    }
    for (std::size_t k = 0; k < steamNodes.size(); ++k) {
        const auto node = static_cast<std::size_t>(steamNodes[k]);
        if (nodes[node]->filled != previousFilled[node]) SetSteam(static_cast<std::int32_t>(k), nodes[node]->filled);
    }
    if (!SteamFed()) Core::StopMusicByName(kSteamLoop, kSteamFadeOut);
}

void CPipeMiniGameCore::SetSteam(std::int32_t slot, bool on)
{
    if (slot < 0 || static_cast<std::size_t>(slot) >= steamEmitters.size()) return;
    THolder<MP_Emitter>& emitter = steamEmitters[static_cast<std::size_t>(slot)];
    if (!on) {
        if (emitter) emitter->SetState(MP_Emitter::Interrupted);
        return;
    }
    if (emitter && emitter->GetState() != MP_Emitter::Stopped) {
        emitter->SetState(MP_Emitter::Running);
        Magic_SetInterrupt(emitter->GetId(), false);
    } else {
        if (emitter) {
            RemoveChild(THolder<Core::CComponent>(emitter));
            emitter->Remove(false);
            emitter = nullptr;
        }
        MP_Manager& manager = MP_Manager::GetInstance();
        // Without the loaded emitter only the picture of the steam is missing.
        if (THolder<MP_Emitter> loaded = manager.FindEmitterByName(kSteamEmitter)) {
            const int copy = manager.DuplicateEmitter(loaded->GetId());
            emitter = copy != 0 ? manager.GetEmitter(copy) : nullptr;
        }
        if (emitter) {
            emitter->SetPosition(steamPositions[static_cast<std::size_t>(slot)]);
            emitter->SetScale(steamScales[static_cast<std::size_t>(slot)]);
            emitter->SetLayer(BaseLayer() + 1);
            Magic_SetInterrupt(emitter->GetId(), false);
            Magic_SetLoopMode(emitter->GetId(), 1);
            Magic_SetRandomMode(emitter->GetId(), 1);
            emitter->SetState(MP_Emitter::Running);
            AddChild(THolder<Core::CComponent>(emitter));
        }
    }
    Core::PlayMusicByName(kSteamLoop, true, kSteamFadeIn);
}

void CPipeMiniGameCore::OnPress(const Core::Vector2& point, Core::Input::Key)
{
    if (IsBusy() || valves.size() <= kLiveValve || !valves[kLiveValve] ||
        valves[kLiveValve]->GetWorldAlpha() < kLiveAlpha)
        return;
    auto hits = [&](std::int32_t i) {
        const auto& valve = valves[static_cast<std::size_t>(i)];
        return valve && valve->HitTest(point);
    };
    for (std::int32_t stuck : stuckValves) {
        if (!hits(stuck)) continue;
        Core::PlaySoundByName(kStuckSound, false, 0.0f);
        Remark("ValveStuck");
        return;
    }
    for (std::int32_t i = 0; i < NodeCount() - outletCount; ++i) {
        lastValve = i;
        if (!hits(i)) continue;
        ToggleValve(i);
        return;
    }
    for (std::int32_t broken : steamNodes) {
        if (!hits(broken)) continue;
        Remark(steamNodes.size() == 1 ? "BrokenPipe" : "BrokenPipe2");
        return;
    }
}

void CPipeMiniGameCore::ToggleValve(std::int32_t node)
{
    CPipesLinks& valve = *nodes[static_cast<std::size_t>(node)];
    valve.open = !valve.open;
    RotateValve(node, valve.open ? 0.0f : kClosedAngle);
    Core::PlaySoundByName(kTurnSound, false, 0.0f);
}

void CPipeMiniGameCore::RotateValve(std::int32_t valve, float angle)
{
    SetBusy(true);
    UpdateFlow();
    const auto& picture = valves[static_cast<std::size_t>(valve)];
    if (!picture) return;
    AddAction(Core::MakeRotateAction(picture, kTurnSeconds,
                                     Core::DoLineStrategy<float>::Create(picture->GetAngle(), angle), true))
        ->AddFollowUp(Core::CExecuteAction::Create(MakeDelegate(this, &CPipeMiniGameCore::CheckResult)));
}

std::int32_t CPipeMiniGameCore::FilledOutlets() const
{
    std::int32_t filled = 0;
    for (std::int32_t i = std::max(0, NodeCount() - outletCount); i < NodeCount(); ++i)
        filled += nodes[static_cast<std::size_t>(i)]->filled ? 1 : 0;
    return filled;
}

bool CPipeMiniGameCore::SteamFed() const
{
    return std::any_of(steamNodes.begin(), steamNodes.end(),
                       [&](std::int32_t node) { return nodes[static_cast<std::size_t>(node)]->filled; });
}

void CPipeMiniGameCore::CheckResult()
{
    // A turn that ends after the win (the reset turns every valve) changes nothing.
    if (IsSolved()) return;
    SetBusy(false);
    const bool turnedBack = turningBack;
    turningBack = false;
    if (FilledOutlets() < minFilledOutlets) {
        // A board that overheats before the turn as after it would turn the valve to and fro for
        // ever: the turn back is not checked for overheating again.
        if (turnedBack) return;
        Remark("PipesOverheat");
        turningBack = true;
        ToggleValve(lastValve);
        return;
    }
    if (SteamFed()) return;
    Core::PlaySoundByName(kWinSound, false, 0.0f);
    Core::StopMusicByName(kSteamLoop, kLoopStopSeconds);
    if (CurrentLevel()) CurrentLevel()->solved = 1;
    Win();
}

void CPipeMiniGameCore::Reset()
{
    PipeMiniGameLevelState* level = CurrentLevel();
    if (!level || !levelLayout) return;
    const auto& fresh = CGameData::Instance().newGameState.pipespuzzleLevels;
    const auto index = static_cast<std::size_t>(LevelIndex());
    if (index < fresh.size() && IsValidLevel(fresh[index])) *level = fresh[index];
    steamNodes = level->steamNodes;
    stuckValves = level->stuckValves;
    outletCount = level->outletCount;
    sourceCount = level->sourceCount;
    minFilledOutlets = level->minFilledOutlets;
    turningBack = false;
    LoadBoard(true);
}

// Node 0's valve is not saved.
void CPipeMiniGameCore::SaveState()
{
    PipeMiniGameLevelState* level = CurrentLevel();
    if (!level || level->valves.size() != nodes.size()) return;
    for (std::size_t i = 1; i < nodes.size(); ++i)
        level->valves[i].open = nodes[i]->open ? 1 : 0;
}

void CPipeMiniGameCore::ShowEntryMessage()
{
    // Without a usable level there is nothing to remark on; the frame shows, so Skip and Exit work.
    if (!CurrentLevel() || !Host()) {
        FadeInFrame();
        return;
    }
    Remark("pipespuzzle_entry");
}

void CPipeMiniGameCore::Remark(const std::string& text)
{
    if (Host()) Host()->Remark(text);
}

void CPipeMiniGameCore::ClearBoard()
{
    for (auto& emitter : steamEmitters)
        if (emitter) emitter->Remove(false);
    steamEmitters.clear();
    valves.clear();
    waters.clear();
    nodes.clear();
    previousFilled.clear();
    levelLayout = nullptr;
}

void CPipeMiniGameCore::OnClose()
{
    Core::StopMusicByName(kSteamLoop, kLoopStopSeconds);
    Core::StopMusicByName(kWaterLoop, kLoopStopSeconds);
    TLevelCore::OnClose();
    ClearBoard();
}

} // namespace Minigames
