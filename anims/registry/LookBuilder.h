#pragma once
// The one builder of every generated visual class: turns a look's rows into children.
#include "anims/registry/Look.h"
#include "core2/Holder.h"
#include "core2/OrderedMap.h"
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Core {
class CComponent;
class CContainer;
} // namespace Core

namespace Anims {

// The default list and map of a generated class; the maps iterate in the order children were filed.
using ChildList = std::vector<Core::THolder<Core::CComponent>>;
using NamedChildren = Core::TOrderedMap<std::string, Core::THolder<Core::CComponent>>;

// The default map of a generated class, made and taken apart out of line: a map of this kind
// inlined into every class's constructor and destructor would cost each class much compile time.
class MapStore {
public:
    MapStore();
    ~MapStore();
    MapStore(const MapStore&) = delete;
    MapStore& operator=(const MapStore&) = delete;
    NamedChildren& Get() { return *m_map; }
    const NamedChildren& Get() const { return *m_map; }
    NamedChildren::iterator begin();
    NamedChildren::iterator end();
    NamedChildren::const_iterator begin() const;
    NamedChildren::const_iterator end() const;
    std::size_t size() const;
    void clear();
    void File(const std::string& name, const Core::THolder<Core::CComponent>& child);

private:
    NamedChildren* m_map;
};

// The holder members of a generated class, one per kept row, released last made first; out of
// line for the same reason.
class KeptStore {
public:
    explicit KeptStore(std::size_t count);
    ~KeptStore();
    KeptStore(const KeptStore&) = delete;
    KeptStore& operator=(const KeptStore&) = delete;
    std::size_t size() const { return m_count; }
    const Core::THolder<Core::CComponent>& operator[](std::size_t slot) const;
    void Set(std::size_t slot, const Core::THolder<Core::CComponent>& child);
    void ReleaseLastFirst();

private:
    Core::THolder<Core::CComponent>* m_slots;
    std::size_t m_count;
};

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
// look's timeline tail. `parts` (the class's own, or null) keeps what the rows keep.
void BuildLook(Core::CContainer& self, const Look& look, bool stepwise, IGeneratedParts* parts);

// The creation shared by every generated class: asset name, build, for a stepwise build the step
// count and the warm-up queue (which holds a count of its own), then one activation. A failing step
// leaves nothing behind: what the builder attached counts the object, so the tree is taken apart
// before the caller's holder frees it.
void ConstructGenerated(Core::CContainer& object, std::wstring_view assetName, std::int32_t steps, bool stepwise);
// The same from inside a layout's own constructor, for the hand-written screen deriving from it.
void ConstructLayoutGenerated(Core::CContainer& object, std::wstring_view assetName, std::int32_t steps, bool stepwise);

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
