#pragma once
// The strategy that makes a scene's objects react: it applies the saved scene state at the start,
// runs the scene's scripted events (actions, then triggers), moves dragged objects, lets the player
// use objects and items, and gives the scene its glints, ambience, remarks and HUD signals.
#include "state/GameDataRecords.h"
#include "state/Records.h"
#include "core2/Animation.h"
#include "core2/Label.h"
#include "core2/MP_Emitter.h"
#include "core2/Rect.h"
#include "core2/Sprite.h"
#include "core2/UI/ControlBase.h"
#include "core2/OrderedMap.h"
#include "game/scene/ISpyGameObject.h"
#include "game/scene/ScreenStrategyBase.h"
#include "game/scene/ScriptTriggers.h"
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ISpy {

class CInteractiveItemsStrategy : public CScreenStrategyBase {
public:
    // How deep trigger-fired events may nest before the chain is cut (shared with the inset scripts).
    static constexpr int kMaxEventDepth = CTriggerNesting::kMaxDepth;

    CInteractiveItemsStrategy() = default;
    ~CInteractiveItemsStrategy() override;
    static Core::THolder<CInteractiveItemsStrategy> Create();

    std::list<ScreenValueType> GetValueTypes() override;
    void OnValue(ScreenValueType type, const CScreenValueData& data) override;
    void Leave() override;
    bool Start() override;
    void Update(float dt) override;

    // Scripts
    void RunEventKey(std::string key);
    void RunActions(Core::THolder<CISpyGameObject> object, std::vector<State::GroupItem> actions);
    void CheckTriggers();
    void SetObjectShown(Core::THolder<CISpyGameObject> object, bool shown, std::int32_t ms);
    void SetObjectActive(const State::GroupItem& action);
    void AdvanceObject(const State::GroupItem& action);
    void SetBackShown(const State::GroupItem& action);
    void PlayObjectAnimation(Core::THolder<CISpyGameObject> object, const State::GroupItem& action);

    // Dragging
    void BringToFront(Core::THolder<CISpyGameObject> object);
    Core::Vector2 ClampToDragArea(const Core::Vector2& pointer) const;
    bool MoveWithinDragArea(const Core::THolder<CISpyGameObject>& object, Core::Vector2 position) const;
    void PushApart(const Core::Vector2& pointer);
    static bool CompareLayer(const Core::THolder<CISpyGameObject>& a, const Core::THolder<CISpyGameObject>& b);

    // Object activation and item use
    virtual void ActivateObject(Core::THolder<CISpyGameObject> object);
    virtual void TakeListedObject(Core::THolder<CISpyGameObject> object);
    void OnListedObjectFaded(Core::THolder<CISpyGameObject> object);
    void FadeShadow(Core::THolder<CISpyGameObject> object);
    virtual void ReturnHandObject();
    virtual void TakeItem(const Core::THolder<CISpyGameObject>& object, const State::GroupItem& action);
    virtual void TakeInHand(const State::GroupItem& action);
    Core::THolder<CScreenValueData> BuildHeldItemTargets(const std::string& item);
    void ToggleShadow(Core::THolder<CISpyGameObject> object);
    // "sh_" and the name without every "it_", then "im_", then "i_".
    static std::string ShadowName(const std::string& objectName);

    // Glints, ambience, remarks and HUD signals
    virtual void StartAmbients();
    virtual void StartAllGlints();
    virtual void StartGlint(Core::THolder<CISpyGameObject> object);
    virtual void StopGlint(const std::string& name);
    virtual void ShowRemark(const std::string& text);
    void OnRemarkDone(bool flag);
    std::int32_t ItemCount(const std::string& name) const;
    std::string UnfoundItemLine(const std::string& key) const;
    void PlayRandomAmbient(const std::string& name);
    // The first entry of the journal spread that shows the entry.
    static std::int32_t JournalPageOf(std::int32_t entry);
    virtual void OpenLocation(const State::GroupItem& action);
    virtual void AddJournalRecord(const State::GroupItem& action);
    virtual void RevealMapButton(const State::GroupItem& action);
    virtual void RevealJournalButton(const State::GroupItem& action);
    virtual void SetAmbient(const State::GroupItem& action);
    virtual void ShowCompletedIcon(const State::GroupItem& action);
    virtual void HideCompletedIcon(const State::GroupItem& action);

    void OnBackLoop(Core::THolder<Core::CAnimation> back);

    State::SceneDef Definition;
    Core::TOrderedMap<std::string, Core::THolder<MP_Emitter>> Glints;
    Core::THolder<CISpyGameObject> HandObject;
    Core::THolder<CISpyGameObject> DragObject;
    Core::Vector2 GrabOffset{0, 0};
    Core::Rect DragArea{40, 970, 65, 666};
    Core::THolder<Core::CContainer> Tip;
    bool TipPending = false;
    // A remark said while a solved puzzle fades out, shown once it has gone.
    std::string HeldRemark;
    // The screen's press count when the shown remark came: a close-up that a later press opens
    // takes it back.
    std::uint32_t TipPress = 0;
    // The bubble's time on its own clock (KeepTipTime), at the rate its length gives (a long line
    // reads at half speed).
    float TipTime = 0.0f;
    float TipRate = 1.0f;
    static constexpr float kLongestRemarkStep = 0.1f;
    // The words of a renewed remark, lit for a moment, with their own colours.
    static constexpr float kRenewFlashSeconds = 0.35f;
    static constexpr std::uint32_t kRenewedWordsColour = 0x00FFD040u;
    Core::THolder<Core::CLabel> FlashedLabel;
    std::vector<std::pair<Core::THolder<Core::CSprite>, std::uint32_t>> FlashedGlyphs;
    std::uint32_t FlashCount = 0;
    bool InsetWasOpen = false;
    Core::THolder<Core::CAnimation> CompletedIcon;
    std::string Cursor;
    Core::THolder<MP_Emitter> MapGlint;
    Core::THolder<MP_Emitter> JournalGlint;

private:
    void RunAction(const Core::THolder<CISpyGameObject>& object, const State::GroupItem& action);
    void RunScriptedAction(const Core::THolder<CISpyGameObject>& object, const State::GroupItem& action);
    void Post(ScreenValueType type, CScreenValueData data);
    void MakeMasks();
    void ApplyVisibility();
    void MakeBacks();
    void MuteShadowHits();
    void GoToLocation(const State::GroupItem& action);
    void DelayedEvent(const State::GroupItem& action);
    void SetInsetPart(const State::GroupItem& action);
    void SetPendingEvent(const State::GroupItem& action);
    void NextChapter(const State::GroupItem& action);
    void PlayBack(const State::GroupItem& action);
    void SetCursor(const Core::THolder<CISpyGameObject>& object, const State::GroupItem& action);
    void StopSound(const State::GroupItem& action);
    void MarkMapKnown(const State::GroupItem& action);
    void SetLoopMode(const Core::THolder<MP_Emitter>& emitter, int mode);
    // Refuses the held item; one of the object's own items, too early, gets the object's "not yet" line.
    void RefuseItem(const std::string& object, const std::string& held);
    // The scene's "<scene>_<object>_notyet" text id, empty when it has none.
    std::string NotYetLine(const std::string& object) const;
    Core::THolder<MP_Emitter> MakeGlint(const char* emitter);
    Core::THolder<MP_Emitter> PlaceGlint(const char* emitter, const Core::THolder<CISpyGameObject>& object);
    void SetGlintImage(const Core::THolder<MP_Emitter>& glint, const Core::THolder<CISpyGameObject>& object);
    Core::THolder<MP_Emitter> HudGlint(const char* emitter, const Core::THolder<Core::UI::CControlBase>& button);
    void RevealButton(const Core::THolder<Core::UI::CControlBase>& button, const char* tutorial, const char* emitter);
    void ScheduleRandomAmbient(const std::string& name);
    void DismissTip(std::function<void()> then);
    void KeepTipTime(float dt);
    static bool SolvedPuzzleLeaving(const CISpyScreen& screen);
    void ShowHeldRemark();
    static std::wstring ShownWords(Core::CContainer& tip);
    // The same words said again while they show: kept up and their time started again.
    bool RenewTip(const std::wstring& shown, bool wholeAtOnce = false);
    void FlashWords(const Core::THolder<Core::CLabel>& label);
    void RestoreFlashedWords();
    void TakeBackEarlierTip();
    void TakeBackTipAsInsetOpens();
    void KeepTipClearOfInsetCross();
    void MoveTipAsideOfInsetCross();
    std::vector<Core::THolder<CISpyGameObject>> DragableObjects() const;
    Core::Vector2 Limit(const Core::THolder<CISpyGameObject>& object, Core::Vector2 position, bool truncate,
                        bool* limited) const;
    State::SceneState* Record() const;
    Core::THolder<CISpyGameObject> Find(const std::string& name) const;

    CTriggerNesting m_triggers;
    // The lights put out by the script running now: their pictures go once all its steps have run
    // (a light the same script brings up may draw some of them), or at the next update.
    std::vector<Core::THolder<Core::CAnimation>> m_putOut;
    int m_runDepth = 0;
    void FreePutOutPictures();
    // The picture carried by the pointer; taken apart when it never joined a cursor.
    Core::THolder<Core::CContainer> m_handPicture;
};

} // namespace ISpy
