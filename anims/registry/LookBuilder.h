#pragma once
// The one builder of every generated visual class: turns a look's rows into children.
#include "anims/registry/Look.h"
#include "core2/Holder.h"
#include "core2/OrderedMap.h"
#include <cstddef>
#include <string>
#include <vector>

namespace Core {
class CComponent;
class CContainer;
} // namespace Core

namespace Anims {

// The default list and map of a generated class; the maps iterate in the order children were filed.
using ChildList = std::vector<Core::THolder<Core::CComponent>>;
using NamedChildren = Core::TOrderedMap<std::string, Core::THolder<Core::CComponent>>;

// What a generated class keeps beside its child list; the builder fills it row by row.
class IGeneratedParts {
public:
    virtual void KeepChild(std::size_t slot, const Core::THolder<Core::CComponent>& child) = 0;
    virtual void AppendToList(std::size_t list, const Core::THolder<Core::CComponent>& child) = 0;
    // Files the child under the name; a name already there is replaced in its place.
    virtual void FileInMap(std::size_t map, const std::string& name, const Core::THolder<Core::CComponent>& child) = 0;

protected:
    ~IGeneratedParts() = default;
};

// Builds every row at once, or with stepwise set only the row of the current build step (none at
// -1 or beyond the last row; a second call at the same step builds it again). Per row: create, keep,
// label box, transform, layer, key animator, name, attach, list, map. Then on every call the
// look's timeline tail. `self` keeps its parts when it is an IGeneratedParts.
void BuildLook(Core::CContainer& self, const Look& look, bool stepwise);

// The frames of a row's track as the builder makes them: time, then x, y, scale x, scale y, angle,
// alpha per frame (no frame for a row without track or with an empty one).
struct BuiltFrame {
    float time;
    float value[kChannelCount];
};
std::vector<BuiltFrame> TrackFrames(const LookRow& row);

// The component name of the child of a row: its role, or "tempComponent" and the step.
std::wstring RowChildName(const LookRow& row, std::int32_t step);

} // namespace Anims
