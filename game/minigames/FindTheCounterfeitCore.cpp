/*
 * Runs a balance puzzle in which one coin weighs 19 or 21 instead of 20 and has to be dropped on
 * the cup. The stacks in m_places, table places first and then the pans, hold the state of the
 * board: a coin belongs to its new stack from the start of its flight, and the sprites only catch
 * up. A press moves a coin and those above it into m_dragged, OnUpdate carries them, and Drop
 * answers, stacks them, founds a stack or sends them home. Weighing sums the pans, tilts the beam,
 * and ReturnScales then spends the weighing. The busy flag shuts out presses and weighings while
 * these animations run, until a ClearBusy at their end.
 */
#include "game/minigames/FindTheCounterfeitCore.h"
#include "anims/registry/Catalogue.h"
#include "anims/registry/TextureTable.h"
#include "core2/DoLineStrategy.h"
#include "core2/ExecuteAction.h"
#include "core2/FlyAction.h"
#include "core2/FontCache.h"
#include "core2/Label.h"
#include "core2/MP_Emitter.h"
#include "core2/MP_Manager.h"
#include "core2/PointerInput.h"
#include "core2/SoundByName.h"
#include "core2/Sprite.h"
#include "core2/TextTable.h"
#include "core2/WaitAction.h"
#include "game/minigames/BoardReach.h"
#include "game/minigames/CounterfeitKeptNumbers.h"
#include "game/minigames/GameRand.h"
#include "platform/EngineLog.h"
#include "platform/magic/Magic.h"
#include "game/minigames/ScreenPlaces.h"
#include "game/minigames/PuzzleSounds.h"
#include <algorithm>
#include <cmath>
#include <numbers>

using namespace State;

