#pragma once
// The coin puzzle: coins of two faces lie in slots along an arc with four free slots more than
// coins. The player carries two neighbouring coins as a pair into two neighbouring free slots; the
// level is solved when the coins form one gapless run that spells the target from either end.
#include "core2/Animation.h"
#include "core2/Container.h"
#include "core2/Label.h"
#include "game/minigames/CoinPuzzle.h"
#include "game/minigames/LevelCore.h"
#include <array>
#include <cstdint>
#include <string>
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

    const std::vector<Core::THolder<CCoinPuzzle>>& Coins() const { return m_coins; }
    // The slot markers: coin pictures tinted magenta, unseen at rest and faint while a pair is carried.
    const std::vector<Core::THolder<Core::CAnimation>>& Markers() const { return m_markers; }
    // The free places as the player sees them: an empty socket drawn on the board under each slot.
    const std::vector<Core::THolder<Core::CContainer>>& Sockets() const { return m_sockets; }
    std::int32_t Refusals() const { return m_refusals; }
    const std::array<Core::THolder<CCoinPuzzle>, 2>& Picked() const { return m_picked; }
    const std::vector<Core::Vector2>& SlotPositions() const { return m_slotPositions; }
    const std::vector<std::int32_t>& SlotContents() const { return m_slotContents; }
    std::int32_t SlotCount() const { return m_slotCount; }
    std::int32_t Moves() const { return m_moves; }
    const Core::THolder<Core::CContainer>& Background() const { return m_background; }
    // The line under the row that says why the last pair let go went home (empty until then).
    const Core::THolder<Core::CLabel>& RefusalLine() const { return m_refusalLine; }
    // Under it, the line that names the pair that went home.
    const Core::THolder<Core::CLabel>& HeldLine() const { return m_heldLine; }
    // Moves a slot on the board; a slot the row does not have is ignored.
    void SetSlotPosition(std::int32_t slot, const Core::Vector2& at)
    {
        if (slot >= 0 && static_cast<std::size_t>(slot) < m_slotPositions.size())
            m_slotPositions[static_cast<std::size_t>(slot)] = at;
    }
    // Lays out the row anew; a row of another length is ignored.
    void SetSlotContents(const std::vector<std::int32_t>& contents)
    {
        if (contents.size() == m_slotContents.size()) m_slotContents = contents;
    }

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
    void ShowHeldLights();
    void SettleLights();
    void Refuse();
    void MakeRefusalLine();
    Core::THolder<Core::CLabel> MakeLine(float y);
    void ClearRefusal();
    std::wstring HeldPairWords() const;
    const wchar_t* RefusalKey(const Core::Vector2& at) const;
    void FadeMarkers(float to);
    void FlyTo(const Core::THolder<CCoinPuzzle>& coin, std::int32_t slot, bool landing);
    std::int32_t PairUnder(const Core::Vector2& m) const;
    std::int32_t PairOfCoinUnder(const Core::Vector2& m) const;
    bool Holds(std::int32_t slot) const;
    Core::THolder<Core::CContainer> MakeSocket(const Core::Vector2& at);
    Core::Vector2 PairMidpoint(std::int32_t slot) const;
    Core::Vector2 HalfPair(std::int32_t slot) const;
    static Core::Vector2 GripIn(const Core::Vector2& half, const Core::Vector2& grip);
    bool RunSpells(std::int32_t first, std::int32_t step) const;

    std::vector<Core::THolder<CCoinPuzzle>> m_coins;
    std::vector<Core::THolder<Core::CAnimation>> m_markers;
    // One empty socket per slot, seen where no coin lies over it.
    std::vector<Core::THolder<Core::CContainer>> m_sockets;
    // One light per slot, shown round the coins of the pair under the pointer.
    std::vector<Core::THolder<Core::CComponent>> m_lights;
    std::vector<Core::THolder<Core::CComponent>> m_grounds;
    // Moves let go where no two free places side by side were, so that the pair went home.
    std::int32_t m_refusals = 0;
    std::array<Core::THolder<CCoinPuzzle>, 2> m_picked;
    std::array<Core::Vector2, 2> m_grabOffsets{};
    // Where the press took the pair, from the pair's middle, in the pair's own frame (along it and
    // across it): as the pair turns to lie along the row, the place held stays under the pointer.
    Core::Vector2 m_pairGrip{0, 0};
    std::array<std::int32_t, 2> m_pickedIndexes{0, 0};
    std::vector<Core::Vector2> m_slotPositions;
    std::vector<std::int32_t> m_slotContents;
    std::vector<bool> m_target;
    std::int32_t m_fromSlot = 0;
    std::int32_t m_nearestPair = 0;
    std::int32_t m_slotCount = 0;
    Core::Vector2 m_lastMouse{0, 0};
    std::int32_t m_moves = 0;
    Core::THolder<Core::CContainer> m_background;
    Core::THolder<Core::CLabel> m_refusalLine;
    Core::THolder<Core::CLabel> m_heldLine;
    std::array<std::int32_t, 2> m_hovered{-1, -1};
};

} // namespace Minigames
