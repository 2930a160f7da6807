#pragma once
// The base of every comic: the comic containers, whose pages fade in one at a time, play their own
// timeline once with a sound cue and slide onto their anchors, and the chapter-title outros, which
// have no pages and play the comic's own timeline for five seconds. All timing runs on the comic's
// own action worker; the generated class reaches the base only through its two maps.
#include "core2/ActionWorker.h"
#include "core2/Animation.h"
#include "core2/Delegate.h"
#include "core2/Event.h"
#include "core2/Label.h"
#include "core2/OrderedMap.h"
#include "core2/Sprite.h"
#include "core2/UI/ControlBase.h"
#include <cstddef>
#include <string>
#include <vector>

namespace Screens {

class CComix : public Core::UI::CControlBase, public Core::CActionWorker {
public:
    // Narrow child name to child, in the order in which the builder entered them.
    using ChildMap = Core::TOrderedMap<std::string, Core::THolder<Core::CComponent>>;
    using FinishedEvent = Core::CEvent<Core::IDelegate0<void>>;

    CComix();
    ~CComix() override;

    // Runs the action worker only: a comic has no tool tip and no update subscribers.
    void OnUpdate(const float& dt) override;
    // Raises the close event, halts the comic and drops every ComicFinished subscriber.
    void OnClose() override;

    // The anchors ("<page>_place") and the pages, in reading order.
    virtual ChildMap& GetPlaces() = 0;
    virtual ChildMap& GetPages() = 0;

    void Start();
    // The skip: ends the current page at once, or the comic when no page is left.
    void NextPage();
    void StopPageSounds();
    // Drops every pending action and unhooks the comic from its pages' ends.
    void Halt();

    // The comic's own end signal (not the timeline's finished event).
    FinishedEvent ComicFinished;

    bool IsBusy() const { return m_busy; }
    // A page that leaves its window open to the end of the drawing is on show: what is drawn after
    // it shows only inside that window.
    bool LeavesWindowOpen() const;
    // The page being played or introduced; empty before Start and after the last page.
    Core::THolder<Core::CAnimation> GetCurrentPage();

    static constexpr float kFirstWait = 2.0f;
    static constexpr float kFirstFade = 0.5f;
    static constexpr float kLaterWait = 1.0f;
    static constexpr float kLaterFade = 0.3f;
    static constexpr float kSlideTime = 1.0f;
    static constexpr float kEndWait = 2.0f;
    static constexpr float kNoPagesTime = 5.0f;
    static constexpr std::int32_t kRaise = 500;
    // Over every picture of every page, the playing one's raise included.
    static constexpr std::int32_t kWordsLift = 2000;
    // The dark band behind each line that rolls through a window, over the picture the lines cross.
    static constexpr std::uint32_t kRollBandColour = 0xEB10161Eu;
    static constexpr float kRollBandPadding = 8.0f;
    // How far, in timeline position, a press before the roll looks ahead at a time for its first line.
    static constexpr float kRollSkipStep = 0.002f;

private:
    void OnPageFinished(Core::THolder<Core::CAnimation> page);
    void OnPageArrived(Core::THolder<Core::CAnimation> page);
    void PlayPageSound();
    void RaiseFinished();

    void IntroducePage(float wait, float fade);
    void PutPlayerName(Core::CAnimation& page);
    void QueueSlide(const Core::THolder<Core::CAnimation>& page);
    void QueueRaise(float wait);
    void MakeRollBands(Core::CContainer& page);
    void FitRollBands();
    bool RollYetToCome(const Core::THolder<Core::CAnimation>& page);
    void SkipToRoll(const Core::THolder<Core::CAnimation>& page);
    bool ShowNextLineWhole(const Core::THolder<Core::CAnimation>& page);
    void PutEarlierWordsAway(const Core::THolder<Core::CAnimation>& page);
    // The first page map entry at or after index that is an animation; the map's size when none.
    std::size_t PageFrom(std::size_t index);
    std::wstring CurrentPageName();

    static constexpr std::size_t kNoPage = static_cast<std::size_t>(-1);
    std::size_t m_currentPage = kNoPage;
    bool m_busy = false;
    bool m_wordsLifted = false;
    // A line rolling through a page's window, the band under it and the window it rolls in.
    struct RollBand {
        Core::THolder<Core::CContainer> page;
        Core::THolder<Core::CLabel> words;
        Core::THolder<Core::CSprite> band;
        Core::THolder<Core::CComponent> window;
    };
    std::vector<RollBand> m_rollBands;
};

} // namespace Screens
