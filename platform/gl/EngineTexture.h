#pragma once
// What an engine texture handle names in the window backend: a picture of its own size whose
// pixels can be locked through a CPU copy, drawn from a GL texture of its own or from a share of a
// texture page. The copy is made on the first lock and fetched again when the card changed the
// pixels since.
#include "platform/gl/DisplayMapping.h"
#include "platform/EngineInterface.h"
#include "platform/PixelVector.h"

#include <cstdint>
#include <vector>

namespace platform::gl {

class GlTexture;
class PagedPicture;

// Where a quad's texture coordinates land in the GL texture it draws from: u' = offset + u * scale.
struct UvMap {
    float scaleU = 1, offsetU = 0;
    float scaleV = 1, offsetV = 0;
};

class EngineTexture {
public:
    EngineTexture(int width, int height) : m_width(width), m_height(height) {}
    virtual ~EngineTexture() = default;
    EngineTexture(const EngineTexture&) = delete;
    EngineTexture& operator=(const EngineTexture&) = delete;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    virtual bool Ok() const = 0;

    // The GL texture a quad with these address modes draws from, and how its coordinates map into
    // it; null when there is nothing to draw.
    virtual GlTexture* DrawSource(int addressU, int addressV, const EngineQuad& quad, UvMap& map) = 0;
    // The texture's own GL texture (render targets, copies on the card); null for a shared one.
    virtual GlTexture* Standalone() = 0;
    // A picture kept short in its page whose rows left out this quad reaches; null for any other.
    virtual PagedPicture* ReachedBelowRowsKept(int /*addressU*/, int /*addressV*/, const EngineQuad& /*quad*/)
    {
        return nullptr;
    }

    // The card's pixels changed (drawn into or copied into): the CPU copy is stale.
    void MarkDrawn()
    {
        m_cpuValid = false;
        m_opaque = false;
    }
    // Every pixel opaque, as far as known: from the pixels last given; never once the card drew.
    bool Opaque() const { return m_opaque; }
    bool IsLocked() const { return m_locked; }
    // Bytes of its own held on the card now.
    virtual std::uint64_t CardBytes() const { return static_cast<std::uint64_t>(m_width) * m_height * 4; }
    // Bytes of the CPU copy held now.
    std::size_t CpuBytes() const { return m_cpu.capacity() * sizeof(std::uint32_t); }
    // Rectangle all zero (or empty) = the whole texture. Null when out of range.
    std::uint32_t* Lock(bool readOnly, int left, int top, int width, int height);
    // A writing lock uploads the locked rectangle: then true.
    bool Unlock();
    // The CPU copy goes unless locked; the card holds the same pixels, read back when next locked.
    void DropCpuCopy();
    // Times any texture's pixels were read back from the card since the program started.
    static std::uint64_t ReadBacks();

protected:
    // Fills width x height pixels, row 0 first, from the card.
    virtual void ReadBack(std::uint32_t* pixels) = 0;
    // Sends the rectangle of pixels (the whole CPU copy, row pitch = width) to the card.
    virtual void Upload(const std::uint32_t* pixels, const PixelBox& rect) = 0;
    // The CPU copy, fetched when stale.
    const std::uint32_t* Pixels();
    // The texture was made all transparent: these zero pixels are its CPU copy.
    void KnownTransparent(PixelVector zeros);
    // The texture was given these pixels (width x height; null: transparent or unknown).
    void NotePixels(const std::uint32_t* pixels);
    // The texture was given its pixels piece by piece; `opaque` holds for all of them.
    void NoteOpaque(bool opaque) { m_opaque = opaque; }

private:
    // Pixels of the largest CPU copy that stays after a writing lock.
    static constexpr std::size_t kLargestKeptCopy = 512 * 512;

    int m_width;
    int m_height;
    PixelVector m_cpu;
    bool m_cpuValid = false;
    bool m_locked = false;
    bool m_lockReadOnly = true;
    bool m_opaque = false;
    PixelBox m_lock;
};

} // namespace platform::gl
