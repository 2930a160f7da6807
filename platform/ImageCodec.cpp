#include "platform/ImageCodec.h"
#include "platform/ContentResolver.h"
#include "platform/JpegDecode.h"

#include <SDL.h>
#include <SDL_image.h>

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

} // namespace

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