namespace Minigames {

using Core::THolder;
using Core::Vector2;

namespace {

using Minigames::kScreenCentre;
// Pixels per second: a coin 300 pixels from its target takes 0.1 s, plus its share of the stagger.
constexpr float kSpreadSpeed = 3000.0f;
// Extra flight time per coin, so that coins sent off together land one after another.
constexpr float kStagger = 0.05f;
constexpr float kAnswerSeconds = 0.3f;
// Reset waits this long beyond the last coin's stagger. At 3000 pixels per second the half second
// covers flights of up to 1500 pixels, so input comes back after the landings.
constexpr float kResetPause = 0.5f;
constexpr float kHoldSeconds = 1.0f;
// Held coins are drawn above the labels, which sit at kVerdictLayer, 150.
constexpr std::int32_t kDragLayer = 200;
// The part of the table where a new stack may be founded, measured from the screen centre like the
// coin positions.
constexpr float kTableLeft = -135, kTableRight = 305, kTableTop = 95, kTableBottom = 210;
using Minigames::kCoinPickSound;
using Minigames::kCoinLandSound;
constexpr char kWrongSound[] = "Use an inventory object incorrectly";
constexpr char kWrongRemark[] = "findthecounterfeit_wrong";
constexpr char kGlint[] = "Blik";
constexpr char kVerdictFont[] = "fonts/DialogText.bin";
constexpr float kVerdictY = -14.0f; // between the beam's needle and the coins on the table
constexpr float kVerdictWidth = 420.0f;
constexpr std::int32_t kVerdictLayer = 150;
// Coins on one place lie stacked a few pixels apart: under each place holding more than one a line
// tells how many, so that the coins on a pan can be counted.
constexpr float kStackCountBelow = 28.0f;
constexpr float kPanCountBelow = 42.0f; // clear of the pan's bowl
constexpr float kStackCountWidth = 90.0f;
constexpr float kStackListBelow = 18.0f;
constexpr wchar_t kStackCountText[] = L"Texts.findthecounterfeit_stack";
constexpr wchar_t kOneCoinText[] = L"Texts.findthecounterfeit_stack_one";
// A held coin may start a stack of its own on the table only clear of every coin there, and only
// while a table place is free: those spots show as pale squares. A square shows only where the held
// coin let go with its middle anywhere on it founds a stack there (clear of every stack's top and of
// every coin by the reach and half the square's diagonal), and the square under the held coin's
// middle lights up.
constexpr float kSpotStep = 40.0f;
// The outermost squares have their middle 20 pixels inside the table's edge; with half a square
// being 14, they stay 6 pixels clear of it.
constexpr float kSpotInset = 20.0f;
constexpr float kSpotSize = 28.0f;
constexpr float kSpotAlpha = 0.45f;
constexpr float kSpotLitAlpha = 0.9f;
constexpr std::uint32_t kSpotColour = 0xFFF0EAD2u;
// Why a coin flew back stands between the beam's words and the coins, right of the cup.
const Vector2 kStrayLinePlace{80, 62};
constexpr float kStrayLineWidth = 440.0f;

// A small random offset of -5..4 pixels.
float Jitter() { return static_cast<float>(GameRand() % 10 - 5); }

// The false coin may be lighter or heavier than a genuine 20, so one tilted weighing doesn't tell
// which pan holds it.
std::int32_t DrawWeight() { return GameRand() % 2 == 0 ? 19 : 21; }

} // namespace

// The pans and their shadows in the order a return moves them: left cup, left shadow, right
// shadow, right cup.
const std::array<CScalesAnim::Part& (CScalesAnim::*)(CScalesAnim::Part&), CFindTheCounterfeitCore::kPanParts>
    CFindTheCounterfeitCore::kPanPartGetters = {&CScalesAnim::GetLeftCup, &CScalesAnim::GetLeftShadow,
                                                &CScalesAnim::GetRightShadow, &CScalesAnim::GetRightCup};

CFindTheCounterfeitCore::CFindTheCounterfeitCore() : TLevelCore(&GameStateRecord::findthecounterfeitLevels) {}

CFindTheCounterfeitCore::~CFindTheCounterfeitCore() = default;

// Guards the loops that index placeStates up to kPlaceCount and create coinCount coins per place.
// OpeningLevel puts the new-game record through the same test.
bool CFindTheCounterfeitCore::IsValidLevel(const FindTheCounterfeitLevelState& level) const
{
    if (level.placeStates.size() != static_cast<std::size_t>(kPlaceCount)) return false;
    std::int32_t coins = 0;
    for (const FindTheCounterfeitPlaceState& place : level.placeStates) {
        // Each count is checked by itself, because counts of 13 and -1 would add up to twelve and
        // pass the sum below.
        if (place.coinCount < 0 || place.coinCount > kCoinCount || !Minigames::WithinReach(place.x, place.y))
            return false;
        coins += place.coinCount;
    }
    // A solved level keeps its answer in the cup, off the board.
    return coins == kCoinCount || (level.solved > 0 && coins == kCoinCount - 1);
}

// Sets up in a fixed order: the scales first, then the labels, then the rest positions of the
// pans, and the board last, since BuildBoard reads pan places from the scales and writes into the
// labels.
void CFindTheCounterfeitCore::Activate()
{
    TLevelCore::Activate();
    // A layout built stepwise activates again once its frame exists; the board is made once.
    if (!FrameAnim() || !CurrentLevel() || m_scales) return;
    m_scales = Anims::CreateCatalogued<CScalesAnim>(L"Cscales");
    m_scales->SetLayer(BaseLayer());
    CScalesAnim::Button button;
    if (m_scales->GetToggleButton(button)) {
        // OnClose removes this same delegate again, so the two must name the same method.
        button->GetClickEvent().Add(MakeDelegate(this, &CFindTheCounterfeitCore::OnMeasure));
        if (auto label = Core::DynamicCast<Core::CLabel>(button->FindChild(L"Label")))
            label->SetText(Core::GetText(L"BtnMeasure", L"UI"));
        AddControl(button);
    }
    AddChild(m_scales);
    // The labels come before BuildBoard, whose layer update fills in the stack counts. While
    // m_places is still empty, MakeStackCounts has nothing to write.
    MakeVerdict();
    MakeRefusal();
    MakeStackCounts();
    // Taken before any weighing moves the pans: ReturnScales flies them back to exactly these
    // positions.
    for (std::size_t k = 0; k < kPanParts; ++k)
        if (const CScalesAnim::Part part = Part(kPanPartGetters[k])) m_panRest[k] = part->GetPosition();
    // Seconds for a full tilt. A level result uses fractions of it: 0.2 s on the left side and
    // about 0.13 s on the right.
    m_tiltDuration = 0.8f;
    m_dragging = false;
    SetBusy(false);
    BuildBoard();
    // A solved board stays busy, which keeps OnPress and OnMeasure from touching it.
    if (IsSolved()) SetBusy(true);
}

// Turns a getter with an out parameter into a plain value. Without scales the result is an empty
// holder, so it can be tested like a pointer.
CScalesAnim::Part CFindTheCounterfeitCore::Part(CScalesAnim::Part& (CScalesAnim::*get)(CScalesAnim::Part&)) const
{
    CScalesAnim::Part out;
    if (m_scales) ((*m_scales).*get)(out);
    return out;
}

// Rebuilds stacks, positions, numbers and the false coin from the level record. Numbering comes
// before the layer update because the lists under the stacks are read from the coins' marks.
void CFindTheCounterfeitCore::BuildBoard()
{
    const FindTheCounterfeitLevelState& level = *CurrentLevel();
    m_places.assign(kPlaceCount, {});
    m_placePositions.clear();
    for (std::int32_t p = 0; p < kTablePlaces; ++p) {
        const FindTheCounterfeitPlaceState& entry = level.placeStates[static_cast<std::size_t>(p)];
        m_placePositions.push_back({static_cast<float>(entry.x), static_cast<float>(entry.y)});
    }
    // The pans are appended behind the table places, so the order in which GetControlPlaces yields
    // them decides which pan gets which index. The markers are made invisible, as only their
    // positions are used.
    for (auto& [name, pan] : m_scales->GetControlPlaces()) {
        pan->SetAlpha(0);
        m_placePositions.push_back(pan->GetPosition());
    }
    // Keeps every place index valid even if the scales offer fewer pan places than expected; a
    // place filled in here lies at 0, 0.
    m_placePositions.resize(kPlaceCount, Vector2{0, 0});
    std::int32_t total = 0;
    for (std::int32_t p = 0; p < kPlaceCount; ++p) {
        const auto at = static_cast<std::size_t>(p);
        for (std::int32_t j = 0; j < level.placeStates[at].coinCount; ++j) {
            // Only x is jittered. Each further coin lies one m_stackStep higher, and since y grows
            // downwards that means subtracting.
            const Vector2 spot{m_placePositions[at].x + Jitter(),
                               m_placePositions[at].y - m_stackStep * static_cast<float>(j)};
            // Coins start out genuine; the false one gets its weight further down, once the whole
            // board stands.
            auto coin = Core::Make<CFindTheCounterfeitCoin>(spot, CFindTheCounterfeitCoin::kGenuine);
            AddChild(coin->sprite);
            m_places[at].push_back(coin);
            ++total;
        }
    }
    // Numbers kept with the record are used as they are; otherwise NumberCoins works them out from
    // the opening layout.
    if (const auto kept = CCounterfeitKeptNumbers::Numbers(level, total))
        MarkCoins(*kept);
    else
        NumberCoins();
    UpdateCoinLayers();
    // With the answer in the cup the coins on the board must all stay genuine, so nothing is
    // drawn. In the other case the false coin is drawn anew each time the board is built.
    if (level.solved > 0 && total == kCoinCount - 1)
        LayAnswer(level);
    else
        DrawCounterfeitOnBoard(total);
    UpdateShadows();
}

// Hands out the numbers by place, bottom coin first, the same order in which BoardNumbers collects
// them. If there are fewer numbers than coins, the last coins stay as they are.
void CFindTheCounterfeitCore::MarkCoins(const std::vector<std::int32_t>& numbers)
{
    std::size_t next = 0;
    for (const Stack& stack : m_places)
        for (const Coin& coin : stack)
            if (next < numbers.size()) coin->Mark(numbers[next++]);
}

// The numbers on the board in place order, bottom first; coins still held count as let go back
// where they were picked up, as the board is saved.
std::vector<std::int32_t> CFindTheCounterfeitCore::BoardNumbers() const
{
    std::vector<std::int32_t> numbers;
    for (std::size_t p = 0; p < m_places.size(); ++p) {
        for (const Coin& coin : m_places[p])
            numbers.push_back(coin->Number());
        // The held coins were the top of their stack, so they follow what still rests there: with
        // 1, 2, 3 stacked and 2 lifted, 1 rests, 2 and 3 are held, and the result is again 1, 2,
        // 3.
        if (m_dragging && static_cast<std::int32_t>(p) == m_targetPlace)
            for (const Coin& coin : m_dragged)
                numbers.push_back(coin->Number());
    }
    return numbers;
}

// A solved board comes back as it was won: the answer lies in the cup, bearing the number no coin
// on the board bears, and the weighings left (with the glint over the cup once none is) stand.
void CFindTheCounterfeitCore::LayAnswer(const FindTheCounterfeitLevelState& level)
{
    const CScalesAnim::Part cupPlace = Part(&CScalesAnim::GetCupPlace);
    if (!cupPlace) return;
    // The weight is drawn afresh as 19 or 21. Either value differs from genuine, which is what
    // FindCounterfeit looks for.
    m_answered = Core::Make<CFindTheCounterfeitCoin>(cupPlace->GetPosition(), DrawWeight());
    AddChild(m_answered->sprite);
    m_answered->sprite->SetLayer(BaseLayer() + kDragLayer);
    // Works only after the coins on the board have been numbered, since the missing number is
    // found from theirs.
    m_answered->Mark(CCounterfeitKeptNumbers::Missing(BoardNumbers()));
    if (const auto left = CCounterfeitKeptNumbers::WeighingsLeft(level)) m_weighingsLeft = *left;
    ShowVerdict(m_weighingsLeft);
    if (m_weighingsLeft == 0) StartGlint();
}

// The numbers are not saved, but a table place that still lies where the level opened it was never
// emptied (a new stack lies where its coin was let go), so its bottom coins are those it opened
// with; the coins away from home take the numbers left over, in place order.
void CFindTheCounterfeitCore::NumberCoins()
{
    const FindTheCounterfeitLevelState* opening = OpeningLevel();
    // Indexed by coin number, which starts at 1, hence the extra element; entry 0 is not used.
    std::vector<bool> taken(static_cast<std::size_t>(kCoinCount) + 1, false);
    Stack away;
    // first is the number the bottom coin of place p opened with. If the level opened with 3 and 4
    // coins on the first two places, they start at 1 and 4; should place 0 now hold two coins at
    // home, they are 1 and 2, and 3 is left for a coin that moved away.
    for (std::int32_t p = 0, first = 1; p < kPlaceCount; ++p) {
        const Stack& stack = m_places[static_cast<std::size_t>(p)];
        // With no opening layout to compare with, no coin counts as at home, and the coins are
        // simply numbered from 1 in place order.
        const std::int32_t home = opening ? CoinsAtHome(*opening, p) : 0;
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(stack.size()); ++i) {
            if (i >= home) {
                away.push_back(stack[static_cast<std::size_t>(i)]);
                continue;
            }
            stack[static_cast<std::size_t>(i)]->Mark(first + i);
            taken[static_cast<std::size_t>(first + i)] = true;
        }
        // Advances by the opening count, not by the present stack size, or coins moved since would
        // shift the numbers of the places that follow.
        if (opening) first += opening->placeStates[static_cast<std::size_t>(p)].coinCount;
    }
    std::size_t number = 1;
    for (const Coin& coin : away) {
        // Skips the numbers already given to coins at home, so each coin away from home takes the
        // lowest one still free.
        while (number < taken.size() && taken[number])
            ++number;
        coin->Mark(static_cast<std::int32_t>(number++));
    }
}

