#pragma once
// The door handle: six loose screws go into the six holes of the handle plate and are tightened
// with the screwdriver; the level is solved when every screw sits tightened in its own hole. A
// screwdriver used on a screw in another screw's hole pops it back to its resting place.
#include "game/minigames/BackedLine.h"
#include "game/minigames/ChosenFrame.h"
#include "game/minigames/HandleAnim.h"
#include "core2/Holder.h"
#include "core2/Vector2.h"
#include "game/minigames/LevelCore.h"
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Minigames {

class CDoorHandleCore : public TLevelCore<State::DoorHandleLevelState> {
public:
    static constexpr std::int32_t kScrewCount = 6;
    static constexpr float kLiveAlpha = 0.96f;
    static constexpr float kHoleReach = 50.0f;
    static constexpr float kClickSlack = 5.0f;
    static constexpr float kScatterDelay = 0.75f;

    CDoorHandleCore() : TLevelCore(&State::GameStateRecord::doorhandleLevels) {}

    void Activate() override;
    void Init() override;
    void OnUpdate(const float& dt) override;
    void OnPress(const Core::Vector2& point, Core::Input::Key key) override;
    void OnClick(const Core::Vector2& point, Core::Input::Key key) override;
    void OnClickOutside(const Core::Vector2& point, Core::Input::Key key) override;
    void Reset() override;
    void SaveState() override;
    // A screw's last turn is checked on the host's worker: a store before that checks now.
    void SettleMoves() override;
    void ShowEntryMessage() override;
    std::int32_t UseItem(std::string item) override;
    void OnClose() override;
    std::optional<float> EntryLineBottom() override;
    std::optional<float> RemarkMiddle() override;

    void CheckSolved();
    void ScatterScrews();
    void PlayScrewOutSound();
    State::DoorHandleLevelState* GetLevelState() const { return CurrentLevel(); }
    bool IsComplete() const;

    const std::vector<Core::THolder<CHandleScrew>>& Screws() const { return m_screws; }
    const std::vector<std::int32_t>& HoleOwner() const { return m_holeOwner; }
    // Screw i's number over its head while it sits in a hole, untightened.
    const std::vector<Core::THolder<CBackedLine>>& SetNumbers() const { return m_setNumbers; }
    const Core::THolder<CHandleAnim>& Board() const { return m_board; }
    const Core::THolder<CHandleScrew>& Dragged() const { return m_dragged; }
    const Core::Vector2& GrabOffset() const { return m_grabOffset; }
    bool ScatterPending() const { return m_scatterPending; }
    bool Carrying() const { return m_carrying; }

protected:
    bool IsValidLevel(const State::DoorHandleLevelState& level) const override;

private:
    // The drop at the end of a press (or of a carry).
    void DropScrew(const Core::Vector2& point);
    // Into the first free hole in reach, else home.
    void SettleScrew();
    void RestoreScrew(std::int32_t i, const State::DoorHandleScrewState& saved);
    // Screw i tightened in its own hole.
    State::DoorHandleScrewState TightenedIn(std::int32_t i) const;
    void ShowState(CHandleScrew& screw);
    void PickFromHole(std::int32_t i, const Core::Vector2& point);
    void PickLoose(std::int32_t i, const Core::Vector2& point);
    void LiftOnDrag(const Core::Vector2& point);
    void PopHome(std::int32_t i);
    using PartGetter = CHandleScrew::Part& (CHandleScrew::*)(CHandleScrew::Part&);
    Core::THolder<Core::CActionBase> MakeFade(CHandleScrew& screw, PartGetter part, float to, float seconds);
    void Fade(CHandleScrew& screw, PartGetter part, float to, float seconds);
    Core::THolder<Core::CActionBase> FlyHome(std::int32_t i);
    // Most steps run on the scene player's runner (the core's own when it has no player).
    Core::CActionWorker& SceneRunner();
    Core::THolder<Core::CActionBase> Call(void (CDoorHandleCore::*step)());
    void ClearBusyStep();
    Core::Vector2 PlaceOf(std::int32_t i) const;
    Core::Vector2 RestingPlace(std::int32_t i) const;
    Core::Vector2 HoleOf(std::int32_t j) const;
    bool Hits(CHandleScrew& screw, PartGetter part, const Core::Vector2& point);
    bool HoldsItem() const;
    // A screw lifted by a click (not a drag) is framed as chosen until it is set down.
    void MarkChosen();
    void TakeUpPressWhileBusy();
    void ShowSetNumbers();

    std::vector<Core::THolder<CHandleScrew>> m_screws;
    // Where each screw's last flight ends (none once it is lifted or laid out from the record).
    std::vector<std::optional<Core::Vector2>> m_flightEnds;
    std::vector<Core::THolder<CBackedLine>> m_setNumbers;
    std::vector<std::int32_t> m_holeOwner;
    Core::THolder<CHandleAnim> m_board;
    std::int32_t m_dragIndex = 0;
    Core::THolder<CHandleScrew> m_dragged;
    Core::Vector2 m_grabOffset{0, 0};
    bool m_pressActive = false;
    bool m_scatterPending = false;
    Core::Vector2 m_pressPoint{0, 0};
    bool m_carrying = false;
    // The press just ended a carry: its release is no turn of the tool.
    bool m_settledByPress = false;
    Core::THolder<CChosenFrame> m_chosen;
    // A press that came while a screw still settled: taken up as soon as the board is free again,
    // so that a quick click on the next screw is not lost.
    std::optional<Core::Vector2> m_pressWhileBusy;
    // The set screw pressed with the tool in hand: a click turns the tool on it, a drag lifts it.
    std::optional<std::int32_t> m_liftOnDrag;
};

} // namespace Minigames
