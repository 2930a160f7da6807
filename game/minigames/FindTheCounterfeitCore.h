#pragma once
// Finding the counterfeit: twelve coins lie in stacks on the table beside a balance. The player
// drags coins (each with the coins on it) between the table and the two pans, weighs the pans at
// most three times, and drops one single coin into the answer cup. The counterfeit wins; a genuine
// coin starts the puzzle over with every coin on the first place and a new counterfeit.
#include "game/minigames/ScalesAnim.h"
#include "core2/Holder.h"
#include "core2/Label.h"
#include "core2/Sprite.h"
#include "core2/Vector2.h"
#include "game/minigames/FindTheCounterfeitCoin.h"
#include "game/minigames/LevelCore.h"
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class MP_Emitter;

namespace Core {
class CLabel;
}

namespace Minigames {

class CFindTheCounterfeitCore : public TLevelCore<State::FindTheCounterfeitLevelState> {
public:
    using Coin = Core::THolder<CFindTheCounterfeitCoin>;
    using Stack = std::vector<Coin>;

    static constexpr std::int32_t kPlaceCount = 14;
    static constexpr std::int32_t kTablePlaces = 12;
    static constexpr std::int32_t kLeftPan = 12;
    static constexpr std::int32_t kRightPan = 13;
    static constexpr std::int32_t kCoinCount = 12;
    static constexpr std::int32_t kSeeking = -666;
    static constexpr float kCupReach = 60.0f;
    static constexpr float kStackReach = 50.0f;
    static constexpr std::int32_t kWeighings = 3;

    CFindTheCounterfeitCore();
    ~CFindTheCounterfeitCore() override;

    void Activate() override;
    void OnUpdate(const float& dt) override;
    void OnPress(const Core::Vector2& point, Core::Input::Key key) override;
    void Drop(const Core::Vector2& point) override;
    void Reset() override;
    void SaveState() override;
    void ShowEntryMessage() override;
    void OnClose() override;

    void BuildBoard();
    void UpdateCoinLayers();
    void UpdateShadows();
    void OnCoinLanded();
    void OnMeasure(ControlHolder sender, const Core::Vector2& point, Core::Input::Key key);
    void ReturnScales();
    void StartGlint();
    State::FindTheCounterfeitLevelState* GetLevelState() const { return CurrentLevel(); }
    // The counterfeit on the board (or in the cup), or empty.
    Coin FindCounterfeit() const;

    // A level weighing only nudges the pans, with a small swing.
    static constexpr float kNudgeShiftX = 2.0f;
    static constexpr float kNudgeShiftY = 6.0f;
    static constexpr float kNudgeAngle = 0.06544985f;
    static constexpr std::size_t kPanParts = 4;

