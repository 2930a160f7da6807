#pragma once
// Shows a tutorial box over the HUD the first time the player meets a feature (once per profile,
// while the profile's tutorials are on) and takes it away on the next press but one on its check
// box, and the hint's card prompt also once the choice ends. The map
// tutorial comes back every 10 s until the player leaves for the map. A box asked for while a dialog
// is on waits for the dialog's end, and one asked for while another box is up waits for its close. In cheat mode "K" walks
// through every box of the tutorial file.
#include "core2/Holder.h"
#include "core2/Rect.h"
#include "core2/Sprite.h"
#include "core2/Vector2.h"
#include "game/scene/ScreenStrategyBase.h"
#include "game/scene/TutorialCore.h"
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <vector>
#include <string>

namespace Core {
class CTransformParent;
}

namespace ISpy {

class CTutorialStrategy : public CScreenStrategyBase {
public:
    static constexpr float kMapRepeatSeconds = 10.0f;
    static constexpr std::int32_t kBoxLayer = 1030;
    static constexpr float kShowWaitSeconds = 0.7f;
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kTextDropWithoutCheckBox = 20.0f;
    static constexpr float kWholeAlpha = 0.99f;

    static Core::THolder<CTutorialStrategy> Create();

    std::list<ScreenValueType> GetValueTypes() override;
    void OnValue(ScreenValueType type, const CScreenValueData& data) override;
    void Update(float dt) override;
    void Leave() override;

    void ShowTutorial(std::wstring name);
    const Core::THolder<CTutorialCore>& GetBox() const { return box; }
    float GetMapTimer() const { return mapTimer; }

private:
    void TakeBoxOff();
    void CloseBox();
    void EndCardPrompt();
    bool HoldBackForDialog(CISpyScreen& screen);
    void CheatStep();
    void KeepBoxOnScreenPlace();
    void MarkSeenOnceWhole();
    void WithdrawUnseen();
    bool Met(const std::string& key) const;
    bool PointsAtRow() const;
    void PlaceAboveRow(Core::CTransformParent& hud, const Core::Rect& screenRect, const Core::Rect& row);
    Core::THolder<Core::CSprite> ShowDownTail(bool right);
    void ShowRowTail(float foot);
    std::function<bool(Core::Vector2)> KeepsItsAim(float foot) const;
    void StretchTail(const Core::THolder<Core::CSprite>& tail, float by);
    void Post(ScreenValueType type, CScreenValueData data);

    Core::THolder<CTutorialCore> box;
    // The scene's press count when the box was last shown or pressed: a press counts even when it
    // was let go within the same frame, as a quick click is.
    std::uint32_t pressesSeen = 0;
    float mapTimer = 0;
    std::string currentName;
    // The records the box on show made, until it has come in whole.
    std::vector<std::string> boxRecords;
    // The boxes asked for while a dialog was on: they follow the dialog, one after another, rather
    // than showing beside it.
    std::deque<std::wstring> waiting;
    bool heldBack = false;
    // The tail grown down to the row from a raised box, with its size and place at rest.
    struct GrownTail {
        Core::THolder<Core::CSprite> tail;
        Core::Vector2 scale;
        Core::Vector2 position;
    } grown;
    std::size_t cheatNext = 0;
};

} // namespace ISpy
