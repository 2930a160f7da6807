#pragma once
// The base of every inset (a close-up view that scene play opens over a scene). Scene play reaches
// an inset only through these three operations: the children it may show, hide and pick, by name;
// the puzzle control of an inset that hosts one; and the frame that carries the close button.
// While it is in a scene, an inset lays an opaque ground under its frame's picture, below all of its
// children, so that the room never shows through a close-up whose own pictures leave gaps (or only
// add light, as placeholder areas do).
#include "core2/Holder.h"
#include "core2/OrderedMap.h"
#include "core2/Sprite.h"
#include "core2/UI/ControlBase.h"
#include <string>

namespace ISpy {

class CInsetAnim : public Core::UI::CControlBase {
public:
    // Narrow child name to child, in the order in which the builder filed them; a click goes to
    // the first visible child hit in this order.
    using NamedChildMap = Core::TOrderedMap<std::string, Core::THolder<Core::CComponent>>;

    CInsetAnim();
    ~CInsetAnim() override;

    // The clickable children by name ("Frame" is never among them).
    virtual NamedChildMap& GetNamedChildren() = 0;
    // The "Helper" child, the puzzle control; empty for an inset without a puzzle.
    virtual Core::THolder<Core::CComponent>& GetHelper(Core::THolder<Core::CComponent>& out);
    // The "Frame" child; empty only before it is built.
    virtual Core::THolder<Core::CComponent>& GetFrame(Core::THolder<Core::CComponent>& out) = 0;

    void SetScene(Core::THolder<Core::CScene> scene) override;
    void SetVisible(bool visible) override;
    void SetLayer(std::int32_t layer) override;

private:
    void LayGround();
    void DropGround();

    // Not a child: it neither takes clicks nor counts among the inset's parts.
    Core::THolder<Core::CSprite> m_ground;
};

} // namespace ISpy
