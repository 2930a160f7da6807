#pragma once
// The first-aid fit: shaped pieces are dragged into the cells of a kit. While carried a piece shows
// whether it would fit; a drop within 30 pixels of a snap point on free cells places it, anything
// else is refused and pushed out of the board area. Solved when every piece is placed.
#include "core2/Holder.h"
#include "core2/Rect.h"
#include "core2/Vector2.h"
#include "game/minigames/BackedLine.h"
#include "game/minigames/FirstAidFitPipe.h"
#include "game/minigames/LevelCore.h"
#include <cstdint>
#include <optional>
#include <vector>

namespace Minigames {

class CFirstAidFitPuzzleCore : public TLevelCore<State::FirstAidLevelState> {
public:
    using Pipe = Core::THolder<CFirstAidFitPipe>;

    static constexpr float kCellSize = 117.0f;
    static constexpr float kSnapReach = 30.0f;
    static constexpr float kSnapSeconds = 0.1f;
    static constexpr float kGridFadeSeconds = 0.3f;
    // Between the entry line's bubble, raised over the kit, and the kit's top edge.
    static constexpr float kEntryLineGap = 4.0f;
    static constexpr char kPlaceSound[] = "minigames\\piano_tik";
    static constexpr char kRefuseSound[] = "minigames\\A piece being placed incorrectly";

    CFirstAidFitPuzzleCore() : TLevelCore(&State::GameStateRecord::firstaidfitpuzzleLevels) {}

    void Activate() override;
    void OnUpdate(const float& dt) override;
    void OnPress(const Core::Vector2& point, Core::Input::Key key) override;
    void OnClick(const Core::Vector2& point, Core::Input::Key key) override;
    void Reset() override;
    void SaveState() override;
    void SetupLevel() override;
    void ShowEntryMessage() override;
    // The kit opens with its first hint line.
    std::string EntryLine() const override;
    void OnClose() override;
    std::optional<float> EntryLineBottom() override;

    bool CanPlace(const CFirstAidFitPipe& pipe, std::int32_t i, std::int32_t j) const;
    void ProbeFit(CFirstAidFitPipe& pipe);
    static void SetFitMark(CFirstAidFitPipe& pipe, std::int32_t v);
    void MovePieceAside(const Pipe& pipe);
    // The drop point MovePieceAside starts from.
    void SetAsideTarget(const Core::Vector2& target) { m_asideTarget = target; }
    static Core::Vector2 OnScreen(CFirstAidFitPipe& pipe, Core::Vector2 target);
    static Core::Vector2 GetSizeOffset(CFirstAidFitPipe& pipe);
    void RaisePiece(const Pipe& pipe);
    void LowerPiece(const Pipe& pipe);
    void CreatePieces();
    void CheckSolved();
    // Every piece of the level lies in the kit.
    bool AllPlaced() const;
    State::FirstAidLevelState* GetLevelState() const { return CurrentLevel(); }

    const std::vector<Pipe>& DrawOrder() const { return m_drawOrder; }
    const std::vector<Pipe>& RecordOrder() const { return m_recordOrder; }
    const std::vector<std::vector<std::int32_t>>& Occupancy() const { return m_occupancy; }
    const Core::THolder<Core::CComponent>& KitFrame() const { return m_kitFrame; }
    const Pipe& Dragged() const { return m_dragged; }
    const std::vector<std::vector<Core::Vector2>>& SnapPoints() const { return m_snapPoints; }
    // Under the kit after a refusal: why the piece was laid aside.
    const Core::THolder<CBackedLine>& RefusalLine() const { return m_refusal; }
    const wchar_t* RefusalKey(const CFirstAidFitPipe& pipe) const;
    // A board value that blocks a cell without a piece on it: the kit's own crossed-out cell.
    bool KitsOwnCell(std::int32_t held) const;
    Core::Rect KitCellsBounds() const;
    const Core::THolder<Core::CComponent>& GridOverlay() const { return m_gridOverlay; }

protected:
    bool IsValidLevel(const State::FirstAidLevelState& level) const override;

private:
    void Fade(const Core::THolder<Core::CComponent>& part, float to, float seconds);
    void Fly(const Pipe& pipe, const Core::Vector2& to, bool thenCheck);
    void Restack();
    void ClearPieces();
    Core::Vector2 ClearOfLoosePieces(CFirstAidFitPipe& pipe, const Core::Vector2& to);
    void PlaceRefusal(CFirstAidFitPipe& refused);
    // The first snap point within reach in each column, in column order.
    template <class F>
    void ForEachSnapInReach(const Core::Vector2& at, F&& visit) const;

    std::vector<Pipe> m_drawOrder;
    std::vector<Pipe> m_recordOrder;
    std::vector<std::vector<std::int32_t>> m_occupancy;
    Core::THolder<Core::CComponent> m_kitFrame;
    Pipe m_dragged;
    Core::Vector2 m_origin{0, 0};
    Core::Vector2 m_grabOffset{0, 0};
    float m_cellSize = kCellSize;
    float m_columns = 0;
    float m_rows = 0;
    std::vector<std::vector<Core::Vector2>> m_snapPoints;
    Core::Vector2 m_asideTarget{0, 0};
    Core::THolder<Core::CComponent> m_gridOverlay;
    Core::THolder<CBackedLine> m_refusal;
    // Where the last refused piece comes to lie.
    Core::Vector2 m_parkedAt{0, 0};
};

} // namespace Minigames
