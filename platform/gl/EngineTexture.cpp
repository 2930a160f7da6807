#include "platform/gl/EngineTexture.h"

#include "platform/QuadCover.h"

#include <atomic>
#include <utility>

namespace platform::gl {
namespace {

std::atomic<std::uint64_t> g_readBacks{0};

} // namespace

std::uint64_t EngineTexture::ReadBacks() { return g_readBacks.load(); }

std::uint32_t* EngineTexture::Lock(bool readOnly, int left, int top, int width, int height)
{
    if (!Ok()) return nullptr;
    if (width <= 0 || height <= 0) {
        left = top = 0;
        width = m_width;
        height = m_height;
    }
    if (left < 0 || top < 0 || left + width > m_width || top + height > m_height) return nullptr;
    if (m_locked) {
        // A second lock before the unlock: one unlock ends both, uploading all that either may write.
        if (PixelBox{left, top, width, height} != m_lock) m_lock = {0, 0, m_width, m_height};
        m_lockReadOnly = m_lockReadOnly && readOnly;
        return m_cpu.data() + static_cast<std::size_t>(top) * m_width + left;
    }
    Pixels();
    m_locked = true;
    m_lockReadOnly = readOnly;
    m_lock = {left, top, width, height};
    return m_cpu.data() + static_cast<std::size_t>(top) * m_width + left;
}

bool EngineTexture::Unlock()
{
    if (!m_locked) return false;
    m_locked = false;
    if (m_lockReadOnly) return false; // kept: hit tests read the same pixels again and again
    Upload(m_cpu.data(), m_lock);
    NotePixels(m_cpu.data());
    // A large picture written once (greyed, given its alpha) lives on the card alone; a later lock
    // reads it back.
    if (m_cpu.size() >= kLargestKeptCopy) DropCpuCopy();
    return true;
}

void EngineTexture::DropCpuCopy()
{
    if (m_locked) return;
    PixelVector().swap(m_cpu);
    m_cpuValid = false;
}

void EngineTexture::KnownTransparent(PixelVector zeros)
{
    m_cpu = std::move(zeros);
    m_cpuValid = true;
    m_opaque = false;
}

void EngineTexture::NotePixels(const std::uint32_t* pixels)
{
    m_opaque = pixels && AllOpaque(pixels, static_cast<std::size_t>(m_width) * m_height);
}

const std::uint32_t* EngineTexture::Pixels()
{
    if (!m_cpuValid) {
        m_cpu.resize(static_cast<std::size_t>(m_width) * m_height);
        ReadBack(m_cpu.data());
        ++g_readBacks;
        m_cpuValid = true;
    }
    return m_cpu.data();
}

} // namespace platform::gl
