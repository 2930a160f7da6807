#pragma once
// The rules of the story that hold in one scene only, kept as rows in StoryRules.cpp so that the
// generic scene parts (the scene player, the hint strategy) name no scene or room of their own.
#include <string>

namespace ISpy {

// The scene that teaches the hidden-object play: a tutorial as it starts, and the hint's own
// tutorial after a longer wait than elsewhere.
struct TeachingSceneRule {
    const char* sceneKey;
    const char* startTutorial;
    const char* hintTutorial;
    float hintTutorialDelay;
};

// Leaving a scene for the map first starts a meeting, once: when the player holds one item and not
// yet another. The scene object's entry in the saved scene state records the meeting as had.
struct MeetingBeforeLeavingRule {
    const char* sceneKey;
    const char* doneMark;
    const char* heldItem;
    const char* missingItem;
    const char* dialog;
};

const TeachingSceneRule* FindTeachingScene(const std::string& sceneKey);
const MeetingBeforeLeavingRule* FindMeetingBeforeLeaving(const std::string& sceneKey);
// A scene whose hint shows the picked object's mask and its "ih_" particle rather than the object.
bool HintShowsMask(const std::string& sceneKey);

} // namespace ISpy
