#pragma once
// The piano-key lock: buttons of three kinds on a small left ring, a small right ring (12 each) and
// a big ring (24) that crosses each small ring at two shared positions. Pointing at a ring lights it
// and hands it the shared positions; holding the button turns it one position per half second. The
// lock opens when the left ring's own positions hold kind 0 and the right ring's kind 1.
#include "core2/Container.h"
#include "core2/Holder.h"
#include "game/minigames/LevelCore.h"
#include "game/minigames/PianoPoint.h"
#include <array>
#include <cstdint>
#include <vector>

namespace Minigames {

class CPianoLockCore : public TLevelCore<State::PianoLevelState> {
public:
    using Points = std::vector<Core::THolder<CPianoPoint>>;

    static constexpr std::int32_t kLeft = -1;
    static constexpr std::int32_t kBig = 0;
    static constexpr std::int32_t kRight = 1;
    static constexpr std::int32_t kNeverPlayed = -666;
    static constexpr std::size_t kPointCount = 48;
    static constexpr float kTurnSeconds = 0.5f;

    CPianoLockCore() : TLevelCore(&State::GameStateRecord::pianolockpuzzleLevels) {}
    ~CPianoLockCore() override;

    void Activate() override;
    void OnUpdate(const float& dt) override;
    // A ring still turning ends its turn (and wins, when it opens the lock) before the board is stored.
    void SettleMoves() override;
    void OnPress(const Core::Vector2& point, Core::Input::Key key) override;
    void Reset() override;
    void SaveState() override;
    void SetupLevel() override;
    void OnClose() override;
    bool IsSolved() override;
    void Finish() override;
    void OnExitButton(ControlHolder sender, const Core::Vector2& point, Core::Input::Key key) override;

    void FinishTurn(bool tick);
    void AfterTurn();
    bool IsOpen() const;
    void Shuffle();
    // Hands a shared position from its visible twin (source) to the hidden one (destination).
    void MovePoint(const Core::THolder<CPianoPoint>& destination, const Core::THolder<CPianoPoint>& source);
    State::PianoLevelState* GetLevelState() const { return CurrentLevel(); }

    Points& RingPoints(std::int32_t ring);
    Core::THolder<Core::CContainer>& RingContainer(std::int32_t ring);
    // Where a button at rest sits on its ring (relative to the ring's centre).
    static Core::Vector2 RestPoint(std::int32_t ring, std::size_t position);

    std::int32_t LastRing() const { return m_lastRing; }
    std::int32_t PreviousRing() const { return m_previousRing; }
    const Core::THolder<Core::CContainer>& LeftRing() const { return m_leftRing; }
    const Points& LeftPoints() const { return m_leftPoints; }
    const Points& RightPoints() const { return m_rightPoints; }
    const Points& BigPoints() const { return m_bigPoints; }
    const Core::THolder<Core::CContainer>& Background() const { return m_background; }
    float TurnTime() const { return m_turnTime; }
    const std::array<bool, 3>& HoverFlags() const { return m_hoverFlags; }

protected:
    bool IsValidLevel(const State::PianoLevelState& level) const override;

private:
    void ClearRings();
    void BuildRing(std::int32_t ring, const State::PianoLevelState& level, std::size_t first);
    void HideTwins();
    void TakeSharedPositions(std::int32_t ring);
    void AnimateTurn();
    void UpdateHover(const Core::Vector2& m);
    bool IsHovered(std::int32_t ring, const Core::Vector2& m);
    void FadeGlows(std::int32_t ring, float to);
    void TryPress();
    void FinishTurnWithTick() { FinishTurn(true); }
    static constexpr float kLiveButtonAlpha = 0.95f;

    bool m_left = false;    // exit or skip taken: a turn still running only ends
    bool m_pressed = false; // a press not yet seen by the poll
    static std::size_t FlagIndex(std::int32_t ring)
    {
        return static_cast<std::size_t>(ring == kLeft ? 0 : ring == kBig ? 1 : 2);
    }

    std::int32_t m_lastRing = kBig;
    std::int32_t m_previousRing = kBig;
    Core::THolder<Core::CContainer> m_leftRing;
    Core::THolder<Core::CContainer> m_rightRing;
    Core::THolder<Core::CContainer> m_bigRing;
    Points m_leftPoints;
    Points m_rightPoints;
    Points m_bigPoints;
    Core::THolder<Core::CContainer> m_background; // the board picture (Anims::CPianoLockBack)
    float m_turnTime = 0.0f;
    std::array<bool, 3> m_hoverFlags{false, false, false}; // left, big, right
    bool m_tickToggle = true;
};

} // namespace Minigames
