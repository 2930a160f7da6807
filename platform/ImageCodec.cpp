#include "platform/ImageCodec.h"
#include "platform/ContentResolver.h"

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
    if (width <= 0 || height <= 0 || !pixels)
        return nullptr;
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels), width, height, 32,
                                                         width * 4, SDL_PIXELFORMAT_ARGB8888));
}

} // namespace

bool DecodeImage(const void* data, std::size_t size, ArgbImage& out)
{
    out = ArgbImage{};
    if (!data || size == 0 || size > static_cast<std::size_t>(INT32_MAX))
        return false;
    InitDecoders();
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw)
        return false;
    SurfacePtr decoded(IMG_Load_RW(rw, 1));
    if (!decoded)
        return false;
    SurfacePtr argb(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb || argb->w <= 0 || argb->h <= 0)
        return false;
    out.width = argb->w;
    out.height = argb->h;
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
    SDL_LockSurface(argb.get());
    for (int y = 0; y < out.height; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch;
        std::memcpy(&out.pixels[static_cast<std::size_t>(y) * out.width], row, static_cast<std::size_t>(out.width) * 4);
    }
    SDL_UnlockSurface(argb.get());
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
    if (!nameOrData)
        return false;
    if (size > 0)
        return DecodeImage(nameOrData, size, out);
    std::vector<std::uint8_t> bytes;
    return ReadContentFile(nameOrData, bytes) && DecodeImage(bytes.data(), bytes.size(), out);
}

} // namespace platform
