#include "game/scene/SceneRecords.h"
#include "state/GameData.h"
#include "core2/KeyedMap.h"

using namespace State;

namespace ISpy {

const ObjectState& ReadObjectState(const SceneState& scene, const std::string& name)
{
    static const ObjectState missing{};
    const auto it = scene.objects.find(name);
    return it == scene.objects.end() ? missing : it->second;
}

ObjectState& WriteObjectState(SceneState& scene, const std::string& name)
{
    return Core::InsertKeyed(scene.objects, name);
}

const SceneDef& FindSceneDef(const std::string& sceneKey)
{
    static const SceneDef missing{};
    const auto& scenes = CGameData::Instance().scenes;
    const auto it = scenes.find(sceneKey);
    return it == scenes.end() ? missing : it->second;
}

} // namespace ISpy
