#include "game/minigames/CryptographicSequencerCore.h"
#include "anims/controls/Anchors.h"
#include "anims/registry/TextureTable.h"
#include "core2/FontCache.h"
#include "core2/InputManager.h"
#include "core2/SoundByName.h"
#include "core2/TextTable.h"
#include "game/minigames/BoardReach.h"
#include "game/minigames/ScreenPlaces.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace State;

namespace Minigames {

using Core::Vector2;

namespace {

using Minigames::kScreenCentre;
const Vector2 kWaveOrigin{375, 310};
// Target blue and player yellow; the alpha bytes are not used by the wave.
constexpr std::uint32_t kTargetColor = 0xFF000FFFu;
constexpr std::uint32_t kPlayerColor = 0xF0FFFF00u;
constexpr char kSequencerEntryRemark[] = "cryptographicsequenser_entry";
const char* const kWheelNames[] = {"leftWheel", "rightWheel", "middleWheel"};
// A lamp stands above each wheel, just under the wave screen: outside the circle a drag goes round,
// so that the pointer, whose picture hangs below right of its tip, never hides it while turning.
const Vector2 kLampAbove{0, -72};
const Vector2 kLampSize{14, 14};
const Vector2 kLampRimSize{20, 20};
constexpr std::uint32_t kLampRim = 0xFF1E1E23u;
// Over the wheels (805), as the wheels lie over the waves.
constexpr std::int32_t kLampLayer = 806;
// In the room the inventory row covers the screen's foot, where "Solved!" stands for the other
// puzzles; here it is raised onto the set's dark wave screen, where the white words read well.
const Vector2 kSolvedLift{0, -400};
// The stop line stands under the wheels' name plates, dark on the set's pale face.
constexpr char kStopFont[] = "fonts/DialogText.bin";
const Vector2 kStopLinePlace{0, 212};
constexpr float kStopLineWidth = 620.0f;
constexpr std::uint32_t kStopLineColour = 0xFF1E1E23u;

float Theta(std::int32_t value) { return static_cast<float>(value) * CCryptographicSequencerCore::kPi * 0.06666667f; }

bool Clockwise(const Vector2& d, const Vector2& p)
{
    return (d.y < 0 && p.y < 0 && d.x > p.x) || (d.y > 0 && p.y > 0 && d.x < p.x) ||
           (d.x < 0 && p.x < 0 && d.y < p.y) || (d.x > 0 && p.x > 0 && d.y > p.y);
}

bool CounterClockwise(const Vector2& d, const Vector2& p)
{
    return (d.y < 0 && p.y < 0 && d.x < p.x) || (d.y > 0 && p.y > 0 && d.x > p.x) ||
           (d.x < 0 && p.x < 0 && d.y > p.y) || (d.x > 0 && p.x > 0 && d.y < p.y);
}

} // namespace

std::int32_t CCryptographicSequencerCore::ValueOf(float angle)
{
    return static_cast<std::int32_t>(angle * 15.0f * 0.31830987f);
}

float CCryptographicSequencerCore::AngleOf(std::int32_t value) { return Theta(value); }

void CCryptographicSequencerCore::SetWave(CPolyLineSequencer& wave, const std::vector<std::int32_t>& values)
{
    wave.amplitude = Theta(values[0]) * 20.0f;
    wave.SetPhaseOffset(Theta(values[1]) * 30.0f);
    wave.phaseStep = Theta(values[2]) * 0.005f;
    wave.phaseSpeed = kWaveSpeed;
    wave.BuildWave();
}

Core::THolder<CPolyLineSequencer> CCryptographicSequencerCore::MakeWave(std::uint32_t color,
                                                                        const std::vector<std::int32_t>& values)
{
    Core::THolder<CPolyLineSequencer> wave = CPolyLineSequencer::Create(color, kWaveOrigin.x, kWaveOrigin.y);
    wave->SetLayer(kWaveLayer);
    wave->pointCount = kWavePoints;
    SetWave(*wave, values);
    return wave;
}

void CCryptographicSequencerCore::Activate()
{
    TLevelCore::Activate();
    // A layout built stepwise activates again once its frame exists; the waves are made once.
    if (!FrameAnim() || m_targetWave) return;
    Core::PlayAmbientByName(kNoiseSound, true, kNoiseFade);
    m_noisePlaying = true;
    m_playerValues = kStartValues;
    m_targetValues = kTargetValues;
    m_targetWave = MakeWave(kTargetColor, m_targetValues);
    m_playerWave = MakeWave(kPlayerColor, m_playerValues);
    AddChild(m_targetWave);
    AddChild(m_playerWave);
    m_dragging = false;
    // Bound here too: a core hosted without being linked as a control still has its wheels.
    BindWheels();
    if (IsSolved()) {
        m_playerWave->SetAlpha(0);
        ShowSolvedWheels();
    } else if (CurrentLevel()) {
        SetBusy(false);
    }
}

// Opened again once solved, the wheels stand where they solved it, as the lamps say; the wave
// the player set is hidden, the signal shown. Nothing can be turned any more.
void CCryptographicSequencerCore::ShowSolvedWheels()
{
    for (std::size_t i = 0; i < m_wheels.size() && i < m_targetValues.size(); ++i)
        if (m_wheels[i]) m_wheels[i]->SetAngle(AngleOf(m_targetValues[i]));
}

void CCryptographicSequencerCore::Init()
{
    TLevelCore::Init();
    BindWheels();
}

void CCryptographicSequencerCore::BindWheels()
{
    if (FrameAnim()) SetBaseLayer(FrameAnim()->GetLayer() + 1);
    m_wheels.clear();
    for (const char* name : kWheelNames)
        m_wheels.push_back(FindNamedChild(name));
    ShowWheels();
    MakeLamps();
    m_wheelLimits.assign(3, Vector2{0, kTwoPi});
    m_grabOffsets.assign(3, Vector2{0, 0});
    if (IsSolved()) ShowSolvedWheels();
}

void CCryptographicSequencerCore::ShowWheels()
{
    for (std::size_t i = 0; i < m_wheels.size(); ++i) {
        m_wheelAngles[i] = AngleOf(m_playerValues[i]);
        if (m_wheels[i]) m_wheels[i]->SetAngle(m_wheelAngles[i]);
    }
}

void CCryptographicSequencerCore::MakeLamps()
{
    if (!m_lamps.empty() || m_wheels.size() != 3) return;
    for (const Core::THolder<Core::CComponent>& wheel : m_wheels) {
        if (!wheel) return;
    }
    const auto& texture = Anims::GetTextureEntry(Anims::TextureId::black_hole);
    for (const Core::THolder<Core::CComponent>& wheel : m_wheels) {
        auto rim = Core::CSprite::Create(texture, 1, 6, kLampRim);
        auto lamp = Core::CSprite::Create(texture, 1, 6, kLampOff);
        rim->SetScale(kLampRimSize);
        lamp->SetScale(kLampSize);
        rim->SetPosition(wheel->GetPosition() + kLampAbove);
        lamp->SetPosition(wheel->GetPosition() + kLampAbove);
        rim->SetLayer(kLampLayer);
        lamp->SetLayer(kLampLayer + 1);
        AddChild(rim);
        AddChild(lamp);
        m_lampRims.push_back(rim);
        m_lamps.push_back(lamp);
    }
    ShowLamps();
    MakeStopLine();
}

void CCryptographicSequencerCore::MakeStopLine()
{
    if (m_stopLine) return;
    m_stopLine = Core::CLabel::Create(Core::GetFont(kStopFont), L"", 1, 6, kStopLineColour, Core::CLabel::AlignCenter,
                                      Core::CLabel::AlignMiddle, kStopLineWidth, false, true);
    if (!m_stopLine) return;
    m_stopLine->SetPosition(kStopLinePlace);
    m_stopLine->SetLayer(kLampLayer);
    AddChild(Core::THolder<Core::CComponent>(m_stopLine));
}

// The words for a drag refused at a wheel's end; none clears the line.
void CCryptographicSequencerCore::SayStop(const wchar_t* key)
{
    if (m_stopLine) m_stopLine->SetText(key ? Core::GetTextByKey(key) : std::wstring());
}

void CCryptographicSequencerCore::ShowLamps()
{
    for (std::size_t i = 0; i < m_lamps.size() && i < m_playerValues.size(); ++i) {
        std::int32_t distance = std::abs(m_playerValues[i] - m_targetValues[i]);
        if (i < m_holdLeft.size() && m_holdLeft[i] > 0.0f) distance = std::min(distance, m_heldDistance[i]);
        m_lamps[i]->SetColor(IsSolved() ? kLampOn : LampColour(distance, 0));
    }
}

void CCryptographicSequencerCore::HoldLampStage(std::size_t d, std::int32_t from)
{
    if (d >= m_holdLeft.size() || d >= m_playerValues.size()) return;
    const std::int32_t target = m_targetValues[d], to = m_playerValues[d];
    // A step that crosses the mark has passed over it, however far it went.
    const bool crossed = (from - target) * (to - target) < 0;
    const std::int32_t nearest = crossed ? 0 : std::min(std::abs(from - target), std::abs(to - target));
    if (nearest > 2) return;
    if (m_holdLeft[d] <= 0.0f || nearest <= m_heldDistance[d]) {
        m_heldDistance[d] = nearest;
        m_holdLeft[d] = kLampHoldSeconds;
    }
}

void CCryptographicSequencerCore::ForgetLampStages() { std::fill(m_holdLeft.begin(), m_holdLeft.end(), 0.0f); }

std::uint32_t CCryptographicSequencerCore::LampColour(std::int32_t player, std::int32_t target)
{
    switch (std::abs(player - target)) {
    case 0: return kLampOn;
    case 1: return kLampClose;
    case 2: return kLampWarm;
    default: return kLampOff;
    }
}

// Only the left button raises presses.
void CCryptographicSequencerCore::OnPress(const Vector2& point, Core::Input::Key)
{
    if (IsBusy() || m_wheels.size() != 3 || !m_wheels[0] || m_wheels[0]->GetWorldAlpha() < kLiveAlpha) return;
    for (std::int32_t i = 0; i < 3; ++i) {
        Core::CComponent& wheel = *m_wheels[static_cast<std::size_t>(i)];
        const Core::Matrix3x3& m = wheel.GetWorldMatrix();
        if (std::hypot(m.m20 - point.x, m.m21 - point.y) >= kGrabRadius) continue;
        m_grabbedIndex = i;
        m_dragging = true;
        m_grabbedWheel = m_wheels[static_cast<std::size_t>(i)];
        m_grabOffsets[static_cast<std::size_t>(i)] = point - kScreenCentre - wheel.GetPosition();
        return;
    }
}

void CCryptographicSequencerCore::OnClick(const Vector2& point, Core::Input::Key key)
{
    TLevelCore::OnClick(point, key);
    if (!m_dragging) return;
    m_grabbedIndex = -1;
    m_dragging = false;
    m_grabbedWheel = nullptr;
}

void CCryptographicSequencerCore::OnUpdate(const float& dt)
{
    TLevelCore::OnUpdate(dt);
    if (IsClosed()) return;
    bool holdEnded = false;
    for (float& left : m_holdLeft) {
        if (left <= 0.0f) continue;
        left -= dt;
        holdEnded = holdEnded || left <= 0.0f;
    }
    if (holdEnded) ShowLamps();
    if (!IsBusy() && m_dragging) {
        // Each place the drag went through since the last frame turns the wheel by its own step, so
        // that a slow frame turns it as far as the same drag over frames.
        const Core::Input::CInputManager& input = Core::Input::GetInputManager();
        for (const Vector2& p : input.GetHeldMoves())
            TurnWheel(p.x, p.y);
        TurnWheel(input.GetMouseX(), input.GetMouseY());
        CheckSolved();
    }
    for (CPolyLineSequencer* wave : {m_targetWave.Get(), m_playerWave.Get()}) {
        if (!wave) continue;
        wave->Advance(dt);
        wave->BuildWave();
    }
}

void CCryptographicSequencerCore::TurnWheel(float x, float y)
{
    if (m_grabbedIndex < 0 || m_grabbedIndex >= static_cast<std::int32_t>(m_wheels.size())) return;
    const auto d = static_cast<std::size_t>(m_grabbedIndex);
    if (!m_wheels[d]) return;
    const Vector2 delta = Vector2{x, y} - kScreenCentre - m_wheels[d]->GetPosition();
    const Vector2 last = m_grabOffsets[d];
    const float turn = std::hypot(delta.x - last.x, delta.y - last.y) * kTurnPerPixel;
    float& angle = m_wheelAngles[d];
    // The limit stops growth only; one step may pass it. A drag on past it is told, as the wheel
    // then stands still under the pointer.
    if (Clockwise(delta, last)) {
        const bool free = angle < m_wheelLimits[d].y;
        if (free) angle += turn;
        SayStop(free ? nullptr : kStopClockwise);
    } else if (CounterClockwise(delta, last)) {
        const bool free = angle > m_wheelLimits[d].x;
        if (free) angle -= turn;
        SayStop(free ? nullptr : kStopAnticlockwise);
    } else {
        return;
    }
    const std::int32_t from = m_playerValues[d];
    m_playerValues[d] = ValueOf(angle);
    HoldLampStage(d, from);
    const float theta = AngleOf(m_playerValues[d]);
    m_wheels[d]->SetAngle(theta);
    m_grabOffsets[d] = delta;
    ShowLamps();
    if (!m_playerWave) return;
    if (d == 0)
        m_playerWave->amplitude = theta * 20.0f;
    else if (d == 1)
        m_playerWave->phaseStep = theta * 0.005f;
    else
        m_playerWave->SetPhaseOffset(theta * 30.0f);
}

void CCryptographicSequencerCore::CheckSolved()
{
    if (m_playerValues != m_targetValues) return;
    if (CurrentLevel()) CurrentLevel()->solved = 1;
    if (m_playerWave) m_playerWave->SetAlpha(0);
    StopNoise();
    Core::PlaySoundByName(kSolvedSound, false, 0.0f);
    Win();
    if (WinBanner()) WinBanner()->SetPosition(kSolvedLift);
}

// Skipped, the wheels go to their places and the signal comes, as it would for the player.
void CCryptographicSequencerCore::Skip()
{
    m_dragging = false;
    m_grabbedIndex = -1;
    m_grabbedWheel = nullptr;
    m_playerValues = m_targetValues;
    ForgetLampStages();
    ShowWheels();
    SayStop(nullptr);
    if (m_playerWave) m_playerWave->SetAlpha(0);
    StopNoise();
    TLevelCore::Skip();
    ShowLamps();
    if (WinBanner()) WinBanner()->SetPosition(kSolvedLift);
}

void CCryptographicSequencerCore::Reset()
{
    m_playerValues = kStartValues;
    ForgetLampStages();
    if (m_targetWave) SetWave(*m_targetWave, m_targetValues);
    if (m_playerWave) SetWave(*m_playerWave, m_playerValues);
    ShowWheels();
    ShowLamps();
    SayStop(nullptr);
}

void CCryptographicSequencerCore::SaveState()
{
    CryptographicSequencerLevelState* level = CurrentLevel();
    if (!level || !m_targetWave || !m_playerWave) return;
    level->targetPhase = Minigames::CheckedWhole(m_targetWave->phaseDegrees, 0, 360).value_or(0);
    level->targetAmplitude = m_targetWave->amplitude;
    level->playerPhase = Minigames::CheckedWhole(m_playerWave->phaseDegrees, 0, 360).value_or(0);
    level->playerAmplitude = m_playerWave->amplitude;
    level->playerSpeed = m_playerWave->phaseSpeed;
    level->playerStep = m_playerWave->phaseStep;
    level->targetSpeed = m_targetWave->phaseSpeed;
    level->targetStep = m_targetWave->phaseStep;
    level->leftWheelAngle = m_wheelAngles[0];
    level->rightWheelAngle = m_wheelAngles[1];
    level->middleWheelAngle = m_wheelAngles[2];
}

void CCryptographicSequencerCore::ShowEntryMessage()
{
    // Without a usable level there is nothing to remark on; the frame shows, so Skip and Exit work.
    if (!CurrentLevel() || !Host()) {
        FadeInFrame();
        return;
    }
    Host()->Remark(kSequencerEntryRemark);
}

void CCryptographicSequencerCore::StopNoise()
{
    if (!m_noisePlaying) return;
    m_noisePlaying = false;
    Core::StopAmbientByName(kNoiseSound, kNoiseFade);
}

void CCryptographicSequencerCore::OnClose()
{
    TLevelCore::OnClose();
    StopNoise();
    for (auto* parts : {&m_lamps, &m_lampRims}) {
        for (const auto& part : *parts)
            part->Remove(false);
        parts->clear();
    }
    if (m_stopLine) m_stopLine->Remove(false);
    m_stopLine = nullptr;
    m_wheels.clear();
    m_grabbedWheel = nullptr;
}

} // namespace Minigames
