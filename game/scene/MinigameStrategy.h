#pragma once
// Runs a puzzle over the scene: a start request (its key, completion event and level joined by
// "-") is recorded in the profile, the core is created by its key, faded in over the game screen's
// "UI" layer and handed the held item on a click; when it finishes, the scene hears whether it was
// solved and the core is faded out and removed. The hint button asks for the puzzle's hint remark,
// the closed remark brings the frame back and the cheat key skips the puzzle.
#include "core2/Holder.h"
#include "core2/UI/ControlBase.h"
#include "core2/Vector2.h"
#include "game/minigames/MiniGameCoreBase.h"
#include "game/scene/ScreenStrategyBase.h"
#include <list>
#include <string>

namespace ISpy {

class CMinigameStrategy : public CScreenStrategyBase {
public:
    static constexpr float kFadeSeconds = 0.7f;
    static constexpr float kFrameFadeSeconds = 0.3f;
    static constexpr float kLiveFrameAlpha = 0.95f;
    static constexpr std::uint32_t kMinigameShownFlag = 128;
    static constexpr std::uint32_t kBlockSceneFlag = 4;

    // uiLayer: the game screen's "UI" layer, the parent of every hosted core.
    explicit CMinigameStrategy(Core::THolder<Core::UI::CControlBase> uiLayer);
    ~CMinigameStrategy() override;
    static Core::THolder<CMinigameStrategy> Create(Core::THolder<Core::UI::CControlBase> uiLayer);

    // A solved puzzle fading out, its "Solved!" still showing at the screen's foot.
    bool SolvedPuzzleLeaving() const { return m_solvedLeaving; }

    std::list<ScreenValueType> GetValueTypes() override;
    void OnValue(ScreenValueType type, const CScreenValueData& data) override;
    void Leave() override;
    void StoreState() override;
    void Update(float dt) override;

    // False (and nothing written) for an unknown key or while a core is shown.
    bool StartMinigame(const std::string& key, std::int32_t level, const std::string& event);
    void OnCoreShown();
    void OnCoreClicked(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point, Core::Input::Key key);
    void OnCoreFinished(int result);
    // The core is won while it still shows: won on its own, the mark that the room is owed its win
    // is kept now, as the level's win is, so a program closed before Continue keeps both.
    void OnCoreSolvedNow();
    void RemoveCore();
    void PostHintRemark();
    void SetFrameEnabled(bool enabled);

    const Core::THolder<Minigames::CMiniGameCoreBase>& GetCore() const { return core; }
    const std::string& GetCompletionEvent() const { return completionEvent; }
    const std::string& GetGameKey() const { return gameKey; }

private:
    void OnStartRequest(const std::string& text);
    void OnHint();
    void OnRemarkClosed();
    void OnCheatSkip();
    // Takes the core off the screen; keepOpen leaves the profile's mini-game flag as it is.
    void TakeCoreAway(bool keepOpen);
    void FadeFrame(float to, void (CMinigameStrategy::*then)());
    void Post(ScreenValueType type, CScreenValueData data);
    // A level won here: on a screen with no scene (a puzzle opened on its own) its mark says that
    // the game's completion of it is still owed; in a room the completion is paid and the mark goes.
    void NoteSolvedHere();

    Core::THolder<Minigames::CMiniGameCoreBase> core;
    std::string completionEvent;
    std::string gameKey;
    Core::THolder<Core::UI::CControlBase> m_uiLayer;
    // The row raised for a puzzle whose start brings pieces from it, until they have come in.
    bool m_rowRaisedForStart = false;
    // The core shown is the one left showing at the last close, come back with its scene.
    bool m_cameBackLeftShowing = false;
    // The level shown, and whether it was won only on its own, away from the game: its completion
    // is still owed to the room that opened it.
    std::int32_t m_level = 0;
    bool m_owedFromAside = false;
    bool m_solvedLeaving = false;
};

} // namespace ISpy