// Tells how many of a place's bottom coins are those it opened with. A pan gives 0, since its
// position comes from the scales and proves nothing about whether it was emptied.
std::int32_t CFindTheCounterfeitCore::CoinsAtHome(const FindTheCounterfeitLevelState& opening, std::int32_t place) const
{
    if (place >= kTablePlaces) return 0;
    const auto at = static_cast<std::size_t>(place);
    const FindTheCounterfeitPlaceState& home = opening.placeStates[at];
    // Comparing floats exactly is sound here, as both sides are converted from whole stored
    // coordinates.
    if (m_placePositions[at] != Vector2{static_cast<float>(home.x), static_cast<float>(home.y)}) return 0;
    // With four coins at the opening, a stack of six now has four at home and two newcomers on
    // top; a stack of two has lost its upper coins and both are at home.
    return std::min(home.coinCount, static_cast<std::int32_t>(m_places[at].size()));
}

// Looks the level up in the new-game state, not in the one being played. The result is null when
// the index is out of range or the layout fails IsValidLevel, and callers must handle that.
const FindTheCounterfeitLevelState* CFindTheCounterfeitCore::OpeningLevel() const
{
    const auto& fresh = CGameData::Instance().newGameState.findthecounterfeitLevels;
    if (LevelIndex() < 0 || static_cast<std::size_t>(LevelIndex()) >= fresh.size()) return nullptr;
    const FindTheCounterfeitLevelState& opening = fresh[static_cast<std::size_t>(LevelIndex())];
    return IsValidLevel(opening) ? &opening : nullptr;
}

// Draws places until it hits one with coins. With stacks of 1 and 11, the lone coin is false half
// the time instead of once in twelve. A total of 0 skips the loop, which could not end on an empty
// board; a positive total must therefore mean that some place holds a coin.
void CFindTheCounterfeitCore::DrawCounterfeitOnBoard(std::int32_t total)
{
    // Drawn by place first, so a coin on a small stack is the likelier choice.
    for (std::int32_t p = GameRand() % kPlaceCount; total > 0; p = GameRand() % kPlaceCount) {
        Stack& stack = m_places[static_cast<std::size_t>(p)];
        if (stack.empty()) continue;
        DrawCounterfeit(stack, static_cast<std::int32_t>(stack.size()));
        break;
    }
}

// Makes one of the lowest coins of the stack false, at most the given number of them. It doesn't
// clear an earlier false coin, so the stacks must hold only genuine ones beforehand.
void CFindTheCounterfeitCore::DrawCounterfeit(Stack& stack, std::int32_t among)
{
    const auto count = std::min(static_cast<std::int32_t>(stack.size()), among);
    // Also keeps the modulo below from dividing by zero.
    if (count <= 0) return;
    stack[static_cast<std::size_t>(GameRand() % count)]->weight = DrawWeight();
}

// Gives each place a band of ten layers, with higher coins in front: coin index 3 on place index 2
// gets the base layer plus 24. It also refreshes the counts, so calling it after a change to the
// stacks brings both up to date.
void CFindTheCounterfeitCore::UpdateCoinLayers()
{
    for (std::size_t p = 0; p < m_places.size(); ++p)
        for (std::size_t i = 0; i < m_places[p].size(); ++i)
            m_places[p][i]->sprite->SetLayer(BaseLayer() + 1 + 10 * static_cast<std::int32_t>(p) +
                                             static_cast<std::int32_t>(i));
    UpdateStackCounts();
}

void CFindTheCounterfeitCore::MakeStackCounts()
{
    // Count and list are added in pairs, so both vectors keep the same length. If a label can't be
    // made the rest are left out, and UpdateStackCounts goes no further than the labels there are.
    for (std::int32_t p = 0; p < kPlaceCount; ++p) {
        auto count = MakeStackLine();
        auto list = MakeStackLine();
        if (!count || !list) return;
        m_stackCounts.push_back(count);
        m_stackLists.push_back(list);
    }
    UpdateStackCounts();
}

THolder<Core::CLabel> CFindTheCounterfeitCore::MakeStackLine()
{
    auto label = Core::CLabel::Create(Core::GetFont(kVerdictFont), L"", 1, 6, 0xFFFFFFFFu, Core::CLabel::AlignCenter,
                                      Core::CLabel::AlignMiddle, kStackCountWidth, false, true);
    if (!label) return label;
    label->SetLayer(BaseLayer() + kVerdictLayer);
    AddChild(THolder<Core::CComponent>(label));
    return label;
}

// Rewrites text and position of each label from the stacks. The position is set anew as well,
// because Drop and OpeningCounts can move a table place.
void CFindTheCounterfeitCore::UpdateStackCounts()
{
    for (std::size_t p = 0; p < m_stackCounts.size() && p < m_places.size(); ++p) {
        const std::size_t count = m_places[p].size();
        // A pan says what it holds even with one coin, so that the two pans read alike.
        const bool pan = static_cast<std::int32_t>(p) >= kLeftPan;
        const std::size_t fewest = pan ? 1 : 2;
        std::wstring text;
        // Below the minimum the text stays empty, which hides the line without removing the label.
        if (count >= fewest) {
            text = Core::GetTextByKey(count == 1 ? kOneCoinText : kStackCountText);
            if (const auto at = text.find(L"{0}"); at != std::wstring::npos)
                text.replace(at, 3, std::to_wstring(count));
        }
        m_stackCounts[p]->SetText(text);
        const float below = pan ? kPanCountBelow : kStackCountBelow;
        m_stackCounts[p]->SetPosition(m_placePositions[p] + Vector2{0, below});
        // A stack hides the numbers of all but its top coin: they are listed under its count.
        std::wstring list;
        // Runs from the bottom coin to the top, with a space only between numbers: coins 4, 7 and
        // 9 read "4 7 9".
        for (std::size_t i = 0; i < count && count >= fewest; ++i)
            if (m_places[p][i]->mark) list += (list.empty() ? L"" : L" ") + m_places[p][i]->mark->GetText();
        if (p < m_stackLists.size()) {
            m_stackLists[p]->SetText(list);
            m_stackLists[p]->SetPosition(m_placePositions[p] + Vector2{0, below + kStackListBelow});
        }
    }
}

