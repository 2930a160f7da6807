#pragma once
// The pipes and valves: water runs from the source nodes through every open valve it reaches. The
// player turns valves; stuck valves, broken pipes and an overheating boiler answer with a remark.
// Won when enough outlets carry water and no broken pipe does (a fed broken pipe lets out steam).
#include "core2/MP_Emitter.h"
#include "core2/Vector2.h"
#include "game/minigames/LevelCore.h"
#include "game/minigames/PipeLevel.h"
#include "game/minigames/PipesLinks.h"
#include <cstdint>
#include <string>
#include <vector>

namespace Minigames {

class CPipeMiniGameCore : public TLevelCore<State::PipeMiniGameLevelState> {
public:
    static constexpr float kClosedAngle = 0.7853982f;
    static constexpr float kTurnSeconds = 0.5f;
    static constexpr float kWaterFadeSeconds = 0.5f;

    CPipeMiniGameCore() : TLevelCore(&State::GameStateRecord::pipespuzzleLevels) {}

    void Activate() override;
    // Any button turns a valve.
    void OnPress(const Core::Vector2& point, Core::Input::Key key) override;
    void Reset() override;
    void SaveState() override;
    void ShowEntryMessage() override;
    void OnClose() override;

    State::PipeMiniGameLevelState* GetLevelState() const { return CurrentLevel(); }
    void LoadBoard(bool animated);
    void UpdateFlow();
    void Flood(std::int32_t node);
    void UpdateFlowVisuals();
    void SetSteam(std::int32_t slot, bool on);
    void ToggleValve(std::int32_t node);
    void RotateValve(std::int32_t valve, float angle);
    void ApplyValveAngles(bool animated);
    void CheckResult();
    std::int32_t NodeCount() const { return static_cast<std::int32_t>(nodes.size()); }
    std::int32_t FilledOutlets() const;
    bool SteamFed() const;

    // The board of a level (0, 1, any other: 2) and its node and steam-anchor counts.
    static Core::THolder<CPipeLevel> MakeLevel(std::int32_t level);
    static std::int32_t NodesOfLevel(std::int32_t level);
    static std::int32_t SteamAnchorsOfLevel(std::int32_t level);

    Core::THolder<CPipeLevel> levelLayout;
    std::vector<Core::THolder<Core::CComponent>> valves;
    std::vector<Core::THolder<Core::CComponent>> waters;
    std::vector<Core::THolder<CPipesLinks>> nodes;
    std::vector<bool> previousFilled;
    std::vector<std::int32_t> steamNodes;
    std::vector<std::int32_t> stuckValves;
    std::int32_t outletCount = 0;
    std::int32_t sourceCount = 0;
    std::vector<Core::THolder<MP_Emitter>> steamEmitters;
    std::vector<Core::Vector2> steamPositions;
    std::vector<Core::Vector2> steamScales;
    std::int32_t lastValve = 0;
    std::int32_t minFilledOutlets = 0;
    // The running turn undoes an overheating one.
    bool turningBack = false;

protected:
    bool IsValidLevel(const State::PipeMiniGameLevelState& level) const override;
    // Broken and stuck pipes come and go in play: IsValidLevel checks the record against the board.
    bool FitsLevelData(const State::PipeMiniGameLevelState&, const State::PipeMiniGameLevelState&) const override
    {
        return true;
    }

private:
    void Remark(const std::string& text);
    void ClearBoard();
};

} // namespace Minigames
