#pragma once
// One engine texture on the graphics card, with a CPU copy of its pixels for locking. The copy is
// made on the first lock and read back again whenever the card has drawn into the texture since.
#include "platform/gl/GlHandles.h"

#include <cstdint>
#include <vector>

namespace platform::gl {

class GlTexture {
public:
    // Pixels: width x height ARGB, or null for a transparent texture.
    GlTexture(int width, int height, const std::uint32_t* pixels);

    GLuint Name() const { return m_name.Get(); }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Ok() const { return m_ok; }

    // Binds the texture and sets its wrap modes (engine address modes) when they differ.
    void Bind(int addressU, int addressV);
    // The card's pixels changed (drawn into or copied into): the CPU copy is stale.
    void MarkDrawn() { m_cpuValid = false; }

    bool IsLocked() const { return m_locked; }
    // Rectangle all zero (or empty) = the whole texture. Null when out of range.
    std::uint32_t* Lock(bool readOnly, int left, int top, int width, int height);
    // A writing lock uploads the locked rows.
    void Unlock();

private:
    void ReadBack();

    GlTextureName m_name;
    int m_width;
    int m_height;
    bool m_ok = false;
    int m_addressU = 0, m_addressV = 0;
    std::vector<std::uint32_t> m_cpu;
    bool m_cpuValid = false;
    bool m_locked = false;
    bool m_lockReadOnly = true;
    int m_lockLeft = 0, m_lockTop = 0, m_lockWidth = 0, m_lockHeight = 0;
};

} // namespace platform::gl
