/*
 * Builds one script action record from its four parts, storing the flag as 1 or 0.
 */
#include "support/scene/SceneScript.h"

using namespace State;

namespace testsupport::scene {

GroupItem Action(int kind, const std::string& name, bool value, int number)
{
    GroupItem item;
    item.kind = kind;
    item.name = name;
    item.value = value ? 1 : 0;
    item.number = number;
    return item;
}

} // namespace testsupport::scene
