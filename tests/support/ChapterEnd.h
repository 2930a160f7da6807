#pragma once
// A chapter's end as the campaign's tests replay it: its last room, the action that ends it, and
// the room and cut scene the next chapter opens with.

namespace testsupport {

struct ChapterEnd {
    const char* name;
    const char* lastRoom;
    int chapter;
    const char* lastEvent; // what the chapter's last action sends its room (the item used on its lock)
    const char* nextRoom;
    const char* cutScene;
    const char* journalNote = nullptr; // the note the next chapter's first room writes (null: none)
};

} // namespace testsupport
