#pragma once
// The base of every cut scene: a control holding its comics, which it plays one after another in
// the order of its comics map, each fading out while the next starts and fades in. After the last
// comic the cut scene ends (after a short pause unless the player skipped) in the game screen, or
// after the last cut scene of the game in the credits. The generated cut scenes only make the comics.
#include "game/screens/Comix.h"
#include "core2/ActionWorker.h"
#include "core2/OrderedMap.h"
#include "core2/UI/ControlBase.h"
#include <optional>
#include <string>

namespace Screens {

class CCutScene : public Core::UI::CControlBase, public Core::CActionWorker {
public:
    // Comic name to comic, in play order (not draw order).
    using ComicMap = Core::TOrderedMap<std::string, Core::THolder<CComix>>;

    ~CCutScene() override;

    // Starts the first comic at the screen centre.
    void Init() override;
    // The control's step, the cut scene's own actions, then the held left button.
    void OnUpdate(const float& dt) override;
    // Raises the close event and lets go of the comic that plays and of every pending action.
    void OnClose() override;

    virtual ComicMap& GetComics() = 0;

    void OnComixFinished();
    // The next-page button: the comic that plays turns its page (or ends when none is left); on a
    // closing chapter title, or in the pause after it, it skips.
    void NextPage();
    // The skip button: the comic that plays ends at once; in the closing pause the cut scene does.
    void SkipComix();
    // Leaves for the game screen, or after the cut scene that ends the game for the credits; once.
    void Finish();

    // The comic that plays; empty before Init and once the last one has ended.
    Core::THolder<CComix> GetCurrentComic();
    bool IsSkipping() const { return m_skipping; }
    bool IsFinished() const { return m_finished; }

    static constexpr float kComicFade = 0.3f;
    static constexpr float kClosingPause = 2.0f;
    static constexpr float kComixAmbientFade = 0.25f;

private:
    // The first entry at or after it that holds a comic, or the map's end.
    ComicMap::iterator ComicFrom(ComicMap::iterator it);
    void StartComix(const Core::THolder<CComix>& comic);
    void StartComixAmbient(const CComix& comic);
    void StopComix(CComix& comic);
    Core::THolder<Core::CActionBase> QueueFade(const Core::THolder<CComix>& comic, float from, float to);
    void ReleaseComix(Core::THolder<CComix> comic);
    void QueueClosingPause();
    // A closing chapter title (the last comic, with neither pages nor places) or the pause after it
    // is on, in a cut scene whose comics a held button may cut short.
    bool OnClosingTitle();
    void OnButtonHeld();

    std::optional<ComicMap::iterator> m_current;
    bool m_skipping = false;
    bool m_finished = false;
};

} // namespace Screens