// A pan has a shadow only while it holds coins. Since landing coins call this, the shadow appears
// with the first touchdown and not when the coin joins the stack at the start of its flight.
void CFindTheCounterfeitCore::UpdateShadows()
{
    if (auto left = Part(&CScalesAnim::GetLeftShadow)) left->SetAlpha(m_places[kLeftPan].empty() ? 0.0f : 1.0f);
    if (auto right = Part(&CScalesAnim::GetRightShadow)) right->SetAlpha(m_places[kRightPan].empty() ? 0.0f : 1.0f);
}

void CFindTheCounterfeitCore::OnCoinLanded()
{
    Core::PlaySoundByName(kCoinLandSound, false, 0.0f);
    UpdateShadows();
}

// Carries the held coins with the pointer and lights the square that the drop would use.
void CFindTheCounterfeitCore::OnUpdate(const float& dt)
{
    TLevelCore::OnUpdate(dt);
    if (IsClosed() || IsBusy() || !m_dragging) return;
    const Vector2 m = Core::Input::MousePosition() - kScreenCentre;
    // The offsets were taken at the grip: a coin grabbed 5 pixels right of its middle stays 5
    // pixels left of the pointer, and the held coins keep their arrangement.
    for (std::size_t k = 0; k < m_dragged.size(); ++k)
        m_dragged[k]->sprite->SetPosition(m - m_dragOffsets[k]);
    if (m_dragged.empty()) return;
    // The lowest held coin decides, as it does in Drop when a new stack is founded.
    const Vector2 middle = m_dragged.front()->Position();
    for (const auto& spot : m_freeSpots) {
        const Vector2 at = spot->GetPosition();
        const bool under = std::fabs(middle.x - at.x) <= kSpotSize / 2 && std::fabs(middle.y - at.y) <= kSpotSize / 2;
        spot->SetAlpha(under ? kSpotLitAlpha : kSpotAlpha);
    }
}

// Only the left button raises presses; the key code carries the last keyboard key.
void CFindTheCounterfeitCore::OnPress(const Vector2& point, Core::Input::Key)
{
    const CScalesAnim::Part cup = Part(&CScalesAnim::GetCup);
    // The cup's world alpha serves as the sign that the board is fully shown; presses during a
    // fade are ignored.
    if (IsBusy() || !m_scales || !cup || cup->GetWorldAlpha() <= kLiveAlpha) return;
    m_targetPlace = kSeeking;
    // The pans before the table, and on each place the upper coins first.
    for (std::int32_t p = kPlaceCount - 1; p >= 0; --p) {
        const Stack& stack = m_places[static_cast<std::size_t>(p)];
        // The index is tested before it is decremented, so the loop reaches coin 0 and stops
        // without the unsigned value wrapping into the body.
        for (std::size_t i = stack.size(); i-- > 0;) {
            if (!stack[i]->sprite->HitTest(point)) continue;
            Pick(p, i, point);
            return;
        }
    }
}

// Lifts the coin at the index with everything lying on it, and notes where they came from in case
// the drop finds no place.
void CFindTheCounterfeitCore::Pick(std::int32_t place, std::size_t index, const Vector2& point)
{
    Core::PlaySoundByName(kCoinPickSound, false, 0.0f);
    Stack& stack = m_places[static_cast<std::size_t>(place)];
    m_dragging = true;
    // Together with m_targetPlace this is the way home: if Drop changes neither, LandDragged
    // returns the coins here.
    m_dropPoint = stack[index]->Position();
    m_dragged.clear();
    m_dragOffsets.clear();
    for (std::size_t k = index; k < stack.size(); ++k) {
        // Adding the index within the stack keeps the held coins in their order of overlap.
        stack[k]->sprite->SetLayer(BaseLayer() + static_cast<std::int32_t>(k) + kDragLayer);
        m_dragged.push_back(stack[k]);
        m_dragOffsets.push_back(point - kScreenCentre - stack[k]->Position());
    }
    // Done only after the coins were copied to m_dragged, whose holders keep them alive.
    stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(index), stack.end());
    m_targetPlace = place;
    UpdateStackCounts();
    UpdateShadows();
    // The pans' load changes: the last weighing no longer stands.
    m_outcome = 0;
    ShowVerdict(m_weighingsLeft);
    PickUp(m_dragged.front()->sprite);
    if (m_refusal) m_refusal->SetText(L"");
    // Comes after the erase, so that a table place whose coins are all in hand already counts as
    // free.
    ShowFreeSpots();
}

// Tries the cup first, then a stack or pan in reach, then a new stack on the table. Each choice
// only sets m_targetPlace and m_dropPoint; LandDragged does the moving.
void CFindTheCounterfeitCore::Drop(const Vector2&)
{
    if (!m_dragging) return;
    m_dragging = false;
    // Set before any flight starts, so that no coin can be picked up while others are landing.
    SetBusy(true);
    HideFreeSpots();
    if (Answer()) return;
    const std::int32_t reach = StackInReach();
    bool laid = reach >= 0;
    if (reach >= 0) {
        m_targetPlace = reach;
        m_dropPoint = TopOf(reach);
    } else if (!NewStackBlocked()) {
        const Vector2 at = m_dragged.front()->Position();
        const bool onTable = at.x >= kTableLeft && at.x <= kTableRight && at.y >= kTableTop && at.y <= kTableBottom;
        // An empty table place has no fixed spot: the first empty one is moved to where the coin
        // was let go. With no empty place the loop ends without laying anything.
        for (std::int32_t p = 0; onTable && p < kTablePlaces; ++p) {
            if (!m_places[static_cast<std::size_t>(p)].empty()) continue;
            m_placePositions[static_cast<std::size_t>(p)] = at;
            m_targetPlace = p;
            m_dropPoint = at;
            laid = true;
            break;
        }
    }
    // Not laid anywhere: the coin flies back, and the line says where a coin may go.
    if (m_refusal && !laid) m_refusal->SetText(Core::GetTextByKey(kRefusedText));
    LandDragged();
}

