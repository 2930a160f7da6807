/*
 * Manages one engine texture that is loaded or created on demand and can be freed and loaded
 * again. GetTexture and LoadFiltered share Load, which tries the given name, then the same name
 * ending in .jpg, and merges a separate alpha picture into .jpg textures. CLoadedSheets is told of
 * each texture made, loaded, written through the filter or freed. The handle m_texture is nonzero
 * only while a texture is held, and the other methods test it to decide what to do.
 */
#include "core2/Sheet.h"

#include "core2/LoadedSheets.h"

#include "platform/DebugOutput.h"
#include "platform/EngineBackends.h"

#include <algorithm>

namespace Core {
namespace {

// The name less its last four characters (a shorter name stays whole) followed by the ending.
std::string ReplaceEnding(const std::string& name, const char* ending)
{
    const std::string stem = name.size() >= 4 ? name.substr(0, name.size() - 4) : name;
    return stem + ending;
}

} // namespace

CSheet::~CSheet() { Free(); }

void CSheet::SetName(const std::string& name)
{
    // Freeing first means CLoadedSheets is told while name and kind still belong to the old
    // texture.
    Free();
    m_name = name;
    m_kind = FromFile;
    m_missing = false;
}

void CSheet::SetBlank(std::int32_t width, std::int32_t height)
{
    Free();
    m_width = width;
    m_height = height;
    m_kind = Blank;
}

HTEXTURE CSheet::GetTexture()
{
    if (m_texture || m_missing) return m_texture;
    EngineInterface* engine = platform::CurrentEngine();
    // A missing engine is not recorded in m_missing, so a later call tries again.
    if (!engine) return 0;
    if (m_kind == Blank) {
        m_texture = engine->Texture_Create(m_width, m_height);
        if (m_texture) CLoadedSheets::Instance().Made(*this);
        return m_texture;
    }
    // The empty filter makes LoadNamed take the plain Texture_Load path.
    return Load(*engine, {});
}

bool CSheet::LoadFiltered(const EngineInterface::PixelFilter& filter)
{
    if (m_texture || m_missing || m_kind != FromFile) return false;
    EngineInterface* engine = platform::CurrentEngine();
    if (!engine || !Load(*engine, filter)) return false;
    // Load has already reported the sheet as loaded; this second notice marks its pixels as
    // changed.
    CLoadedSheets::Instance().Written(*this);
    return true;
}

HTEXTURE CSheet::Load(EngineInterface& engine, const EngineInterface::PixelFilter& filter)
{
    if (!LoadNamed(engine, m_name, filter) && !LoadJpgFallback(engine, filter)) {
        const std::string line = "ERROR: Texture not found (" + m_name + ")\n";
        platform::DebugOutput(line);
        engine.System_Log(line.c_str());
        m_missing = true;
    }
    // The fallback applies the companion itself; this covers a .jpg found under its own name.
    if (m_texture && m_name.find(".jpg") != std::string::npos) ApplyAlphaCompanion(engine);
    if (m_texture) CLoadedSheets::Instance().Loaded(*this);
    return m_texture;
}

bool CSheet::LoadNamed(EngineInterface& engine, const std::string& file, const EngineInterface::PixelFilter& filter)
{
    m_texture =
        filter ? engine.Texture_LoadFiltered(file.c_str(), filter) : engine.Texture_Load(file.c_str(), 0, false);
    if (!m_texture) return false;
    // The size is known only from here on for a named sheet, and ApplyAlphaCompanion relies on it.
    m_height = engine.Texture_GetHeight(m_texture, false);
    m_width = engine.Texture_GetWidth(m_texture, false);
    return true;
}

bool CSheet::LoadJpgFallback(EngineInterface& engine, const EngineInterface::PixelFilter& filter)
{
    if (!LoadNamed(engine, ReplaceEnding(m_name, ".jpg"), filter)) return false;
    ApplyAlphaCompanion(engine);
    return true;
}

void CSheet::ApplyAlphaCompanion(EngineInterface& engine)
{
    // Both pic.jpg and pic.png look for pic_.jpg. Having no companion is normal and leaves the
    // alpha as loaded.
    const HTEXTURE companion = engine.Texture_Load(ReplaceEnding(m_name, "_.jpg").c_str(), 0, false);
    if (!companion) return;
    // Only the area common to both textures is locked and merged; pixels beyond it keep their
    // alpha.
    const int width = std::min(m_width, engine.Texture_GetWidth(companion, false));
    const int height = std::min(m_height, engine.Texture_GetHeight(companion, false));
    if (width > 0 && height > 0) {
        std::uint32_t* picture = engine.Texture_Lock(m_texture, false, 0, 0, width, height);
        const std::uint32_t* alpha = engine.Texture_Lock(companion, true, 0, 0, width, height);
        // Each lock's rows are as long as its own texture.
        const int picturePitch = engine.Texture_GetWidth(m_texture, false);
        const int alphaPitch = engine.Texture_GetWidth(companion, false);
        if (picture && alpha) {
            for (int y = 0; y < height; ++y) {
                std::uint32_t* row = picture + static_cast<std::ptrdiff_t>(y) * picturePitch;
                const std::uint32_t* from = alpha + static_cast<std::ptrdiff_t>(y) * alphaPitch;
                // Bits 8 to 15 of the companion's pixel become the alpha, and the picture keeps
                // its colour: 0xFFAABBCC with 0xFF808080 gives 0x80AABBCC.
                for (int x = 0; x < width; ++x)
                    row[x] = (row[x] & 0x00FFFFFF) | ((from[x] & 0xFF00) << 16);
            }
        }
        // Either lock may have failed alone, so each is undone on its own.
        if (picture) engine.Texture_Unlock(m_texture);
        if (alpha) engine.Texture_Unlock(companion);
    }
    engine.Texture_Free(companion);
}

void CSheet::Free()
{
    if (!m_texture) return;
    // The notice goes out while the sheet still has its handle and size.
    CLoadedSheets::Instance().Freed(*this);
    if (EngineInterface* engine = platform::CurrentEngine()) engine->Texture_Free(m_texture);
    m_texture = 0;
}

std::string CSheet::Describe() const
{
    return (m_kind == Blank ? std::string("blank") : m_name) + " " + std::to_string(m_width) + "x" +
           std::to_string(m_height);
}

std::uint32_t* CSheet::LockPixels()
{
    EngineInterface* engine = platform::CurrentEngine();
    // GetTexture may load here, so m_texture is read only after it.
    if (!engine || !GetTexture()) return nullptr;
    return engine->Texture_Lock(m_texture, true, 0, 0, 0, 0);
}

void CSheet::UnlockPixels()
{
    // Tests the handle directly, so unlocking never starts a load.
    if (EngineInterface* engine = platform::CurrentEngine(); engine && m_texture) engine->Texture_Unlock(m_texture);
}

} // namespace Core
