#pragma once
// One engine texture known by its file name (or a blank texture of a given size), loaded the first
// time somebody asks for its handle. The sheet owns the texture.
#include "core2/SheetBase.h"
#include "platform/EngineInterface.h"

#include <cstdint>
#include <string>

namespace Core {

class CSheet : public CSheetBase {
public:
    enum Kind : std::int32_t { FromFile = 0, Blank = 1 };

    CSheet() = default;
    ~CSheet() override;
    CSheet(const CSheet&) = delete;
    CSheet& operator=(const CSheet&) = delete;

    void SetName(const std::string& name);
    void SetBlank(std::int32_t width, std::int32_t height);
    // Loads or creates the texture on the first call; 0 when it cannot be had. A missing file is
    // reported once and not looked up again (a scene draws it every frame) until SetName.
    HTEXTURE GetTexture();
    // Loads the texture from its file with the pixels passed through the filter; false (nothing
    // filtered) when it is loaded already, blank, or cannot be had. Its pixels then differ from
    // the file's, as after a writing lock.
    bool LoadFiltered(const EngineInterface::PixelFilter& filter);
    // Frees the texture; name, size and kind stay, so the next GetTexture loads it again.
    void Free() override;
    std::string Describe() const override;
    // The whole texture for reading, loaded first when needed (row pitch = width); null when there
    // are no pixels.
    std::uint32_t* LockPixels();
    void UnlockPixels();

    std::int32_t GetWidth() const { return m_width; }
    std::int32_t GetHeight() const { return m_height; }
    const std::string& GetName() const { return m_name; }
    std::int32_t GetKind() const { return m_kind; }
    // The handle as it stands, without loading.
    HTEXTURE GetLoadedTexture() const { return m_texture; }

private:
    HTEXTURE Load(EngineInterface& engine, const EngineInterface::PixelFilter& filter);
    bool LoadNamed(EngineInterface& engine, const std::string& file, const EngineInterface::PixelFilter& filter);
    bool LoadJpgFallback(EngineInterface& engine, const EngineInterface::PixelFilter& filter);
    void ApplyAlphaCompanion(EngineInterface& engine);

    std::int32_t m_width = 0;
    std::int32_t m_height = 0;
    std::string m_name;
    HTEXTURE m_texture = 0;
    bool m_missing = false;
    std::int32_t m_kind = FromFile;
};

} // namespace Core
