#pragma once
// The rush-hour blocks: ships two or three cells long lie on a grid of 70 px cells centred on
// (0, -50); each is dragged along its own axis within the free cells of its run and, dropped, glides
// onto the nearest cell. The level is solved when the first ship (the target) reaches row 0.
#include "core2/Holder.h"
#include "core2/Vector2.h"
#include "game/minigames/BackedLine.h"
#include "game/minigames/LevelCore.h"
#include "game/minigames/RushHourPipe.h"
#include "game/minigames/RushHourSlot.h"
#include <cstdint>
#include <vector>

namespace Minigames {

class CRushHourCore : public TLevelCore<State::RushHourLevelState> {
public:
    using Pipe = Core::THolder<CRushHourPipe>;
    using Slot = Core::THolder<CRushHourSlot>;

    static constexpr std::int32_t kCellSize = 70;
    static constexpr float kReach = 40.0f;
    static constexpr float kGlideSeconds = 0.15f;
    static constexpr std::int32_t kMaxCells = 32;
    static constexpr char kMoveSound[] = "minigames\\slide_move";

    CRushHourCore() : TLevelCore(&State::GameStateRecord::rushhourpuzzleLevels) {}

    void Activate() override;
    void OnUpdate(const float& dt) override;
    void OnMouseLeave() override;
    void OnPress(const Core::Vector2& point, Core::Input::Key key) override;
    void OnClick(const Core::Vector2& point, Core::Input::Key key) override;
    void OnClickOutside(const Core::Vector2& point, Core::Input::Key key) override;
    void Reset() override;
    void SaveState() override;
    void SetupLevel() override;
    void OnClose() override;

    State::RushHourLevelState* GetLevelState() const { return CurrentLevel(); }
    // The first slot, columns then rows, whose centre lies within 40 px of the point; or empty.
    Slot SlotAt(const Core::Vector2& at) const;
    bool IsBoardSolved() const;
    // The ship's anchor cell: the first slot, columns then rows, that it covers; or empty.
    Slot FindPieceSlot(const Pipe& pipe) const;
    void CheckWin();
    void SailOut();
    void DropPiece();
    void BuildSlots();
    void BuildPieces();

    const std::vector<Pipe>& Pieces() const { return m_pieces; }
    const std::vector<std::vector<Slot>>& Grid() const { return m_grid; }
    const Pipe& Dragged() const { return m_dragged; }
    float OriginX() const { return m_originX; }
    float OriginY() const { return m_originY; }
    const Core::THolder<Core::CComponent>& Background() const { return m_background; }
    // Under the board once a ship has been dragged against what stops it.
    const Core::THolder<CBackedLine>& BlockedLine() const { return m_blocked; }

protected:
    bool IsValidLevel(const State::RushHourLevelState& level) const override;

private:
    Slot SlotOf(std::int32_t column, std::int32_t row) const;
    // Enters the ship in its cells counted from the anchor cell along its axis (off the grid: skipped).
    void Occupy(const Pipe& pipe, std::int32_t column, std::int32_t row);
    void FreeCells(const Pipe& pipe);
    void SetDragRange(const CRushHourPipe& pipe, std::int32_t column, std::int32_t row);
    void ClearBoard();

    // The anchor cell of the dragged ship at the press, where a drop without a free cell puts it back.
    std::int32_t m_pressColumn = 0;
    std::int32_t m_pressRow = 0;

    std::vector<Pipe> m_pieces;
    std::vector<std::vector<Slot>> m_grid;
    Pipe m_dragged;
    std::int32_t m_columns = 0;
    std::int32_t m_rows = 0;
    std::int32_t m_cellSize = kCellSize;
    float m_grabX = 0;
    float m_grabY = 0;
    float m_dragMin = 0;
    float m_dragMax = 0;
    bool m_dragReachesTop = false; // nothing between the held ship and the board's top edge
    float m_originX = 0;
    float m_originY = 0;
    Core::THolder<Core::CComponent> m_background;
    Core::THolder<CBackedLine> m_blocked;
};

} // namespace Minigames
