// Dragging loose scene objects: following the pointer inside the play area, coming to the front,
// and in the drawer scenes shoving the neighbours aside.
#include "core2/PointerInput.h"
#include "game/scene/ISpyScreen.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include <algorithm>
#include <cmath>

namespace ISpy {

namespace {

Core::Vector2 SizeOf(const Core::THolder<CISpyGameObject>& object)
{
    const Core::Rect bounds = object->GetBounds();
    // Taking the absolute difference keeps both sizes non-negative even if the bounds come with
    // their edges swapped.
    return {std::fabs(bounds.right - bounds.left), std::fabs(bounds.bottom - bounds.top)};
}

// Limits one coordinate to [low, high], the upper limit first.
float LimitAxis(float value, float low, float high, bool truncate, bool& limited)
{
    // The flag is only ever raised here, never cleared, so one flag can gather the result of both
    // axes. Where the range is inverted (low above high), a value above high gives high and any
    // other value gives low.
    if (value > high) {
        limited = true;
        return truncate ? std::trunc(high) : high;
    }
    if (value < low) {
        limited = true;
        return truncate ? std::trunc(low) : low;
    }
    return value;
}

} // namespace

bool CInteractiveItemsStrategy::CompareLayer(const Core::THolder<CISpyGameObject>& a,
                                             const Core::THolder<CISpyGameObject>& b)
{
    return a->GetLayer() < b->GetLayer();
}

std::vector<Core::THolder<CISpyGameObject>> CInteractiveItemsStrategy::DragableObjects() const
{
    // The list follows the scene's child order, not the layers, and is empty when there is no
    // scene animation.
    std::vector<Core::THolder<CISpyGameObject>> list;
    auto scene = GetScreen()->GetSceneAnimation();
    if (!scene) return list;
    for (const auto& child : scene->GetChildren())
        if (auto object = Core::DynamicCast<CISpyGameObject>(child))
            if (object->HasKind("DragableObject")) list.push_back(object);
    return list;
}

void CInteractiveItemsStrategy::BringToFront(Core::THolder<CISpyGameObject> object)
{
    std::vector<Core::THolder<CISpyGameObject>> list = DragableObjects();
    std::stable_sort(list.begin(), list.end(), &CompareLayer);
    const auto it = std::find(list.begin(), list.end(), object);
    if (it == list.end()) return;
    // The top layer is read before the loop, which lowers the last object too. With layers 10, 11,
    // 12, 13 and the object on 11, those on 12 and 13 drop to 11 and 12 and the object takes 13;
    // the one on 10 stays.
    const std::int32_t top = list.back()->GetLayer();
    for (auto next = it + 1; next != list.end(); ++next)
        (*next)->SetLayer((*next)->GetLayer() - 1);
    object->SetLayer(top);
}

Core::Vector2 CInteractiveItemsStrategy::Limit(const Core::THolder<CISpyGameObject>& object, Core::Vector2 position,
                                               bool truncate, bool* limited) const
{
    // The position is taken as the object's centre, so half its size is kept from each edge: an
    // object 100 wide in an area from 0 to 800 may stand at x from 50 to 750.
    const Core::Vector2 half = SizeOf(object) * 0.5f;
    bool hit = false;
    position.x = LimitAxis(position.x, DragArea.left + half.x, DragArea.right - half.x, truncate, hit);
    position.y = LimitAxis(position.y, DragArea.top + half.y, DragArea.bottom - half.y, truncate, hit);
    if (limited) *limited = hit;
    return position;
}

Core::Vector2 CInteractiveItemsStrategy::ClampToDragArea(const Core::Vector2& pointer) const
{
    if (!DragObject) return {0, 0};
    return Limit(DragObject, pointer - GrabOffset, false, nullptr);
}

bool CInteractiveItemsStrategy::MoveWithinDragArea(const Core::THolder<CISpyGameObject>& object,
                                                   Core::Vector2 position) const
{
    bool limited = false;
    // The object is moved even when the limit cuts the position short; false only reports that an
    // edge was met.
    object->SetPosition(Limit(object, position, true, &limited));
    return !limited;
}

void CInteractiveItemsStrategy::PushApart(const Core::Vector2& pointer)
{
    if (!Core::Input::LeftButtonHeld()) return;
    std::vector<Core::THolder<CISpyGameObject>> rest = DragableObjects();
    if (rest.empty()) return;
    std::vector<Core::THolder<CISpyGameObject>> movers;
    if (DragObject) {
        // Left in the list, the dragged object would meet itself at distance 0 and be shoved.
        rest.erase(std::remove(rest.begin(), rest.end(), DragObject), rest.end());
        movers.push_back(DragObject);
    } else {
        // An empty object at the pointer stands for the pointer: its width 0 gives the wide reach.
        Core::THolder<CISpyGameObject> bare = CISpyGameObject::Create();
        bare->SetPosition(pointer);
        movers.push_back(bare);
    }
    std::size_t index = 0;
    // Each pass takes one object out of either rest or movers, so the loop ends, and an object is
    // shoved at most once per call.
    while (!movers.empty()) {
        if (index >= movers.size()) index = 0;
        const Core::THolder<CISpyGameObject> mover = movers[index];
        const Core::Vector2 moverSize = SizeOf(mover);
        bool shoved = false;
        for (auto it = rest.begin(); it != rest.end(); ++it) {
            const Core::THolder<CISpyGameObject> other = *it;
            const Core::Vector2 otherSize = SizeOf(other);
            // A mover of 80 by 60 against a neighbour of 100 by 40 reaches (80 + 40) / 2 = 60.
            const float reach = moverSize.x == 0
                                    ? 150.0f
                                    : (std::min(moverSize.x, otherSize.x) + std::min(moverSize.y, otherSize.y)) * 0.5f;
            const Core::Vector2 d = mover->GetPosition() - other->GetPosition();
            if (std::hypot(d.x, d.y) >= reach) continue;
            // For d = (-90, 40) the step is (-3, 1), and subtracting it moves the neighbour by (3,
            // -1), away from the mover. An offset under 30 on an axis gives no movement there.
            const Core::Vector2 step{std::trunc(d.x / 30), std::trunc(d.y / 30)};
            const bool free = MoveWithinDragArea(other, other->GetPosition() - step);
            // Erasing invalidates the iterator, hence the holder copied beforehand and the break
            // below.
            rest.erase(it);
            // A neighbour stopped by the area's edge does not pass the push on.
            if (free) movers.push_back(other);
            shoved = true;
            break;
        }
        if (shoved) {
            ++index;
        } else {
            // Objects still in rest have not moved, and a mover does not move again, so one that
            // reaches nobody now can be dropped for good.
            movers.erase(movers.begin() + static_cast<std::ptrdiff_t>(index));
            index = 0;
        }
    }
}

} // namespace ISpy
