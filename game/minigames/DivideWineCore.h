#pragma once
// Dividing the wine: bottles of 8, 5 and 3 units, the first full. The player selects a bottle, then
// another, and wine is poured until the first is empty or the second full; solved when the two
// larger bottles hold 4 each. Only the solved flag is saved: a visit starts at 8, 0, 0 (4, 4, 0 when
// solved).
#include "game/minigames/ChosenFrame.h"
#include "game/minigames/DivideWineAnim.h"
#include "game/minigames/LevelCore.h"
#include <array>
#include <cstdint>
#include <string>

namespace Minigames {

class CDivideWineCore : public TLevelCore<State::DivideWineLevelState> {
public:
    static constexpr std::int32_t kBottles = 3;
    static constexpr float kPourSeconds = 0.5f;
    static constexpr float kGlowSeconds = 0.3f;
    // A bottle pointed at shows its light faintly; the chosen one shows it full, so the two differ.
    static constexpr float kPointedGlow = 0.3f;
    // The chosen bottle's outline and word lie over the board's parts.
    static constexpr std::int32_t kChosenLayer = 40;

    CDivideWineCore() : TLevelCore(&State::GameStateRecord::dividewineLevels) {}

    void Activate() override;
    void OnUpdate(const float& dt) override;
    void OnPress(const Core::Vector2& point, Core::Input::Key key) override;
    void Reset() override;
    // The check after the last pour runs on the host's worker: a store before it checks now.
    void SettleMoves() override;
    void SaveState() override;
    void ShowEntryMessage() override;
    void OnClose() override;

    State::DivideWineLevelState* GetLevelState() const { return CurrentLevel(); }
    void ShowLevels();
    bool Pour(std::int32_t source, std::int32_t target);
    void SetHighlight(std::int32_t bottle, bool on, float glow = 1.0f);
    void UpdateHover(const Core::Vector2& point);
    void CheckSolved();
    // The first bottle whose mask the point hits, or -1.
    std::int32_t BottleAt(const Core::Vector2& point);

    static std::string WineName(std::int32_t bottle, std::int32_t units);

    const Core::THolder<CDivideWineAnim>& Board() const { return m_board; }
    const std::array<std::int32_t, kBottles>& Amounts() const { return m_amounts; }
    const std::array<std::int32_t, kBottles>& Capacities() const { return m_capacities; }
    std::int32_t Selected() const { return m_selected; }
    std::int32_t Hovered() const { return m_hovered; }
    std::int32_t PendingPours() const { return m_pendingPours; }
    const Core::THolder<CChosenFrame>& ChosenMark() const { return m_chosenMark; }

private:
    bool BoardLive();
    void ShowWine();
    void RefusePour();
    void Fade(const Core::THolder<Core::CComponent>& part, float to, bool checksAtEnd);
    // Marks the bottle chosen, or none when it is -1.
    void MarkChosen(std::int32_t bottle);

    Core::THolder<CDivideWineAnim> m_board;
    Core::THolder<CChosenFrame> m_chosenMark;
    std::array<std::int32_t, kBottles> m_amounts{8, 0, 0};
    std::array<std::int32_t, kBottles> m_capacities{8, 5, 3};
    std::int32_t m_selected = -1;
    std::int32_t m_hovered = -1;
    // Pours whose fades still run; the win test waits for the last of them.
    std::int32_t m_pendingPours = 0;
};

} // namespace Minigames
