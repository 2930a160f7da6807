#include "game/minigames/CoinPuzzleCore.h"
#include "anims/pieces/CoinPianoPieces.h"
#include "anims/registry/TextureTable.h"
#include "core2/DoLineStrategy.h"
#include "core2/ExecuteAction.h"
#include "core2/FlyAction.h"
#include "core2/FontCache.h"
#include "core2/Label.h"
#include "core2/PointerInput.h"
#include "core2/SoundByName.h"
#include "core2/Sprite.h"
#include "core2/TextTable.h"
#include "core2/WaitAction.h"
#include "game/minigames/BoardReach.h"
#include "game/minigames/ScreenPlaces.h"
#include "game/minigames/PuzzleSounds.h"
#include <cmath>
#include <numbers>
#include <set>
#include <string>

using namespace State;

namespace Minigames {

using Core::THolder;
using Core::Vector2;

namespace {

using Minigames::kScreenCentre;
constexpr float kRadius = 300.0f;
constexpr float kArcDrop = 100.0f;
constexpr float kAngleStep = std::numbers::pi_v<float> / 12;
constexpr std::int32_t kSpareSlots = 4;
constexpr std::uint32_t kRimColour = 0xFFE8E2C8;
constexpr float kSocketSize = 66.0f;
constexpr float kRimSize = 80.0f;
// A slot marker is a coin picture tinted magenta; its tint's alpha gives way to the marker's own:
// unseen at rest, faint while a pair is carried.
constexpr std::uint32_t kMarkerTint = 0x0FF00FF0;
constexpr float kMarkerCarryAlpha = 0.2f;
constexpr float kMarkerFadeSeconds = 0.3f;
// The free places stay faintly drawn as empty sockets, so that the gap a pair must go into can be
// seen before a pair is lifted.
constexpr float kFreeSocketAlpha = 0.4f;
constexpr float kCoinHoverScale = 1.06f;
constexpr float kPairLightSize = 88.0f;
// On the board's base layer the sockets' grounds; above them the sockets (and the lights), the coins
// over those, a carried pair with its lights over everything.
constexpr std::int32_t kSocketLayer = 1;
constexpr std::int32_t kRowCoinLayer = 2;
constexpr std::int32_t kCarriedLightLayer = 3;
constexpr std::int32_t kCarriedLayer = 4;
// Under each free socket an opaque ground, so that no mark of the board's picture shows through the
// faint socket; tinted so that the socket over it looks as it does over the bare board.
constexpr std::uint32_t kSocketGroundColour = 0xFF7AAE4E;
constexpr char kRefusedSound[] = "minigames\\slide_block";
// What a refused drop says depends on what lay under the pair's leading coin: a coin, a free place
// without a free neighbour for the other coin, or no place at all.
constexpr wchar_t kRefusedOnCoin[] = L"Texts.coinpuzzle_refused_coin";
constexpr wchar_t kRefusedLone[] = L"Texts.coinpuzzle_refused_lone";
constexpr wchar_t kRefusedOff[] = L"Texts.coinpuzzle_refused_off";
// The refusal is written on the board under the row, where it hides no button of the bar above.
constexpr char kRefusalFont[] = "fonts/DialogText.bin";
constexpr float kRefusalY = 115.0f;
// Under it, the line that names the pair that went home, counted among the coins from the left end.
constexpr float kHeldY = 162.0f;
constexpr wchar_t kRefusedPair[] = L"Texts.coinpuzzle_refused_pair";
constexpr float kRefusalWidth = 600.0f;
constexpr std::int32_t kRefusalLayer = 5;
constexpr float kScaleSeconds = 0.2f;
constexpr float kBaseSpeed = 40.0f;
constexpr float kSpeedPerPixel = 5.0f;
constexpr float kLooseGrip = 50.0f;
using Minigames::kCoinPickSound;
using Minigames::kCoinLandSound;

// A place among the coins in words ("1st", "2nd", ...) as the puzzle texts name it; a place they do
// not name is told by its number.
std::wstring PlaceWords(std::int32_t n)
{
    const Core::TextRecord record = Core::GetTextRecord(L"Texts.coinpuzzle_place_" + std::to_wstring(n));
    return record.id.empty() ? std::to_wstring(n) : record.text;
}

// Moves `from` towards `to` by at most `step`, never beyond it.
float Approach(float from, float to, float step)
{
    if (to > from) return std::min(from + step, to);
    if (to < from) return std::max(from - step, to);
    return from;
}

THolder<Core::CActionBase> ScaleTo(const THolder<Core::CAnimation>& picture, float scale)
{
    return Core::MakeScaleAction(picture, kScaleSeconds,
                                 Core::DoLineStrategy<Vector2>::Create(picture->GetScale(), Vector2{scale, scale}),
                                 false);
}

} // namespace

float CCoinPuzzleCore::SlotAngle(std::int32_t k, std::int32_t count)
{
    return static_cast<float>(k) * kAngleStep + static_cast<float>(13 - count) * kAngleStep * 0.5f;
}

Vector2 CCoinPuzzleCore::SlotPosition(std::int32_t k, std::int32_t count)
{
    const float a = SlotAngle(k, count);
    return {-kRadius * std::cos(a), kRadius * 0.25f - kRadius * std::sin(a) + kRadius * 0.5f - kArcDrop * 0.5f - 50};
}

bool CCoinPuzzleCore::IsValidLevel(const CoinPuzzleLevelState& level) const
{
    const auto count = static_cast<std::int32_t>(level.coins.size());
    if (count < 2 || !Minigames::IsCount(level.moves)) return false;
    const std::int32_t slots = count + kSpareSlots;
    std::set<std::int32_t> taken;
    std::set<std::int32_t> homes;
    for (const CoinPuzzleCoinState& coin : level.coins) {
        if (coin.slot < 0 || coin.slot >= slots || coin.homeSlot < 0 || coin.homeSlot >= slots) return false;
        if (!taken.insert(coin.slot).second || !homes.insert(coin.homeSlot).second) return false;
    }
    return true;
}

bool CCoinPuzzleCore::IsSolved()
{
    const CoinPuzzleLevelState* level = CurrentLevel();
    return level != nullptr && level->solved > 0;
}

void CCoinPuzzleCore::Activate()
{
    TLevelCore::Activate();
    // A layout built stepwise activates again once its frame exists; the board is made once.
    if (!FrameAnim() || !CurrentLevel() || m_background) return;
    m_background = Anims::CCoinBack::Create();
    AddChild(m_background);
    m_background->SetPositionXY(0, -50);
    SetupLevel();
    MakeRefusalLine();
    if (IsSolved()) SetBusy(true);
}

void CCoinPuzzleCore::MakeRefusalLine()
{
    m_refusalLine = MakeLine(kRefusalY);
    m_heldLine = MakeLine(kHeldY);
}

THolder<Core::CLabel> CCoinPuzzleCore::MakeLine(float y)
{
    auto line = Core::CLabel::Create(Core::GetFont(kRefusalFont), L"", 1, 6, 0xFFFFFFFFu, Core::CLabel::AlignCenter,
                                     Core::CLabel::AlignMiddle, kRefusalWidth, false, true);
    if (!line) return line;
    line->SetPositionXY(0, y);
    line->SetLayer(BaseLayer() + kRefusalLayer);
    AddChild(THolder<Core::CComponent>(line));
    return line;
}

void CCoinPuzzleCore::ClearRefusal()
{
    if (m_refusalLine) m_refusalLine->SetText(L"");
    if (m_heldLine) m_heldLine->SetText(L"");
}

void CCoinPuzzleCore::ClearBoard()
{
    for (auto& marker : m_markers)
        marker->Remove(false);
    m_markers.clear();
    for (auto& socket : m_sockets)
        socket->Remove(false);
    m_sockets.clear();
    for (auto& light : m_lights)
        light->Remove(false);
    m_lights.clear();
    for (auto& ground : m_grounds)
        ground->Remove(false);
    m_grounds.clear();
    m_coins.clear();
    m_picked = {};
    m_target.clear();
    m_slotPositions.clear();
    m_slotContents.clear();
}

void CCoinPuzzleCore::SetupLevel()
{
    const CoinPuzzleLevelState* level = CurrentLevel();
    if (!level) return;
    ClearBoard();
    m_moves = level->moves;
    m_slotCount = static_cast<std::int32_t>(level->coins.size()) + kSpareSlots;
    for (std::int32_t k = 0; k < m_slotCount; ++k) {
        m_slotPositions.push_back(SlotPosition(k, m_slotCount));
        m_slotContents.push_back(kEmpty);
        THolder<Core::CContainer> socket = MakeSocket(m_slotPositions.back());
        socket->SetAlpha(kFreeSocketAlpha);
        AddChild(socket);
        m_sockets.push_back(socket);
        THolder<Core::CAnimation> marker = Anims::CPuzzleCoin0::Create();
        if (!marker->GetChildren().empty())
            if (auto tint = Core::DynamicCast<Core::CSprite>(marker->GetChildren().front()))
                tint->SetColor(kMarkerTint);
        marker->SetPosition(m_slotPositions.back());
        marker->SetLayer(BaseLayer() + 1);
        marker->SetAlpha(0);
        AddChild(marker);
        m_markers.push_back(marker);
        auto light = Core::CSprite::Create(Anims::GetTextureEntry(Anims::TextureId::black_hole), 5, 6, kLitColour);
        light->SetScale({kPairLightSize, kPairLightSize});
        light->SetPosition(m_slotPositions.back());
        light->SetLayer(BaseLayer() + kSocketLayer);
        light->SetVisible(false);
        AddChild(light);
        m_lights.push_back(light);
    }
    for (const CoinPuzzleCoinState& entry : level->coins) {
        auto coin = Core::Make<CCoinPuzzle>(entry.kind != 0, entry.slot, entry.homeSlot);
        m_target.push_back(entry.targetBit != 0);
        m_slotContents[static_cast<std::size_t>(entry.slot)] = static_cast<std::int32_t>(m_coins.size());
        coin->SetPosition(m_slotPositions[static_cast<std::size_t>(entry.slot)]);
        coin->picture->SetLayer(BaseLayer() + kRowCoinLayer);
        AddChild(coin->picture);
        m_coins.push_back(coin);
    }
    m_hovered = {-1, -1};
    SetBusy(false);
}

THolder<Core::CContainer> CCoinPuzzleCore::MakeSocket(const Vector2& at)
{
    auto socket = Core::Make<Core::CContainer>();
    const auto part = [&](Anims::TextureId texture, std::uint32_t colour, float size) {
        auto sprite = Core::CSprite::Create(Anims::GetTextureEntry(texture), 1, 6, colour);
        sprite->SetScale({size, size});
        socket->AddChild(sprite);
    };
    auto ground =
        Core::CSprite::Create(Anims::GetTextureEntry(Anims::TextureId::black_hole), 1, 6, kSocketGroundColour);
    ground->SetScale({kSocketSize, kSocketSize});
    ground->SetPosition(at);
    ground->SetLayer(BaseLayer());
    AddChild(ground);
    m_grounds.push_back(ground);
    part(Anims::TextureId::Minigames_TrunkLockPuzzle_coinplace, kRimColour, kRimSize);
    part(Anims::TextureId::black_hole, kSocketColour, kSocketSize);
    socket->SetPosition(at);
    socket->SetLayer(BaseLayer() + kSocketLayer);
    return socket;
}

bool CCoinPuzzleCore::CoinsLive() const
{
    return !m_coins.empty() && m_coins.front()->picture->GetWorldAlpha() >= 1.0f;
}

Vector2 CCoinPuzzleCore::PairMidpoint(std::int32_t slot) const
{
    const auto& a = m_coins[static_cast<std::size_t>(m_slotContents[static_cast<std::size_t>(slot)])];
    const auto& b = m_coins[static_cast<std::size_t>(m_slotContents[static_cast<std::size_t>(slot) + 1])];
    return (a->Position() + b->Position()) * 0.5f;
}

// From the middle of the places `slot` and `slot + 1` to the first of them.
Vector2 CCoinPuzzleCore::HalfPair(std::int32_t slot) const
{
    const auto at = static_cast<std::size_t>(slot);
    return (m_slotPositions[at] - m_slotPositions[at + 1]) * 0.5f;
}

// The grip (along the pair, across it) as an offset from the middle of a pair lying along `half`.
Vector2 CCoinPuzzleCore::GripIn(const Vector2& half, const Vector2& grip)
{
    return {half.x * grip.x - half.y * grip.y, half.y * grip.x + half.x * grip.y};
}

bool CCoinPuzzleCore::Holds(std::int32_t slot) const
{
    return slot >= 0 && slot < m_slotCount && m_slotContents[static_cast<std::size_t>(slot)] != kEmpty;
}

std::int32_t CCoinPuzzleCore::PairUnder(const Vector2& m) const
{
    for (std::int32_t i = 0; i + 1 < m_slotCount; ++i) {
        if (!Holds(i) || !Holds(i + 1)) continue;
        if (Core::Distance(PairMidpoint(i), m) < kPickRadius) return i;
    }
    return PairOfCoinUnder(m);
}

// A press on a coin takes it with the neighbour on the side the pointer leans to (the only one
// when the other side is free).
std::int32_t CCoinPuzzleCore::PairOfCoinUnder(const Vector2& m) const
{
    for (std::int32_t k = 0; k < m_slotCount; ++k) {
        if (!Holds(k)) continue;
        const Vector2 at = m_coins[static_cast<std::size_t>(m_slotContents[static_cast<std::size_t>(k)])]->Position();
        if (Core::Distance(at, m) >= kOnCoin) continue;
        const bool left = Holds(k - 1), right = Holds(k + 1);
        if (left && right)
            return Core::Distance(PairMidpoint(k - 1), m) <= Core::Distance(PairMidpoint(k), m) ? k - 1 : k;
        if (left) return k - 1;
        if (right) return k;
    }
    return -1;
}

// Only the left button raises presses; the key code carries the last keyboard key.
void CCoinPuzzleCore::OnPress(const Vector2& point, Core::Input::Key)
{
    if (IsBusy() || m_coins.empty()) return;
    if (m_coins.front()->picture->GetWorldAlpha() < kLiveAlpha) return;
    const std::int32_t pair = PairUnder(point - kScreenCentre);
    if (pair >= 0) Pick(pair, point);
}

void CCoinPuzzleCore::Pick(std::int32_t slot, const Vector2& point)
{
    const Vector2 p = point - kScreenCentre;
    const auto at = static_cast<std::size_t>(slot);
    m_pickedIndexes = {m_slotContents[at], m_slotContents[at + 1]};
    for (std::size_t n = 0; n < 2; ++n) {
        m_picked[n] = m_coins[static_cast<std::size_t>(m_pickedIndexes[n])];
        m_picked[n]->picture->SetLayer(BaseLayer() + kCarriedLayer);
        m_grabOffsets[n] = p - m_picked[n]->Position();
    }
    const Vector2 half = HalfPair(slot);
    const Vector2 grip = p - PairMidpoint(slot);
    const float across = half.x * half.x + half.y * half.y;
    m_pairGrip = {(grip.x * half.x + grip.y * half.y) / across, (grip.y * half.x - grip.x * half.y) / across};
    m_fromSlot = m_nearestPair = slot;
    m_slotContents[at] = m_slotContents[at + 1] = kEmpty;
    ClearRefusal();
    FadeMarkers(kMarkerCarryAlpha);
    PickUp(m_picked[0]->picture);
    m_lastMouse = point;
    ShowHeldLights();
    Core::PlaySoundByName(kCoinPickSound, false, 0.0f);
}

void CCoinPuzzleCore::FadeMarkers(float to)
{
    for (const auto& marker : m_markers)
        AddAction(Core::MakeFadeAction(marker, kMarkerFadeSeconds,
                                       Core::DoLineStrategy<float>::Create(marker->GetAlpha(), to), false));
}

void CCoinPuzzleCore::OnUpdate(const float& dt)
{
    TLevelCore::OnUpdate(dt);
    if (IsClosed() || !CoinsLive()) return;
    const Vector2 mouse = Core::Input::MousePosition();
    const Vector2 m = mouse - kScreenCentre;
    if (IsDragging()) {
        Steer(m, dt);
        m_lastMouse = mouse;
        ShowHeldLights();
    } else {
        UpdateHover(m);
        UpdateLights(IsBusy() ? -1 : PairUnder(m));
    }
}

void CCoinPuzzleCore::Steer(const Vector2& m, float dt)
{
    float best = 0;
    for (std::int32_t k = 0; k + 1 < m_slotCount; ++k) {
        const auto at = static_cast<std::size_t>(k);
        const float d = Core::Distance((m_slotPositions[at] + m_slotPositions[at + 1]) * 0.5f, m);
        if (k == 0 || d < best) {
            best = d;
            m_nearestPair = k;
        }
    }
    const Vector2 h = HalfPair(m_nearestPair);
    const Vector2 middle = m - GripIn(h, m_pairGrip);
    const std::array<Vector2, 2> ideal{middle + h, middle - h};
    const float step = dt * (kBaseSpeed + kSpeedPerPixel * std::fabs(Core::Input::MousePosition().x - m_lastMouse.x));
    bool loose = false;
    for (std::size_t n = 0; n < 2; ++n) {
        const Vector2 plain = m - m_grabOffsets[n];
        m_picked[n]->SetPosition({Approach(plain.x, ideal[n].x, step), Approach(plain.y, ideal[n].y, step)});
        m_grabOffsets[n] = m - m_picked[n]->Position();
        const Vector2 off = m_picked[n]->Position() - ideal[n];
        loose = loose || std::fabs(off.x) > kLooseGrip || std::fabs(off.y) > kLooseGrip;
    }
    // The pair closes in on where it is held when it lags too far behind.
    if (loose)
        for (std::size_t n = 0; n < 2; ++n)
            m_grabOffsets[n] = m - (ideal[n] + (m - m_grabOffsets[n] - ideal[n]) * 0.1f);
}

void CCoinPuzzleCore::UpdateHover(const Vector2& m)
{
    if (m_hovered[0] >= 0) {
        const auto at = static_cast<std::size_t>(m_hovered[0]);
        const bool held = Holds(m_hovered[0]) && Holds(m_hovered[0] + 1);
        if (held && PairUnder(m) == m_hovered[0]) return;
        for (std::size_t n = 0; n < 2 && held; ++n)
            AddAction(ScaleTo(m_coins[static_cast<std::size_t>(m_slotContents[at + n])]->picture, 1.0f));
        m_hovered = {-1, -1};
        return;
    }
    const std::int32_t pair = PairUnder(m);
    if (pair < 0) return;
    const auto at = static_cast<std::size_t>(pair);
    for (std::size_t n = 0; n < 2; ++n)
        AddAction(ScaleTo(m_coins[static_cast<std::size_t>(m_slotContents[at + n])]->picture, kCoinHoverScale));
    m_hovered = {pair, pair + 1};
}

void CCoinPuzzleCore::UpdateLights(std::int32_t pair)
{
    for (std::size_t k = 0; k < m_grounds.size() && k < m_slotContents.size(); ++k)
        m_grounds[k]->SetVisible(m_slotContents[k] == kEmpty);
    for (std::size_t k = 0; k < m_lights.size(); ++k) {
        const auto slot = static_cast<std::int32_t>(k);
        m_lights[k]->SetVisible(pair >= 0 && (slot == pair || slot == pair + 1));
    }
}

// The pair held is lit from the press on, whether or not the pointer rested on it before: its
// lights go with its coins, over the row.
void CCoinPuzzleCore::ShowHeldLights()
{
    UpdateLights(-1);
    for (std::size_t n = 0; n < 2 && m_picked[n]; ++n) {
        const auto& light = m_lights[static_cast<std::size_t>(m_fromSlot) + n];
        light->SetPosition(m_picked[n]->Position());
        light->SetLayer(BaseLayer() + kCarriedLightLayer);
        light->SetVisible(true);
    }
}

// Once the pair is set down the lights lie on their places again and follow the pointer.
void CCoinPuzzleCore::SettleLights()
{
    for (std::size_t k = 0; k < m_lights.size() && k < m_slotPositions.size(); ++k) {
        m_lights[k]->SetPosition(m_slotPositions[k]);
        m_lights[k]->SetLayer(BaseLayer() + kSocketLayer);
    }
}

// The pair goes home: said with a buzz and in words, so that a move let go in the wrong place is
// not mistaken for a move the board ignores.
void CCoinPuzzleCore::Refuse()
{
    ++m_refusals;
    PlayOnce(kRefusedSound);
    // Told from where the pair's leading coin lay, which the drop was judged by: the pointer holds
    // the pair where it was gripped, often by its other coin, a place away.
    if (m_refusalLine && m_picked[0]) m_refusalLine->SetText(Core::GetTextByKey(RefusalKey(m_picked[0]->Position())));
    if (m_heldLine) m_heldLine->SetText(HeldPairWords());
}

// The pair held named by where it lies among the coins, counted from the row's left end, so that a
// player who pressed quickly learns which pair the press took.
std::wstring CCoinPuzzleCore::HeldPairWords() const
{
    std::int32_t before = 0;
    for (std::int32_t k = 0; k < m_fromSlot; ++k)
        if (Holds(k)) ++before;
    std::wstring words = Core::GetTextByKey(kRefusedPair);
    if (const auto at = words.find(L"{0}"); at != std::wstring::npos) words.replace(at, 3, PlaceWords(before + 1));
    if (const auto at = words.find(L"{1}"); at != std::wstring::npos) words.replace(at, 3, PlaceWords(before + 2));
    return words;
}

// Where the pair's leading coin was let go: on a coin, on a free place with no free place beside
// it, or off the row.
const wchar_t* CCoinPuzzleCore::RefusalKey(const Vector2& at) const
{
    for (std::int32_t k = 0; k < m_slotCount; ++k) {
        if (Core::Distance(at, m_slotPositions[static_cast<std::size_t>(k)]) >= kDropRadius) continue;
        return Holds(k) ? kRefusedOnCoin : kRefusedLone;
    }
    return kRefusedOff;
}

void CCoinPuzzleCore::Drop(const Vector2& point)
{
    if (!m_picked[0] || !m_picked[1]) return;
    m_lastMouse = point;
    for (const auto& coin : m_picked)
        AddAction(ScaleTo(coin->picture, 1.0f));
    m_hovered = {-1, -1};
    SettleLights();
    FadeMarkers(0);
    std::int32_t to = m_fromSlot;
    for (std::int32_t j = 0; j + 1 < m_slotCount; ++j) {
        const auto at = static_cast<std::size_t>(j);
        if (j == m_fromSlot || m_slotContents[at] != kEmpty || m_slotContents[at + 1] != kEmpty) continue;
        if (Core::Distance(m_picked[0]->Position(), m_slotPositions[at]) < kDropRadius) {
            to = j;
            break;
        }
    }
    if (to == m_fromSlot &&
        Core::Distance(m_picked[0]->Position(), m_slotPositions[static_cast<std::size_t>(m_fromSlot)]) >= kDropRadius)
        Refuse();
    if (to != m_fromSlot) {
        for (std::size_t n = 0; n < 2; ++n) {
            m_picked[n]->SetPosition(m_slotPositions[static_cast<std::size_t>(to) + n]);
            m_picked[n]->slot = to + static_cast<std::int32_t>(n);
        }
        ++m_moves;
    }
    const auto at = static_cast<std::size_t>(to);
    m_slotContents[at] = m_pickedIndexes[0];
    m_slotContents[at + 1] = m_pickedIndexes[1];
    FlyTo(m_picked[0], to, false);
    FlyTo(m_picked[1], to + 1, true);
}

void CCoinPuzzleCore::FlyTo(const THolder<CCoinPuzzle>& coin, std::int32_t slot, bool landing)
{
    THolder<Core::CActionBase> fly = AddAction(Core::CFlyAction::Create(
        coin->picture, kFlySeconds,
        Core::DoLineStrategy<Vector2>::Create(coin->Position(), m_slotPositions[static_cast<std::size_t>(slot)]),
        Core::MakeDoNothingStrategyVector2(), Core::MakeDoNothingStrategyFloat(), Core::MakeDoNothingStrategyFloat(),
        false));
    if (landing) fly->AddFollowUp(Core::CExecuteAction::Create(MakeDelegate(this, &CCoinPuzzleCore::OnCoinsLanded)));
}

void CCoinPuzzleCore::OnCoinsLanded()
{
    for (const auto& coin : m_picked)
        if (coin) coin->picture->SetLayer(BaseLayer() + kRowCoinLayer);
    Core::PlaySoundByName(kCoinLandSound, false, 0.0f);
    if (!IsPatternComplete() || !CurrentLevel()) return;
    CurrentLevel()->solved = 1;
    Win();
}

bool CCoinPuzzleCore::RunSpells(std::int32_t first, std::int32_t step) const
{
    for (std::size_t j = 0; j < m_coins.size(); ++j) {
        const std::int32_t slot = first + step * static_cast<std::int32_t>(j);
        if (slot < 0 || slot >= m_slotCount) return false;
        const std::int32_t coin = m_slotContents[static_cast<std::size_t>(slot)];
        if (coin == kEmpty || m_coins[static_cast<std::size_t>(coin)]->kind != m_target[j]) return false;
    }
    return true;
}

bool CCoinPuzzleCore::IsPatternComplete() const
{
    std::int32_t first = 0;
    while (first < m_slotCount && m_slotContents[static_cast<std::size_t>(first)] == kEmpty)
        ++first;
    std::int32_t last = m_slotCount - 1;
    while (last >= 0 && m_slotContents[static_cast<std::size_t>(last)] == kEmpty)
        --last;
    if (last < 0) return false;
    return RunSpells(first, 1) || RunSpells(last, -1);
}

void CCoinPuzzleCore::Reset()
{
    CoinPuzzleLevelState* level = CurrentLevel();
    if (!level) return;
    m_moves = 0;
    m_hovered = {-1, -1};
    ClearRefusal();
    const auto& fresh = CGameData::Instance().newGameState.coinpuzzleLevels;
    const auto index = static_cast<std::size_t>(LevelIndex());
    if (index < fresh.size() && fresh[index].coins.size() == level->coins.size()) *level = fresh[index];
    for (auto& content : m_slotContents)
        content = kEmpty;
    for (std::size_t i = 0; i < m_coins.size(); ++i) {
        CCoinPuzzle& coin = *m_coins[i];
        coin.slot = coin.homeSlot;
        FlyTo(m_coins[i], coin.homeSlot, false);
        AddAction(ScaleTo(coin.picture, 1.0f));
        m_slotContents[static_cast<std::size_t>(coin.homeSlot)] = static_cast<std::int32_t>(i);
    }
    AddAction(Core::CWaitAction::Create(kScaleSeconds))
        ->AddFollowUp(Core::CExecuteAction::Create(MakeDelegate(this, &CMiniGameCoreBase::ClearBusy)));
}

void CCoinPuzzleCore::SaveState()
{
    CoinPuzzleLevelState* level = CurrentLevel();
    if (!level || level->coins.size() != m_coins.size()) return;
    for (std::size_t i = 0; i < m_coins.size(); ++i) {
        level->coins[i].kind = m_coins[i]->kind ? 1 : 0;
        level->coins[i].slot = m_coins[i]->slot;
    }
    level->moves = m_moves;
}

void CCoinPuzzleCore::ShowEntryMessage()
{
    RemarkLevelEntry(LevelIndex() == 0 ? "coinpuzzle_entry_0" : "coinpuzzle_entry_1", WithoutLevel::BaseEntry);
}

void CCoinPuzzleCore::OnClose()
{
    TLevelCore::OnClose();
    ClearBoard();
    m_background = nullptr;
    for (auto* line : {&m_refusalLine, &m_heldLine}) {
        if (*line) (*line)->Remove(false);
        *line = nullptr;
    }
}

} // namespace Minigames
