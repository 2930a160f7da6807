#pragma once
// The handles and records of the Magic_* calls (platform/magic/Magic.h), apart from the calls
// themselves, so that the library behind the calls can speak them too.
#include <cstdint>

using MagicFile = int;    // 0: no file
using MagicEmitter = int; // 0: no emitter

// Results of the calls that report one.
// The seed the particles' random numbers start from, in every start of the program.
constexpr std::uint32_t MAGIC_FIRST_SEED = 0x51C0FFEEu;
constexpr int MAGIC_RESULT_SUCCESS = -1;
constexpr int MAGIC_RESULT_ERROR = -2;

// Search of a file's current folder (Magic_FindFirst / Magic_FindNext).
struct MagicFindResult {
    const char* name = nullptr;
    std::int32_t index = 0;     // place among the entries of the folder
    std::int32_t isEmitter = 0; // non-zero: an emitter; zero: a folder
};

constexpr int MAGIC_FIND_FOLDERS = 1;
constexpr int MAGIC_FIND_EMITTERS = 2;
constexpr int MAGIC_FIND_ALL = 3;

// One step of building the atlases (Magic_GetNextAtlasChange).
enum MagicAtlasChangeType : std::int32_t {
    MAGIC_ATLAS_CREATE = 0, // a new atlas of width x height (file: its image when it has one)
    MAGIC_ATLAS_DELETE = 1, // the atlas at index goes; later atlases move down one place
    MAGIC_ATLAS_LOAD = 2,   // copy a frame image into (x, y, width, height), scaled to fit
    MAGIC_ATLAS_CLEAN = 3,  // clear the rectangle (x, y, width, height)
};

struct MagicAtlasChange {
    std::int32_t type = 0;
    std::int32_t index = 0;   // atlas index
    std::int32_t emitter = 0; // the emitter whose placing caused the change (information only)
    std::int32_t x = 0, y = 0, width = 0, height = 0;
    const char* file = nullptr; // frame image file, relative to the effects' "textures" folder
    std::int32_t frame = 0;     // the frame's place in its particle type (information only)
    std::int32_t length = 0;    // size of data
    const void* data = nullptr; // the frame image (PNG) when the effect file carries it, else null
};

// One run of particles that share an atlas and a blend (Magic_Create*RenderedParticlesList).
struct MagicRenderedList {
    std::int32_t count = 0; // 0 ends the lists of the emitter
    std::int32_t atlas = 0;
    std::uint8_t intense = 0; // additive-looking blend
    std::int32_t particleType = 0;
};

// The quad of one particle: corners top-left, top-right, bottom-right, bottom-left, in screen
// pixels and atlas texture coordinates, then the colour (0xAARRGGBB).
struct MagicParticleVertexes {
    float x1, y1, u1, v1;
    float x2, y2, u2, v2;
    float x3, y3, u3, v3;
    float x4, y4, u4, v4;
    std::uint32_t color;
};

struct MagicPosition {
    float x = 0, y = 0;
};
