#pragma once
// The tube lock: five tubes each show one of five sides; a press on a tube's upper strip turns it
// back one side (0 wraps to 4), on its lower strip forward one side (4 wraps to 0). Solved when all
// five tubes show the same side.
#include "game/minigames/LevelCore.h"
#include "game/minigames/TubePuzzleA.h"
#include <cstdint>
#include <string>
#include <vector>

namespace Minigames {

class CTubePuzzleCore : public TLevelCore<State::TubePuzzleLevelState> {
public:
    static constexpr std::int32_t kColumns = 5;
    static constexpr float kMoveSeconds = 0.05f;

    CTubePuzzleCore() : TLevelCore(&State::GameStateRecord::tubepuzzleLevels) {}

    void Activate() override;
    void OnPress(const Core::Vector2& point, Core::Input::Key key) override;
    void Reset() override;
    void SaveState() override;
    // The check that follows a move runs on the host's worker: a store before it runs checks now.
    void SettleMoves() override;
    void OnClose() override;

    State::TubePuzzleLevelState* GetLevelState() const { return CurrentLevel(); }
    void RefreshBoard();
    // A random board with one tube in every row, so never solved.
    void Shuffle();
    void MoveColumn(std::int32_t column, std::int32_t delta);
    void CheckSolved();

    // "L" row "_" column, then the suffix ("", "u" or "d").
    static std::string CellName(std::int32_t row, std::int32_t column, const char* suffix);

    const Core::THolder<CTubePuzzleA>& TubeBoard() const { return m_tubeBoard; }
    const std::vector<std::int32_t>& ColumnRows() const { return m_columnRows; }

protected:
    bool IsValidLevel(const State::TubePuzzleLevelState& level) const override;

private:
    bool HitsShown(CTubePuzzleA::SideMap& map, std::int32_t column, const char* suffix, const Core::Vector2& point);
    void ShowColumn(std::int32_t column, float alpha);

    Core::THolder<CTubePuzzleA> m_tubeBoard;
    std::vector<std::int32_t> m_columnRows;
    bool m_checkDue = false;
};

} // namespace Minigames
