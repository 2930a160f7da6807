#pragma once
// The base of every puzzle core: the common frame (skip, reset, exit and win-exit buttons, the skip
// recharge bar, the panel), the skip recharge, the busy flag, the leave, skip and win sequences, the
// win banner and the finish event by which the core tells its host that it is done.
//
// Deriving a puzzle core:
//   - Activate: read the level (levelIndex) and build the board, then call the base's Activate
//     (it asks IsSolved). TLevelCore (LevelCore.h) does the reading and validating for cores with
//     a level record.
//   - Override IsSolved, Reset, SetupLevel, SaveState (then the skip time is stored by OnClose),
//     Skip (call Finish first), and OnPress / Drop for the board's input (see Carry below).
//   - Call Win when the player has solved the level; set busy while animating, ClearBusy after.
//   - Timed steps go on the core's own worker (AddAction / QueueAction): it runs in OnUpdate and
//     stops with the core. The host's steps on the scene player's worker use CCoreCallAction.
//   - Input: the core hit-tests the whole screen, so every press and release reaches it (also one
//     over a frame button: OnPress ignores points off the board). A core that overrides OnClick
//     calls the base's first, so the click event (the host's item offer) fires.
// The layout class (Anims::C<key>) supplies GetFrame and GetChildMap.
#include "core2/ActionWorker.h"
#include "core2/Event.h"
#include "core2/Holder.h"
#include "core2/OrderedMap.h"
#include "core2/UI/ControlBase.h"
#include "core2/Vector2.h"
#include "game/minigames/MiniGameCoreAnim.h"
#include "game/minigames/MiniGameHost.h"
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace State {
struct MinigameRecord;
}
namespace Anims {
class CWinAnimation;
}

namespace Minigames {

class CMiniGameCoreBase : public Core::UI::CControlBase, public Core::CActionWorker {
public:
    using FinishEvent = Core::CEvent<Core::IDelegate1<void, int>>;
    using SolvedEvent = Core::CEvent<Core::IDelegate0<void>>;
    using ChildMap = Core::TOrderedMap<std::string, Core::THolder<Core::CComponent>>;
    using ControlHolder = Core::THolder<Core::UI::CControlBase>;
    using PartHolder = Core::THolder<Core::CComponent>;

    static constexpr float kSkipRechargeSeconds = 40.0f;

    CMiniGameCoreBase();
    ~CMiniGameCoreBase() override;

    // The core's initialisation; replaces the control base's activation and does not call it.
    void Activate() override;
    // Runs when the host adds the core as a child control; the base raises no init event.
    void Init() override;
    void OnUpdate(const float& dt) override;
    // The buttons' hold is brought up to date before they meet the pointer, so that a button that
    // has come in since the last update takes a press in this frame.
    void ProcessMouse(const Core::Vector2& point) override;
    void OnClose() override;
    // The board and the skip time into the profile, as closing stores them; nothing once closed.
    // Moves still under way are played to their end first (SettleMoves): the board stored is the one
    // the player made, never one drawn mid-flight, and a move that solves the board wins.
    void StoreState() override;
    void OnMouseDown(const Core::Vector2& point, Core::Input::Key key) override;
    void OnMouseDownOutside(const Core::Vector2& point, Core::Input::Key key) override;
    void OnMouseUp(const Core::Vector2& point, Core::Input::Key key) override;
    void OnMouseUpOutside(const Core::Vector2& point, Core::Input::Key key) override;