// Returns true when the drop was an answer, right or wrong, and has been dealt with. More than one
// held coin never counts as an answer, even right over the cup.
bool CFindTheCounterfeitCore::Answer()
{
    const CScalesAnim::Part cupPlace = Part(&CScalesAnim::GetCupPlace);
    if (m_dragged.size() != 1 || !cupPlace ||
        Core::Distance(m_dragged.front()->Position(), cupPlace->GetPosition()) >= kCupReach)
        return false;
    Coin coin = m_dragged.front();
    m_dragged.clear();
    if (coin->weight == CFindTheCounterfeitCoin::kGenuine) {
        Core::PlaySoundByName(kWrongSound, false, 0.0f);
        // Said in words too: the coins then gather and a new false coin is drawn.
        if (Host()) Host()->Remark(kWrongRemark);
        // Runs before the coin rejoins its stack, so the coin keeps its drag layer and flies back
        // above the others; Reset puts the layers right.
        UpdateCoinLayers();
        m_places[static_cast<std::size_t>(m_targetPlace)].push_back(coin);
        Fly(coin, m_dropPoint, kAnswerSeconds);
        // The wait is 0.35 s against a flight of 0.3 s. The coin has to arrive first, because
        // Reset starts new flights from where the coins are then.
        QueueAction(Core::CWaitAction::Create(kStagger + kAnswerSeconds))
            ->AddFollowUp(Core::CExecuteAction::Create(MakeDelegate(this, &CFindTheCounterfeitCore::OnCoinLanded)))
            ->AddFollowUp(Core::CExecuteAction::Create(MakeDelegate(this, &CFindTheCounterfeitCore::Reset)));
        return true;
    }
    Fly(coin, cupPlace->GetPosition(), kAnswerSeconds);
    // The coin is now in no stack, which leaves the board one short: the count IsValidLevel
    // accepts for a solved level. The busy flag set in Drop is not cleared on this path.
    m_answered = coin;
    if (CurrentLevel()) CurrentLevel()->solved = 1;
    Win();
    return true;
}

// Where the next coin would come to lie: the place itself when empty, and three steps above it
// when it holds three coins.
Vector2 CFindTheCounterfeitCore::TopOf(std::int32_t place) const
{
    const auto at = static_cast<std::size_t>(place);
    return {m_placePositions[at].x, m_placePositions[at].y - m_stackStep * static_cast<float>(m_places[at].size())};
}

// The first place whose top is in reach: a stack, or a pan even when empty.
std::int32_t CFindTheCounterfeitCore::StackInReach() const
{
    const Vector2 at = m_dragged.front()->Position();
    for (std::int32_t p = 0; p < kPlaceCount; ++p) {
        // An empty table place shows nothing to drop on, so it is passed over; only founding a
        // stack uses it.
        if (m_places[static_cast<std::size_t>(p)].empty() && p < kLeftPan) continue;
        if (Core::Distance(TopOf(p), at) < kStackReach) return p;
    }
    return -1;
}

bool CFindTheCounterfeitCore::NewStackBlocked() const
{
    for (const Coin& moving : m_dragged)
        for (const Stack& stack : m_places)
            for (const Coin& resting : stack)
                if (Core::Distance(moving->Position(), resting->Position()) < kStackReach) return true;
    return false;
}

// Appends the held coins to the target stack at once and sends the sprites after them. It needs at
// least one held coin, and m_targetPlace and m_dropPoint set by Pick or Drop.
void CFindTheCounterfeitCore::LandDragged()
{
    // From 600 pixels away this is 0.2 s. Three coins then take 0.25, 0.3 and 0.35 s, and the wait
    // before ClearBusy is also 0.35 s.
    const float t0 = Core::Distance(m_dragged.front()->Position(), m_dropPoint) / kSpreadSpeed;
    Stack& stack = m_places[static_cast<std::size_t>(m_targetPlace)];
    for (std::size_t j = 0; j < m_dragged.size(); ++j) {
        const float t = t0 + kStagger * static_cast<float>(j + 1);
        stack.push_back(m_dragged[j]);
        // Longer flights land less neatly: 0.25 s gives a = 10 and a sideways offset from -3 to 6
        // pixels. The minimum of 1 keeps the modulo from dividing by zero.
        const std::int32_t a = std::max(1, static_cast<std::int32_t>(40 * t));
        const Vector2 to{m_dropPoint.x + static_cast<float>(GameRand() % a - a / 3),
                         m_dropPoint.y - m_stackStep * static_cast<float>(j)};
        Fly(m_dragged[j], to, t)
            ->AddFollowUp(Core::CExecuteAction::Create(MakeDelegate(this, &CFindTheCounterfeitCore::OnCoinLanded)));
    }
    // Needs the coins already in their stack, because a layer follows from the place and the
    // height there.
    UpdateCoinLayers();
    QueueAction(Core::CWaitAction::Create(t0 + kStagger * static_cast<float>(m_dragged.size())))
        ->AddFollowUp(Core::CExecuteAction::Create(MakeDelegate(this, &CMiniGameCoreBase::ClearBusy)));
    m_dragged.clear();
}

// Starts a straight flight from where the coin is now and returns the action, so that callers can
// attach what happens on landing.
THolder<Core::CActionBase> CFindTheCounterfeitCore::Fly(const Coin& coin, const Vector2& to, float seconds)
{
    return AddAction(Core::CFlyAction::Create(coin->sprite, seconds,
                                              Core::DoLineStrategy<Vector2>::Create(coin->Position(), to),
                                              Core::MakeDoNothingStrategyVector2(), Core::MakeDoNothingStrategyFloat(),
                                              Core::MakeDoNothingStrategyFloat(), false));
}

// Restores the weighings, sends the coins in the stacks back to the opening layout and draws a new
// false coin. It serves both a restart and the aftermath of a wrong answer.
void CFindTheCounterfeitCore::Reset()
{
    if (!m_scales) return;
    SetBusy(true);
    if (m_glint) m_glint->SetState(MP_Emitter::Interrupted);
    m_weighingsLeft = kWeighings;
    m_outcome = 0;
    ShowVerdict(m_weighingsLeft);
    if (m_refusal) m_refusal->SetText(L"");
    // Hidden at once, as the pans have just been vacated; OnCoinLanded brings a shadow back if the
    // opening layout puts coins on that pan.
    for (auto shadow : {Part(&CScalesAnim::GetLeftShadow), Part(&CScalesAnim::GetRightShadow)})
        if (shadow) shadow->SetAlpha(0);
    Stack coins;
    for (Stack& stack : m_places) {
        coins.insert(coins.end(), stack.begin(), stack.end());
        stack.clear();
    }
    // Every coin goes back where the level began, apart on the table, so that after a wrong answer
    // the player can tell the coins apart again; one stack on place 0 when that layout is unknown.
    // In the order of their numbers, each coin goes back to the place it opened on.
    std::stable_sort(coins.begin(), coins.end(),
                     [](const Coin& a, const Coin& b) { return a->Number() < b->Number(); });
    // This call also moves the table places back to their opening spots, so it has to come before
    // the targets are computed from m_placePositions.
    const std::vector<std::int32_t> counts = OpeningCounts(static_cast<std::int32_t>(coins.size()));
    // Counts coins across all places for the stagger: the first gets none, the twelfth 0.55 s.
    std::int32_t h = -1;
    // next stays within coins, because the counts add up to the number of coins in either outcome
    // of OpeningCounts.
    for (std::size_t p = 0, next = 0; p < m_places.size(); ++p)
        for (std::int32_t j = 0; j < counts[p]; ++j) {
            const Coin& coin = coins[next++];
            ++h;
            const Vector2 to{m_placePositions[p].x + Jitter(),
                             m_placePositions[p].y - m_stackStep * static_cast<float>(j)};
            const float d = Core::Distance(coin->Position(), to) / kSpreadSpeed;
            // The old false coin becomes genuine here, before the new one is drawn at the end, so
            // that two never exist side by side.
            coin->weight = CFindTheCounterfeitCoin::kGenuine;
            m_places[p].push_back(coin);
            Fly(coin, to, d + kStagger * static_cast<float>(h))
                ->AddFollowUp(Core::CExecuteAction::Create(MakeDelegate(this, &CFindTheCounterfeitCore::OnCoinLanded)));
        }
    UpdateCoinLayers();
    // For twelve coins this is 0.55 + 0.5 = 1.05 s.
    QueueAction(Core::CWaitAction::Create(kStagger * static_cast<float>(h) + kResetPause))
        ->AddFollowUp(Core::CExecuteAction::Create(MakeDelegate(this, &CMiniGameCoreBase::ClearBusy)));
    DrawCounterfeitOnBoard(static_cast<std::int32_t>(coins.size()));
}

