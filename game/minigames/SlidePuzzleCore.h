#pragma once
// The sliding tiles: a 3 x 3 picture with one hole; a tile beside the hole slides into it. A level
// may start locked (three tiles missing until the scene's start text brings them), and level 0
// opens as a box holding a note once solved; clicking the note ends the puzzle.
#include "core2/Container.h"
#include "core2/Holder.h"
#include "core2/Label.h"
#include "core2/Vector2.h"
#include "game/minigames/BackedLine.h"
#include "game/minigames/LevelCore.h"
#include "game/minigames/PressQueue.h"
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Minigames {

class CSlidePuzzleCore : public TLevelCore<State::SlidePuzzleLevelState> {
public:
    using Piece = Core::THolder<Core::CComponent>;

    static constexpr std::int32_t kHole = -666;
    static constexpr std::int32_t kSize = 3;
    static constexpr float kCellSize = 152.0f;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kArrivalDelay = 0.75f;
    static constexpr float kArrivalSeconds = 0.7f;
    static constexpr float kEntryLineGap = 4.0f;

    CSlidePuzzleCore() : TLevelCore(&State::GameStateRecord::slidepuzzleLevels) {}

    void Activate() override;
    void OnUpdate(const float& dt) override;
    void OnPress(const Core::Vector2& point, Core::Input::Key key) override;
    void Reset() override;
    void SaveState() override;
    bool OnStart(std::string event) override;
    void OnSkipButton(ControlHolder sender, const Core::Vector2& point, Core::Input::Key key) override;
    void OnClose() override;
    std::optional<float> EntryLineBottom() override;

    State::SlidePuzzleLevelState* GetLevelState() const { return CurrentLevel(); }
    void BuildBoard();
    void ApplyStartLayout();
    bool IsBoardSolved() const;
    void CheckSolved();
    void BringMissingPieces();
    Core::Vector2 CellPosition(std::int32_t column, std::int32_t row) const;
    // The folder name of tile t ("slide2_1" for tile 5), or empty when t is no tile of the board.
    static std::string PictureName(const std::string& prefix, std::int32_t tile);

    const Core::THolder<Core::CContainer>& Board() const { return m_board; }
    const std::vector<std::vector<Piece>>& Pieces() const { return m_pieces; }
    const std::vector<std::vector<std::int32_t>>& TileCodes() const { return m_tileCodes; }
    std::int32_t HoleColumn() const { return m_holeColumn; }
    std::int32_t HoleRow() const { return m_holeRow; }
    const Core::THolder<Core::CContainer>& OpenBox() const { return m_openBox; }
    const Core::THolder<Core::CContainer>& Note() const { return m_note; }
    // Over the board while the note waits: first what to do with it, then, once clicked, its words.
    const Core::THolder<Core::CLabel>& NoteLine() const
    {
        static const Core::THolder<Core::CLabel> none;
        return m_noteLine ? m_noteLine->Label() : none;
    }
    const Core::THolder<CBackedLine>& NoteBackedLine() const { return m_noteLine; }
    // Beside the board while the tiles are played: the whole picture, small, under its caption.
    const Core::THolder<Core::CContainer>& GoalPicture() const { return m_goal; }
    const std::vector<Piece>& GoalTiles() const { return m_goalTiles; }
    // Over the board while the pointer rests on the small picture: the whole picture, full size.
    const Core::THolder<Core::CContainer>& GoalPeek() const { return m_goalPeek; }
    bool OverGoalPicture(const Core::Vector2& point) const;
    bool HandCursorShown() const { return m_handCursorShown; }
    // Under the board after a click on a tile that is not beside the gap: why it did not move.
    const Core::THolder<CBackedLine>& BlockedLine() const { return m_blocked; }

protected:
    bool IsValidLevel(const State::SlidePuzzleLevelState& level) const override;

private:
    void MakeBoard(bool secondBoard, const Core::Vector2& at);
    void MakeGoalPicture();
    void RemoveGoalPicture();
    void ShowGoalPeek(bool shown);
    void ShowBox(std::int32_t noteLayer);
    void HidePieces();
    void RemovePieces();
    void OnNoteClick(const Core::Vector2& point);
    void ShowNoteLine(const wchar_t* key);
    void EndWithTheNote();
    void Slide(std::int32_t column, std::int32_t row);
    void Lock();
    void PlayQueuedPress();

    Core::THolder<Core::CContainer> m_board;
    std::vector<std::vector<Piece>> m_pieces;
    std::vector<std::vector<std::int32_t>> m_tileCodes;
    std::int32_t m_size = kSize;
    Core::Vector2 m_origin{0, 0};
    std::int32_t m_holeColumn = 0;
    std::int32_t m_holeRow = 0;
    std::vector<Core::Vector2> m_missingCells;
    Core::THolder<Core::CContainer> m_openBox;
    Core::THolder<Core::CContainer> m_note;
    Core::THolder<CBackedLine> m_noteLine;
    Core::THolder<Core::CContainer> m_goal;
    std::vector<Piece> m_goalTiles;
    Core::THolder<CBackedLine> m_goalCaption;
    Core::THolder<CBackedLine> m_blocked;
    Core::THolder<Core::CContainer> m_goalPeek;
    bool m_noteRead = false;
    bool m_openedBySkip = false;
    bool m_handCursorShown = false;
    bool m_sliding = false;
    CPressQueue m_queuedPresses;
};

} // namespace Minigames
