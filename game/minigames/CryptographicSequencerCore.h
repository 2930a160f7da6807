#pragma once
// The radio signal: three wheels set the player's wave (height, step from pixel to pixel, phase)
// until it matches the target wave. A wheel is turned by dragging around it and moves in steps of
// 12 degrees; the level is solved in the first frame in which all three values match.
#include "core2/Holder.h"
#include "core2/Label.h"
#include "core2/Sprite.h"
#include "core2/Vector2.h"
#include "game/minigames/LevelCore.h"
#include "game/minigames/PolyLineSequencer.h"
#include <cstdint>
#include <vector>

namespace Minigames {

class CCryptographicSequencerCore : public TLevelCore<State::CryptographicSequencerLevelState> {
public:
    static constexpr float kPi = 3.1415927f;
    static constexpr float kTwoPi = 6.2831855f;
    static constexpr float kGrabRadius = 60.0f;
    static constexpr float kTurnPerPixel = 0.02f;
    static constexpr float kNoiseFade = 2.0f;
    static constexpr std::int32_t kWaveLayer = 800;
    static constexpr std::int32_t kWavePoints = 300;
    static constexpr std::int32_t kWaveSpeed = 50;
    static constexpr char kNoiseSound[] =
        "minigames\\The  radio signal, which will change in pitch and frequency based on player input";
    static constexpr char kSolvedSound[] = "minigames\\SOS signal when the puzzle is solved";

    CCryptographicSequencerCore() : TLevelCore(&State::GameStateRecord::cryptographicsequenserLevels) {}

    void Activate() override;
    void Init() override;
    void OnUpdate(const float& dt) override;
    void OnPress(const Core::Vector2& point, Core::Input::Key key) override;
    void OnClick(const Core::Vector2& point, Core::Input::Key key) override;
    void Reset() override;
    void SaveState() override;
    void ShowEntryMessage() override;
    void OnClose() override;
    void Skip() override;

    void TurnWheel(float x, float y);
    void CheckSolved();
    // A wheel's value from its unsnapped angle, and the snapped angle of a value.
    static std::int32_t ValueOf(float angle);
    static float AngleOf(std::int32_t value);

    // Each wheel's lamp: lit when that wheel stands on its target value, glowing when it is near.
    static constexpr std::uint32_t kLampOn = 0xFF3CE65Au;
    static constexpr std::uint32_t kLampOff = 0xFF5A2828u;
    // A wheel one or two steps short of (or past) its value: the lamp glows, brighter the nearer.
    static constexpr std::uint32_t kLampClose = 0xFFE6D23Cu;
    static constexpr std::uint32_t kLampWarm = 0xFFA0642Du;
    static std::uint32_t LampColour(std::int32_t player, std::int32_t target);
    // A wheel turned near or through its mark keeps its lamp at the nearest stage it came to for
    // this long, so that a steady drag past the mark shows it for a glance.
    static constexpr float kLampHoldSeconds = 0.8f;
    // A wheel turns one full turn at most, from its handle pointing up round to up again; a drag
    // on past either end is told under the wheels.
    static constexpr wchar_t kStopClockwise[] = L"Texts.cryptographicsequenser_stop_cw";
    static constexpr wchar_t kStopAnticlockwise[] = L"Texts.cryptographicsequenser_stop_ccw";
    const Core::THolder<Core::CLabel>& StopLine() const { return m_stopLine; }
    const std::vector<Core::THolder<Core::CSprite>>& Lamps() const { return m_lamps; }

    bool Dragging() const { return m_dragging; }
    const Core::THolder<CPolyLineSequencer>& TargetWave() const { return m_targetWave; }
    const Core::THolder<CPolyLineSequencer>& PlayerWave() const { return m_playerWave; }
    std::int32_t GrabbedIndex() const { return m_grabbedIndex; }
    const std::vector<Core::THolder<Core::CComponent>>& Wheels() const { return m_wheels; }
    const std::vector<float>& WheelAngles() const { return m_wheelAngles; }
    const std::vector<std::int32_t>& PlayerValues() const { return m_playerValues; }
    const std::vector<std::int32_t>& TargetValues() const { return m_targetValues; }
    // Another target lets the wheels turn on past the solution, which would end the turning.
    void SetTargetValues(const std::vector<std::int32_t>& values) { m_targetValues = values; }

private:
    static inline const std::vector<std::int32_t> kStartValues{11, 9, 9};
    static inline const std::vector<std::int32_t> kTargetValues{22, 18, 18};

    Core::THolder<CPolyLineSequencer> MakeWave(std::uint32_t color, const std::vector<std::int32_t>& values);
    static void SetWave(CPolyLineSequencer& wave, const std::vector<std::int32_t>& values);
    void BindWheels();
    void ShowWheels();
    void ShowSolvedWheels();
    void StopNoise();
    void MakeLamps();
    void ShowLamps();
    // Wheel d came from value `from` to its value now: the nearest stage passed is held.
    void HoldLampStage(std::size_t d, std::int32_t from);
    void ForgetLampStages();
    void MakeStopLine();
    void SayStop(const wchar_t* key);

    bool m_noisePlaying = false;

    bool m_dragging = false;
    Core::THolder<Core::CComponent> m_grabbedWheel;
    Core::THolder<CPolyLineSequencer> m_targetWave;
    Core::THolder<CPolyLineSequencer> m_playerWave;
    std::int32_t m_grabbedIndex = -1;
    std::vector<Core::THolder<Core::CComponent>> m_wheels;
    std::vector<Core::Vector2> m_grabOffsets = std::vector<Core::Vector2>(3, Core::Vector2{0, 0});
    std::vector<float> m_wheelAngles = std::vector<float>(3, 0.0f);
    std::vector<Core::Vector2> m_wheelLimits = std::vector<Core::Vector2>(3, Core::Vector2{0, kTwoPi});
    std::vector<std::int32_t> m_playerValues = kStartValues;
    std::vector<std::int32_t> m_targetValues = kTargetValues;
    std::vector<Core::THolder<Core::CSprite>> m_lamps;
    std::vector<Core::THolder<Core::CSprite>> m_lampRims;
    // Per wheel: the nearest distance from its mark held on its lamp, and for how long yet.
    std::vector<std::int32_t> m_heldDistance = std::vector<std::int32_t>(3, 0);
    std::vector<float> m_holdLeft = std::vector<float>(3, 0.0f);
    Core::THolder<Core::CLabel> m_stopLine;
};

} // namespace Minigames
