/*
 * Runs a puzzle in which the letters of a scrambled word are swapped in pairs until they spell the
 * answer. Slot i of the tiles is always judged against slot i of the correct letters, and a swap
 * exchanges the slots at once while the pictures fly after them. The end of a swap or a deal leads
 * to one handler, which unlocks the board, checks the word and then either wins or replays clicks
 * kept during the flight. A reset sweeps the tiles off, writes the scramble into the record again
 * and deals it anew.
 */
#include "game/minigames/RALettersCore.h"
#include "anims/pieces/MailLettersMatchPieces.h"
#include "core2/DoLineStrategy.h"
#include "core2/ExecuteAction.h"
#include "core2/FlyAction.h"
#include "core2/FontCache.h"
#include "core2/Rect.h"
#include "core2/SoundByName.h"
#include "core2/TextTable.h"
#include "core2/WaitAction.h"
#include "game/minigames/BoardReach.h"
#include "game/minigames/GameRand.h"
#include "game/minigames/SplineFlight.h"
#include "game/minigames/ScreenPlaces.h"
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

using namespace State;

namespace Minigames {

using Core::Vector2;

namespace {

using Minigames::kBackgroundLayer;
constexpr float kPanelFadeSeconds = 0.3f;
constexpr char kLineFont[] = "fonts/DialogText.bin";
constexpr std::uint32_t kGoalColour = 0xFFFFE9A8u;
constexpr std::uint32_t kColoursColour = 0xFFE8E8E8u;
const Vector2 kDealFrom{-600, -500};
const Vector2 kSweepTo{600, 500};
using Minigames::kPi;

std::int32_t R(std::int32_t n) { return GameRand() % n; }

// With R(50) from 0 to 49 the tilt runs from -0.125 to 0.12 radians, so the tiles lie slightly
// askew.
float Tilt() { return static_cast<float>(R(50) - 25) * 0.005f; }

// A random multiple of 20 degrees, either way, is scaled by a tenth of pi up to a whole pi. Draws
// of 27 and 9 give 18 steps of 10 degrees, about 3.14, times 3.14, or some 9.87 radians.
float Spin()
{
    const float turns = static_cast<float>(2 * R(36) - 36) * 0.17453294f;
    return turns * (static_cast<float>(R(10) + 1) * kPi * 0.1f);
}

// Cuts toward zero, so -3.7 becomes -3.
Vector2 Whole(const Vector2& at) { return {std::trunc(at.x), std::trunc(at.y)}; }

} // namespace

std::wstring CRALettersCore::ScrambledText(std::int32_t level)
{
    return Core::GetTextByKey(L"Texts.raletters" + std::to_wstring(level));
}

// The answer sits beside the scramble in the text table: level 2 reads "Texts.raletters2" and
// "Texts.raletters2real".
std::wstring CRALettersCore::AnswerText(std::int32_t level)
{
    return Core::GetTextByKey(L"Texts.raletters" + std::to_wstring(level) + L"real");
}

// A level whose word cannot be laid out fails here, so the level is taken from the new-game state
// instead: an empty word would divide the width by zero, and a word longer than the tile entries,
// or than its answer, would write or read past them.
bool CRALettersCore::IsValidLevel(const RALettersLevelState& level) const
{
    if (!std::all_of(level.tiles.begin(), level.tiles.end(),
                     [](const RALettersTileState& tile) { return Minigames::WithinReach(tile.x, tile.y); }))
        return false;
    // A record that already holds a word brings its own letters, so only its length matters. The
    // texts are checked just for a record from which the board has yet to be generated.
    if (!level.word.empty()) return level.word.size() <= level.tiles.size();
    const std::wstring text = ScrambledText(LevelIndex());
    return !text.empty() && text.size() <= level.tiles.size() && AnswerText(LevelIndex()).size() >= text.size();
}

void CRALettersCore::Activate()
{
    TLevelCore::Activate();
    // A layout built stepwise activates again once its frame exists; the board is made once.
    if (!FrameAnim() || !CurrentLevel() || m_background) return;
    m_background = LevelIndex() == 0 ? Core::THolder<Core::CContainer>(Anims::CralettersBack2::Create())
                                     : Core::THolder<Core::CContainer>(Anims::CralettersBack1::Create());
    if (m_background) {
        m_background->SetLayer(BaseLayer() + kBackgroundLayer);
        AddChild(m_background);
        m_background->SetPositionXY(0, 0);
    }
    // A saved word means a board in progress, whose letters and places must not be overwritten by
    // a new scramble.
    if (CurrentLevel()->word.empty()) GeneratePuzzle();
    BuildTiles(false);
    MakeGoalLines();
    if (IsSolved()) SetBusy(true);
}

// The cards' tints alone tell right from wrong only faintly, and the word is nowhere else: both
// stay written over the tiles.
void CRALettersCore::MakeGoalLines()
{
    std::wstring goal = Core::GetTextByKey(L"Texts.raletters_goal");
    // A text without the placeholder is shown as it stands.
    if (const auto at = goal.find(L"{0}"); at != std::wstring::npos) goal.replace(at, 3, AnswerText(LevelIndex()));
    m_goalLine = MakeLine(goal, kGoalY, kGoalColour);
    m_coloursLine = MakeLine(Core::GetTextByKey(L"Texts.raletters_colours"), kColoursY, kColoursColour);
}

Core::THolder<Core::CLabel> CRALettersCore::MakeLine(const std::wstring& text, float y, std::uint32_t colour)
{
    auto label = Core::CLabel::Create(Core::GetFont(kLineFont), text, 1, 6, colour, Core::CLabel::AlignCenter,
                                      Core::CLabel::AlignMiddle, kGoalWidth, false, true);
    if (!label) return label;
    label->SetPositionXY(0, y);
    label->SetLayer(BaseLayer() + kTileLayer);
    AddChild(Core::THolder<Core::CComponent>(label));
    return label;
}

std::int32_t CRALettersCore::BoardWidth()
{
    // The absolute value makes the width positive whichever way round the bounds are given, and
    // the fraction is dropped.
    const Core::Rect bounds = GetLocalBounds();
    return static_cast<std::int32_t>(std::fabs(bounds.right - bounds.left));
}

// Writes the scramble into the record, not onto the screen: BuildTiles makes the tiles from it.
// The early return leaves the record as it was.
void CRALettersCore::GeneratePuzzle()
{
    RALettersLevelState& level = *CurrentLevel();
    const std::wstring text = ScrambledText(LevelIndex());
    const std::wstring answer = AnswerText(LevelIndex());
    // The texts of a saved level may have changed since: a word that no longer fits keeps the board.
    if (text.empty() || text.size() > level.tiles.size() || answer.size() < text.size()) return;
    const std::int32_t w = BoardWidth();
    // Each letter gets an equal share of the width, and x is the middle of its share measured from
    // the board's centre. A width of 800 and 6 letters give a step of 133, with the first tile at
    // 66 - 400 = -334 and the last at 331.
    const std::int32_t s = w / static_cast<std::int32_t>(text.size());
    level.word = text;
    std::int32_t x = s / 2 - w / 2;
    for (std::size_t i = 0; i < text.size(); ++i, x += s)
        level.tiles[i] = {.correct = answer.substr(i, 1), .letter = text.substr(i, 1), .x = x, .y = 0};
}

// Appends a tile and its correct letter for each letter of the word, so both lists have to be
// empty beforehand. The board is locked until OnSwapDone runs, and a solved one stays locked.
void CRALettersCore::BuildTiles(bool animated)
{
    const RALettersLevelState& level = *CurrentLevel();
    m_firstChoice = m_secondChoice = -1;
    SetBusy(true);
    for (const RALettersTileState& entry : level.tiles) {
        Tile tile(new CLetter(entry.letter, kDealFrom));
        m_correctLetters.push_back(entry.correct);
        if (tile->picture) {
            tile->picture->SetLayer(BaseLayer() + kTileLayer);
            AddChild(tile->picture);
            if (animated) {
                FlyIn(tile, entry);
            } else {
                tile->picture->SetPositionXY(static_cast<float>(entry.x), static_cast<float>(entry.y));
                tile->picture->SetAngle(Tilt());
            }
        }
        m_tiles.push_back(std::move(tile));
        // The record may have more entries than the word has letters; the spare ones get no tile.
        if (m_tiles.size() >= level.word.size()) break;
    }
    if (animated) {
        // No tile is chosen at this point, so OnSwapDone merely unlocks the board and checks the
        // word. The wait gives the dealt tiles time to arrive.
        QueueAction(Core::CWaitAction::Create(kDealWait))
            ->AddFollowUp(Core::CExecuteAction::Create(MakeDelegate(this, &CRALettersCore::OnSwapDone)));
    } else if (IsSolved()) {
        SetBusy(true);
    } else {
        // Going through the same handler lets a saved board that already spells the word win as
        // soon as it opens.
        QueueAction(Core::CExecuteAction::Create(MakeDelegate(this, &CRALettersCore::OnSwapDone)));
    }
    // Called for the tints alone; the win is left to the queued OnSwapDone.
    CheckLetters();
}

void CRALettersCore::FlyIn(const Tile& tile, const RALettersTileState& entry)
{
    tile->path = MakeSpline({kDealFrom, kDealFrom, {static_cast<float>(entry.x), static_cast<float>(entry.y)}});
    // The flight lasts 0.6 to 1.2 seconds, drawn anew for each tile, so the tiles do not all land
    // together.
    const float seconds = static_cast<float>(R(4) + 3) * 0.2f;
    const float spin = Spin();
    AddAction(Core::CFlyAction::Create(tile->picture, seconds, CSharedSplineStrategy::Create(tile->path, seconds),
                                       Core::MakeDoNothingStrategyVector2(),
                                       Core::DoLineStrategy<float>::Create(spin, Tilt()),
                                       Core::MakeDoNothingStrategyFloat(), false));
}

// Only the left button raises presses. Where tiles overlap, the later slot is hit.
void CRALettersCore::OnPress(const Vector2& point, Core::Input::Key)
{
    // Clicks during a swap are kept and replayed by OnSwapDone. Those made while the board is busy
    // for another reason, such as dealing or a solved word, are dropped below.
    if (m_swapping) {
        m_queuedPresses.Keep(point);
        return;
    }
    if (IsBusy()) return;
    for (std::int32_t i = static_cast<std::int32_t>(m_tiles.size()) - 1; i >= 0; --i) {
        const Tile& tile = m_tiles[static_cast<std::size_t>(i)];
        if (!tile->picture || !tile->picture->HitTest(point)) continue;
        if (m_firstChoice < 0) {
            m_firstChoice = i;
            tile->SetLook(CLetter::Chosen);
        } else if (m_firstChoice == i) {
            // Pressing the chosen tile again drops the choice. The tint it had before has to be
            // worked out afresh, since the chosen look replaced it.
            const bool right = tile->text == m_correctLetters[static_cast<std::size_t>(i)];
            tile->SetLook(right ? CLetter::Right : CLetter::Wrong);
            m_firstChoice = -1;
        } else {
            m_secondChoice = i;
            SwapTiles();
            Core::PlaySoundByName(kMoveSound, false, 0.0f);
        }
        return;
    }
}

// Exchanges the two chosen slots and sends each picture to the other's place. Both pictures exist,
// because OnPress chooses only tiles whose picture was hit.
void CRALettersCore::SwapTiles()
{
    SetBusy(true);
    m_swapping = true;
    Tile& first = m_tiles[static_cast<std::size_t>(m_firstChoice)];
    Tile& second = m_tiles[static_cast<std::size_t>(m_secondChoice)];
    // The references name slots, so after this line first is the tile that came from the second
    // slot. With slots 1 and 4 chosen, slot 1 now holds the picture still lying at place 4, and
    // its path from a to b takes it to place 1.
    std::swap(first, second);
    first->picture->SetLayer(BaseLayer() + kFlyingLayer);
    second->picture->SetLayer(BaseLayer() + kFlyingLayer);
    const Vector2 a = first->picture->GetPosition();
    const Vector2 b = second->picture->GetPosition();
    const Vector2 mid = Whole((a + b) * 0.5f);
    // The second path uses the opposite signs, so the tiles pass on different sides of the
    // midpoint. With the midpoint at x = 100, bends of 80 and 70 lead them through 180 and 30.
    const float sx = R(2) == 1 ? 1.0f : -1.0f;
    const float sy = R(2) == 1 ? 1.0f : -1.0f;
    const float bendX = static_cast<float>(R(64) + 64);
    const float bendY = static_cast<float>(R(100) + 64);
    first->path = MakeSpline({a, {mid.x + sx * bendX, mid.y + sy * bendY}, b});
    const float backX = static_cast<float>(R(64) + 64);
    const float backY = static_cast<float>(R(100) + 64);
    second->path = MakeSpline({b, {mid.x - sx * backX, mid.y - sy * backY}, a});
    for (const Tile* tile : {&first, &second}) {
        const Core::THolder<Core::CAnimation>& picture = (*tile)->picture;
        auto fly = Core::CFlyAction::Create(
            picture, kSwapSeconds, CSharedSplineStrategy::Create((*tile)->path, kSwapSeconds),
            Core::MakeDoNothingStrategyVector2(), Core::DoLineStrategy<float>::Create(picture->GetAngle(), Tilt()),
            Core::MakeDoNothingStrategyFloat(), false);
        auto added = AddAction(fly);
        // Both flights last equally long and only one carries the follow-up, so OnSwapDone runs
        // once per swap.
        if (tile == &second)
            added->AddFollowUp(Core::CExecuteAction::Create(MakeDelegate(this, &CRALettersCore::OnSwapDone)));
    }
}

// Ends a swap, and also a deal or an opening, where no tiles are chosen and the layer and sound
// part is skipped.
void CRALettersCore::OnSwapDone()
{
    if (m_firstChoice >= 0 && m_secondChoice >= 0) {
        const auto lands = [this](std::int32_t slot) {
            return m_tiles[static_cast<std::size_t>(slot)]->text == m_correctLetters[static_cast<std::size_t>(slot)];
        };
        for (std::int32_t slot : {m_firstChoice, m_secondChoice})
            if (m_tiles[static_cast<std::size_t>(slot)]->picture)
                m_tiles[static_cast<std::size_t>(slot)]->picture->SetLayer(BaseLayer() + kTileLayer);
        // One sound is played even if both tiles land right.
        if (lands(m_firstChoice) || lands(m_secondChoice)) Core::PlaySoundByName(kCorrectSound, false, 0.0f);
    }
    // Lock, swap flag and choices are all cleared before clicks are replayed. Otherwise OnPress
    // would drop or keep the click again, or take it as the second choice of the finished swap.
    SetBusy(false);
    m_swapping = false;
    m_firstChoice = m_secondChoice = -1;
    if (!CheckLetters() || !CurrentLevel()) {
        // Replay stops as soon as a click starts a swap; the clicks left over wait for the end of
        // that one.
        m_queuedPresses.PlayUntilMoving([this](const Vector2& point) { OnPress(point, Core::Input::Key{}); },
                                        [this] { return m_swapping; });
        return;
    }
    m_queuedPresses.Clear();
    CurrentLevel()->solved = 1;
    Win();
}

bool CRALettersCore::CheckLetters()
{
    bool all = true;
    // The loop goes on after a wrong letter, because each tile still needs its tint. Letters are
    // compared by text, so of two equal letters either one fits either slot.
    for (std::size_t i = 0; i < m_correctLetters.size() && i < m_tiles.size(); ++i) {
        const bool right = m_tiles[i]->text == m_correctLetters[i];
        m_tiles[i]->SetLook(right ? CLetter::Right : CLetter::Wrong);
        all = all && right;
    }
    // A board without tiles would pass the loop untouched, and it must not count as a win.
    return all && !m_tiles.empty();
}

// Writes the board only; the skip time is stored when the core closes.
void CRALettersCore::SaveState()
{
    RALettersLevelState* level = CurrentLevel();
    if (!level) return;
    // A swap in flight has already exchanged its slots, so the letters are stored in their new
    // order, while the coordinates are wherever the pictures are at that moment.
    for (std::size_t i = 0; i < m_tiles.size() && i < level->tiles.size(); ++i) {
        RALettersTileState& entry = level->tiles[i];
        if (m_tiles[i]->picture) {
            entry.x = Minigames::StoredCoordinate(m_tiles[i]->picture->GetPosition().x);
            entry.y = Minigames::StoredCoordinate(m_tiles[i]->picture->GetPosition().y);
        }
        entry.correct = m_correctLetters[i];
        entry.letter = m_tiles[i]->text;
    }
}

// Shows the word and finishes a moment later without marking the level: the saved board spells
// the word, so the next entry wins.
void CRALettersCore::Skip()
{
    RALettersLevelState* level = CurrentLevel();
    if (!level) {
        TLevelCore::Skip();
        return;
    }
    // A swap in flight would land after the word is shown (and could win): it stops here.
    ClearActions();
    // The follow-up that would have cleared this flag went with the actions, so it is cleared by
    // hand.
    m_swapping = false;
    m_queuedPresses.Clear();
    // "Solved!" comes at once over the word, as every puzzle's skip shows it.
    ShowSkippedEnd();
    Leave();
    if (FramePanel())
        AddAction(Core::MakeFadeAction(FramePanel(), kPanelFadeSeconds,
                                       Core::DoLineStrategy<float>::Create(FramePanel()->GetWorldAlpha(), 0.0f),
                                       false));
    if (!m_tiles.empty()) {
        const std::int32_t w = BoardWidth();
        // The tiles are set straight into the row that GeneratePuzzle lays out, since a stopped
        // swap may have left two of them anywhere along their paths.
        const std::int32_t e = w / static_cast<std::int32_t>(m_tiles.size());
        for (std::size_t i = 0; i < m_tiles.size(); ++i) {
            m_tiles[i]->SetLook(CLetter::Right);
            if (m_tiles[i]->picture) m_tiles[i]->picture->SetLayer(BaseLayer() + kTileLayer);
            if (m_tiles[i]->picture)
                m_tiles[i]->picture->SetPositionXY(static_cast<float>(e / 2 - w / 2 + e * static_cast<std::int32_t>(i)),
                                                   0);
            // Each tile takes the letter its slot wants, so SaveState will then store the solved
            // word.
            m_tiles[i]->SetText(level->tiles[i].correct);
        }
    }
    // The wait is added after ClearActions, which would have removed it and left the skip without
    // its end.
    AddAction(Core::CWaitAction::Create(kSkipFinishDelay))
        ->AddFollowUp(Core::CExecuteAction::Create(MakeDelegate(this, &CMiniGameCoreBase::Finish)));
}

// Sweeps the tiles away and then rebuilds the board. The lock set here lasts through the new deal,
// until OnSwapDone lifts it.
void CRALettersCore::Reset()
{
    m_queuedPresses.Clear();
    if (!CurrentLevel() || m_tiles.empty()) return;
    SetBusy(true);
    float longest = 0;
    for (const Tile& tile : m_tiles) {
        if (!tile->picture) continue;
        const Vector2 at = Whole(tile->picture->GetPosition());
        tile->path = MakeSpline({at, kSweepTo, kSweepTo});
        // Flights take 0.45 to 1.05 seconds. The longest one sets the wait below, so that no tile
        // is removed while it is still flying.
        const float seconds = static_cast<float>(R(4) + 2) * 0.2f + 0.05f;
        longest = std::max(longest, seconds);
        const float spin = Spin();
        AddAction(Core::CFlyAction::Create(tile->picture, seconds, CSharedSplineStrategy::Create(tile->path, seconds),
                                           Core::MakeDoNothingStrategyVector2(),
                                           Core::DoLineStrategy<float>::Create(spin, 0.0f),
                                           Core::MakeDoNothingStrategyFloat(), false));
    }
    AddAction(Core::CWaitAction::Create(longest))
        ->AddFollowUp(Core::CExecuteAction::Create(MakeDelegate(this, &CRALettersCore::RebuildAnimated)));
}

// The order matters: BuildTiles appends to the lists and reads the record, so the old tiles have
// to go and the scramble has to be written first.
void CRALettersCore::RebuildAnimated()
{
    RemoveTiles();
    GeneratePuzzle();
    BuildTiles(true);
}

// Both lists are emptied together because they are read by the same slot index.
void CRALettersCore::RemoveTiles()
{
    m_tiles.clear();
    m_correctLetters.clear();
}

void CRALettersCore::OnClose()
{
    TLevelCore::OnClose();
    RemoveTiles();
    for (auto* line : {&m_goalLine, &m_coloursLine})
        if (*line) (*line)->Remove(false), *line = nullptr;
    if (m_background) m_background->Remove(false), m_background = nullptr;
}

} // namespace Minigames
