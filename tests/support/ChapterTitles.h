#pragma once
// The first chapters' title comics, with the room each leads into.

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

} // namespace testsupport
