#pragma once
// Opens a close-up inset over the scene when asked by name: shows it on the HUD panel with its
// parts as the profile remembers them, fades it in, hands clicks on its parts to the inset's
// script and closes it on a click beside it or on its close button. While an inset is open the
// scene carries flag word 16 and the scene record names it, so it opens again on return.
#include "game/scene/InsetAnim.h"
#include "core2/Holder.h"
#include "core2/UI/ControlBase.h"
#include "core2/Vector2.h"
#include "game/scene/InsetSpecialBase.h"
#include "game/scene/ScreenStrategyBase.h"
#include "game/scene/ScriptTriggers.h"
#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace State {
struct GroupItem;
}
namespace State {
struct InsetDef;
}
namespace State {
struct InsetState;
}
namespace State {
struct TriggerDef;
}

namespace ISpy {

class CInsetStrategy : public CScreenStrategyBase {
public:
    static constexpr std::uint32_t kInsetOpenFlag = 16;
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr std::int32_t kInsetLayer = 900;
    static constexpr float kInsetY = -50.0f;

    CInsetStrategy();
    ~CInsetStrategy() override;
    static Core::THolder<CInsetStrategy> Create();

    std::list<ScreenValueType> GetValueTypes() override;
    void OnValue(ScreenValueType type, const CScreenValueData& data) override;
    // The open close-up's puzzle ends its moves under way first (a solve they make is kept).
    void StoreState() override;

    // False, with nothing played, flagged or posted, when the inset or its records are unknown.
    bool OpenInset(std::string name, std::int32_t argument);
    void OnInsetShown();
    void OnInsetClick(Core::THolder<Core::UI::CControlBase> control, const Core::Vector2& point, Core::Input::Key key);
    static std::vector<std::pair<std::string, Core::THolder<Core::CComponent>>> PartsUnder(ISpy::CInsetAnim& inset,
                                                                                           const Core::Vector2& point);
    void RequestClose(Core::THolder<Core::UI::CControlBase> control, const Core::Vector2& point, Core::Input::Key key);
    void UnhookInset();
    void FinishClose();

    // The inset puzzle behind the inset's "Helper" child; empty without one.
    Core::THolder<ISpy::CInsetSpecialBase> GetHelperSpecial() const;
    // The inset puzzle reports that it is solved: "HelperComplete" runs once per player and
    // opening argument.
    virtual void OnHelperComplete(bool solved);
    // True when the open inset's puzzle, at this opening's argument, has been solved before.
    bool HelperPaid() const;

    // The inset's script answers a click on a named part; true when the part took the click.
    virtual bool ClickPart(const Core::THolder<Core::CComponent>& part, const std::string& name);
    void FireInsetEvent(const Core::THolder<Core::CComponent>& object, const std::string& key);
    void RunInsetActions(const Core::THolder<Core::CComponent>& object, std::vector<State::GroupItem> actions);
    // Runs the event of every trigger whose parts all have the expected state.
    void CheckInsetTriggers();
    void SetPartVisible(const State::GroupItem& action);
    void SetPartActive(const State::GroupItem& action);
    void CountPart(const State::GroupItem& action);
    void TakeItem(const Core::THolder<Core::CComponent>& object, const State::GroupItem& action);
    void SelectJournalEntry(const State::GroupItem& action);

    const std::string& GetInsetName() const { return InsetName; }
    const Core::THolder<ISpy::CInsetAnim>& GetInset() const { return Inset; }
    // The open inset's red cross; empty with no inset open.
    Core::THolder<Core::UI::CControlBase> GetCloseButton() const;
    const State::InsetDef* GetOpenInsetData() const { return OpenInsetData; }
    State::InsetState* GetOpenInsetState() const { return OpenInsetState; }

protected:
    void Post(ScreenValueType type, CScreenValueData data);
    // Unhooks and removes an inset still open, as its fade-out would have.
    void DropOpenInset();
    void FadeThenFinish(float seconds);

    std::string InsetName;
    Core::THolder<ISpy::CInsetAnim> Inset;
    const State::InsetDef* OpenInsetData = nullptr;
    State::InsetState* OpenInsetState = nullptr;

private:
    std::string HelperMark() const;
    // Whether the open inset's part answers clicks now, and whether it takes this held item.
    bool TakesClicks(const std::string& name) const;
    bool TakesItem(const std::string& name, const std::string& held) const;
    std::int32_t m_helperArgument = 0;
    // The press still held when the inset began to take input (0: none); its release is no click.
    std::uint32_t m_pressBeforeShown = 0;
    CTriggerNesting m_triggers;
};

} // namespace ISpy