    virtual void Win();
    virtual void ShowSolvedState();
    virtual void ClearBusy();
    virtual void Reset();
    virtual void SaveState();
    // Plays the core's own steps under way to their end at once (a store comes only as the puzzle
    // or the program ends). A core whose moves end on its host's worker ends them here too.
    virtual void SettleMoves();
    virtual void SetupLevel();
    virtual void ShowEntryMessage();
    // The host's completion event text; true when the core starts an intro of its own.
    virtual bool OnStart(std::string event);
    // The inventory item the player offers; nonzero when accepted.
    virtual std::int32_t UseItem(std::string item);
    virtual void Skip();
    virtual void Finish();
    virtual void OnSkipButton(ControlHolder sender, const Core::Vector2& point, Core::Input::Key key);
    virtual void OnResetButton(ControlHolder sender, const Core::Vector2& point, Core::Input::Key key);
    virtual void OnExitButton(ControlHolder sender, const Core::Vector2& point, Core::Input::Key key);
    virtual void OnWinExitButton(ControlHolder sender, const Core::Vector2& point, Core::Input::Key key);
    virtual Core::THolder<CMiniGameCoreAnim>& GetFrame(Core::THolder<CMiniGameCoreAnim>& out);
    virtual ChildMap& GetChildMap() = 0;
    virtual bool IsSolved();
    // A press on the board while nothing is carried (cores pick pieces here).
    virtual void OnPress(const Core::Vector2& point, Core::Input::Key key);
    // Puts the carried piece down where the pointer was released (or pressed again).
    virtual void Drop(const Core::Vector2& point);
    // Where on the screen the entry line's bubble ends when loose pieces lie under the board, where
    // a remark moved to the screen's foot would hide them; empty while the foot is free.
    virtual std::optional<float> EntryLineBottom() { return std::nullopt; }
    // Where on the screen a remark read during play has its middle, in a band of the board that no
    // piece, hole or tag takes; empty: it stands low, over the board's foot, as most boards allow.
    virtual std::optional<float> RemarkMiddle() { return std::nullopt; }

    void Leave();
    void UpdateSkipCharge(float dt);

    // A named child of the layout, or empty (logged) when the layout lacks it.
    PartHolder FindNamedChild(const std::string& name);
    // The text id of the line the puzzle opens with ("<key>_entry_<level>", else "<key>_entry");
    // empty when the texts have neither. A puzzle that opens with its hint line names that.
    virtual std::string EntryLine() const;
    bool HasWinBanner() const { return !m_winBanner.IsNull(); }
    bool IsClosed() const { return m_closed; }
    // The button that leaves the puzzle as the player sees it now: Continue once won, else Exit;
    // only one shown (visible, enabled, not faded out), and none once the puzzle has closed.
    ControlHolder ShownWayOut() const;
    // Ended by Skip: its end ("Solved!") shows at once.
    bool Skipped() const { return m_skipped; }
    // The level was solved before this opening: it shows solved and its win pays nothing more.
    bool OpenedSolved() const { return m_openedSolved; }

    // Carry: a piece taken by a press follows the pointer until a release drops it. A press while
    // something is carried picks nothing; it drops the piece, as does a release lost outside.
    void PickUp(PartHolder piece) { m_carried = std::move(piece); }
    bool IsCarrying() const { return !m_carried.IsNull(); }
    const PartHolder& Carried() const { return m_carried; }

    // The scene that shows the core; none while a test hosts the core bare.
    void SetHost(IMiniGameHost* host) { m_host = host; }
    IMiniGameHost* Host() const { return m_host; }
    // The lowest the puzzle's words may end on the screen: just above the host's inventory row, or
    // above the screen's foot where there is none.
    float LowestLineEnd() const;

    // The host hears of the end here: the result, with the core held.
    FinishEvent& Finished() { return m_finishEvent; }
    // Raised at the win, before Continue: the host records what must outlive a program closed while
    // "Solved!" shows.
    SolvedEvent& SolvedNow() { return m_solvedEvent; }
    // A busy core takes no press.
    bool IsBusy() const { return m_busy; }
    void SetBusy(bool busy) { m_busy = busy; }
    std::int32_t LevelIndex() const { return m_levelIndex; }
    const std::string& GameKey() const { return m_gameKey; }
    // The frame's parts, bound once the layout is built.
    const Core::THolder<CMiniGameCoreAnim>& FrameAnim() const { return m_frameAnim; }
    // Where the frame with its buttons is: still out while the entry line is read, fading in, or in.
    enum class FrameState { Out, ComingIn, In };
    FrameState GetFrameState() const;
    // The opening is still under way: the frame not yet built, the opening line due or read, or the
    // frame still coming in after it; over once the frame has come in whole, buttons and all.
    bool OpeningUnderway() const;
    // The opening line is not said if it is still due: the frame comes in without it.
    void CutOpeningLine() { m_openingLineCut = true; }
    const PartHolder& FramePanel() const { return m_framePanel; }
    const ControlHolder& ExitButton() const { return m_exitButton; }
    const ControlHolder& ResetButton() const { return m_resetButton; }
    const ControlHolder& SkipButton() const { return m_skipButton; }
    const ControlHolder& WinExitButton() const { return m_winExitButton; }
    const PartHolder& SkipSpot() const { return m_skipSpot; }
    Core::Vector2 SkipSpotOrigin() const { return m_skipSpotOrigin; }
    const PartHolder& ResetSpot() const { return m_resetSpot; }
    const PartHolder& ExitSpot() const { return m_exitSpot; }
    const Core::THolder<Anims::CWinAnimation>& WinBanner() const { return m_winBanner; }
    // The layer just above the frame: a board's parts stack from here.
    std::int32_t BaseLayer() const { return m_baseLayer; }
    // Seconds until the skip button is charged.
    float SkipSeconds() const { return m_skipSeconds; }

protected:
    // A board takes the pointer only once it has faded in this far.
    static constexpr float kLiveAlpha = 0.95f;

