/*
 * Runs a puzzle in which a turning disc lifts coins in pairs from ten ring places and sets them
 * down again, until two groups of four places each hold one kind. Each update turns the disc to
 * the pointer, then lights the places a click would act on; a press goes through the same tests to
 * ClickPair. One coin object is shared by m_coins, the whole stock, and by m_places or m_carried,
 * which say where it lies. SetupLevel rebuilds all of these from the level record, into which
 * SaveState and Reset write the layout.
 */
#include "game/minigames/TrunkLockPuzzleCore.h"
#include "anims/pieces/CoinPianoPieces.h"
#include "anims/pieces/SlideTrunkPieces.h"
#include "anims/registry/TextureTable.h"
#include "core2/DoLineStrategy.h"
#include "core2/ExecuteAction.h"
#include "core2/FlyAction.h"
#include "core2/PointerInput.h"
#include "core2/SoundByName.h"
#include "core2/WaitAction.h"
#include "game/minigames/CoreCallAction.h"
#include "game/minigames/ScreenPlaces.h"
#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

using namespace State;

namespace Minigames {

using Core::THolder;
using Core::Vector2;

namespace {

using Minigames::kPi;
constexpr char kCoinSound[] = "minigames\\coin_move_2";
constexpr char kTrunkEntryRemark[] = "trunklockpuzzle_entry";
constexpr char kTrunkPuzzleKey[] = "trunklockpuzzle";
using Minigames::kScreenCentre;
using Minigames::kOutOfSight;
using Minigames::kArrivalStart;
// Layers are counted from BaseLayer: sockets and lights at 9 go between the back at 8 and the
// coins at 10.
constexpr std::int32_t kTrunkBackLayer = 8;
constexpr std::int32_t kCoinLayer = 10;
constexpr std::int32_t kLightLayer = 9;
// A lit place shows as a bright square a little larger than a coin, round the coin or on the free place.
constexpr float kLightSize = 88.0f;
// Every place shows as a faint empty socket under its coin, so the free one is seen before it lights.
constexpr float kPlaceSocketSize = 70.0f;
constexpr float kSocketAlpha = 0.35f;
constexpr std::uint32_t kSocketColour = 0xFFE8E2C8;
// These turns are taken off the disc angle to find its two coin spots. At disc angle 0 the spots
// lie at -135 and -45 degrees, upper left and upper right, and the mouth between them points
// straight up.
constexpr float kFirstSpotTurn = 3 * kPi / 4;
constexpr float kSecondSpotTurn = kPi / 4;
// While the disc turns, carried coins sit a little wider apart than where they land.
constexpr float kFirstCarryTurn = 2.443461f;
// The carry turns are about 140 and 40 degrees, so a carried pair stands 100 degrees apart instead
// of 90.
constexpr float kSecondCarryTurn = 0.69813174f;
constexpr float kMinY = 100.0f;
constexpr float kMaxY = 668.0f;
constexpr float kFrameFadeSeconds = 0.3f;
constexpr std::size_t kArrivingCoins = 4;
constexpr std::int32_t kResetPlaces[] = {0, 2, 4, 6};

Vector2 Polar(float radius, float angle) { return {radius * std::cos(angle), radius * std::sin(angle)}; }

} // namespace

Vector2 CTrunkLockPuzzleCore::PlacePosition(std::int32_t place)
{
    // The places stand 36 degrees apart and their numbers run counterclockwise on the screen.
    // Place 0 gets 7 * 36 + 18 = 270 degrees, the offset (0, -145) at the top, and place 5 gets 90
    // degrees at the bottom, so 1 to 4 lie on the left and 6 to 9 on the right.
    return Polar(145.0f, static_cast<float>(7 - place) * kPi / 5 + kPi / 10);
}

float CTrunkLockPuzzleCore::FacingAngle(const Vector2& offset, float last)
{
    const float length = std::hypot(offset.x, offset.y);
    if (length <= 0.0f) return last; // a pointer on the centre faces nowhere
    // The arcsine gives only the lean from the vertical, 0 to pi / 2; the signs of x and y then
    // choose the quadrant. Up gives 0, right pi / 2, down pi and left 3 pi / 2, while (-1, -1)
    // gives -pi / 4. The min keeps a ratio rounded above 1 from turning into NaN.
    const float s = std::asin(std::min(1.0f, std::fabs(offset.x) / length));
    if (offset.x > 0) return offset.y < 0 ? s : kPi - s;
    return offset.y < 0 ? -s : s + kPi;
}

bool CTrunkLockPuzzleCore::IsValidLevel(const TrunkLockPuzzleLevelState& level) const
{
    if (level.coinStates.size() != kCoinStates) return false;
    std::set<std::int32_t> taken;
    for (const TrunkLockCoinState& state : level.coinStates) {
        // Empty entries are passed over first, because kNoCoin lies below the allowed range of -2
        // to 9 and may occur many times, while a place or disc spot may occur just once.
        if (state.place == kNoCoin) continue;
        if (state.place < kSecondSpot || state.place >= kPlaces) return false;
        if (!taken.insert(state.place).second) return false;
    }
    return true;
}

void CTrunkLockPuzzleCore::Activate()
{
    TLevelCore::Activate();
    // A layout built stepwise activates again once its frame exists; the board is made once.
    if (!FrameAnim() || !CurrentLevel() || m_back) return;
    m_discAngle = 0;
    m_back = Anims::CtrunklockBack::Create();
    m_disc = Anims::CCircleCoinSmall::Create();
    if (m_back) {
        m_back->SetPosition(m_centre);
        m_back->SetLayer(BaseLayer() + kTrunkBackLayer);
        if (m_disc) m_back->AddChild(m_disc);
        AddChild(m_back);
    }
    MakeLights();
    if (CurrentLevel()->coinsArrived == 0) Lock();
    SetupLevel();
    // This has to follow SetupLevel, which sets the busy flag from coinsArrived alone and would
    // open a solved board to clicks again.
    if (IsSolved()) SetBusy(true);
}

void CTrunkLockPuzzleCore::MakeLights()
{
    // Both lists are filled in place order, so index k is place k, which UpdateLights counts on.
    // Positions come from PlacePosition because m_placePositions is filled only later, in
    // SetupLevel.
    m_lights.clear();
    m_sockets.clear();
    for (std::int32_t k = 0; k < kPlaces; ++k) {
        auto socket = Core::CSprite::Create(Anims::GetTextureEntry(Anims::TextureId::black_hole), 1, 6, kSocketColour);
        socket->SetScale({kPlaceSocketSize, kPlaceSocketSize});
        socket->SetPosition(m_centre + PlacePosition(k));
        socket->SetLayer(BaseLayer() + kLightLayer);
        socket->SetAlpha(kSocketAlpha);
        AddChild(socket);
        m_sockets.push_back(socket);
        // Added to the fill's own shade, the colour shows bright.
        auto light = Core::CSprite::Create(Anims::GetTextureEntry(Anims::TextureId::black_hole), 5, 6, kLitColour);
        light->SetScale({kLightSize, kLightSize});
        light->SetPosition(m_centre + PlacePosition(k));
        light->SetLayer(BaseLayer() + kLightLayer);
        light->SetAlpha(0);
        AddChild(light);
        m_lights.push_back(light);
    }
}

void CTrunkLockPuzzleCore::UpdateLights()
{
    // The pointer is asked again at each update, so the lights also follow a change of the board
    // under a resting pointer. An empty list darkens them all.
    const std::vector<std::int32_t> lit = PlacesForClick(Core::Input::MousePosition());
    for (std::size_t k = 0; k < m_lights.size(); ++k) {
        const bool on = std::find(lit.begin(), lit.end(), static_cast<std::int32_t>(k)) != lit.end();
        m_lights[k]->SetAlpha(on ? 1.0f : 0.0f);
    }
}

// Holds back skip and reset while the level waits; BringMissingCoins gives the skip its charge and
// turns the reset button on again.
void CTrunkLockPuzzleCore::Lock()
{
    // A negative charge stands still until the missing coins arrive.
    SetSkipSeconds(-kSkipRechargeSeconds);
    if (SkipButton()) SkipButton()->SetEnabled(false);
    if (ResetButton()) ResetButton()->SetEnabled(false);
    if (ResetSpot()) ResetSpot()->SetAlpha(1);
}

Vector2 CTrunkLockPuzzleCore::Spot(float angle) const
{
    return m_centre + Polar(static_cast<float>(m_discRadius), angle);
}

CTrunkLockPuzzleCore::CoinHolder CTrunkLockPuzzleCore::AddCoin(std::uint8_t kind)
{
    auto coin = Core::Make<CCoin>(kind);
    if (coin->picture) {
        coin->picture->SetLayer(BaseLayer() + kCoinLayer);
        AddChild(coin->picture);
    }
    // The stock keeps the coin wherever it goes, so RemoveCoins also reaches one that is carried
    // or found no free place.
    m_coins.push_back(coin);
    return coin;
}

void CTrunkLockPuzzleCore::SetupLevel()
{
    const TrunkLockPuzzleLevelState* level = CurrentLevel();
    if (!level) return;
    // A level still waiting for its coins takes no clicks; BringMissingCoins has the flag cleared
    // once they have landed.
    SetBusy(level->coinsArrived == 0);
    if (m_disc) m_disc->SetAngle(0);
    m_places.assign(kPlaces, nullptr);
    m_carried = {};
    m_liftedFrom = {kNoCoin, kNoCoin};
    m_coins.clear();
    m_placePositions.clear();
    for (std::int32_t k = 0; k < kPlaces; ++k)
        m_placePositions.push_back(m_centre + PlacePosition(k));
    m_carrying = m_lifting = false;
    for (const TrunkLockCoinState& state : level->coinStates) {
        if (state.place == kNoCoin) continue;
        CoinHolder coin = AddCoin(state.kind);
        // The disc spots are negative (-1 and -2), so they are sorted out before the number serves
        // as an index. A level stored with coins in hand comes back carrying them.
        if (state.place == kFirstSpot || state.place == kSecondSpot) {
            const bool first = state.place == kFirstSpot;
            coin->SetPosition(Spot(m_discAngle - (first ? kFirstSpotTurn : kSecondSpotTurn)));
            m_carried[first ? 0 : 1] = coin;
            m_liftedFrom[first ? 0 : 1] = StoredLiftedFrom(*level, first ? 0 : 1);
            m_carrying = true;
        } else {
            coin->SetPosition(m_placePositions[static_cast<std::size_t>(state.place)]);
            m_places[static_cast<std::size_t>(state.place)] = coin;
        }
    }
    // Replaces the angle 0 and the landing spots set above with the pointer's angle and the wider
    // carry spots, without waiting for the next update.
    TurnDisc(Core::Input::MousePosition());
}

void CTrunkLockPuzzleCore::TurnDisc(const Vector2& point)
{
    // The pointer is first measured from the screen centre, as the board's positions are, and then
    // from the board's own centre.
    m_discAngle = FacingAngle(point - kScreenCentre - m_centre, m_discAngle);
    if (m_disc) m_disc->SetAngle(m_discAngle);
    // During a lift m_carried is already filled but m_carrying is still false, so coins in flight
    // are left alone here.
    if (!m_carrying) return;
    const float turns[] = {kFirstCarryTurn, kSecondCarryTurn};
    for (std::size_t n = 0; n < m_carried.size(); ++n) {
        if (!m_carried[n] || !m_carried[n]->picture) continue;
        m_carried[n]->SetPosition(Spot(m_discAngle - turns[n]));
        m_carried[n]->SetTilt(m_discAngle);
    }
}

void CTrunkLockPuzzleCore::OnUpdate(const float& dt)
{
    TLevelCore::OnUpdate(dt);
    if (IsClosed() || !CurrentLevel() || !m_back) return;
    // The disc turns first, since the lights depend on the pair its mouth faces at the new angle.
    TurnDisc(Core::Input::MousePosition());
    UpdateLights();
}

// Every button counts; the key code is not looked at.
void CTrunkLockPuzzleCore::OnPress(const Vector2& point, Core::Input::Key)
{
    if (!TakesClick(point)) return;
    ClickPair(PairForPointer(point));
}

bool CTrunkLockPuzzleCore::TakesClick(const Vector2& point) const
{
    // A click while lifted coins are still flying would lift a second pair over them.
    if (IsBusy() || m_lifting || !m_disc || m_disc->GetWorldAlpha() != 1.0f) return false;
    // While the opening line shows, the frame is hidden: the click that passes the line is no move.
    if (!FrameAnim() || FrameAnim()->GetWorldAlpha() < kShownFrameAlpha) return false;
    if (point.y <= kMinY || point.y >= kMaxY) return false;
    return Core::Distance(point - kScreenCentre, m_centre) <= kBoardRadius;
}

std::int32_t CTrunkLockPuzzleCore::PairForPointer(const Vector2& point) const
{
    if (m_placePositions.size() != static_cast<std::size_t>(kPlaces)) return 0;
    // This goes by the angle TurnDisc set last, not by the point passed in.
    if (const std::int32_t facing = PairInReach()) return facing;
    // Pointing straight at a place faces the gap between its two pairs: carrying, the pair that
    // sets a coin into that place; else the side the pointer leans to.
    const Vector2 at = point - kScreenCentre;
    for (std::int32_t k = 0; k < kPlaces; ++k) {
        if (Core::Distance(at, m_placePositions[static_cast<std::size_t>(k)]) >= kOnPlace) continue;
        const auto middle = [this](std::int32_t pair) {
            const auto [a, b] = Pair(pair);
            return (m_placePositions[static_cast<std::size_t>(a)] + m_placePositions[static_cast<std::size_t>(b)]) *
                   0.5f;
        };
        // Place 0 closes the ring: its pairs are 10, places (0, 9), and 1, places (1, 0). The swap
        // puts the nearer pair first, so it wins when both would do.
        std::int32_t sides[] = {k == 0 ? kPlaces : k, k + 1}; // the pairs (k, k - 1) and (k + 1, k)
        if (Core::Distance(at, middle(sides[1])) < Core::Distance(at, middle(sides[0]))) std::swap(sides[0], sides[1]);
        for (const std::int32_t pair : sides) {
            const auto ends = Pair(pair);
            // Carried coin 0 goes to a pair's first place and coin 1 to its second. With only coin
            // 1 in hand and the pointer on place 3, pair 3 (3, 2) would fill place 2, so pair 4
            // (4, 3) is chosen if place 3 is free.
            const std::size_t into = ends[0] == k ? 0 : 1;
            if (m_carrying && m_carried[into] && CanClick(pair)) return pair;
        }
        return sides[0];
    }
    return 0;
}

bool CTrunkLockPuzzleCore::CanClick(std::int32_t pair) const
{
    if (pair == 0 || m_places.size() != static_cast<std::size_t>(kPlaces)) return false;
    const auto ends = Pair(pair);
    // With empty hands, a coin at either end is enough. Carrying, only the places that receive a
    // coin must be free: with coin 0 alone over pair 3, place 2 may be taken.
    bool any = false;
    for (std::size_t n = 0; n < 2; ++n) {
        const bool taken = bool(m_places[static_cast<std::size_t>(ends[n])]);
        if (!m_carrying) {
            any = any || taken;
        } else if (m_carried[n]) {
            if (taken) return false;
            any = true;
        }
    }
    return any;
}

std::vector<std::int32_t> CTrunkLockPuzzleCore::PlacesForClick(const Vector2& point) const
{
    if (!TakesClick(point)) return {};
    const std::int32_t pair = PairForPointer(point);
    if (!CanClick(pair)) return {};
    const auto ends = Pair(pair);
    std::vector<std::int32_t> lit;
    // A lift lights both places of the pair, even an empty one; a set-down lights only those that
    // receive a coin.
    for (std::size_t n = 0; n < 2; ++n)
        if (!m_carrying || m_carried[n]) lit.push_back(ends[n]);
    return lit;
}

std::int32_t CTrunkLockPuzzleCore::PairInReach() const
{
    // The mouth is midway between the spots, about 35 from the centre, and the middle of a pair is
    // about 138 out. Facing it squarely leaves about 103, just under kReach, so a pair counts
    // within some 14 degrees to either side. Pairs are 36 degrees apart, so no two are in reach
    // together, and a narrow gap remains in front of each place.
    const Vector2 mouth = (Spot(m_discAngle - kFirstSpotTurn) + Spot(m_discAngle - kSecondSpotTurn)) * 0.5f;
    for (std::int32_t i = 1; i <= kPlaces; ++i) {
        const auto [a, b] = Pair(i);
        const Vector2 middle =
            (m_placePositions[static_cast<std::size_t>(a)] + m_placePositions[static_cast<std::size_t>(b)]) * 0.5f;
        if (Core::Distance(middle, mouth) < kReach) return i;
    }
    return 0;
}

void CTrunkLockPuzzleCore::ClickDisc() { ClickPair(PairInReach()); }

void CTrunkLockPuzzleCore::ClickPair(std::int32_t pair)
{
    if (pair == 0) return;
    const auto ends = Pair(pair);
    // The landing spots are fixed at the angle of the click. The disc may turn further during the
    // flight; TurnDisc brings the coins into line once m_carrying is set.
    const Vector2 spots[] = {Spot(m_discAngle - kFirstSpotTurn), Spot(m_discAngle - kSecondSpotTurn)};
    if (!m_carrying) {
        if (!m_places[static_cast<std::size_t>(ends[0])] && !m_places[static_cast<std::size_t>(ends[1])]) return;
        for (std::size_t n = 0; n < 2; ++n) {
            CoinHolder& place = m_places[static_cast<std::size_t>(ends[n])];
            if (!place) continue;
            // The coin changes hands before it flies, so a save during the flight already stores
            // it on the disc.
            m_carried[n] = place;
            m_liftedFrom[n] = ends[n];
            place = nullptr;
            Fly(m_carried[n], spots[n], &CTrunkLockPuzzleCore::OnCoinsLifted);
        }
        // Clicks are refused from here until OnCoinsLifted, which also sets m_carrying.
        m_lifting = true;
        PlayCoinSound();
        return;
    }
    // Both places are tested before anything moves, so a pair is set down whole or not at all. The
    // callers do not ask CanClick first, so its rule is applied here too.
    for (std::size_t n = 0; n < 2; ++n)
        if (m_carried[n] && m_places[static_cast<std::size_t>(ends[n])]) return;
    for (std::size_t n = 0; n < 2; ++n) {
        if (!m_carried[n]) continue;
        // The place is filled before the flight, so the test at the end already sees the finished
        // board, while CheckSolved waits for a landing.
        m_places[static_cast<std::size_t>(ends[n])] = m_carried[n];
        CoinHolder coin = std::move(m_carried[n]);
        m_carried[n] = nullptr;
        Fly(coin, m_placePositions[static_cast<std::size_t>(ends[n])], &CTrunkLockPuzzleCore::CheckSolved);
    }
    PlayCoinSound();
    m_carrying = false;
    // The winning set-down holds: a click while its coins still fly in (the second click of a
    // double click) would lift them again before the lock could open.
    if (IsBoardSolved()) SetBusy(true);
}

void CTrunkLockPuzzleCore::Fly(const CoinHolder& coin, const Vector2& to, void (CTrunkLockPuzzleCore::*then)())
{
    if (!coin->picture) return;
    // The flight goes on this core's own action list, so that SetCarriedDown can end it with
    // ClearActions. It starts from where the coin's picture is now.
    THolder<Core::CActionBase> fly = AddAction(Core::CFlyAction::Create(
        coin->picture, kLiftSeconds, Core::DoLineStrategy<Vector2>::Create(coin->Position(), to),
        Core::MakeDoNothingStrategyVector2(), Core::MakeDoNothingStrategyFloat(), Core::MakeDoNothingStrategyFloat(),
        false));
    fly->AddFollowUp(Core::CExecuteAction::Create(MakeDelegate(this, then)));
}

// Runs as each lifted coin lands; for a pair the second call comes to the same result.
void CTrunkLockPuzzleCore::OnCoinsLifted()
{
    // A reset during the flights has taken the coins off the disc.
    m_carrying = m_carried[0] || m_carried[1];
    m_lifting = false;
}

bool CTrunkLockPuzzleCore::IsBoardSolved() const
{
    // An empty place fails its group. Places 0 and 5 are not looked at, and the two groups are not
    // compared with each other.
    auto sameKind = [this](std::int32_t first, std::int32_t last) {
        const CoinHolder& lead = m_places[static_cast<std::size_t>(first)];
        if (!lead) return false;
        for (std::int32_t k = first + 1; k <= last; ++k) {
            const CoinHolder& coin = m_places[static_cast<std::size_t>(k)];
            if (!coin || coin->kind != lead->kind) return false;
        }
        return true;
    };
    return m_places.size() == static_cast<std::size_t>(kPlaces) && sameKind(1, 4) && sameKind(6, 9);
}

void CTrunkLockPuzzleCore::CheckSolved()
{
    // A landing is not yet a win: this runs after every set-down flight, so the board is tested
    // again each time.
    if (!IsBoardSolved() || !CurrentLevel()) return;
    CurrentLevel()->solved = 1;
    Win();
}

void CTrunkLockPuzzleCore::PlayCoinSound() { Core::PlaySoundByName(kCoinSound, false, 0.0f); }

void CTrunkLockPuzzleCore::ShowEntryMessage() { RemarkLevelEntry(kTrunkEntryRemark, WithoutLevel::BaseEntry); }

bool CTrunkLockPuzzleCore::OnStart(std::string event)
{
    const TrunkLockPuzzleLevelState* level = CurrentLevel();
    if (event.empty() || !level || level->coinsArrived != 0) return false;
    // The call holds the core through a THolder, which keeps it alive until the wait ends, even
    // when the wait runs on the host's action list.
    auto bring = CCoreCallAction::Create(THolder<CMiniGameCoreBase>(this), [](CMiniGameCoreBase& core) {
        static_cast<CTrunkLockPuzzleCore&>(core).BringMissingCoins();
    });
    Core::CActionWorker& worker = Host() ? Host()->GetActions() : static_cast<Core::CActionWorker&>(*this);
    worker.AddAction(Core::CWaitAction::Create(kArrivalDelay))->AddFollowUp(bring);
    return true;
}

void CTrunkLockPuzzleCore::BringMissingCoins()
{
    TrunkLockPuzzleLevelState* level = CurrentLevel();
    // Tested again after the wait: two start events within the delay queue two calls, and the
    // second finds coinsArrived at 1 and brings nothing.
    if (!level || level->coinsArrived != 0) return;
    Record(kTrunkPuzzleKey).skipSeconds = kSkipRechargeSeconds;
    SetSkipSeconds(kSkipRechargeSeconds);
    if (SkipSpot()) SkipSpot()->SetAlpha(1);
    if (ResetButton()) ResetButton()->SetEnabled(true);
    if (ResetSpot()) ResetSpot()->SetAlpha(0);
    level->coinsArrived = 1;
    for (std::size_t n = 0; n < kArrivingCoins; ++n) {
        CoinHolder coin = AddCoin(1);
        coin->SetPosition(kOutOfSight);
        // Each coin claims its place at once, so the next search moves on: with 0, 2, 4 and 6
        // free, the four coins take them in that order.
        std::size_t k = 0;
        while (k < m_places.size() && m_places[k])
            ++k;
        if (k == m_places.size() || !coin->picture) continue; // no free place: it stays out of sight
        m_places[k] = coin;
        AddAction(Core::CFlyAction::Create(
            coin->picture, kArrivalSeconds, Core::DoLineStrategy<Vector2>::Create(kArrivalStart, m_placePositions[k]),
            Core::DoLineStrategy<Vector2>::Create(Vector2{0.3f, 0.3f}, Vector2{1, 1}),
            Core::MakeDoNothingStrategyFloat(), Core::MakeDoNothingStrategyFloat(), false));
    }
    // The wait of 0.75 seconds outlasts the flights of 0.7, so clicks open only after the landing.
    AddAction(Core::CWaitAction::Create(kArrivalDelay))
        ->AddFollowUp(Core::CExecuteAction::Create(MakeDelegate(this, &CMiniGameCoreBase::ClearBusy)))
        ->AddFollowUp(Core::CExecuteAction::Create(MakeDelegate(this, &CTrunkLockPuzzleCore::PlayCoinSound)));
}

void CTrunkLockPuzzleCore::RemoveCoins()
{
    // The list itself is kept; Reset empties it through SetupLevel and OnClose clears it directly.
    for (const CoinHolder& coin : m_coins)
        if (coin->picture) coin->picture->Remove(false);
}

void CTrunkLockPuzzleCore::Reset()
{
    TrunkLockPuzzleLevelState* level = CurrentLevel();
    if (!level) return;
    PlayCoinSound();
    // Once the fade takes the frame below kShownFrameAlpha, TakesClick refuses clicks until it
    // shows again.
    if (FrameAnim()) {
        Core::CActionWorker& worker = Host() ? Host()->GetActions() : static_cast<Core::CActionWorker&>(*this);
        worker.AddAction(Core::MakeFadeAction(FrameAnim(), kFrameFadeSeconds,
                                              Core::DoLineStrategy<float>::Create(FrameAnim()->GetWorldAlpha(), 0.0f),
                                              false));
    }
    if (Host()) Host()->Remark(kTrunkEntryRemark);
    RemoveCoins();
    const auto& fresh = CGameData::Instance().newGameState.trunklockpuzzleLevels;
    const auto index = static_cast<std::size_t>(LevelIndex());
    if (index < fresh.size() && IsValidLevel(fresh[index])) {
        // The fresh record replaces every field, so the arrival flag is carried across. With a 0
        // there, SetupLevel would make the board busy and wait for a start event again.
        const std::uint8_t arrived = level->coinsArrived;
        *level = fresh[index];
        level->coinsArrived = arrived;
    }
    // The four brought coins go back to their own places, whatever the new-game record holds.
    for (std::int32_t place : kResetPlaces) {
        // Entries that name this place are emptied before it is written, or SetupLevel would make
        // two coins for it. If entry 7 names place 4, entry 7 is emptied and entry 4 gets the
        // coin.
        for (TrunkLockCoinState& state : level->coinStates)
            if (state.place == place) state.place = kNoCoin;
        level->coinStates[static_cast<std::size_t>(place)] = {.place = place, .kind = 1};
    }
    SetupLevel();
}

void CTrunkLockPuzzleCore::OnSkipButton(ControlHolder sender, const Vector2& point, Core::Input::Key key)
{
    const TrunkLockPuzzleLevelState* level = CurrentLevel();
    // Without a usable level the skip ends the puzzle, as everywhere.
    if (!level || !m_back) {
        TLevelCore::OnSkipButton(std::move(sender), point, key);
        return;
    }
    if (level->coinsArrived != 1) return;
    // The order matters: coins in hand must reach their places before SaveState stores the layout
    // and ShowCoinsOpened reads it. Win is called directly, since the board need not be solved.
    SetCarriedDown();
    SaveState();
    ShowCoinsOpened();
    Win();
}

// A Skip's "Solved!" stands over a lock that reads open: the coins are shown as an opening lays them
// (four of one kind on the left, four of one kind on the right). Only their pictures move; the places
// the lock keeps, and stores, stay as the player left them.
void CTrunkLockPuzzleCore::ShowCoinsOpened()
{
    if (IsBoardSolved() || m_placePositions.size() != static_cast<std::size_t>(kPlaces)) return;
    // This is a copy, so taking coins out of it leaves m_places as it was.
    std::vector<CoinHolder> left(m_places.begin(), m_places.end());
    left.erase(std::remove(left.begin(), left.end(), nullptr), left.end());
    std::vector<std::pair<std::int32_t, CoinHolder>> shown;
    const auto takeFour = [&](std::int32_t firstPlace) {
        for (const CoinHolder& lead : left) {
            const auto same = [&](const CoinHolder& c) { return c->kind == lead->kind; };
            if (std::count_if(left.begin(), left.end(), same) < 4) continue;
            // The kind is copied because lead refers into the list, which the erasing below
            // shifts. The return after the fourth coin ends the loop before its iterator is used
            // again.
            const std::uint8_t kind = lead->kind;
            for (std::int32_t p = firstPlace; p < firstPlace + 4; ++p) {
                const auto it =
                    std::find_if(left.begin(), left.end(), [&](const CoinHolder& c) { return c->kind == kind; });
                shown.emplace_back(p, *it);
                left.erase(it);
            }
            return true;
        }
        return false;
    };
    // Nothing has moved yet, so a board without two such fours stays as it is. With five coins of
    // each kind, four go to places 1 to 4, four to 6 to 9, and the last two to 0 and 5.
    if (!takeFour(1) || !takeFour(6)) return;
    for (std::int32_t spare : {0, 5})
        if (!left.empty()) {
            shown.emplace_back(spare, left.front());
            left.erase(left.begin());
        }
    for (const auto& [place, coin] : shown)
        coin->SetPosition(m_placePositions[static_cast<std::size_t>(place)]);
}

void CTrunkLockPuzzleCore::SetCarriedDown()
{
    // A lift still under way ends here: its flights would carry the coins on onto the disc.
    if (m_lifting) ClearActions();
    // This goes by m_carried, since m_carrying is still false in the middle of a lift.
    for (std::size_t n = 0; n < m_carried.size(); ++n) {
        if (!m_carried[n]) continue;
        std::int32_t to = m_liftedFrom[n];
        // An unknown origin (kNoCoin is negative) or one taken meanwhile sends the coin to the
        // lowest free place.
        if (to < 0 || to >= kPlaces || m_places[static_cast<std::size_t>(to)]) {
            to = kNoCoin;
            for (std::int32_t k = 0; k < kPlaces && to == kNoCoin; ++k)
                if (!m_places[static_cast<std::size_t>(k)]) to = k;
        }
        if (to == kNoCoin) continue; // no free place: it stays on the disc
        const CoinHolder coin = m_carried[n];
        m_carried[n] = nullptr;
        m_places[static_cast<std::size_t>(to)] = coin;
        coin->SetPosition(m_placePositions[static_cast<std::size_t>(to)]);
    }
    m_carrying = m_carried[0] || m_carried[1];
    m_lifting = false;
}

void CTrunkLockPuzzleCore::SaveState()
{
    TrunkLockPuzzleLevelState* level = CurrentLevel();
    // The size test also stops a save after OnClose, when the emptied m_places would have no
    // layout to give.
    if (!level || level->coinStates.size() != kCoinStates || m_places.size() != static_cast<std::size_t>(kPlaces))
        return;
    level->coinCount = static_cast<std::int32_t>(m_coins.size());
    // Entry i describes place i, and entries 10 and 11 the two disc spots. An empty entry keeps
    // its old kind; kNoCoin alone marks it as empty.
    for (std::int32_t i = 0; i < kPlaces; ++i) {
        TrunkLockCoinState& state = level->coinStates[static_cast<std::size_t>(i)];
        const CoinHolder& coin = m_places[static_cast<std::size_t>(i)];
        if (coin)
            state = {.place = i, .kind = coin->kind};
        else
            state.place = kNoCoin;
    }
    for (std::size_t n = 0; n < m_carried.size(); ++n) {
        TrunkLockCoinState& state = level->coinStates[kPlaces + n];
        if (m_carried[n])
            state = {.place = n == 0 ? kFirstSpot : kSecondSpot, .kind = m_carried[n]->kind};
        else
            state.place = kNoCoin;
    }
    StoreLiftedFrom(*level);
}

// The record's two spare numbers keep where the coins on the disc were lifted from (the place
// plus one; 0 when unknown or nothing is carried), so that after a restart they still go back there.
std::int32_t CTrunkLockPuzzleCore::StoredLiftedFrom(const TrunkLockPuzzleLevelState& level, std::size_t entry)
{
    const std::int32_t stored = entry == 0 ? level.reserved1 : level.reserved2;
    // A stored 4 means place 3. Anything outside 1 to 10 reads as unknown, and the shift by one
    // tells place 0 from nothing stored.
    return stored >= 1 && stored <= kPlaces ? stored - 1 : kNoCoin;
}

void CTrunkLockPuzzleCore::StoreLiftedFrom(TrunkLockPuzzleLevelState& level) const
{
    const auto stored = [&](std::size_t n) {
        // m_liftedFrom keeps its old value after a set-down, so it counts only while that coin is
        // still carried.
        const std::int32_t from = m_liftedFrom[n];
        return m_carried[n] && from >= 0 && from < kPlaces ? from + 1 : 0;
    };
    level.reserved1 = stored(0);
    level.reserved2 = stored(1);
}

void CTrunkLockPuzzleCore::OnClose()
{
    TLevelCore::OnClose();
    // The pictures must go before m_coins is cleared below, because RemoveCoins walks that list.
    RemoveCoins();
    for (const auto& socket : m_sockets)
        socket->Remove(false);
    m_sockets.clear();
    for (const auto& light : m_lights)
        light->Remove(false);
    m_lights.clear();
    m_coins.clear();
    m_places.clear();
    m_carried = {};
    m_disc = nullptr;
    if (m_back) m_back->Remove(false);
    // A null m_back stops the work in OnUpdate and lets Activate build the board anew.
    m_back = nullptr;
}

} // namespace Minigames
