#pragma once
// The matchstick puzzle: sticks lie on the edges of a 3 x 3 grid of squares; a stick is dragged from
// edge to edge, turning on the way towards an edge of the other orientation. Solved when two
// adjacent sides of the centre square stand and the two outer sticks meeting at its opposite corner
// are gone; after two moves that do not solve it the board starts over. The exit stays disabled.
#include "core2/Container.h"
#include "core2/Holder.h"
#include "core2/Vector2.h"
#include "game/minigames/BackedLine.h"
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
    // Said when a dropped match goes back, lying on no empty edge, and when two moves that did not
    // make the figure put the matches back.
    static constexpr wchar_t kBackText[] = L"Texts.matchstickpuzzle_back";
    static constexpr wchar_t kOverText[] = L"Texts.matchstickpuzzle_over";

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
    void MakeGroove();
    void BuildBoard();
    void AfterMove();
    bool IsFigureSolved() const;
    // The position of slot k of a group, for the board centre (cx, cy).
    static Core::Vector2 SlotPosition(std::int32_t group, std::int32_t k, float cx, float cy);
    // The group of the empty slot nearest to a point (-1 when every slot is taken).
    std::int32_t NearestEmptyGroup(const Core::Vector2& at) const;

    const std::vector<Stick>& Sticks() const { return m_sticks; }
    const std::array<std::vector<std::int32_t>, 2>& Occupancy() const { return m_occupancy; }
    const std::array<std::vector<Core::Vector2>, 2>& SlotPositions() const { return m_slotPositions; }
    const std::vector<Core::THolder<Core::CComponent>>& SlotMarkers() const { return m_slotMarkers; }
    const Stick& Held() const { return m_held; }
    const Core::Vector2& GrabOffset() const { return m_grabOffset; }
    std::int32_t Moves() const { return m_moves; }
    const Core::THolder<Core::CContainer>& Background() const { return m_background; }
    std::int32_t Hovered() const { return m_hovered; }
    // The line under the board saying why matches went back; empty while there is none.
    const Core::THolder<CBackedLine>& NoteLine() const { return m_note; }

protected:
    bool IsValidLevel(const State::MatchstickLevelState& level) const override;

private:
    void Hover(const Core::Vector2& mouse);
    void Carry(const Core::Vector2& mouse, float dt);
    void ScaleStick(const Stick& stick, float to);
    void FadeMarkers(float to);
    void RemoveBoard();
    void StartOver();
    void Note(const wchar_t* key);

    std::vector<Stick> m_sticks;
    std::array<std::vector<std::int32_t>, 2> m_occupancy;
    std::array<std::vector<Core::Vector2>, 2> m_slotPositions;
    std::vector<Core::THolder<Core::CComponent>> m_slotMarkers;
    Stick m_held;
    Core::Vector2 m_boardCenter{0, 0};
    Core::Vector2 m_grabOffset{0, 0};
    float m_originSlot = -1.0f;
    float m_heldIndex = -1.0f;
    std::int32_t m_spacing = kSpacing;
    std::int32_t m_moves = 0;
    Core::THolder<Core::CContainer> m_background;
    std::vector<Core::THolder<Core::CComponent>> m_groove;
    std::int32_t m_hovered = 0;
    float m_pickAngle = 0.0f;
    Core::THolder<CBackedLine> m_note;
};

} // namespace Minigames
