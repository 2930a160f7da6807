#pragma once
// The letter anagram: a scrambled word lies as a row of letter tiles; a tile chosen and then
// another swap places along curved flights. Solved when every slot holds its letter. The word of
// level n comes from the texts "Texts.raletters<n>" (scrambled) and "Texts.raletters<n>real".
#include "core2/Container.h"
#include "core2/Holder.h"
#include "core2/Label.h"
#include "core2/Vector2.h"
#include "game/minigames/LevelCore.h"
#include "game/minigames/Letter.h"
#include "game/minigames/PressQueue.h"
#include <cstdint>
#include <string>
#include <vector>

namespace Minigames {

class CRALettersCore : public TLevelCore<State::RALettersLevelState> {
public:
    using Tile = Core::THolder<CLetter>;

    static constexpr std::int32_t kTileLayer = 1;
    static constexpr std::int32_t kFlyingLayer = 30;
    static constexpr float kSwapSeconds = 0.4f;
    static constexpr float kDealWait = 1.5f;
    static constexpr float kSkipFinishDelay = 3.0f;
    static constexpr char kMoveSound[] = "minigames\\puzzle_move";
    static constexpr char kCorrectSound[] = "minigames\\puzzle_correct";
    // Over the tiles, the word to spell and what the cards' colours tell.
    static constexpr float kGoalY = -170.0f;
    static constexpr float kColoursY = -125.0f;
    static constexpr float kGoalWidth = 900.0f;

    CRALettersCore() : TLevelCore(&State::GameStateRecord::ralettersLevels) {}

    void Activate() override;
    void OnPress(const Core::Vector2& point, Core::Input::Key key) override;
    void Reset() override;
    void SaveState() override;
    void Skip() override;
    void OnClose() override;

    State::RALettersLevelState* GetLevelState() const { return CurrentLevel(); }
    void GeneratePuzzle();
    void BuildTiles(bool animated);
    void SwapTiles();
    void OnSwapDone();
    bool CheckLetters();
    void RebuildAnimated();
    // The scrambled word of a level and its answer, from the text table.
    static std::wstring ScrambledText(std::int32_t level);
    static std::wstring AnswerText(std::int32_t level);

    const std::vector<Tile>& Tiles() const { return m_tiles; }
    std::int32_t FirstChoice() const { return m_firstChoice; }
    const Core::THolder<Core::CLabel>& GoalLine() const { return m_goalLine; }
    const Core::THolder<Core::CLabel>& ColoursLine() const { return m_coloursLine; }

protected:
    bool IsValidLevel(const State::RALettersLevelState& level) const override;

private:
    std::int32_t BoardWidth();
    void RemoveTiles();
    void FlyIn(const Tile& tile, const State::RALettersTileState& entry);
    void MakeGoalLines();
    Core::THolder<Core::CLabel> MakeLine(const std::wstring& text, float y, std::uint32_t colour);

    std::vector<Tile> m_tiles;
    std::vector<std::wstring> m_correctLetters;
    std::int32_t m_firstChoice = -1;
    std::int32_t m_secondChoice = -1;
    Core::THolder<Core::CContainer> m_background;
    Core::THolder<Core::CLabel> m_goalLine;
    Core::THolder<Core::CLabel> m_coloursLine;
    bool m_swapping = false;
    CPressQueue m_queuedPresses;
};

} // namespace Minigames
