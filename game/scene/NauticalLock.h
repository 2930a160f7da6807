#pragma once
// The nautical tile lock: five buttons in a row, each showing one of five tiles. A press slides
// the button's tile out downwards and the previous tile of the cycle in from above. Variant 2
// opens on one pattern; any other variant opens after the fourth change. The look derives from
// this class and hands out its buttons ("button0" to "button4") and the back plate.
#include "core2/ActionWorker.h"
#include "core2/Holder.h"
#include "core2/OrderedMap.h"
#include "game/scene/InsetSpecialBase.h"
#include <array>
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace ISpy {

class CNauticalLock : public ISpy::CInsetSpecialBase, public Core::CActionWorker {
public:
    using PartHolder = Core::THolder<Core::CComponent>;
    using ButtonMap = Core::TOrderedMap<std::string, PartHolder>;

    static constexpr int kColumns = 5;
    static constexpr int kTiles = 5;
    static constexpr std::int32_t kPatternVariant = 2;
    static constexpr int kChangesToOpen = 4;
    static constexpr float kSlideSeconds = 0.4f;
    static constexpr float kSlidePixels = 178.0f;
    static constexpr std::int32_t kTileLayer = 2;
    static constexpr float kParked = -6666.0f;
    static constexpr std::uint32_t kBlockedFlag = 32;
    static constexpr std::size_t kQueueLimit = 8;

    CNauticalLock();
    ~CNauticalLock() override;

    bool IsSolved() override;
    // The argument the inset was opened with is the lock's variant.
    void Configure(std::int32_t argument) override;
    virtual ButtonMap& GetButtons() = 0;
    virtual PartHolder& GetBackLock(PartHolder& out) = 0;

    void Init() override;
    void OnUpdate(const float& dt) override;
    void OnClick(const Core::Vector2& point, Core::Input::Key key) override;
    void Remove(bool unloadTextures) override;
    // The check after a slide.
    void CheckSolvedNow();
    // The slides under way and the clicks queued behind them are played out at once.
    void SettleMoves() override;

    std::int32_t GetVariant() const { return m_variant; }
    int GetChanges() const { return m_changes; }
    int GetPressedColumn() const { return m_pressedColumn; }
    std::size_t GetQueuedClicks() const { return m_queuedColumns.size(); }
    bool IsBusy() const { return m_busy; }
    const std::vector<int>& GetShown() const { return m_shown; }
    // Empty for a tile whose class could not be made.
    PartHolder GetTile(int column, int tile) const;

private:
    static std::string ButtonName(int column);
    PartHolder ButtonOf(int column);
    int HitColumn();
    int ColumnUnderPointer();
    void KeepClick(int column);
    void Press(int column);
    void MakeTiles();
    void Slide(int column);
    void HideOutgoing();

    int m_pressedColumn = -1;
    int m_changes = 0;
    std::vector<int> m_target{0, 1, 4, 2, 3};
    std::int32_t m_variant = 0;
    bool m_busy = true;
    bool m_sliding = false;
    std::deque<int> m_queuedColumns;
    std::vector<int> m_shown;
    PartHolder m_outgoing;
    std::array<std::array<PartHolder, kTiles>, kColumns> m_tiles;
};

} // namespace ISpy