std::vector<std::int32_t> CFindTheCounterfeitCore::OpeningCounts(std::int32_t coins)
{
    std::vector<std::int32_t> counts(static_cast<std::size_t>(kPlaceCount), 0);
    // The fallback, one stack on place 0, stands until the opening layout has proved usable.
    counts[0] = coins;
    const FindTheCounterfeitLevelState* level = OpeningLevel();
    if (!level) return counts;
    const FindTheCounterfeitLevelState& opening = *level;
    std::int32_t total = 0;
    for (const auto& place : opening.placeStates)
        total += place.coinCount;
    // A layout for another number of coins would leave some without a place or run past the end of
    // the list, so the fallback is kept and no place is moved.
    if (total != coins) return counts;
    for (std::int32_t p = 0; p < kPlaceCount; ++p) {
        const auto at = static_cast<std::size_t>(p);
        counts[at] = opening.placeStates[at].coinCount;
        // Only table places are put back. The pans keep the positions read from the scales.
        if (p < kTablePlaces)
            m_placePositions[at] = {static_cast<float>(opening.placeStates[at].x),
                                    static_cast<float>(opening.placeStates[at].y)};
    }
    return counts;
}

// Weighs the pans and starts the tilt. The weighing is not deducted here but in ReturnScales, so
// the busy flag must hold in between or a second press would weigh again.
void CFindTheCounterfeitCore::OnMeasure(ControlHolder, const Vector2&, Core::Input::Key)
{
    const CScalesAnim::Part cup = Part(&CScalesAnim::GetCup);
    if (IsBusy() || !cup || cup->GetWorldAlpha() < kLiveAlpha) return;
    // The balance does nothing more once the weighings are spent; the line says why.
    if (m_weighingsLeft <= 0) {
        if (m_refusal) m_refusal->SetText(Core::GetTextByKey(kNoWeighingText));
        return;
    }
    if (m_refusal) m_refusal->SetText(L"");
    m_leftWeight = m_rightWeight = 0;
    for (const Coin& coin : m_places[kLeftPan])
        m_leftWeight += coin->weight;
    for (const Coin& coin : m_places[kRightPan])
        m_rightWeight += coin->weight;
    SetBusy(true);
    // 1 means the left pan is heavier, -1 the right, 2 level, and 0 elsewhere means no weighing
    // stands. Three genuine coins against three make 60 to 60; with a light one on the left, 59 to
    // 60 gives -1.
    m_outcome = m_leftWeight == m_rightWeight ? 2 : m_leftWeight > m_rightWeight ? 1 : -1;
    // The line already announces the count after this weighing, while m_weighingsLeft drops only
    // when the pans return.
    ShowVerdict(m_weighingsLeft - 1);
    const float d = m_tiltDuration;
    const auto leftCup = Part(&CScalesAnim::GetLeftCup);
    const auto rightCup = Part(&CScalesAnim::GetRightCup);
    const auto leftShadow = Part(&CScalesAnim::GetLeftShadow);
    const auto rightShadow = Part(&CScalesAnim::GetRightShadow);
    // Two empty pans, 0 against 0, also end up here and cost a weighing. The beam merely sways to
    // show that it was used.
    if (m_leftWeight == m_rightWeight) {
        const float lx = kNudgeShiftX / 4, ly = -kNudgeShiftY / 4, rx = -kNudgeShiftX / 6, ry = kNudgeShiftY / 6;
        Turn(0, kNudgeAngle / 4, d / 4);
        Move(leftCup, lx, ly, d / 4);
        MoveCoins(kLeftPan, lx, ly, d / 4);
        Move(leftShadow, lx, ly, d / 4);
        MoveCoins(kRightPan, rx, ry, d / 6);
        Move(rightShadow, rx, ry, d / 6);
        // The return begins after d / 6, about 0.13 s, while the left side's moves of 0.2 s still
        // run. That is why ReturnScales aims at fixed rest positions and not at shifts back.
        Move(rightCup, rx, ry, d / 6)
            ->AddFollowUp(Core::CExecuteAction::Create(MakeDelegate(this, &CFindTheCounterfeitCore::ReturnScales)));
        return;
    }
    // The heavier pan goes down, the lighter comes up; both come closer to the middle.
    const float side = m_leftWeight > m_rightWeight ? 1.0f : -1.0f;
    // With the left pan heavier, side is 1: the left cup's y grows by m_cupShiftY, which is
    // downwards, and the right cup's shrinks by the same amount.
    Turn(0, -side * m_tiltAngle, d);
    Move(leftCup, m_cupShiftX, side * m_cupShiftY, d);
    MoveCoins(kLeftPan, m_cupShiftX, side * m_cupShiftY, d);
    Move(leftShadow, m_cupShiftX, side * m_cupShiftY, d);
    MoveCoins(kRightPan, -m_cupShiftX, -side * m_cupShiftY, d);
    Move(rightShadow, -m_cupShiftX, -side * m_cupShiftY, d);
    // The return hangs on this last move, and the one-second hold lets the player see the tilt.
    Move(rightCup, -m_cupShiftX, -side * m_cupShiftY, d)
        ->AddFollowUp(Core::CWaitAction::Create(kHoldSeconds))
        ->AddFollowUp(Core::CExecuteAction::Create(MakeDelegate(this, &CFindTheCounterfeitCore::ReturnScales)));
}

