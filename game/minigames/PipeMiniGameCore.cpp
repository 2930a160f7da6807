/*
 * Plays a water-routing board whose nodes, valve pictures and water pictures share one index:
 * source nodes come first, outlets last. A press flips a node's valve, the flow is then flooded
 * afresh from the sources, and the pictures fade wherever the water changed. The board is locked
 * while the valve is drawn turning, and the check at the end of the turn unlocks it, undoes an
 * overheating turn or declares the win. The saved level record supplies links, open valves and
 * counts. Which nodes are filled is derived from them and never saved.
 */
#include "game/minigames/PipeMiniGameCore.h"
#include "anims/registry/Catalogue.h"
#include "core2/DoLineStrategy.h"
#include "core2/ExecuteAction.h"
#include "core2/FlyAction.h"
#include "core2/MP_Emitter.h"
#include "core2/MP_Manager.h"
#include "core2/SoundByName.h"
#include "core2/PointerInput.h"
#include "core2/Sprite.h"
#include "anims/registry/TextureTable.h"
#include <cmath>
#include <set>
#include <utility>
#include <algorithm>

using namespace State;

namespace Minigames {

using Core::THolder;

namespace {

// The board takes presses only while this valve has a picture whose world alpha has reached
// kLiveAlpha, so one valve's visibility stands for the whole board's.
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
// Water running through a pipe shows as a bright blue band along it, from valve to valve, so that
// the way the water takes (and the outlets it reaches) can be seen: an empty pipe is a dark
// grey-brown, which the band hides nearly all of; the pipe's light walls stay round it.
constexpr std::uint32_t kStreamColour = 0xFF2E96FF;
constexpr float kStreamAlpha = 0.9f;
constexpr float kStreamWidth = 9.0f;

// An empty list passes. Negative values are refused as well, because the entries are later cast to
// unsigned and used as vector indexes.
bool AllBelow(const std::vector<std::int32_t>& indexes, std::int32_t n)
{
    return std::all_of(indexes.begin(), indexes.end(), [n](std::int32_t i) { return i >= 0 && i < n; });
}

// The key is the prefix with the index appended, such as "Valve3". A missing part gives a null
// holder instead of an error, so callers have to test the result.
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
    // Flood uses links as indexes without a check of its own, so a link outside the board has to
    // be refused here.
    for (const PipeValveState& valve : level.valves)
        if (!AllBelow(valve.links, n)) return false;
    return AllBelow(level.steamNodes, n) && AllBelow(level.stuckValves, n) &&
           static_cast<std::int32_t>(level.steamNodes.size()) <= SteamAnchorsOfLevel(LevelIndex());
}

void CPipeMiniGameCore::Activate()
{
    TLevelCore::Activate();
    // A layout built stepwise activates again once its frame exists; the board is made once.
    if (!FrameAnim() || !CurrentLevel() || m_levelLayout) return;
    const PipeMiniGameLevelState& level = *CurrentLevel();
    m_lastValve = 0;
    m_minFilledOutlets = level.minFilledOutlets;
    m_levelLayout = MakeLevel(LevelIndex());
    m_levelLayout->SetLayer(BaseLayer());
    // A part with no picture under its expected name still takes up a null entry. That keeps a
    // position in the list equal to the node number.
    for (std::size_t i = 0; i < m_levelLayout->GetValves().size(); ++i)
        m_valves.push_back(Named(m_levelLayout->GetValves(), "Valve", i));
    for (std::size_t i = 0; i < m_levelLayout->GetWaters().size(); ++i)
        m_waters.push_back(Named(m_levelLayout->GetWaters(), "Water", i));
    AddChild(m_levelLayout);
    m_steamNodes = level.steamNodes;
    m_stuckValves = level.stuckValves;
    m_outletCount = level.outletCount;
    m_sourceCount = level.sourceCount;
    Core::PlayMusicByName(kWaterLoop, true, 0.5f);
    // One node is made per valve picture. LoadBoard and SaveState compare this count with the
    // record's valves and do nothing when the two differ.
    for (std::size_t i = 0; i < m_valves.size(); ++i) {
        m_nodes.push_back(Core::Make<CPipesLinks>());
        m_previousFilled.push_back(false);
    }
    // Slot k of positions, scales and emitters belongs to the k-th entry of the level's steam
    // nodes. A missing anchor falls back to the origin at scale 1, and the emitter stays null
    // until steam is first needed.
    for (std::size_t k = 0; k < m_levelLayout->GetSteams().size(); ++k) {
        THolder<Core::CComponent> anchor = Named(m_levelLayout->GetSteams(), "Steam", k);
        m_steamPositions.push_back(anchor ? anchor->GetPosition() : Core::Vector2{0, 0});
        m_steamScales.push_back(anchor ? anchor->GetScale() : Core::Vector2{1, 1});
        m_steamEmitters.emplace_back();
    }
    // The bands have to exist before LoadBoard, which sets their alpha from the flow.
    MakeStreams(level);
    LoadBoard(false);
    // LoadBoard ends by unlocking the board, so a solved one can be locked only after it.
    if (IsSolved()) SetBusy(true);
}

// Lays one band per pair of linked nodes, whichever way the links run. Links to the node itself,
// links off the board and links to a valve without a picture get none.
void CPipeMiniGameCore::MakeStreams(const PipeMiniGameLevelState& level)
{
    std::set<std::pair<std::int32_t, std::int32_t>> laid;
    for (std::size_t i = 0; i < level.valves.size() && i < m_valves.size(); ++i)
        for (std::int32_t j : level.valves[i].links) {
            const auto a = static_cast<std::int32_t>(i);
            if (j < 0 || static_cast<std::size_t>(j) >= m_valves.size() || j == a) continue;
            // The smaller index goes first in the key, so a link from 3 to 7 and one from 7 to 3
            // both become {3, 7} and the second is skipped. Two bands on one pipe would blend over
            // each other and look brighter.
            if (!laid.insert({std::min(a, j), std::max(a, j)}).second) continue;
            const auto& from = m_valves[i];
            const auto& to = m_valves[static_cast<std::size_t>(j)];
            if (!from || !to) continue;
            const Core::Vector2 p = from->GetPosition(), q = to->GetPosition();
            auto band =
                Core::CSprite::Create(Anims::GetTextureEntry(Anims::TextureId::black_hole), 1, 6, kStreamColour);
            // The distance between the valves becomes the x scale, and the band is turned along
            // the line joining them and centred on it. Valves at (0, 0) and (30, 40) give a scale
            // of 50, an angle of about 0.93 radians and a centre at (15, 20).
            band->SetScale({Core::Distance(p, q), kStreamWidth});
            band->SetAngle(std::atan2(q.y - p.y, q.x - p.x));
            band->SetPosition((p + q) * 0.5f);
            band->SetAlpha(0);
            m_levelLayout->AddChild(band);
            m_streams.push_back({a, j, band});
        }
}

bool CPipeMiniGameCore::Flows(const Stream& stream) const
{
    return m_nodes[static_cast<std::size_t>(stream.from)]->filled &&
           m_nodes[static_cast<std::size_t>(stream.to)]->filled;
}

// Copies the record into the nodes, then derives angles, flow and pictures from it. If the record
// and the nodes differ in number, it returns before touching anything, the busy flag included.
void CPipeMiniGameCore::LoadBoard(bool animated)
{
    const PipeMiniGameLevelState* level = CurrentLevel();
    if (!level || level->valves.size() != m_nodes.size()) return;
    for (std::size_t i = 0; i < m_nodes.size(); ++i) {
        // Starting every node dry makes a broken pipe that the loaded board feeds count as a
        // change, and that change is what starts its steam in UpdateFlow.
        m_nodes[i]->filled = false;
        m_nodes[i]->open = level->valves[i].open != 0;
        m_nodes[i]->links = level->valves[i].links;
        m_previousFilled[i] = false;
    }
    // Sources are marked filled beforehand, so UpdateFlow sees no change in them and starts no
    // fade for their water.
    for (std::int32_t s = 0; s < m_sourceCount; ++s) {
        m_nodes[static_cast<std::size_t>(s)]->filled = true;
        m_previousFilled[static_cast<std::size_t>(s)] = true;
    }
    ApplyValveAngles(animated);
    UpdateFlow();
    for (std::size_t i = static_cast<std::size_t>(m_sourceCount); i < m_nodes.size(); ++i)
        if (m_waters[i]) m_waters[i]->SetAlpha(m_nodes[i]->filled ? 1.0f : 0.0f);
    for (const Stream& stream : m_streams)
        stream.band->SetAlpha(Flows(stream) ? kStreamAlpha : 0.0f);
    // RotateValve locks the board during an animated load, so the lock is lifted here. The turns
    // themselves may still be running, and each of them ends in CheckResult.
    SetBusy(false);
}

// Source valves are left at the angle they have. An animated pass goes through RotateValve and so
// recomputes the flow for each valve; since the open flags are already loaded, every run gives the
// same fill, and after the first no node counts as changed.
void CPipeMiniGameCore::ApplyValveAngles(bool animated)
{
    for (std::size_t i = static_cast<std::size_t>(m_sourceCount); i < m_nodes.size(); ++i) {
        const float angle = m_nodes[i]->open ? 0.0f : kClosedAngle;
        if (animated) {
            RotateValve(static_cast<std::int32_t>(i), angle);
        } else if (m_valves[i]) {
            m_valves[i]->SetAngle(angle);
        }
    }
}

// Recomputes the fill from nothing, which is how closing one valve drains everything behind it.
// With source 0 linked to 1 and 1 to 2, opening both fills all three; closing 1 leaves only node 0
// filled, although 2 is still open.
void CPipeMiniGameCore::UpdateFlow()
{
    // The old fill of the whole board is stored before any flooding starts, because
    // UpdateFlowVisuals compares the two states node by node.
    for (std::size_t i = 0; i < m_nodes.size(); ++i) {
        m_previousFilled[i] = m_nodes[i]->filled;
        m_nodes[i]->filled = static_cast<std::int32_t>(i) < m_sourceCount;
    }
    for (std::int32_t s = 0; s < m_sourceCount; ++s)
        Flood(s);
    UpdateFlowVisuals();
}

// Depth first; a node's own valve counts only when water arrives from a neighbour.
void CPipeMiniGameCore::Flood(std::int32_t node)
{
    const CPipesLinks& from = *m_nodes[static_cast<std::size_t>(node)];
    if (!from.filled) return;
    for (std::int32_t next : from.links) {
        CPipesLinks& to = *m_nodes[static_cast<std::size_t>(next)];
        // Skipping filled nodes ends the recursion when links form a loop or run both ways: a node
        // is entered once per source pass at most. A closed valve stays dry and passes nothing on.
        if (to.filled || !to.open) continue;
        to.filled = true;
        Flood(next);
    }
}

void CPipeMiniGameCore::UpdateFlowVisuals()
{
    for (std::size_t i = 1; i < m_nodes.size(); ++i) {
        // Only a node whose fill changed gets a fade, which starts from the alpha it has now, so a
        // fade cut short by a new turn carries on without a jump.
        if (m_nodes[i]->filled == m_previousFilled[i] || !m_waters[i]) continue;
        const float to = m_nodes[i]->filled ? 1.0f : 0.0f;
        AddAction(Core::MakeFadeAction(m_waters[i], kWaterFadeSeconds,
                                       Core::DoLineStrategy<float>::Create(m_waters[i]->GetAlpha(), to), false));
    }
    // Bands have no stored previous state. Their current alpha is compared with the target
    // instead.
    for (const Stream& stream : m_streams) {
        const float to = Flows(stream) ? kStreamAlpha : 0.0f;
        if (stream.band->GetAlpha() == to) continue;
        AddAction(Core::MakeFadeAction(stream.band, kWaterFadeSeconds,
                                       Core::DoLineStrategy<float>::Create(stream.band->GetAlpha(), to), false));
    }
    for (std::size_t k = 0; k < m_steamNodes.size(); ++k) {
        const auto node = static_cast<std::size_t>(m_steamNodes[k]);
        if (m_nodes[node]->filled != m_previousFilled[node])
            SetSteam(static_cast<std::int32_t>(k), m_nodes[node]->filled);
    }
    // All broken pipes share one steam loop, so it stops only when none of them is fed. One drying
    // up while another still steams leaves it playing.
    if (!SteamFed()) Core::StopMusicByName(kSteamLoop, kSteamFadeOut);
}

// Steam going off only interrupts the emitter, which stays in its slot. Steam coming on resumes
// that emitter if it has not yet stopped, and otherwise puts a new copy in its place.
void CPipeMiniGameCore::SetSteam(std::int32_t slot, bool on)
{
    if (slot < 0 || static_cast<std::size_t>(slot) >= m_steamEmitters.size()) return;
    THolder<MP_Emitter>& emitter = m_steamEmitters[static_cast<std::size_t>(slot)];
    if (!on) {
        if (emitter) emitter->SetState(MP_Emitter::Interrupted);
        return;
    }
    if (emitter && emitter->GetState() != MP_Emitter::Stopped) {
        emitter->SetState(MP_Emitter::Running);
        Magic_SetInterrupt(emitter->GetId(), false);
    } else {
        // A stopped emitter is detached and removed before its holder is overwritten, so that a
        // slot never has two emitters under the board.
        if (emitter) {
            RemoveChild(THolder<Core::CComponent>(emitter));
            emitter->Remove(false);
            emitter = nullptr;
        }
        MP_Manager& manager = MP_Manager::GetInstance();
        // Without the loaded emitter only the picture of the steam is missing.
        if (THolder<MP_Emitter> loaded = manager.FindEmitterByName(kSteamEmitter)) {
            // Each slot works on its own duplicate, because two broken pipes need separate
            // positions, scales and states. An id of 0 means no copy was made.
            const int copy = manager.DuplicateEmitter(loaded->GetId());
            emitter = copy != 0 ? manager.GetEmitter(copy) : nullptr;
        }
        if (emitter) {
            emitter->SetPosition(m_steamPositions[static_cast<std::size_t>(slot)]);
            emitter->SetScale(m_steamScales[static_cast<std::size_t>(slot)]);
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

// One press gets at most one answer, tried in the order stuck valve, turnable valve, broken pipe.
// Presses during a turn are dropped, not kept for later.
void CPipeMiniGameCore::OnPress(const Core::Vector2& point, Core::Input::Key)
{
    if (IsBusy() || m_valves.size() <= kLiveValve || !m_valves[kLiveValve] ||
        m_valves[kLiveValve]->GetWorldAlpha() < kLiveAlpha)
        return;
    auto hits = [&](std::int32_t i) {
        const auto& valve = m_valves[static_cast<std::size_t>(i)];
        return valve && valve->HitTest(point);
    };
    // Stuck valves have to be tried first: their indexes may also lie in the turnable range below,
    // where the press would turn them.
    for (std::int32_t stuck : m_stuckValves) {
        if (!hits(stuck)) continue;
        Core::PlaySoundByName(kStuckSound, false, 0.0f);
        Remark("ValveStuck");
        return;
    }
    // Outlets are the last m_outletCount nodes and cannot be turned: with 17 nodes and 3 outlets
    // the loop covers 0 to 13. When a valve is hit, m_lastValve already holds its index, which
    // CheckResult needs to undo the turn.
    for (std::int32_t i = 0; i < NodeCount() - m_outletCount; ++i) {
        m_lastValve = i;
        if (!hits(i)) continue;
        ToggleValve(i);
        return;
    }
    // A broken pipe in the turnable range has been turned by the loop above, so this remark is
    // reached only for one among the outlets.
    for (std::int32_t broken : m_steamNodes) {
        if (!hits(broken)) continue;
        Remark(m_steamNodes.size() == 1 ? "BrokenPipe" : "BrokenPipe2");
        return;
    }
}

// The flag is flipped before RotateValve is called, since that recomputes the flow from it at
// once.
void CPipeMiniGameCore::ToggleValve(std::int32_t node)
{
    CPipesLinks& valve = *m_nodes[static_cast<std::size_t>(node)];
    valve.open = !valve.open;
    RotateValve(node, valve.open ? 0.0f : kClosedAngle);
    Core::PlaySoundByName(kTurnSound, false, 0.0f);
}

// The water changes as the turn begins, while the result is judged only when the rotation has
// ended and its follow-up runs CheckResult.
void CPipeMiniGameCore::RotateValve(std::int32_t valve, float angle)
{
    SetBusy(true);
    UpdateFlow();
    const auto& picture = m_valves[static_cast<std::size_t>(valve)];
    if (!picture) return;
    AddAction(Core::MakeRotateAction(picture, kTurnSeconds,
                                     Core::DoLineStrategy<float>::Create(picture->GetAngle(), angle), true))
        ->AddFollowUp(Core::CExecuteAction::Create(MakeDelegate(this, &CPipeMiniGameCore::CheckResult)));
}

std::int32_t CPipeMiniGameCore::FilledOutlets() const
{
    std::int32_t filled = 0;
    // With 17 nodes and 3 outlets this counts nodes 14, 15 and 16. The lower bound of 0 keeps the
    // index valid if there are more outlets than nodes.
    for (std::int32_t i = std::max(0, NodeCount() - m_outletCount); i < NodeCount(); ++i)
        filled += m_nodes[static_cast<std::size_t>(i)]->filled ? 1 : 0;
    return filled;
}

bool CPipeMiniGameCore::SteamFed() const
{
    return std::any_of(m_steamNodes.begin(), m_steamNodes.end(),
                       [&](std::int32_t node) { return m_nodes[static_cast<std::size_t>(node)]->filled; });
}

// Judges the board after a turn. The same threshold marks overheating and winning: too few filled
// outlets undoes the turn, enough of them wins unless a broken pipe is fed. An unsolved board that
// has not overheated is therefore one that still leaks steam.
void CPipeMiniGameCore::CheckResult()
{
    // A turn that ends after the win (the reset turns every valve) changes nothing.
    if (IsSolved()) return;
    SetBusy(false);
    // The flag is read and cleared together, so it excuses exactly one check. If 2 outlets are
    // needed and a turn leaves 1, the valve turns back with the flag set, and the check after that
    // turn sees it and stops there.
    const bool turnedBack = m_turningBack;
    m_turningBack = false;
    if (FilledOutlets() < m_minFilledOutlets) {
        // A board that overheats before the turn as after it would turn the valve to and fro for
        // ever: the turn back is not checked for overheating again.
        if (turnedBack) return;
        Remark("PipesOverheat");
        m_turningBack = true;
        ToggleValve(m_lastValve);
        return;
    }
    // A fed broken pipe only withholds the win. The turn stands, and the player goes on from here.
    if (SteamFed()) return;
    Core::PlaySoundByName(kWinSound, false, 0.0f);
    Core::StopMusicByName(kSteamLoop, kLoopStopSeconds);
    if (CurrentLevel()) CurrentLevel()->solved = 1;
    Win();
}

// Puts the level back to its new-game state and turns the valves there visibly. When the new-game
// record does not fit the board, the current record is loaded again instead.
void CPipeMiniGameCore::Reset()
{
    PipeMiniGameLevelState* level = CurrentLevel();
    if (!level || !m_levelLayout) return;
    const auto& fresh = CGameData::Instance().newGameState.pipespuzzleLevels;
    const auto index = static_cast<std::size_t>(LevelIndex());
    // The whole record is replaced, the solved flag included, so the counts and lists copied below
    // have to be read after this line.
    if (index < fresh.size() && IsValidLevel(fresh[index])) *level = fresh[index];
    m_steamNodes = level->steamNodes;
    m_stuckValves = level->stuckValves;
    m_outletCount = level->outletCount;
    m_sourceCount = level->sourceCount;
    m_minFilledOutlets = level->minFilledOutlets;
    // A turn back that was under way no longer concerns the fresh board. Left set, the flag would
    // excuse the next overheating turn.
    m_turningBack = false;
    LoadBoard(true);
}

// Node 0's valve is not saved.
void CPipeMiniGameCore::SaveState()
{
    PipeMiniGameLevelState* level = CurrentLevel();
    if (!level || level->valves.size() != m_nodes.size()) return;
    // Only the open flags are written. Links do not change in play, and the fill is flooded again
    // on load.
    for (std::size_t i = 1; i < m_nodes.size(); ++i)
        level->valves[i].open = m_nodes[i]->open ? 1 : 0;
}

void CPipeMiniGameCore::ShowEntryMessage() { RemarkLevelEntry(EntryLine(), WithoutLevel::FrameOnly); }

std::string CPipeMiniGameCore::EntryLine() const { return "pipespuzzle_hint_" + std::to_string(LevelIndex()); }

void CPipeMiniGameCore::Remark(const std::string& text)
{
    if (Host()) Host()->Remark(text);
}

void CPipeMiniGameCore::ClearBoard()
{
    for (auto& emitter : m_steamEmitters)
        if (emitter) emitter->Remove(false);
    m_steamEmitters.clear();
    m_streams.clear();
    m_valves.clear();
    m_waters.clear();
    m_nodes.clear();
    m_previousFilled.clear();
    m_levelLayout = nullptr;
}

void CPipeMiniGameCore::OnClose()
{
    Core::StopMusicByName(kSteamLoop, kLoopStopSeconds);
    Core::StopMusicByName(kWaterLoop, kLoopStopSeconds);
    TLevelCore::OnClose();
    // The board is cleared last: once the nodes are gone, SaveState no longer matches the record's
    // valve count and would write nothing.
    ClearBoard();
}

} // namespace Minigames
