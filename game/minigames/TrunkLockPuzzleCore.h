#pragma once
// The trunk lock: ten coin places on a ring round a small disc that turns to face the pointer. A
// click lifts the coins of the two places the disc's mouth faces; the next click puts them down
// into the two places it then faces, when they are free. Solved when places 1-4 hold one kind and
// places 6-9 one kind. The level starts locked until the scene's start text brings four coins.
// The places a click would take from or put into are lit, so the player sees what the click does;
// only the board itself takes clicks.
#include "core2/Container.h"
#include "core2/Sprite.h"
#include "core2/Holder.h"
#include "core2/Vector2.h"
#include "game/minigames/LevelCore.h"
#include "game/minigames/TrunkCoin.h"
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Minigames {

class CTrunkLockPuzzleCore : public TLevelCore<State::TrunkLockPuzzleLevelState> {
public:
    using CoinHolder = Core::THolder<CCoin>;

    static constexpr std::int32_t kNoCoin = -666;
    static constexpr std::int32_t kFirstSpot = -1;
    static constexpr std::int32_t kSecondSpot = -2;
    static constexpr std::int32_t kPlaces = 10;
    static constexpr std::size_t kCoinStates = 12;
    static constexpr float kReach = 104.0f;
    static constexpr float kLiftSeconds = 0.15f;
    static constexpr float kArrivalDelay = 0.75f;
    static constexpr float kArrivalSeconds = 0.7f;
    // A pointer this near a place's centre lies on its coin (or on the free place).
    static constexpr float kOnPlace = 36.0f;
    static constexpr std::uint32_t kLitColour = 0xFFFFD23C;
    // The board is the round plate under the ring; a click beyond it does nothing.
    static constexpr float kBoardRadius = 210.0f;
    static constexpr float kShownFrameAlpha = 0.95f;

    CTrunkLockPuzzleCore() : TLevelCore(&State::GameStateRecord::trunklockpuzzleLevels) {}

    void Activate() override;
    void OnUpdate(const float& dt) override;
    void OnPress(const Core::Vector2& point, Core::Input::Key key) override;
    void Reset() override;
    void SaveState() override;
    void SetupLevel() override;
    void ShowEntryMessage() override;
    bool OnStart(std::string event) override;
    void OnSkipButton(ControlHolder sender, const Core::Vector2& point, Core::Input::Key key) override;
    void OnClose() override;

    State::TrunkLockPuzzleLevelState* GetLevelState() const { return CurrentLevel(); }
    void TurnDisc(const Core::Vector2& point);
    void ClickDisc();
    void ClickPair(std::int32_t pair);
    // The coins on the disc (or flying onto it) set down at once where they were lifted from, or in
    // the first free places: a skipped lock shows no coin left lying on its disc.
    void SetCarriedDown();
    void ShowCoinsOpened();
    void OnCoinsLifted();
    void CheckSolved();
    bool IsBoardSolved() const;
    void PlayCoinSound();
    void BringMissingCoins();
    // The disc angle that makes the mouth face a board offset (the last angle for the centre).
    static float FacingAngle(const Core::Vector2& offset, float last);
    static Core::Vector2 PlacePosition(std::int32_t place);
    // The pair a click at the pointer takes: the one the mouth faces, else, with the pointer on a
    // place, that place's pair on the side the pointer leans to; 0 for none.
    std::int32_t PairForPointer(const Core::Vector2& point) const;
    // The places a click at the pointer would lift from or set down into; none when it would do nothing.
    std::vector<std::int32_t> PlacesForClick(const Core::Vector2& point) const;
    // Whether a click there is a move: the board shown and idle, the pointer on the board.
    bool TakesClick(const Core::Vector2& point) const;
    // Pair i (1..10): its first and second place.
    static std::array<std::int32_t, 2> Pair(std::int32_t i) { return {i % kPlaces, i - 1}; }

    const std::vector<CoinHolder>& Coins() const { return m_coins; }
    const Core::THolder<Core::CContainer>& Disc() const { return m_disc; }
    const std::vector<CoinHolder>& Places() const { return m_places; }
    const std::array<CoinHolder, 2>& Carried() const { return m_carried; }
    bool Carrying() const { return m_carrying; }
    bool Lifting() const { return m_lifting; }
    float DiscAngle() const { return m_discAngle; }
    const Core::THolder<Core::CContainer>& Back() const { return m_back; }

protected:
    bool IsValidLevel(const State::TrunkLockPuzzleLevelState& level) const override;

private:
    Core::Vector2 Spot(float angle) const;
    std::int32_t PairInReach() const;
    bool CanClick(std::int32_t pair) const;
    void MakeLights();
    void UpdateLights();
    CoinHolder AddCoin(std::uint8_t kind);
    void Fly(const CoinHolder& coin, const Core::Vector2& to, void (CTrunkLockPuzzleCore::*then)());
    void RemoveCoins();
    void Lock();
    static std::int32_t StoredLiftedFrom(const State::TrunkLockPuzzleLevelState& level, std::size_t entry);
    void StoreLiftedFrom(State::TrunkLockPuzzleLevelState& level) const;

    std::vector<CoinHolder> m_coins;
    Core::THolder<Core::CContainer> m_disc;
    Core::Vector2 m_centre{0, 0};
    std::vector<Core::Vector2> m_placePositions;
    std::vector<CoinHolder> m_places;
    std::array<CoinHolder, 2> m_carried;
    bool m_carrying = false;
    bool m_lifting = false;
    // The places the carried coins were lifted from (kNoCoin when unknown): a skip sets them back.
    std::array<std::int32_t, 2> m_liftedFrom{kNoCoin, kNoCoin};
    float m_discAngle = 0.0f;
    Core::THolder<Core::CContainer> m_back;
    std::int32_t m_discRadius = 50;
    // One light under each place, shown while a click would act on that place.
    std::vector<Core::THolder<Core::CSprite>> m_lights;
    // One faint socket under each place, always drawn.
    std::vector<Core::THolder<Core::CSprite>> m_sockets;
};

} // namespace Minigames
