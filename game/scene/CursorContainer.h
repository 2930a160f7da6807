#pragma once
// The overlay container that carries a picture with the pointer: the held item's picture while an
// item is dragged over the scene. The collect strategy owns it and moves it to the pointer.
#include "core2/Container.h"
#include "core2/Vector2.h"

namespace ISpy {

class CCursorContainer : public Core::CContainer {
public:
    static Core::THolder<CCursorContainer> Create();

    // Takes the carried picture out and carries the new one (none for an empty holder).
    void SetPicture(Core::THolder<Core::CComponent> picture);
    Core::THolder<Core::CComponent> GetPicture() const { return m_picture; }
    // Goes to the pointer. With the tip at the pointer the picture hangs below and right of it, as
    // a pointer's own picture does, so that what the pointer is on stays in sight; else it is
    // centred there.
    void Follow(const Core::Vector2& pointer, bool tipAtPointer);

private:
    Core::THolder<Core::CComponent> m_picture;
    Core::Vector2 m_pictureRest{0, 0}; // where the picture stood in the container when handed over
    bool m_tipAtPointer = false;       // the picture stands aside of the pointer now
};

} // namespace ISpy
