/*
 * Answers questions about single scenes, dialogs and items by searching small constant tables. The
 * public functions pass their key to IsListed for a yes or no, or to FindRow for a row;
 * FindCounterGlint searches by two keys itself. Names must match exactly, case included, and a key
 * without a row gives false or null, except that FindSafeDial falls back to a common row. Returned
 * pointers and references lead into the tables, so they stay valid and are not to be freed.
 */
#include "game/scene/StoryRules.h"

#include <algorithm>
#include <iterator>

namespace ISpy {

namespace {

constexpr TeachingSceneRule kTeachingScenes[] = {
    {"ProfessorsRoom_HO_0", "HiddenObjectPlay", "HiddenObjectHint", 60.0f},
};

// Holding firstaidkit but not yet whiskey starts the dialog, and the entry of it_oil records that
// it was had.
constexpr MeetingBeforeLeavingRule kMeetingsBeforeLeaving[] = {
    {"TurbineEngineRoom_6", "it_oil", "firstaidkit", "whiskey", "ch6_turbineengineroom_amberlinemeet"},
};

// The forgetful passenger's scene: its objects are found by their masks, and found again.
constexpr const char* kMaskHintScenes[] = {"TurbineEngineRoom_HO_1"};
constexpr const char* kForgetfulScenes[] = {"TurbineEngineRoom_HO_1"};
constexpr const char* kObjectCountingScenes[] = {"ReciprocatingEngineRoom_HO_1"};

constexpr LastCardRule kLastCards[] = {
    {"ForecastleWellDeck_HO_4", "im_woman's hat"},
};

// The key is a profile location, without the number that ends the state's name.
constexpr FollowUpMarkingRule kFollowUpMarkings[] = {
    {"TurbineEngineRoom_HO", "TurbineEngineRoom_HO_1"},
};

constexpr SpeakerEventRule kSpeakerEvents[] = {
    {"ch4_forecastlewelldeck_afterhatfishing", L"RICHARDBARTHOLOMEW", "remove_hat"},
};

// The first dialog of the game is followed by the help.
constexpr const char* kHelpAfterDialogs[] = {"ch0_professorsroom_entry"};

struct CompletedIconTutorialRule {
    const char* sceneKey;
    const char* tutorial;
};
constexpr CompletedIconTutorialRule kCompletedIconTutorials[] = {
    {"ReciprocatingEngineRoom_1", "MapTutorial2"},
    {"ProfessorsRoom_0", "CompletedIcon"},
};

constexpr const char* kListedObjectsToCards[] = {"TurbineEngineRoom_HO_1"};

// Not searched for by key, so its scene key stays empty.
constexpr SafeDialRule kCommonSafeDial = {"", {-0.8f, 4.968f, -4.58f}, 44.0f, 76.0f};
constexpr SafeDialRule kSafeDials[] = {
    {"SmokeRoom_6", {-0.1651f, 5.22f, -5.28f}, 50.0f, 100.0f},
};

constexpr const char* kInventoryTeachers[] = {"attachekey"};
constexpr const char* kSlidePuzzlePieces[] = {"puzzle_piece"};
constexpr const char* kHandGlints[] = {"it_rope"};

constexpr CounterGlintRule kCounterGlints[] = {
    {"ProfessorsRoom_0", "it_door", 1, "BlikA"},
};

// The flags are left, notWhenUsedOnObject and closesRow: purse floats left and closes the row,
// while hat floats to the other side, but not when used on a scene object.
constexpr FloatingItemRule kFloatingItems[] = {
    {"earring", true, false, false}, {"purse", true, false, true},  {"binoculars", true, false, false},
    {"lighter2", true, false, true}, {"photo", true, false, false}, {"condenser", false, false, false},
    {"hat", false, true, false},
};

// The array comes by reference so that its length N is known; comparing with a std::string
// compares the text, not the pointers.
template <std::size_t N>
bool IsListed(const char* const (&scenes)[N], const std::string& sceneKey)
{
    return std::find(std::begin(scenes), std::end(scenes), sceneKey) != std::end(scenes);
}

// The key argument picks the column to compare, so one search serves row types with different key
// fields. The first match wins: a second row with the same key would never be found.
template <class Row, std::size_t N>
const Row* FindRow(const Row (&rows)[N], const char* Row::*key, const std::string& value)
{
    const auto it = std::find_if(std::begin(rows), std::end(rows), [&](const Row& row) { return value == row.*key; });
    return it == std::end(rows) ? nullptr : it;
}

} // namespace

const TeachingSceneRule* FindTeachingScene(const std::string& sceneKey)
{
    return FindRow(kTeachingScenes, &TeachingSceneRule::sceneKey, sceneKey);
}

const MeetingBeforeLeavingRule* FindMeetingBeforeLeaving(const std::string& sceneKey)
{
    return FindRow(kMeetingsBeforeLeaving, &MeetingBeforeLeavingRule::sceneKey, sceneKey);
}

bool HintShowsMask(const std::string& sceneKey) { return IsListed(kMaskHintScenes, sceneKey); }

bool CardsCountObjects(const std::string& sceneKey) { return IsListed(kObjectCountingScenes, sceneKey); }

bool ForgetsFoundObjects(const std::string& sceneKey) { return IsListed(kForgetfulScenes, sceneKey); }

const LastCardRule* FindLastCard(const std::string& sceneKey)
{
    return FindRow(kLastCards, &LastCardRule::sceneKey, sceneKey);
}

const FollowUpMarkingRule* FindFollowUpMarking(const std::string& location)
{
    return FindRow(kFollowUpMarkings, &FollowUpMarkingRule::location, location);
}

// Only the dialog is matched; the row's speaker is left for the caller to compare.
const SpeakerEventRule* FindSpeakerEvent(const std::string& dialog)
{
    return FindRow(kSpeakerEvents, &SpeakerEventRule::dialog, dialog);
}

bool OpensHelpAfter(const std::string& dialog) { return IsListed(kHelpAfterDialogs, dialog); }

const char* CompletedIconTutorial(const std::string& sceneKey)
{
    const CompletedIconTutorialRule* rule =
        FindRow(kCompletedIconTutorials, &CompletedIconTutorialRule::sceneKey, sceneKey);
    return rule ? rule->tutorial : nullptr;
}

bool ListedObjectsGoToCards(const std::string& sceneKey) { return IsListed(kListedObjectsToCards, sceneKey); }

// "SmokeRoom_6" gets the ring from 50 to 100; another scene, such as "SmokeRoom_5", gets the
// common 44 to 76.
const SafeDialRule& FindSafeDial(const std::string& sceneKey)
{
    const SafeDialRule* rule = FindRow(kSafeDials, &SafeDialRule::sceneKey, sceneKey);
    return rule ? *rule : kCommonSafeDial;
}

bool TeachesInventory(const std::string& itemId) { return IsListed(kInventoryTeachers, itemId); }

bool IsSlidePuzzlePiece(const std::string& itemId) { return IsListed(kSlidePuzzlePieces, itemId); }

bool GlintsInHand(const std::string& objectName) { return IsListed(kHandGlints, objectName); }

// The counter is not compared here: the row tells the caller at which value the object glints,
// which is 1 for "it_door" in "ProfessorsRoom_0".
const CounterGlintRule* FindCounterGlint(const std::string& sceneKey, const std::string& object)
{
    const auto it =
        std::find_if(std::begin(kCounterGlints), std::end(kCounterGlints),
                     [&](const CounterGlintRule& rule) { return sceneKey == rule.sceneKey && object == rule.object; });
    return it == std::end(kCounterGlints) ? nullptr : it;
}

// Null means that the item has no floating exit.
const FloatingItemRule* FindFloatingItem(const std::string& itemId)
{
    return FindRow(kFloatingItems, &FloatingItemRule::item, itemId);
}

} // namespace ISpy