    // What a skip shows at once, before the finish: the puzzle's words go and "Solved!" comes.
    void ShowSkippedEnd();
    // A skip that ends the puzzle at once, as its host fades it out: "Solved!" shows whole.
    void SkipAtOnce();
    // The frame fades in (the entry without a line).
    void FadeInFrame();
    void SetLevelIndex(std::int32_t level) { m_levelIndex = level; }
    void SetBaseLayer(std::int32_t layer) { m_baseLayer = layer; }
    // A charge still to run (or held, below 0) leaves the skip button taking no press and showing no
    // word; it comes back, word and all, when the charge has run.
    void SetSkipSeconds(float seconds);

    // The record of the current key in the current profile (made when missing, with its name).
    static State::MinigameRecord& Record(const std::string& key);
    static std::string CurrentKey();
    // Raises the finish event with the core held, so that a host that releases it survives.
    void RaiseFinish(int result);
    void RaiseSolvedNow();
    void EndCarry(const Core::Vector2& point);

private:
    // A layout built stepwise (through the warm-up queue) initialises once its frame exists.
    bool AwaitStepwiseBuild();
    void StopAwaitingBuild();
    void OnBuilt(Core::THolder<Core::CComponent> built);
    static bool IsTreeBuilt(const Core::CContainer& node);
    void BindFrameParts();
    void HoldBackFadingButtons();
    void BindButton(ControlHolder& slot, ControlHolder button, const wchar_t* caption,
                    void (CMiniGameCoreBase::*handler)(ControlHolder, const Core::Vector2&, Core::Input::Key));
    void Unsubscribe(const ControlHolder& button,
                     void (CMiniGameCoreBase::*handler)(ControlHolder, const Core::Vector2&, Core::Input::Key));
    void StartEntry();
    void SayEntryLine();
    void ShowWinExit();
    void MakeWinBanner();
    void KeepBannerTime(float dt);
    void FadeOut(const PartHolder& part, float from, float seconds);
    void ReleaseParts();
    void WriteState();

    FinishEvent m_finishEvent;
    SolvedEvent m_solvedEvent;
    bool m_busy = true;
    std::int32_t m_levelIndex = 0;
    std::string m_gameKey;
    ControlHolder m_exitButton;
    ControlHolder m_resetButton;
    ControlHolder m_skipButton;
    ControlHolder m_winExitButton;
    // Skip, reset and exit, each while greyed here for coming in.
    std::array<bool, 3> m_heldBack{false, false, false};
    PartHolder m_skipSpot;
    PartHolder m_framePanel;
    Core::Vector2 m_skipSpotOrigin{0, 0};
    PartHolder m_resetSpot;
    PartHolder m_exitSpot;
    Core::THolder<CMiniGameCoreAnim> m_frameAnim;
    std::int32_t m_baseLayer = 0;
    float m_skipSeconds = 0.0f;
    Core::THolder<Anims::CWinAnimation> m_winBanner;
    // How far the banner has played, counted frame by frame.
    float m_bannerClock = 0.0f;
    IMiniGameHost* m_host = nullptr;
    PartHolder m_carried;
    bool m_closed = false;
    bool m_skipped = false;
    bool m_openedSolved = false;
    bool m_awaitingBuild = false;
    bool m_entryStarted = false;
    bool m_openingDone = false;
    bool m_openingLineCut = false;
    bool m_storing = false;
};

} // namespace Minigames
