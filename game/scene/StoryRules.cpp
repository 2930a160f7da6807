#include "game/scene/StoryRules.h"

#include <algorithm>
#include <iterator>

namespace ISpy {

namespace {

constexpr TeachingSceneRule kTeachingScenes[] = {
    {"ProfessorsRoom_HO_0", "HiddenObjectPlay", "HiddenObjectHint", 60.0f},
};

constexpr MeetingBeforeLeavingRule kMeetingsBeforeLeaving[] = {
    {"TurbineEngineRoom_6", "it_oil", "firstaidkit", "whiskey", "ch6_turbineengineroom_amberlinemeet"},
};

// The forgetful passenger's scene: its objects are found by their masks.
constexpr const char* kMaskHintScenes[] = {"TurbineEngineRoom_HO_1"};

template <class Row, std::size_t N>
const Row* FindRow(const Row (&rows)[N], const std::string& sceneKey)
{
    const auto it = std::find_if(std::begin(rows), std::end(rows),
                                 [&](const Row& row) { return sceneKey == row.sceneKey; });
    return it == std::end(rows) ? nullptr : it;
}

} // namespace

const TeachingSceneRule* FindTeachingScene(const std::string& sceneKey)
{
    return FindRow(kTeachingScenes, sceneKey);
}

const MeetingBeforeLeavingRule* FindMeetingBeforeLeaving(const std::string& sceneKey)
{
    return FindRow(kMeetingsBeforeLeaving, sceneKey);
}

bool HintShowsMask(const std::string& sceneKey)
{
    return std::find(std::begin(kMaskHintScenes), std::end(kMaskHintScenes), sceneKey) != std::end(kMaskHintScenes);
}

} // namespace ISpy
