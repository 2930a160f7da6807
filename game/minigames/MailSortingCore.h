#pragma once
// The mail sorting: 25 items lie shuffled on a 5 x 5 board. A click selects an item, a click on
// another swaps the two along curved flights; solved when every item lies in its home cell. The
// first visit of a level shuffles it; later visits restore the saved arrangement.
#include "core2/Container.h"
#include "core2/Holder.h"
#include "core2/Label.h"
#include "core2/Sprite.h"
#include "core2/Rect.h"
#include "core2/Vector2.h"
#include "game/minigames/ChosenFrame.h"
#include "game/minigames/LevelCore.h"
#include "game/minigames/MailSortingPipe.h"
#include <cstdint>
#include <vector>

namespace Minigames {

class CMailSortingCore : public TLevelCore<State::MailSortingLevelState> {
public:
    using Item = Core::THolder<CMailSortingPipe>;

    static constexpr std::int32_t kGridSize = 5;
    static constexpr std::int32_t kShuffleSwaps = 50;
    static constexpr std::int32_t kItemLayer = 3;
    static constexpr std::int32_t kFlyingLayer = 5;
    // The chosen letter's outline and light lie over the letters, under a flying one.
    static constexpr std::int32_t kChosenLayer = 4;
    static constexpr float kSwapSeconds = 0.45f;
    static constexpr char kSwapSound[] = "minigames\\slide_move";
    // A click this far round an item's drawn picture still takes it.
    static constexpr float kPickReach = 4.0f;

    CMailSortingCore() : TLevelCore(&State::GameStateRecord::mailsortingLevels) {}

    void Activate() override;
    void OnPress(const Core::Vector2& point, Core::Input::Key key) override;
    void Reset() override;
    void SaveState() override;
    void OnClose() override;

    State::MailSortingLevelState* GetLevelState() const { return CurrentLevel(); }
    void BuildBoard();
    void Swap();
    void OnSwapDone();
    bool AllHome() const;
    Item& ItemAt(const Core::Vector2& slot);

    const std::vector<std::vector<Item>>& Items() const { return m_items; }
    const Core::Vector2& FirstPick() const { return m_firstPick; }
    const Core::THolder<Core::CContainer>& Background() const { return m_background; }
    const Core::THolder<CChosenFrame>& ChosenMark() const { return m_chosen; }
    const Core::THolder<Core::CLabel>& ChosenWords() const { return m_chosenLabel; }

protected:
    bool IsValidLevel(const State::MailSortingLevelState& level) const override;

private:
    void PlaceAll();
    void Fly(const Item& item);
    void RemoveItems();
    bool SlotUnder(const Core::Vector2& point, Core::Vector2& slot);
    // Whether the point lies within the rack's letters, between them or on one.
    bool InRack(const Core::Vector2& point) const;
    // Marks the item in `slot` chosen, or no item when the slot is (-1, -1).
    void MarkChosen(const Core::Vector2& slot);
    void MakeChosenWords();
    void ShowChosenWords(const CMailSortingPipe& item, const Core::Vector2& middle);

    std::vector<std::vector<Item>> m_items;
    Core::Vector2 m_gridOrigin{-168, -232};
    std::int32_t m_gridSize = kGridSize;
    Core::Vector2 m_firstPick{-1, -1};
    Core::Vector2 m_secondPick{-1, -1};
    Core::THolder<Core::CContainer> m_background;
    Core::THolder<CChosenFrame> m_chosen;
    Core::THolder<Core::CContainer> m_chosenWords;
    Core::THolder<Core::CSprite> m_chosenPlate;
    Core::THolder<Core::CLabel> m_chosenLabel;
};

} // namespace Minigames
