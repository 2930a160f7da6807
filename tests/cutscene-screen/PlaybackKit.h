#pragma once
// Cut scenes made by the test: comics that end when the test says so, with or without pages and
// anchors, in a cut scene hosted by a bare screen (its screen changes are only queued). Frames run
// as the program runs them (animations, sounds, then the screen's controls), over the recording
// sound layer, with the left button held or not.
#include "core2/UI/ScreenBase.h"
#include "game/screens/CutScene.h"
#include "platform/FakeSoundLayer.h"
#include "support/ControlTestBase.h"
#include <string>
#include <vector>

namespace cutscenetest {

class CTestComic : public Screens::CComix {
public:
    ChildMap& GetPlaces() override { return places; }
    ChildMap& GetPages() override { return pages; }

    // A page that would play for a long time, and its anchor when asked for.
    void AddPage(const std::string& name, bool anchored);
    // The comic's end, as its last page or its title would raise it.
    void End() { ComicFinished.Invoke(); }

    ChildMap pages;
    ChildMap places;
};

class CTestCutScene : public Screens::CCutScene {
public:
    ComicMap& GetComics() override { return comics; }
    ComicMap comics;
};

// A comic of the cut scene: its name, its pages (none makes a chapter-title comic) and whether
// those pages have anchors.
struct ComicPlan {
    std::string name;
    std::vector<std::string> pages;
    bool anchored = true;
};

class PlaybackTest : public testsupport::ControlTestBase {
protected:
    void SetUp() override;
    void TearDown() override;

    // The cut scene of these comics under the name, added to the host screen (which starts it).
    void Play(const std::string& name, const std::vector<ComicPlan>& comics);
    CTestComic& Comic(const std::string& name);

    void Step();
    void Steps(int count);
    void Hold(bool held);

    bool SoundPlaying(const std::string& name) const;
    // Screen changes queued since the test began (a change still waiting counts too).
    int ScreenChanges() const;
    bool Left() const { return ScreenChanges() > 0; }

    // A power of two: waits and fades end on exact frames.
    static constexpr float dt = 1.0f / 16.0f;
    static int Frames(float seconds) { return static_cast<int>(seconds / dt + 0.5f); }

    Core::THolder<Core::UI::CScreenBase> host;
    Core::THolder<CTestCutScene> cut;
    platform::CFakeSoundLayer* sound = nullptr;
};

} // namespace cutscenetest
