#include "platform/ImageCodec.h"
#include "platform/ContentResolver.h"
#include "platform/JpegDecode.h"
#include "platform/PngDecode.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace platform {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The decoders are set up once; IMG_Init does not stack, so it is never undone while running.
void InitDecoders()
{
    static const int once = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    (void)once;
}

// A surface that shares the caller's pixels (nothing is copied).
SurfacePtr WrapPixels(int width, int height, const std::uint32_t* pixels)
{
    if (width <= 0 || height <= 0 || !pixels) return nullptr;
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels), width, height, 32,
                                                         width * 4, SDL_PIXELFORMAT_ARGB8888));
}

// The usual true-colour layouts copied by hand into 0xAARRGGBB words, exactly as SDL's converter
// would (its general path costs more than decoding a photo's PNG); false for any other layout.
bool CopyTrueColour(const SDL_Surface& surface, std::uint32_t* out)
{
    const Uint32 format = surface.format->format;
    if (format != SDL_PIXELFORMAT_ABGR8888 && format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB24)
        return false;
    const auto* bytes = static_cast<const std::uint8_t*>(surface.pixels);
    const std::size_t width = static_cast<std::size_t>(surface.w);
    for (int y = 0; y < surface.h; ++y) {
        const std::uint8_t* row = bytes + static_cast<std::size_t>(y) * surface.pitch;
        std::uint32_t* to = out + static_cast<std::size_t>(y) * width;
        if (format == SDL_PIXELFORMAT_ARGB8888) {
            std::memcpy(to, row, width * 4);
        } else if (format == SDL_PIXELFORMAT_RGB24) { // bytes R, G, B
            for (std::size_t x = 0; x < width; ++x)
                to[x] =
                    0xFF000000u | std::uint32_t{row[3 * x]} << 16 | std::uint32_t{row[3 * x + 1]} << 8 | row[3 * x + 2];
        } else { // ABGR8888: red and blue change places
            std::memcpy(to, row, width * 4);
            for (std::size_t x = 0; x < width; ++x) {
                const std::uint32_t p = to[x];
                to[x] = (p & 0xFF00FF00u) | (p & 0xFFu) << 16 | (p >> 16 & 0xFFu);
            }
        }
    }
    return true;
}

enum class Copy { ByHand, Converter };

// SDL_image's decoding, its pixels copied into 0xAARRGGBB words.
bool DecodeBySdl(const void* data, std::size_t size, Copy copy, ArgbImage& out)
{
    out = ArgbImage{};
    InitDecoders();
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) return false;
    SurfacePtr decoded(IMG_Load_RW(rw, 1));
    if (!decoded) return false;
    // Palettes and colour keys need the surface conversion; the usual true-colour pictures are
    // converted straight into the result, without a second surface.
    if (SDL_ISPIXELFORMAT_INDEXED(decoded->format->format) || SDL_HasColorKey(decoded.get()))
        decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!decoded || decoded->w <= 0 || decoded->h <= 0) return false;
    PixelVector pixels(static_cast<std::size_t>(decoded->w) * decoded->h);
    SDL_LockSurface(decoded.get());
    const bool converted =
        (copy == Copy::ByHand && CopyTrueColour(*decoded, pixels.data())) ||
        SDL_ConvertPixels(decoded->w, decoded->h, decoded->format->format, decoded->pixels, decoded->pitch,
                          SDL_PIXELFORMAT_ARGB8888, pixels.data(), decoded->w * 4) == 0;
    SDL_UnlockSurface(decoded.get());
    if (!converted) return false;
    out.width = decoded->w;
    out.height = decoded->h;
    out.pixels = std::move(pixels);
    return true;
}

// The usual PNG layouts decoded a strip at a time straight into the result: no decoded surface is
// held beside the result (a megabyte more for a 512 x 512 picture while it loads).
bool DecodePngDirect(const void* data, std::size_t size, const PictureHeader& header, ArgbImage& out)
{
    constexpr int kStripRows = 64;
    PixelVector pixels;
    PngStripSink sink;
    sink.start = [&](int width, int height) {
        pixels.resize(static_cast<std::size_t>(width) * height);
        return true;
    };
    sink.strip = [&](std::uint32_t* rows, int first, int count) {
        if (first < 0 || count < 0 || first + count > header.height) return false;
        std::copy_n(rows, static_cast<std::size_t>(header.width) * count,
                    pixels.data() + static_cast<std::size_t>(first) * header.width);
        return true;
    };
    if (!DecodePngStrips(data, size, header, kStripRows, sink)) return false;
    out.width = header.width;
    out.height = header.height;
    out.pixels = std::move(pixels);
    return true;
}

} // namespace

bool DecodeImage(const void* data, std::size_t size, ArgbImage& out)
{
    out = ArgbImage{};
    // Only the two formats whose size can be checked before decoding; nothing else is content.
    PictureHeader header;
    return ReadPictureHeader(data, size, header) && DecodeImage(data, size, header, out);
}

bool DecodeImage(const void* data, std::size_t size, const PictureHeader& header, ArgbImage& out)
{
    out = ArgbImage{};
    if (!data || size == 0 || size > static_cast<std::size_t>(INT32_MAX)) return false;
    // Most large pictures are JPEG: decoded straight into the result, they never hold a surface
    // and its conversion at once.
    if (header.kind == PictureKind::Jpeg) {
        if (DecodeJpegDirect(data, size, header, out)) return true;
        // A damaged JPEG is left out; the general decoder, which would pad it, only gets the colours
        // the direct path does not convert.
        if (!JpegOtherColoursReadClean(data, size, header)) return false;
    }
    if (header.kind == PictureKind::Png && DecodePngDirect(data, size, header, out)) return true;
    return DecodeBySdl(data, size, Copy::ByHand, out);
}

bool DecodeImageBySdlConverter(const void* data, std::size_t size, ArgbImage& out)
{
    PictureHeader header;
    return ReadPictureHeader(data, size, header) && DecodeBySdl(data, size, Copy::Converter, out);
}

bool WritePng(const std::string& path, int width, int height, const std::uint32_t* pixels)
{
    InitDecoders();
    SurfacePtr surface = WrapPixels(width, height, pixels);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

bool WriteJpeg(const std::string& path, int width, int height, const std::uint32_t* pixels, int quality)
{
    InitDecoders();
    SurfacePtr surface = WrapPixels(width, height, pixels);
    return surface && IMG_SaveJPG(surface.get(), path.c_str(), quality) == 0;
}

bool LoadTextureImage(const char* nameOrData, std::uint32_t size, ArgbImage& out)
{
    if (!nameOrData) return false;
    if (size > 0) return DecodeImage(nameOrData, size, out);
    std::vector<std::uint8_t> bytes;
    return ReadContentFile(nameOrData, bytes) && DecodeImage(bytes.data(), bytes.size(), out);
}

} // namespace platform