// Spends the weighing, swings everything back and frees the board. It relies on the two weights
// OnMeasure left in m_leftWeight and m_rightWeight to know which way the beam leans.
void CFindTheCounterfeitCore::ReturnScales()
{
    // Testing for exactly 0 after the decrement starts the glint once, with the last weighing.
    if (--m_weighingsLeft == 0) StartGlint();
    ShowVerdict(m_weighingsLeft);
    const bool nudge = m_leftWeight == m_rightWeight;
    const float d = nudge ? m_tiltDuration / 6 : m_tiltDuration;
    const float side = m_leftWeight > m_rightWeight ? 1.0f : -1.0f;
    // A nudge turns to kNudgeAngle / 4 in d / 4. After d / 6 it has covered two thirds of that,
    // which is kNudgeAngle / 6, so the way back starts at the angle reached.
    Turn(nudge ? kNudgeAngle / 6 : -side * m_tiltAngle, 0, d);
    // Pans and shadows go back to where they rest, so frame-sized overlaps of a nudge never drift.
    THolder<Core::CActionBase> last;
    for (std::size_t k = 0; k < kPanParts; ++k) {
        // A shift of 0, 0 brings the bottom coin to the pan's own place, and the stack comes along
        // with its pan.
        if (k == 1) MoveCoins(kLeftPan, 0, 0, d);
        if (k == 2) MoveCoins(kRightPan, 0, 0, d);
        const CScalesAnim::Part part = Part(kPanPartGetters[k]);
        if (part) last = MoveTo(part, m_panRest[k], d);
    }
    // The moves take the same time, so the last one can stand for them all. If the scales yielded
    // no part there is nothing to wait for, and the board is freed directly or it would stay
    // locked.
    if (last)
        last->AddFollowUp(Core::CExecuteAction::Create(MakeDelegate(this, &CMiniGameCoreBase::ClearBusy)));
    else
        ClearBusy();
}

THolder<Core::CActionBase> CFindTheCounterfeitCore::Turn(float from, float to, float seconds)
{
    return AddAction(Core::MakeRotateAction(Part(&CScalesAnim::GetShoulder), seconds,
                                            Core::DoLineStrategy<float>::Create(from, to), false));
}

// Moves by a shift from where the part stands at the call, unlike MoveTo, which takes a fixed
// target.
THolder<Core::CActionBase> CFindTheCounterfeitCore::Move(const CScalesAnim::Part& part, float dx, float dy,
                                                         float seconds)
{
    const Vector2 from = part ? part->GetPosition() : Vector2{0, 0};
    return AddAction(Core::CFlyAction::Create(part, seconds,
                                              Core::DoLineStrategy<Vector2>::Create(from, from + Vector2{dx, dy}),
                                              Core::MakeDoNothingStrategyVector2(), Core::MakeDoNothingStrategyFloat(),
                                              Core::MakeDoNothingStrategyFloat(), false));
}

// Reads the part's position without a test, so the part must exist; ReturnScales checks that
// first.
THolder<Core::CActionBase> CFindTheCounterfeitCore::MoveTo(const CScalesAnim::Part& part, const Vector2& to,
                                                           float seconds)
{
    return AddAction(Core::CFlyAction::Create(part, seconds,
                                              Core::DoLineStrategy<Vector2>::Create(part->GetPosition(), to),
                                              Core::MakeDoNothingStrategyVector2(), Core::MakeDoNothingStrategyFloat(),
                                              Core::MakeDoNothingStrategyFloat(), false));
}

// The bottom coin goes to the pan's place plus the shift; the others keep their offsets to it.
void CFindTheCounterfeitCore::MoveCoins(std::int32_t pan, float dx, float dy, float seconds)
{
    const Stack& stack = m_places[static_cast<std::size_t>(pan)];
    if (stack.empty()) return;
    // Offsets are measured from the bottom coin: with it at 102, 50 and the next at 99, 44, the
    // second stays 3 left and 6 above wherever the stack goes. The bottom coin's own jitter is
    // lost on the way.
    const Vector2 bottom = stack.front()->Position();
    const Vector2 base = m_placePositions[static_cast<std::size_t>(pan)] + Vector2{dx, dy};
    for (const Coin& coin : stack)
        Fly(coin, base + (coin->Position() - bottom), seconds);
}

void CFindTheCounterfeitCore::MakeVerdict()
{
    m_verdict = Core::CLabel::Create(Core::GetFont(kVerdictFont), L"", 1, 6, 0xFFFFFFFFu, Core::CLabel::AlignCenter,
                                     Core::CLabel::AlignMiddle, kVerdictWidth, false, true);
    if (!m_verdict) return;
    m_verdict->SetPositionXY(0, kVerdictY);
    m_verdict->SetLayer(BaseLayer() + kVerdictLayer);
    AddChild(THolder<Core::CComponent>(m_verdict));
    ShowVerdict(m_weighingsLeft);
}

// Starts out empty. The line serves two messages, a coin that could not be laid and a balance with
// no weighings left, and is blanked by the next pick-up, weighing or reset.
void CFindTheCounterfeitCore::MakeRefusal()
{
    m_refusal = Core::CLabel::Create(Core::GetFont(kVerdictFont), L"", 1, 6, 0xFFFFFFFFu, Core::CLabel::AlignCenter,
                                     Core::CLabel::AlignMiddle, kStrayLineWidth, false, true);
    if (!m_refusal) return;
    m_refusal->SetPosition(kStrayLinePlace);
    m_refusal->SetLayer(BaseLayer() + kVerdictLayer);
    AddChild(THolder<Core::CComponent>(m_refusal));
}

bool CFindTheCounterfeitCore::TablePlaceFree() const
{
    for (std::int32_t p = 0; p < kTablePlaces && static_cast<std::size_t>(p) < m_places.size(); ++p)
        if (m_places[static_cast<std::size_t>(p)].empty()) return true;
    return false;
}

// Tells whether letting go anywhere on a square around this point would found a stack. It mirrors
// the tests in Drop, so a change to StackInReach or NewStackBlocked has to be matched here.
bool CFindTheCounterfeitCore::SpotFree(const Vector2& at) const
{
    const float half = kSpotSize / 2;
    if (at.x - half < kTableLeft || at.x + half > kTableRight || at.y - half < kTableTop || at.y + half > kTableBottom)
        return false;
    // Half the diagonal, about 19.8 pixels for a square of 28. A coin that is kStackReach plus
    // this far from the middle is at least kStackReach away from any point of the square.
    const float corner = half * std::numbers::sqrt2_v<float>;
    // The held coins keep their places about the first one: each must clear the resting coins too.
    float heldSpread = 0;
    for (const Vector2& offset : m_dragOffsets)
        heldSpread = std::max(heldSpread, Core::Distance(offset, m_dragOffsets.front()));
    for (std::int32_t p = 0; p < kPlaceCount && static_cast<std::size_t>(p) < m_places.size(); ++p) {
        const Stack& stack = m_places[static_cast<std::size_t>(p)];
        // Pans count even when empty, because StackInReach would take the coin there.
        if ((!stack.empty() || p >= kLeftPan) && Core::Distance(TopOf(p), at) < kStackReach + corner) return false;
        for (const Coin& coin : stack)
            if (Core::Distance(coin->Position(), at) < kStackReach + corner + heldSpread) return false;
    }
    return true;
}