    const std::vector<Stack>& Places() const { return m_places; }
    const Core::THolder<CScalesAnim>& Scales() const { return m_scales; }
    bool Dragging() const { return m_dragging; }
    const Stack& Dragged() const { return m_dragged; }
    const std::vector<Core::Vector2>& DragOffsets() const { return m_dragOffsets; }
    const std::vector<Core::Vector2>& PlacePositions() const { return m_placePositions; }
    std::int32_t WeighingsLeft() const { return m_weighingsLeft; }
    float CupShiftX() const { return m_cupShiftX; }
    float CupShiftY() const { return m_cupShiftY; }
    float TiltAngle() const { return m_tiltAngle; }
    const Core::THolder<MP_Emitter>& Glint() const { return m_glint; }
    const Core::THolder<Core::CLabel>& Verdict() const { return m_verdict; }
    // While a coin is held, the spots of the table where it may start a stack of its own; under the
    // scale, why a coin let go elsewhere flew back.
    const std::vector<Core::THolder<Core::CSprite>>& FreeSpots() const { return m_freeSpots; }
    const Core::THolder<Core::CLabel>& Refusal() const { return m_refusal; }
    static constexpr wchar_t kRefusedText[] = L"Texts.findthecounterfeit_refused";
    static constexpr wchar_t kNoWeighingText[] = L"Texts.findthecounterfeit_no_weighing";
    const std::vector<Core::THolder<Core::CLabel>>& StackCounts() const { return m_stackCounts; }
    // Under each count, the numbers of the coins on that place, bottom first.
    const std::vector<Core::THolder<Core::CLabel>>& StackLists() const { return m_stackLists; }
    const Coin& Answered() const { return m_answered; }
    // Moves a place on the board; a place the board does not have is ignored.
    void SetPlacePosition(std::int32_t place, const Core::Vector2& at)
    {
        if (place >= 0 && static_cast<std::size_t>(place) < m_placePositions.size())
            m_placePositions[static_cast<std::size_t>(place)] = at;
    }
    void SetWeighingsLeft(std::int32_t weighings) { m_weighingsLeft = weighings; }

protected:
    bool IsValidLevel(const State::FindTheCounterfeitLevelState& level) const override;

private:
    CScalesAnim::Part Part(CScalesAnim::Part& (CScalesAnim::*get)(CScalesAnim::Part&)) const;
    Core::Vector2 TopOf(std::int32_t place) const;
    void DrawCounterfeit(Stack& stack, std::int32_t among);
    // The counterfeit drawn among the coins on the board (none when there are none).
    void DrawCounterfeitOnBoard(std::int32_t total);
    // How many of the coins each place holds at the level's opening, the table places moved there;
    // all on place 0 when the opening layout is unknown or holds another number of coins.
    std::vector<std::int32_t> OpeningCounts(std::int32_t coins);
    // The level as a new game opens it, or null when that is unknown or not a board.
    const State::FindTheCounterfeitLevelState* OpeningLevel() const;
    // How many coins at the bottom of a place are still those the level opened with there.
    std::int32_t CoinsAtHome(const State::FindTheCounterfeitLevelState& opening, std::int32_t place) const;
    void NumberCoins();
    void MarkCoins(const std::vector<std::int32_t>& numbers);
    std::vector<std::int32_t> BoardNumbers() const;
    void LayAnswer(const State::FindTheCounterfeitLevelState& level);
    void Pick(std::int32_t place, std::size_t index, const Core::Vector2& point);
    bool Answer();
    std::int32_t StackInReach() const;
    bool NewStackBlocked() const;
    void LandDragged();
    Core::THolder<Core::CActionBase> Fly(const Coin& coin, const Core::Vector2& to, float seconds);
    Core::THolder<Core::CActionBase> Move(const CScalesAnim::Part& part, float dx, float dy, float seconds);
    void MoveCoins(std::int32_t pan, float dx, float dy, float seconds);
    Core::THolder<Core::CActionBase> MoveTo(const CScalesAnim::Part& part, const Core::Vector2& to, float seconds);
    Core::THolder<Core::CActionBase> Turn(float from, float to, float seconds);
    void ClearBoard();
    void MakeVerdict();
    void MakeStackCounts();
    Core::THolder<Core::CLabel> MakeStackLine();
    void UpdateStackCounts();
    void ShowVerdict(std::int32_t weighings);
    void MakeRefusal();
    void ShowFreeSpots();
    void HideFreeSpots();
    bool TablePlaceFree() const;
    bool SpotFree(const Core::Vector2& at) const;

    static const std::array<CScalesAnim::Part& (CScalesAnim::*)(CScalesAnim::Part&), kPanParts> kPanPartGetters;

    std::vector<Stack> m_places;
    Core::THolder<CScalesAnim> m_scales;
    bool m_dragging = false;
    Stack m_dragged;
    std::vector<Core::Vector2> m_dragOffsets;
    Core::Vector2 m_dropPoint{0, 0};
    std::vector<Core::Vector2> m_placePositions;
    std::int32_t m_targetPlace = 0;
    float m_stackStep = 4.0f;
    std::int32_t m_leftWeight = 0;
    std::int32_t m_rightWeight = 0;
    float m_tiltDuration = 0.8f;
    std::int32_t m_weighingsLeft = kWeighings;
    // The tilt's swing is small: the verdict under the beam says in words which pan is heavier.
    float m_cupShiftX = 2.0f;
    float m_cupShiftY = 6.0f;
    float m_tiltAngle = 0.06544985f;
    Core::THolder<MP_Emitter> m_glint;
    // Under the beam, in words: which pan the last weighing found heavier, kept until a coin is
    // picked up or the pans are weighed again, and how many weighings are left.
    Core::THolder<Core::CLabel> m_verdict;
    // Per place, how many coins it holds, written under it when more than one.
    std::vector<Core::THolder<Core::CLabel>> m_stackCounts;
    std::vector<Core::THolder<Core::CLabel>> m_stackLists;
    std::vector<Core::THolder<Core::CSprite>> m_freeSpots;
    Core::THolder<Core::CLabel> m_refusal;
    // The last weighing's outcome while it stands: +1 left heavier, -1 right heavier, 2 level, 0 none.
    std::int32_t m_outcome = 0;
    // The coin answered into the cup: on no place, kept until the board goes.
    Coin m_answered;
    // Where the pans and their shadows rest (left cup, left shadow, right shadow, right cup).
    std::array<Core::Vector2, kPanParts> m_panRest{};
};

} // namespace Minigames
