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

// A hidden-object scene whose task cards count the objects found rather than list them.
bool CardsCountObjects(const std::string& sceneKey);
// A scene whose found objects stay out of its saved state, so that they are there again on return.
bool ForgetsFoundObjects(const std::string& sceneKey);

// A scene whose task cards end with one more card, for one item, brought once the others are done.
struct LastCardRule {
    const char* sceneKey;
    const char* item;
};
const LastCardRule* FindLastCard(const std::string& sceneKey);

// A room (by profile location) whose task cards mark their objects as present in the room's
// follow-up state rather than list them.
struct FollowUpMarkingRule {
    const char* location;
    const char* followUpState;
};
const FollowUpMarkingRule* FindFollowUpMarking(const std::string& location);

// A dialog that raises a script event once, when the named speaker first talks.
struct SpeakerEventRule {
    const char* dialog;
    const wchar_t* speaker;
    const char* event;
};
const SpeakerEventRule* FindSpeakerEvent(const std::string& dialog);
// A dialog at whose end the help screen opens.
bool OpensHelpAfter(const std::string& dialog);

// The tutorial that a scene shows as its completed icon appears; null for none.
const char* CompletedIconTutorial(const std::string& sceneKey);
// A scene whose listed objects, when taken, go to its task cards rather than being collected.
bool ListedObjectsGoToCards(const std::string& sceneKey);

// The safe's dial: its combination (three dial angles) and the ring on which the dial is taken.
struct SafeDialRule {
    const char* sceneKey;
    float combination[3];
    float ringInner;
    float ringOuter;
};
// The dial of the safe in that scene; the common one elsewhere.
const SafeDialRule& FindSafeDial(const std::string& sceneKey);

// The item that teaches the inventory: taking it shows how to use the row ("UseInventory" where
// another item shows "InventoryItem"), and picking it from the row shows its icon's tutorial.
bool TeachesInventory(const std::string& itemId);
// The item whose taking marks the slide puzzle's missing piece as found.
bool IsSlidePuzzlePiece(const std::string& itemId);
// A scene object that keeps glinting in the hand while it is held.
bool GlintsInHand(const std::string& objectName);

// A scene object that glints with its own particle while its step counter stands at a value.
struct CounterGlintRule {
    const char* sceneKey;
    const char* object;
    int counter;
    const char* particle;
};
const CounterGlintRule* FindCounterGlint(const std::string& sceneKey, const std::string& object);

// How an item spent from the row leaves it: most are taken off at once; these float off to one
// side, fading (one of them not when it is used on a scene object), and a few close the row
// behind them.
struct FloatingItemRule {
    const char* item;
    bool left;
    bool notWhenUsedOnObject;
    bool closesRow;
};
const FloatingItemRule* FindFloatingItem(const std::string& itemId);

} // namespace ISpy
