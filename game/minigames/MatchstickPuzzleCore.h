#pragma once
// The matchstick puzzle: sticks lie on the edges of a 3 x 3 grid of squares; a stick is dragged from
// edge to edge, turning on the way towards an edge of the other orientation. Solved when two
// adjacent sides of the centre square stand and the two outer sticks meeting at its opposite corner
// are gone; after two moves that do not solve it the board starts over. The exit stays disabled.
#include "core2/Container.h"
#include "core2/Holder.h"
#include "core2/Vector2.h"
#include "game/minigames/LevelCore.h"
#include "game/minigames/Matchstick.h"
#include <array>
#include <cstdint>
#include <vector>

namespace Minigames {

class CMatchstickPuzzleCore : public TLevelCore<State::MatchstickLevelState> {
public:
    using Stick = Core::THolder<CMatchstick>;

    static constexpr std::int32_t kEmpty = -666;
    static constexpr std::int32_t kSlotsPerGroup = 12;
    static constexpr std::int32_t kSpacing = 140;
    static constexpr float kSnapReach = 40.0f;
    static constexpr float kEntryBusySeconds = 0.6f;
    static constexpr float kResetDelay = 0.5f;
    static constexpr float kSecondsPerPixel = 0.00076923077f;
    static constexpr float kGrabSlide = 100.0f;
    static constexpr float kTurnSpeed = 3.0f;
    static constexpr char kMoveSound[] = "minigames\\puzzle_move";
    static constexpr char kEntryRemark[] = "matchstickpuzzle_entry";

    CMatchstickPuzzleCore() : TLevelCore(&State::GameStateRecord::matchstickpuzzleLevels) {}

    void Activate() override;
    void OnUpdate(const float& dt) override;
    void OnPress(const Core::Vector2& point, Core::Input::Key key) override;
    void Drop(const Core::Vector2& point) override;
    void Reset() override;
    void ShowEntryMessage() override;
    // Ends the puzzle without marking the level solved.
    void Skip() override { CMiniGameCoreBase::Skip(); }
    void OnClose() override;

    State::MatchstickLevelState* GetLevelState() const { return CurrentLevel(); }
    void SetUpBoard();
    void BuildBoard();
    void AfterMove();
    bool IsFigureSolved() const;
    // The position of slot k of a group, for the board centre (cx, cy).
    static Core::Vector2 SlotPosition(std::int32_t group, std::int32_t k, float cx, float cy);
    // The group of the empty slot nearest to a point (-1 when every slot is taken).
    std::int32_t NearestEmptyGroup(const Core::Vector2& at) const;

    std::vector<Stick> sticks;
    std::array<std::vector<std::int32_t>, 2> occupancy;
    std::array<std::vector<Core::Vector2>, 2> slotPositions;
    std::vector<Core::THolder<Core::CComponent>> slotMarkers;
    Stick held;
    Core::Vector2 boardCenter{0, 0};
    Core::Vector2 grabOffset{0, 0};
    float originSlot = -1.0f;
    float heldIndex = -1.0f;
    std::int32_t spacing = kSpacing;
    std::int32_t moves = 0;
    Core::THolder<Core::CContainer> background;
    std::int32_t hovered = 0;
    float pickAngle = 0.0f;

protected:
    bool IsValidLevel(const State::MatchstickLevelState& level) const override;

private:
    void Hover(const Core::Vector2& mouse);
    void Carry(const Core::Vector2& mouse, float dt);
    void ScaleStick(const Stick& stick, float to);
    void FadeMarkers(float to);
    void RemoveBoard();
};

} // namespace Minigames
