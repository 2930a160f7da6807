#pragma once
// The single render device: the scenes that make up a frame (drawn in the order added), the overlay
// scene above them, baking a scene into a texture through a render target of its own, and the
// program's door to the texture cache and to the quads' texture address modes.
#include "core2/Holder.h"
#include "core2/Rect.h"
#include "core2/Scene.h"
#include "core2/Sheet.h"
#include "core2/TextureResource.h"
#include "platform/EngineInterface.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Core {

class CComponent;
class CWideStubs;

class CDevice {
public:
    // The one device of the program (made at first use).
    static CDevice& Instance();

    CDevice();
    virtual ~CDevice();
    CDevice(const CDevice&) = delete;
    CDevice& operator=(const CDevice&) = delete;

    void Init(EngineInterface* engine);
    void AddLayer(const THolder<CScene>& scene);
    void RemoveLayer(const THolder<CScene>& scene);
    THolder<CScene> GetOverlay() const { return m_overlay; }
    void Render();
    // What stands alone over black while the next screen loads: the maker runs at the first wait,
    // so a program that never changes screens loads nothing for it.
    void SetWaitPictureMaker(std::function<THolder<CComponent>()> maker);
    // One frame of that picture over black, shown at once, before a long piece of work holds the loop.
    void ShowWaitFrame();
    // Draws the scene once into a texture; an empty result gets a new power-of-two blank resource.
    void BakeToTexture(const THolder<CScene>& scene, THolder<CTextureResource>& result);
    // The top-left block of the target, the size of the rectangle, goes to the resource's rectangle
    // origin in its texture (clipped to that texture).
    void CopyTargetToTexture(const THolder<CTextureResource>& resource, HTARGET target, const Rect& rect);
    void ReleaseResources();

    // The texture cache: one sheet per exact name.
    THolder<CSheet> GetTexture(const std::string& name);
    THolder<CSheet> CreateTexture(std::int32_t width, std::int32_t height);
    THolder<CSheet> CreateNamedTexture(std::int32_t width, std::int32_t height, const std::string& name);

    // Texture address modes of stage 0; a change first flushes the engine's pending quads.
    void SetAddressU(std::int32_t mode);
    void SetAddressV(std::int32_t mode);

    // The installed engine (the one given to Init; a test may install a new one between runs).
    EngineInterface* GetEngine() const;
    std::int32_t GetScreenWidth() const { return m_screenWidth; }
    std::int32_t GetScreenHeight() const { return m_screenHeight; }
    std::int32_t GetAddressU() const;
    std::int32_t GetAddressV() const;
    const std::vector<THolder<CScene>>& GetLayers() const { return m_layers; }
    THolder<CWideStubs> GetSideFill() const;
    std::size_t GetCachedTextureCount() const;

private:
    void ReadScreenSize(EngineInterface& engine);
    void DropWaitPicture();

    std::int32_t m_screenWidth = 0;
    std::int32_t m_screenHeight = 0;
    std::vector<THolder<CScene>> m_layers;
    THolder<CScene> m_overlay;
    THolder<CWideStubs> m_sideFill;
    std::function<THolder<CComponent>()> m_waitPictureMaker;
    THolder<CComponent> m_waitPicture;
    THolder<CScene> m_waitScene;
};

} // namespace Core
