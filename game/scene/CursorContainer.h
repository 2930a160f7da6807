#pragma once
// The overlay container that carries a picture with the pointer: the held item's picture while an
// item is dragged over the scene. The collect strategy owns it and moves it to the pointer.
#include "core2/Container.h"

namespace ISpy {

class CCursorContainer : public Core::CContainer {
public:
    static Core::THolder<CCursorContainer> Create();

    // Takes the carried picture out and carries the new one (none for an empty holder).
    void SetPicture(Core::THolder<Core::CComponent> picture);
    Core::THolder<Core::CComponent> GetPicture() const { return m_picture; }

private:
    Core::THolder<Core::CComponent> m_picture;
};

} // namespace ISpy
