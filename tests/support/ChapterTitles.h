#pragma once
// The first chapters' title comics, with the room each leads into, and a run that plays one as the
// room's first visit does.
#include "game/screens/CutSceneScreen.h"
#include "game/screens/GameScreen.h"
#include "support/DialogRun.h"

#include <gtest/gtest.h>

namespace testsupport {

struct ChapterTitle {
    const char* name;
    int chapter;
    const char* room;
    const char* cutScene;
};

inline constexpr ChapterTitle kChapterTitles[] = {
    {"ChapterOne", 1, "ControlRoom", "CutScene1"},
    {"ChapterTwo", 2, "ThirdClassGeneralRoom", "CutScene2"},
};

class ChapterTitleRun : public gamescreentest::DialogRun, public testing::WithParamInterface<ChapterTitle> {
protected:
    static bool Changing() { return !TransitionQueue().GetRunningActions().empty(); }

    // A seasoned player in the title's chapter, its cut scene started as the room's first visit does.
    bool StartTheCutScene()
    {
        StartSeasonedPlayer();
        Profile().chapter = GetParam().chapter;
        Profile().location = GetParam().room;
        Screens::CurrentCutSceneName() = GetParam().cutScene;
        ChangeScreen(Top(), Screens::CutSceneScreenFactory(), CreateFadeEffect(), true);
        return bool(RunUntilTop<Screens::CCutSceneScreen>());
    }
    // The frames `holds` stays true, up to `limit`.
    template <typename Holds>
    int FramesWhile(Holds holds, int limit)
    {
        int frames = 0;
        for (; holds() && frames < limit; ++frames)
            RunFrames(1);
        return frames;
    }
};

} // namespace testsupport
