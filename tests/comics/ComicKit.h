#pragma once
// A comic made by the test (pages of a given length with anchors), frames run as the program runs
// them (animations, then sounds, then the screen's controls), the recording sound layer and a
// current player.
#include "game/screens/Comix.h"
#include "support/ControlTestBase.h"
#include "core2/Label.h"
#include "platform/FakeSoundLayer.h"
#include <optional>
#include <string>
#include <vector>

namespace comictest {

struct Anchor {
    float x, y, scale;
};

struct PageLayout {
    std::string name;
    float length;
    std::int32_t layer;
    std::optional<Anchor> anchor;
    float x = 0.0f;
    float y = 0.0f;
};

class CTestComic : public Screens::CComix {
public:
    ChildMap& GetPlaces() override { return places; }
    ChildMap& GetPages() override { return pages; }

    // A page that plays once for length seconds, hidden at (x, y) until its fade, and its anchor.
    Core::THolder<Core::CAnimation> AddPage(const PageLayout& layout);
    Core::THolder<Core::CAnimation> Page(const std::string& name);

    ChildMap pages;
    ChildMap places;
};

class ComicTest : public testsupport::ControlTestBase {
public:
    void OnComicFinished() { finishedFrames.push_back(frame); }

protected:
    void SetUp() override;
    void TearDown() override;

    // A comic of these pages, a root of the test; each ComicFinished is counted with its frame.
    Core::THolder<CTestComic> MakeComic(const std::vector<PageLayout>& pages);
    // Advances every clock one frame; the frame counter and the time go with it.
    void Step();
    void StepUntil(float seconds);
    // Steps until the condition holds (at most limit seconds); false when it never did.
    template <class F>
    bool StepUntilTrue(F condition, float limit = 60.0f)
    {
        while (!condition()) {
            if (Now() > limit) return false;
            Step();
        }
        return true;
    }
    float Now() const { return static_cast<float>(frame) * dt; }

    bool SoundPlaying(const std::string& name) const;

    // A power of two: waits and fades end on exact frames.
    static constexpr float dt = 1.0f / 16.0f;
    int frame = 0;
    std::vector<int> finishedFrames;
    Core::THolder<CTestComic> comic;
    platform::CFakeSoundLayer* sound = nullptr;
};

// The three-page comic of the playback tests: one second per page, anchors apart.
std::vector<PageLayout> ThreePages();

} // namespace comictest
