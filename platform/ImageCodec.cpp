#include "platform/ImageCodec.h"
#include "platform/ContentResolver.h"
#include "platform/JpegDecode.h"

#include <SDL.h>
#include <SDL_image.h>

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

std::uint32_t BigEndian(const std::uint8_t* p, int bytes)
{
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | p[i];
    return value;
}

// PNG: the signature, then the IHDR chunk with width and height; false when a chunk runs past
// the end of the data.
bool PngSize(const std::uint8_t* p, std::size_t size, int& width, int& height)
{
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < 24 || std::memcmp(p, signature, 8) != 0 || std::memcmp(p + 12, "IHDR", 4) != 0) return false;
    // Every chunk must lie inside the data: libpng spends minutes on a length claimed past the end.
    for (std::size_t at = 8; at < size;) {
        if (size - at < 12) return false;
        const std::size_t length = BigEndian(p + at, 4);
        if (length > size - at - 12) return false;
        if (std::memcmp(p + at + 4, "IEND", 4) == 0) break;
        at += 12 + length;
    }
    const std::uint32_t w = BigEndian(p + 16, 4), h = BigEndian(p + 20, 4);
    width = w > INT32_MAX ? INT32_MAX : static_cast<int>(w);
    height = h > INT32_MAX ? INT32_MAX : static_cast<int>(h);
    return true;
}

// JPEG: the segments up to the first start-of-frame marker, which holds height and width.
bool JpegSize(const std::uint8_t* p, std::size_t size, int& width, int& height)
{
    if (size < 4 || p[0] != 0xFF || p[1] != 0xD8) return false;
    std::size_t at = 2;
    while (at + 4 <= size) {
        if (p[at] != 0xFF) return false;
        const std::uint8_t marker = p[at + 1];
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        const std::size_t length = BigEndian(p + at + 2, 2);
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > size) return false;
            height = static_cast<int>(BigEndian(p + at + 5, 2));
            width = static_cast<int>(BigEndian(p + at + 7, 2));
            return true;
        }
        if (length < 2) return false;
        at += 2 + length;
    }
    return false;
}

} // namespace

bool ReadImageHeaderSize(const void* data, std::size_t size, int& width, int& height)
{
    const auto* p = static_cast<const std::uint8_t*>(data);
    return data && (PngSize(p, size, width, height) || JpegSize(p, size, width, height));
}

bool DecodeImage(const void* data, std::size_t size, ArgbImage& out)
{
    out = ArgbImage{};
    if (!data || size == 0 || size > static_cast<std::size_t>(INT32_MAX)) return false;
    // Only the two formats whose size can be checked before decoding; nothing else is content.
    int width = 0, height = 0;
    if (!ReadImageHeaderSize(data, size, width, height) || width <= 0 || height <= 0 || width > kMaxImageSide ||
        height > kMaxImageSide)
        return false;
    // Most large pictures are JPEG: decoded straight into the result, they never hold a surface
    // and its conversion at once.
    if (DecodeJpegDirect(data, size, out)) return true;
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
    const int converted = SDL_ConvertPixels(decoded->w, decoded->h, decoded->format->format, decoded->pixels,
                                            decoded->pitch, SDL_PIXELFORMAT_ARGB8888, pixels.data(), decoded->w * 4);
    SDL_UnlockSurface(decoded.get());
    if (converted != 0) return false;
    out.width = decoded->w;
    out.height = decoded->h;
    out.pixels = std::move(pixels);
    return true;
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
