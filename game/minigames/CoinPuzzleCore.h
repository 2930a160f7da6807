#pragma once
// The coin puzzle: coins of two faces lie in slots along an arc with four free slots more than
// coins. The player carries two neighbouring coins as a pair into two neighbouring free slots; the
// level is solved when the coins form one gapless run that spells the target from either end.
#include "core2/Animation.h"
#include "core2/Container.h"
#include "game/minigames/CoinPuzzle.h"
#include "game/minigames/LevelCore.h"
#include <array>
#include <cstdint>
#include <vector>

namespace Minigames {

class CCoinPuzzleCore : public TLevelCore<State::CoinPuzzleLevelState> {
public:
    static constexpr std::int32_t kEmpty = -666;
    static constexpr float kPickRadius = 30.0f;
    // A press this near a coin's centre lies on the coin: it lifts the coin with a neighbour.
    static constexpr float kOnCoin = 35.0f;
    static constexpr float kDropRadius = 45.0f;
    static constexpr float kFlySeconds = 0.15f;
    // An empty slot: a pale socket with a light rim and no face, so that it does not read as a coin.
    static constexpr std::uint32_t kSocketColour = 0xFFD8DCE0;
    // The pair a press would take lights up as a bright square round each of its coins.
    static constexpr std::uint32_t kLitColour = 0xFFFFD23C;

    CCoinPuzzleCore() : TLevelCore(&State::GameStateRecord::coinpuzzleLevels) {}

    void Activate() override;
    void OnUpdate(const float& dt) override;
    void OnPress(const Core::Vector2& point, Core::Input::Key key) override;
    void Drop(const Core::Vector2& point) override;
    void Reset() override;
    void SaveState() override;
    void SetupLevel() override;
    void ShowEntryMessage() override;
    void OnClose() override;
    bool IsSolved() override;

    State::CoinPuzzleLevelState* GetLevelState() const { return CurrentLevel(); }
    bool IsPatternComplete() const;
    void OnCoinsLanded();

    // Board position of slot k on the arc (slot 0 at the left end).
    static Core::Vector2 SlotPosition(std::int32_t k, std::int32_t slotCount);
    static float SlotAngle(std::int32_t k, std::int32_t slotCount);

    std::vector<Core::THolder<CCoinPuzzle>> coins;
    // One empty socket per slot, seen where no coin lies over it.
    std::vector<Core::THolder<Core::CContainer>> markers;
    // One light per slot, shown round the coins of the pair under the pointer.
    std::vector<Core::THolder<Core::CComponent>> lights;
    std::vector<Core::THolder<Core::CComponent>> grounds;
    // Moves let go where no two free places side by side were, so that the pair went home.
    std::int32_t refusals = 0;
    std::array<Core::THolder<CCoinPuzzle>, 2> picked;
    std::array<Core::Vector2, 2> grabOffsets{};
    std::array<std::int32_t, 2> pickedIndexes{0, 0};
    std::vector<Core::Vector2> slotPositions;
    std::vector<std::int32_t> slotContents;
    std::vector<bool> target;
    std::int32_t fromSlot = 0;
    std::int32_t nearestPair = 0;
    std::int32_t slotCount = 0;
    Core::Vector2 lastMouse{0, 0};
    std::int32_t moves = 0;
    Core::THolder<Core::CContainer> background;
    std::array<std::int32_t, 2> hovered{-1, -1};

protected:
    bool IsValidLevel(const State::CoinPuzzleLevelState& level) const override;

private:
    bool IsDragging() const { return IsCarrying(); }
    bool CoinsLive() const;
    void ClearBoard();
    void Pick(std::int32_t slot, const Core::Vector2& point);
    void Steer(const Core::Vector2& m, float dt);
    void UpdateHover(const Core::Vector2& m);
    void UpdateLights(std::int32_t pair);
    void Refuse();
    void FadeMarkers(float to);
    void FlyTo(const Core::THolder<CCoinPuzzle>& coin, std::int32_t slot, bool landing);
    std::int32_t PairUnder(const Core::Vector2& m) const;
    std::int32_t PairOfCoinUnder(const Core::Vector2& m) const;
    bool Holds(std::int32_t slot) const;
    Core::THolder<Core::CContainer> MakeSocket(const Core::Vector2& at);
    Core::Vector2 PairMidpoint(std::int32_t slot) const;
    bool RunSpells(std::int32_t first, std::int32_t step) const;
};

} // namespace Minigames
