#pragma once
// Decodes PNG and JPEG images into ARGB pixels and writes ARGB pixels as PNG or JPEG files.
#include "platform/ArgbImage.h"
#include "platform/ImageHeader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// False for data that is no readable PNG or JPEG image or is larger than kMaxImageSide (the image
// is then left empty).
bool DecodeImage(const void* data, std::size_t size, ArgbImage& out);
// The same over a header already read (ReadPictureHeader), which picks the decoder: a JPEG goes
// straight to libjpeg, anything else (or a JPEG it does not take) to SDL_image.
bool DecodeImage(const void* data, std::size_t size, const PictureHeader& header, ArgbImage& out);
// SDL_image's pixels through SDL's own converter for every layout, without the hand copy of the
// usual true-colour ones: what DecodeImage's pixels are held to.
bool DecodeImageBySdlConverter(const void* data, std::size_t size, ArgbImage& out);
// The image the engine's Texture_Load names: a content file, or (size > 0) the encoded bytes.
bool LoadTextureImage(const char* nameOrData, std::uint32_t size, ArgbImage& out);
bool WritePng(const std::string& path, int width, int height, const std::uint32_t* pixels);
// Quality 1..100; the alpha channel is dropped.
bool WriteJpeg(const std::string& path, int width, int height, const std::uint32_t* pixels, int quality = 90);

} // namespace platform