// Must run after Pick has filled m_dragOffsets and emptied the stack, as SpotFree reads both.
void CFindTheCounterfeitCore::ShowFreeSpots()
{
    HideFreeSpots();
    if (!TablePlaceFree()) return;
    const auto& texture = Anims::GetTextureEntry(Anims::TextureId::black_hole);
    // With the present sizes the rows lie at y 115 and 155 and the columns at x -115 to 285, so 2
    // rows of 11 squares are tried.
    for (float y = kTableTop + kSpotInset; y <= kTableBottom - kSpotInset; y += kSpotStep)
        for (float x = kTableLeft + kSpotInset; x <= kTableRight - kSpotInset; x += kSpotStep) {
            if (!SpotFree({x, y})) continue;
            auto spot = Core::CSprite::Create(texture, 1, 6, kSpotColour);
            spot->SetScale(Vector2{kSpotSize, kSpotSize});
            spot->SetPosition(Vector2{x, y});
            spot->SetAlpha(kSpotAlpha);
            // Below the coins, whose layers begin one higher.
            spot->SetLayer(BaseLayer());
            AddChild(spot);
            m_freeSpots.push_back(spot);
        }
}

void CFindTheCounterfeitCore::HideFreeSpots()
{
    for (const auto& spot : m_freeSpots)
        spot->Remove(false);
    m_freeSpots.clear();
}

// Puts the last result, if one stands, above the number of weighings left. The number is a
// parameter because OnMeasure shows it before it is deducted.
void CFindTheCounterfeitCore::ShowVerdict(std::int32_t weighings)
{
    if (!m_verdict) return;
    const wchar_t* said = m_outcome == 1    ? L"Texts.findthecounterfeit_left"
                          : m_outcome == -1 ? L"Texts.findthecounterfeit_right"
                          : m_outcome == 2  ? L"Texts.findthecounterfeit_level"
                                            : nullptr;
    std::wstring count = Core::GetTextByKey(L"Texts.findthecounterfeit_count");
    // A translation without the placeholder is shown unchanged; 3 is the length of "{0}".
    if (const auto at = count.find(L"{0}"); at != std::wstring::npos)
        count.replace(at, 3, std::to_wstring(std::max(weighings, 0)));
    m_verdict->SetText(said ? Core::GetTextByKey(said) + L"\n" + count : count);
}

void CFindTheCounterfeitCore::StartGlint()
{
    // A glint from an earlier round is taken down first, so that no second emitter is left on the
    // board.
    if (m_glint) {
        RemoveChild(THolder<Core::CComponent>(m_glint));
        m_glint->Remove(false);
        m_glint = nullptr;
    }
    MP_Manager& manager = MP_Manager::GetInstance();
    THolder<MP_Emitter> source = manager.FindEmitterByName(kGlint);
    // Works on a duplicate, so the position, layer and state set below belong to this board's
    // glint and not to the named emitter.
    if (source) m_glint = manager.GetEmitter(manager.DuplicateEmitter(source->GetId()));
    const auto cup = Core::DynamicCast<Core::CSprite>(Part(&CScalesAnim::GetCup));
    if (!m_glint || !cup) {
        // The answer is due all the same; only the hint is missing.
        platform::LogLine(std::string("glint emitter \"") + kGlint + "\" is not loaded; no glint");
        m_glint = nullptr;
        return;
    }
    m_glint->SetImageFromSprite(cup, 1, 100);
    m_glint->SetPosition(cup->GetPosition());
    m_glint->SetLayer(BaseLayer() + 1);
    Magic_SetInterrupt(m_glint->GetId(), false);
    Magic_SetLoopMode(m_glint->GetId(), 1);
    Magic_SetRandomMode(m_glint->GetId(), 1);
    m_glint->SetState(MP_Emitter::Running);
    AddChild(m_glint);
}

// Looks in the cup, then in the stacks, then among the held coins, since a coin being carried is
// in no stack. The result is null when no coin is false.
CFindTheCounterfeitCore::Coin CFindTheCounterfeitCore::FindCounterfeit() const
{
    if (m_answered && m_answered->weight != CFindTheCounterfeitCoin::kGenuine) return m_answered;
    for (const Stack& stack : m_places)
        for (const Coin& coin : stack)
            if (coin->weight != CFindTheCounterfeitCoin::kGenuine) return coin;
    for (const Coin& coin : m_dragged)
        if (coin->weight != CFindTheCounterfeitCoin::kGenuine) return coin;
    return nullptr;
}

void CFindTheCounterfeitCore::SaveState()
{
    TLevelCore::SaveState();
    FindTheCounterfeitLevelState* level = CurrentLevel();
    // After ClearBoard m_places is empty and the sizes differ, so a late save leaves the record
    // alone and doesn't write an empty board over it.
    if (!level || m_places.size() != level->placeStates.size()) return;
    for (std::size_t p = 0; p < m_places.size(); ++p) {
        FindTheCounterfeitPlaceState& entry = level->placeStates[p];
        entry.coinCount = static_cast<std::int32_t>(m_places[p].size());
        // Coins still held (the window closed mid-drag) are saved as let go back where they were
        // picked up: the board keeps all twelve and every finished move.
        if (m_dragging && static_cast<std::int32_t>(p) == m_targetPlace)
            entry.coinCount += static_cast<std::int32_t>(m_dragged.size());
        // A pan's position is read from the scales when the board is built, so only its count is
        // stored.
        if (p >= static_cast<std::size_t>(kTablePlaces)) continue;
        entry.x = Minigames::StoredCoordinate(m_placePositions[p].x);
        entry.y = Minigames::StoredCoordinate(m_placePositions[p].y);
    }
    // The weighings left are passed on only for a board with its answer in the cup, where
    // LayAnswer takes them up again; otherwise -1 is passed.
    CCounterfeitKeptNumbers::Keep(*level, BoardNumbers(), m_answered ? m_weighingsLeft : -1);
}

void CFindTheCounterfeitCore::ShowEntryMessage()
{
    RemarkLevelEntry("findthecounterfeit_entry", WithoutLevel::BaseEntry);
}

// Dropping the holders is enough for the coins, whose destructor removes the sprite. Labels, glint
// and squares have no such owner and are removed one by one.
void CFindTheCounterfeitCore::ClearBoard()
{
    m_places.clear();
    m_dragged.clear();
    m_dragOffsets.clear();
    m_answered = nullptr;
    if (m_glint) m_glint->Remove(false);
    m_glint = nullptr;
    if (m_verdict) m_verdict->Remove(false);
    m_verdict = nullptr;
    if (m_refusal) m_refusal->Remove(false);
    m_refusal = nullptr;
    HideFreeSpots();
    for (auto* labels : {&m_stackCounts, &m_stackLists}) {
        for (auto& label : *labels)
            label->Remove(false);
        labels->clear();
    }
    m_outcome = 0;
}

void CFindTheCounterfeitCore::OnClose()
{
    TLevelCore::OnClose();
    CScalesAnim::Button button;
    // The button is reached through m_scales, so the handler has to be taken off before the scales
    // are let go.
    if (m_scales && m_scales->GetToggleButton(button))
        button->GetClickEvent().Remove(MakeDelegate(this, &CFindTheCounterfeitCore::OnMeasure));
    ClearBoard();
    if (m_scales) m_scales->Remove(false);
    // Activate builds the board only while this is null, so clearing it lets the core be opened
    // again.
    m_scales = nullptr;
}

} // namespace Minigames
