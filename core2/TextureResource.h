#pragma once
// A rectangle of a sheet with everything needed to draw it as one quad (blend pair, texture address
// modes) and to hit-test it (hit mode, alpha threshold). Resources are shared: every sprite of one
// image draws the same resource, so a rectangle change through one of them shows in all.
#include "core2/Holder.h"
#include "core2/Matrix3x3.h"
#include "core2/Rect.h"
#include "core2/RefCount.h"
#include "core2/Sheet.h"
#include "core2/Vector2.h"
#include "platform/EngineInterface.h"

#include <cstdint>
#include <string>

namespace Core {

class CTextureResource : public CRefCount {
public:
    enum HitMode : std::int32_t { HitNever = 0, HitBox = 1, HitAlpha = 2 };

    // From a description: the device's cached sheet of that path, alpha threshold 64.
    static THolder<CTextureResource> Create(const std::string& path, const Rect& source, std::int32_t hitMode,
                                            std::int32_t addressU, std::int32_t addressV);
    // A new blank sheet, not cached.
    static THolder<CTextureResource> CreateBlank(std::int32_t width, std::int32_t height, const Rect& source,
                                                 std::int32_t hitMode);
    // A new blank sheet, cached under the name.
    static THolder<CTextureResource> CreateNamedBlank(std::int32_t width, std::int32_t height, const Rect& source,
                                                      const std::string& name, std::int32_t hitMode);
    // Shares the other resource's sheet.
    static THolder<CTextureResource> CreateFromSheet(const THolder<CTextureResource>& other, const Rect& source,
                                                     std::int32_t hitMode);

    CTextureResource(THolder<CSheet> sheet, const Rect& source, std::int32_t hitMode, std::int32_t addressU,
                     std::int32_t addressV, std::int32_t alphaThreshold);

    // Draws the unit square centred on the origin through the matrix, with one colour on all corners.
    // Loads the picture at the first draw that shows it: a quad of zero alpha (a mark kept out of
    // sight until a piece is dragged near, the first frame of a fade-in) is drawn with the picture
    // only once it is on the card; the size a whole-picture rectangle takes still loads it.
    void Render(const Matrix3x3& world, std::int32_t blendSrc, std::int32_t blendDst, std::uint32_t color);
    void UpdateUV();
    // False for a colour whose alpha is zero: no blend pair lets such a quad change a pixel.
    static bool ShowsPixels(std::uint32_t color);
    // The source rectangle was given (not the zero one that takes the picture's size when drawn).
    bool HasOwnRect() const;
    void SetSourceRect(const Rect& rect) { m_source = rect; }
    const Rect& GetSourceRect() const { return m_source; }
    // Point relative to the quad: (0, 0) top-left, (1, 1) bottom-right.
    bool HitTestPixel(const Vector2& point);
    std::int32_t GetWidth() const;
    std::int32_t GetHeight() const;
    // The sheet's whole texture (row pitch = sheet width); null when there are no pixels.
    std::uint32_t* LockPixels(bool readOnly);
    void UnlockPixels();

    std::int32_t GetHitMode() const { return m_hitMode; }
    void SetHitMode(std::int32_t mode) { m_hitMode = mode; }
    std::int32_t GetAlphaThreshold() const { return m_alphaThreshold; }
    void SetAlphaThreshold(std::int32_t threshold) { m_alphaThreshold = threshold; }
    std::int32_t GetAddressU() const { return m_addressU; }
    std::int32_t GetAddressV() const { return m_addressV; }
    const EngineQuad& GetQuad() const { return m_quad; }
    const THolder<CSheet>& GetSheet() const { return m_sheet; }

private:
    std::int32_t m_addressU = AddressClamp;
    std::int32_t m_addressV = AddressClamp;
    std::int32_t m_alphaThreshold = 128;
    std::int32_t m_hitMode = HitBox;
    EngineQuad m_quad;
    Rect m_source;
    THolder<CSheet> m_sheet;
};

// The texture table's factory: the rectangle corner by corner (left, top, right, bottom).
THolder<CTextureResource>& MakeTextureResource(THolder<CTextureResource>& out, std::string path, float left, float top,
                                               float right, float bottom, std::int32_t hitMode, std::int32_t addressU,
                                               std::int32_t addressV);

} // namespace Core
