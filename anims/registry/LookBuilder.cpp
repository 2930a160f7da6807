/*
 * Turns the constant rows of a look into live children of a container and sets its timeline.
 * BuildLook walks the rows; for a row to build, BuildRow makes the child, places it, gives it its
 * track, names it, attaches it and files it with the class's parts. TrackFrames expands a row's
 * track into whole frames, which AddTrack passes on as transform keys. ConstructGenerated and
 * ConstructLayoutGenerated run an object's Build and, when it is stepwise, queue the object for
 * warm-up. KeptStore and MapStore hold children by slot and by name.
 */
#include "anims/registry/LookBuilder.h"
#include "anims/registry/AssetName.h"
#include "core2/Animation.h"
#include "core2/ClipRect.h"
#include "core2/Container.h"
#include "core2/FontCache.h"
#include "core2/KeyAnimator.h"
#include "core2/Label.h"
#include "core2/Sprite.h"
#include "core2/TextTable.h"
#include "core2/TransformKey.h"
#include "core2/UI/WarmUpQueue.h"
#include <string>

namespace Anims {

namespace {

using Core::THolder;

float Value(const Transform& t, int channel) { return t.value[channel]; }

// Appends a frame unless the previous one has the same time and values.
void PushFrame(std::vector<BuiltFrame>& frames, float time, const float (&value)[kChannelCount])
{
    // Two frames at one time with different values both stay, which makes a jump: In(0.2, 0.2) on
    // a row with alpha 0 gives alpha 0 and then alpha 1, both at 0.2.
    if (!frames.empty() && frames.back().time == time) {
        bool same = true;
        for (int c = 0; c < kChannelCount; ++c)
            same = same && frames.back().value[c] == value[c];
        if (same) return;
    }
    BuiltFrame frame{time, {}};
    for (int c = 0; c < kChannelCount; ++c)
        frame.value[c] = value[c];
    frames.push_back(frame);
}

// Steps through the flat table by the time plus the given channels. ScaleAlphaKeys gives three
// channels, so the stride is 4 and key 2 starts at float 8.
void KeyFrames(const LookRow& row, std::vector<BuiltFrame>& frames)
{
    const Track& track = row.track;
    const int stride = 1 + ChannelsIn(track.channels);
    for (int k = 0; k < track.count; ++k) {
        const float* key = track.keys + k * stride;
        BuiltFrame frame{key[0], {}};
        int next = 1;
        // The read position moves on for given channels alone, so a key's values must stand in
        // channel order.
        for (int c = 0; c < kChannelCount; ++c)
            frame.value[c] = (track.channels >> c) & 1 ? key[next++] : Value(row.transform, c);
        frames.push_back(frame);
    }
}

// A form: the row at 0, each ramp's start (current values) and end (its values), the last at 1.
void FormFrames(const LookRow& row, std::vector<BuiltFrame>& frames)
{
    // Values carry over from ramp to ramp. A row with alpha 0 and In(0.1, 0.2), Out(0.8, 0.9)
    // gives alpha 0 at 0 and 0.1, 1 at 0.2 and 0.8, then 0 at 0.9 and 1.
    float current[kChannelCount];
    for (int c = 0; c < kChannelCount; ++c)
        current[c] = Value(row.transform, c);
    PushFrame(frames, 0.0f, current);
    const Ramp* ramps = row.track.RampsBegin();
    for (int i = 0; i < row.track.count; ++i) {
        const Ramp& ramp = ramps[i];
        PushFrame(frames, ramp.from, current);
        for (int c = 0; c < kChannelCount; ++c)
            if ((ramp.channels >> c) & 1) current[c] = ramp.value[c];
        PushFrame(frames, ramp.to, current);
    }
    // Adds nothing when the last ramp already ended at 1, as PushFrame drops the repeat.
    PushFrame(frames, 1.0f, current);
}

THolder<Core::CComponent> MakeSprite(const LookRow& row, std::uint32_t color)
{
    return THolder<Core::CComponent>(
        Core::CSprite::Create(GetTextureEntry(row.texture), row.blendSrc, row.blendDst, color));
}

// The label is created with the box width alone; the height reaches it through SetSize in
// BuildRow.
THolder<Core::CComponent> MakeLabel(const LookRow& row)
{
    const LabelSource& l = row.label;
    THolder<Core::CLabel> label;
    if (l.isKey) {
        const Core::TextRecord record = Core::GetTextRecord(l.text);
        THolder<Core::CFontBase> font = Core::GetFont(l.font);
        label = Core::CLabel::CreateFromTextRecord(font, record, row.blendSrc, row.blendDst, row.color, l.hAlign,
                                                   l.vAlign, l.boxWidth, l.noMarkup, l.wrap);
    } else {
        label = Core::CLabel::Create(Core::GetFont(l.font), l.text, row.blendSrc, row.blendDst, row.color, l.hAlign,
                                     l.vAlign, l.boxWidth, l.noMarkup, l.wrap);
    }
    return THolder<Core::CComponent>(label);
}

THolder<Core::CComponent> MakeChild(const LookRow& row, bool stepwise)
{
    switch (row.kind) {
    case ChildKind::Sprite:
    case ChildKind::Placeholder: return MakeSprite(row, row.color);
    case ChildKind::Label: return MakeLabel(row);
    case ChildKind::Clip: return THolder<Core::CComponent>(Core::CClipRect::Create());
    // Without a factory the result is empty, and BuildRow then skips the row.
    case ChildKind::Object: return row.make ? row.make(stepwise) : nullptr;
    }
    return nullptr;
}

// The drawn size: the row's, or for a sprite without one the size of its texture entry.
void RowSize(const LookRow& row, float& w, float& h)
{
    w = row.transform.value[2];
    h = row.transform.value[3];
    if (!row.sizeFromEntry) return;
    const TextureEntryData& entry = GetTextureEntryData(row.texture);
    w = entry.right - entry.left;
    h = entry.bottom - entry.top;
}

void AddTrack(Core::CAnimation& animation, const THolder<Core::CComponent>& child, const LookRow& row)
{
    // An Empty track leaves this list without keys, yet the animator is still added.
    Core::TransformKeyList keys;
    for (const BuiltFrame& f : TrackFrames(row))
        Core::AddTransformKey(keys, f.time, f.value[0], f.value[1], f.value[2], f.value[3], f.value[4], f.value[5]);
    animation.AddAnimator(Core::MakeKeyAnimator(child, keys));
}

void BuildRow(Core::CContainer& self, IGeneratedParts* parts, Core::CAnimation* animation, const Look& look,
              std::int32_t step, std::size_t keptSlot, bool stepwise)
{
    const LookRow& row = look.rows[step];
    THolder<Core::CComponent> child = MakeChild(row, stepwise);
    // BuildLook counts a kept row even when it is skipped here, so later children still land in
    // their own slots.
    if (!child) return;
    if (row.IsKept() && parts) parts->KeepChild(keptSlot, child);
    if (row.kind == ChildKind::Label)
        static_cast<Core::CLabel*>(child.Get())->SetSize({row.label.boxWidth, row.label.boxHeight});
    float w = 0.0f;
    float h = 0.0f;
    RowSize(row, w, h);
    const Transform& t = row.transform;
    // Transform, layer, track and name are set before the child is attached, so an attach hook
    // receives it fully set up.
    child->SetTransform(t.value[0], t.value[1], w, h, t.value[4], t.value[5]);
    child->SetLayer(row.layer);
    if (row.track.kind != TrackKind::None && animation) AddTrack(*animation, child, row);
    const std::wstring name = RowChildName(row, step);
    child->SetName(name);
    if (look.attach)
        look.attach(self, child);
    else
        self.AddChild(child);
    if (row.list >= 0 && parts) parts->AppendToList(static_cast<std::size_t>(row.list), child);
    if (row.map >= 0 && parts) parts->FileInMap(static_cast<std::size_t>(row.map), NarrowAssetName(name), child);
}

void ApplyTail(Core::CAnimation* animation, const Tail& tail)
{
    if (!tail.present || !animation) return;
    animation->SetLength(tail.length);
    animation->SetSpeed(tail.speed);
    animation->SetStart(tail.start);
    animation->SetEnd(tail.end);
    animation->SetLoops(tail.loops);
    // Play comes last, so playback starts with the length, range and loops already in place.
    if (tail.play) animation->Play();
}

} // namespace

// A count of 0 allocates no array; Set then ignores any slot and the release loop does nothing.
KeptStore::KeptStore(std::size_t count)
    : m_slots(count ? new Core::THolder<Core::CComponent>[count] : nullptr), m_count(count)
{}
KeptStore::~KeptStore()
{
    ReleaseLastFirst();
    delete[] m_slots;
}
// Unlike Set, this checks no range: the slot must be below the count. LookSlotOf returns the kept
// count for an unknown role, so compare its result first.
const Core::THolder<Core::CComponent>& KeptStore::operator[](std::size_t slot) const { return m_slots[slot]; }
void KeptStore::Set(std::size_t slot, const Core::THolder<Core::CComponent>& child)
{
    if (slot < m_count) m_slots[slot] = child;
}
// Empties the holders from the highest slot down. The array itself stays, so Set can fill the
// slots again.
void KeptStore::ReleaseLastFirst()
{
    for (std::size_t i = m_count; i-- > 0;)
        m_slots[i] = nullptr;
}

MapStore::MapStore() : m_map(new NamedChildren) {}
MapStore::~MapStore() { delete m_map; }
NamedChildren::iterator MapStore::begin() { return m_map->begin(); }
NamedChildren::iterator MapStore::end() { return m_map->end(); }
// A const method does not make the pointed-to map const; the cast selects the const overload.
NamedChildren::const_iterator MapStore::begin() const { return static_cast<const NamedChildren&>(*m_map).begin(); }
NamedChildren::const_iterator MapStore::end() const { return static_cast<const NamedChildren&>(*m_map).end(); }
std::size_t MapStore::size() const { return m_map->size(); }
void MapStore::clear() { m_map->clear(); }
// A second child filed under the same name replaces the first.
void MapStore::File(const std::string& name, const Core::THolder<Core::CComponent>& child)
{
    m_map->insert_or_assign(name, child);
}

std::vector<BuiltFrame> TrackFrames(const LookRow& row)
{
    std::vector<BuiltFrame> frames;
    float initial[kChannelCount];
    for (int c = 0; c < kChannelCount; ++c)
        initial[c] = Value(row.transform, c);
    if (row.sizeFromEntry) {
        const TextureEntryData& entry = GetTextureEntryData(row.texture);
        initial[2] = entry.right - entry.left;
        initial[3] = entry.bottom - entry.top;
    }
    // KeyFrames and FormFrames take missing channels from the row, so they get a copy with the
    // real size. Otherwise an alpha track on a SpriteRow without a size would shrink the sprite to
    // the default 1 by 1.
    LookRow sized = row;
    for (int c = 0; c < kChannelCount; ++c)
        sized.transform.value[c] = initial[c];
    switch (row.track.kind) {
    case TrackKind::None:
    case TrackKind::Empty: break;
    case TrackKind::Static:
        frames.push_back({0.0f, {initial[0], initial[1], initial[2], initial[3], initial[4], initial[5]}});
        frames.push_back({1.0f, {initial[0], initial[1], initial[2], initial[3], initial[4], initial[5]}});
        break;
    case TrackKind::Keys: KeyFrames(sized, frames); break;
    case TrackKind::Form: FormFrames(sized, frames); break;
    }
    return frames;
}

// The asset name is set before Build runs, and the step count before the object is queued.
void ConstructGenerated(Core::CContainer& object, std::wstring_view assetName, std::int32_t steps, bool stepwise)
{
    try {
        object.SetAssetName(std::wstring(assetName));
        object.Build(stepwise);
        if (stepwise) {
            object.SetBuildStepCount(steps);
            WarmUpQueue::Instance().Enqueue(Core::THolder<Core::CContainer>(&object));
        }
    } catch (...) {
        // A failed build is removed and the exception passed on, so Activate is not reached.
        object.Remove(false);
        throw;
    }
    object.Activate();
}

// Differs from ConstructGenerated in that it neither activates the object nor removes it when the
// build throws.
void ConstructLayoutGenerated(Core::CContainer& object, std::wstring_view assetName, std::int32_t steps, bool stepwise)
{
    object.SetAssetName(std::wstring(assetName));
    object.Build(stepwise);
    if (stepwise) {
        object.SetBuildStepCount(steps);
        WarmUpQueue::Instance().Enqueue(Core::THolder<Core::CContainer>(&object));
    }
}

// The number is the row's index in the look, not a count of unnamed rows: an unnamed row at index
// 4 becomes "tempComponent4".
std::wstring RowChildName(const LookRow& row, std::int32_t step)
{
    return row.role ? std::wstring(row.role) : L"tempComponent" + std::to_wstring(step);
}

// A stepwise call builds the one row whose index equals the current build step; past the last row
// it builds none. The tail is applied on each call either way.
void BuildLook(Core::CContainer& self, const Look& look, bool stepwise, IGeneratedParts* parts)
{
    auto* animation = dynamic_cast<Core::CAnimation*>(&self);
    const std::int32_t current = self.GetCurrentBuildStep();
    std::size_t keptSlot = 0;
    for (std::int32_t step = 0; step < look.count; ++step) {
        if (!stepwise || step == current) BuildRow(self, parts, animation, look, step, keptSlot, stepwise);
        // Counts rows that are not built in this call too. With rows named, unnamed, named, the
        // third gets slot 1 even when its step runs alone.
        if (look.rows[step].IsKept()) ++keptSlot;
    }
    ApplyTail(animation, look.tail);
}

} // namespace Anims
