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
    // The pipes open with the hint line of their level.
    std::string EntryLine() const override;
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
    std::int32_t NodeCount() const { return static_cast<std::int32_t>(m_nodes.size()); }
    std::int32_t FilledOutlets() const;
    bool SteamFed() const;

    // The board of a level (0, 1, any other: 2) and its node and steam-anchor counts.
    static Core::THolder<CPipeLevel> MakeLevel(std::int32_t level);
    static std::int32_t NodesOfLevel(std::int32_t level);
    static std::int32_t SteamAnchorsOfLevel(std::int32_t level);

    const Core::THolder<CPipeLevel>& LevelLayout() const { return m_levelLayout; }
    const std::vector<Core::THolder<Core::CComponent>>& Valves() const { return m_valves; }
    const std::vector<Core::THolder<Core::CComponent>>& Waters() const { return m_waters; }
    const std::vector<Core::THolder<CPipesLinks>>& Nodes() const { return m_nodes; }
    const std::vector<Core::THolder<MP_Emitter>>& SteamEmitters() const { return m_steamEmitters; }
    const std::vector<Core::Vector2>& SteamPositions() const { return m_steamPositions; }
    const std::vector<Core::Vector2>& SteamScales() const { return m_steamScales; }
    std::int32_t LastValve() const { return m_lastValve; }
    // How many pipes show water running through them now.
    std::int32_t FlowingPipes() const
    {
        std::int32_t flowing = 0;
        for (const Stream& stream : m_streams)
            flowing += Flows(stream) ? 1 : 0;
        return flowing;
    }

protected:
    bool IsValidLevel(const State::PipeMiniGameLevelState& level) const override;
    // Broken and stuck pipes come and go in play: IsValidLevel checks the record against the board.
    bool FitsLevelData(const State::PipeMiniGameLevelState&, const State::PipeMiniGameLevelState&) const override
    {
        return true;
    }

private:
    // A pipe between two nodes, drawn as water while both are filled.
    struct Stream {
        std::int32_t from, to;
        Core::THolder<Core::CComponent> band;
    };
    void MakeStreams(const State::PipeMiniGameLevelState& level);
    bool Flows(const Stream& stream) const;
    void Remark(const std::string& text);
    void ClearBoard();

    Core::THolder<CPipeLevel> m_levelLayout;
    std::vector<Core::THolder<Core::CComponent>> m_valves;
    std::vector<Core::THolder<Core::CComponent>> m_waters;
    std::vector<Core::THolder<CPipesLinks>> m_nodes;
    std::vector<Stream> m_streams;
    std::vector<bool> m_previousFilled;
    std::vector<std::int32_t> m_steamNodes;
    std::vector<std::int32_t> m_stuckValves;
    std::int32_t m_outletCount = 0;
    std::int32_t m_sourceCount = 0;
    std::vector<Core::THolder<MP_Emitter>> m_steamEmitters;
    std::vector<Core::Vector2> m_steamPositions;
    std::vector<Core::Vector2> m_steamScales;
    std::int32_t m_lastValve = 0;
    std::int32_t m_minFilledOutlets = 0;
    // The running turn undoes an overheating one.
    bool m_turningBack = false;
};

} // namespace Minigames
