#include "core2/Device.h"
#include "core2/AddressModes.h"
#include "core2/Component.h"
#include "core2/LoadedSheets.h"
#include "core2/TextureCache.h"

#include "core2/WideStubs.h"
#include "platform/EngineBackends.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Core {
namespace {

std::int32_t PowerOfTwoAtLeast(std::int32_t size)
{
    std::int32_t power = 1;
    while (power < size && power < (1 << 30))
        power *= 2;
    return power;
}

// The side areas a wider display leaves free stay black under the side pictures: a piece of the
// game that reaches past the screen's edge (the heads-up panel's half gear) does not show there.
// Each area is grown away from the picture, so that rounding leaves no line of it lit.
void ClearFreeAreas(EngineInterface& engine, int screenWidth, int screenHeight)
{
    constexpr int kMargin = 4;
    for (const EngineStateId id : {WideStubArea0, WideStubArea1}) {
        const EngineArea a = engine.System_GetStateArea(id);
        if (a.right <= a.left || a.bottom <= a.top) continue;
        const int left = a.left < 0 ? a.left - kMargin : a.left;
        const int top = a.top < 0 ? a.top - kMargin : a.top;
        const int right = a.right > screenWidth ? a.right + kMargin : a.right;
        const int bottom = a.bottom > screenHeight ? a.bottom + kMargin : a.bottom;
        engine.Gfx_SetClipping(left, top, right - left, bottom - top);
        engine.Gfx_Clear(0xFF000000);
        engine.Gfx_SetClipping(0, 0, 0, 0);
    }
}

} // namespace

CDevice& CDevice::Instance()
{
    static CDevice device;
    return device;
}

CDevice::CDevice()
{
    // Made first, the cache is destroyed after the device, whose destructor still empties it.
    CTextureCache::Instance();
}

CDevice::~CDevice()
{
    ReleaseResources();
    m_sideFill = nullptr;
    m_overlay = nullptr;
}

EngineInterface* CDevice::GetEngine() const { return platform::CurrentEngine(); }

THolder<CWideStubs> CDevice::GetSideFill() const { return m_sideFill; }

void CDevice::Init(EngineInterface* engine)
{
    if (!engine) return;
    ReadScreenSize(*engine);
    CAddressModes::Instance().Reset();
    if (m_overlay) m_overlay->Clear();
    m_overlay = CScene::Create();
    m_sideFill = CWideStubs::Create(m_overlay);
}

void CDevice::ReadScreenSize(EngineInterface& engine)
{
    m_screenWidth = engine.System_GetStateInt(ScreenWidth);
    m_screenHeight = engine.System_GetStateInt(ScreenHeight);
}

void CDevice::AddLayer(const THolder<CScene>& scene)
{
    if (!scene || std::find(m_layers.begin(), m_layers.end(), scene) != m_layers.end()) return;
    m_layers.push_back(scene);
}

void CDevice::RemoveLayer(const THolder<CScene>& scene)
{
    auto it = std::find(m_layers.begin(), m_layers.end(), scene);
    if (it != m_layers.end()) m_layers.erase(it);
}

void CDevice::Render()
{
    EngineInterface* engine = GetEngine();
    if (!engine) return;
    CAddressModes::Instance().NewFrame();
    ReadScreenSize(*engine);
    engine->Gfx_BeginScene(0);
    // A copy: a scene's drawables may open or close screens while drawing.
    const std::vector<THolder<CScene>> layers = m_layers;
    for (const THolder<CScene>& scene : layers) {
        if (!scene->IsEnabled()) continue;
        scene->Render();
        engine->Gfx_SetClipping(0, 0, 0, 0);
    }
    ClearFreeAreas(*engine, m_screenWidth, m_screenHeight);
    if (m_overlay) {
        m_overlay->Render();
        engine->Gfx_SetClipping(0, 0, 0, 0);
    }
    engine->Gfx_EndScene();
}

void CDevice::SetWaitPictureMaker(std::function<THolder<CComponent>()> maker)
{
    m_waitPictureMaker = std::move(maker);
    DropWaitPicture();
}

void CDevice::DropWaitPicture()
{
    // The picture counts its scene, and its children count it back: taken apart here, or neither
    // the picture nor the scene is ever freed.
    if (m_waitPicture) {
        m_waitPicture->SetScene(nullptr);
        m_waitPicture->Remove(false);
    }
    m_waitScene = nullptr;
    m_waitPicture = nullptr;
}

void CDevice::ShowWaitFrame()
{
    EngineInterface* engine = GetEngine();
    if (!engine) return;
    if (!m_waitPicture && m_waitPictureMaker) {
        m_waitPicture = m_waitPictureMaker();
        m_waitScene = CScene::Create();
        if (m_waitPicture) m_waitPicture->SetScene(m_waitScene);
    }
    if (!m_waitPicture) return;
    CAddressModes::Instance().NewFrame();
    ReadScreenSize(*engine);
    if (!engine->Gfx_BeginScene(0)) return;
    engine->Gfx_Clear(0xFF000000);
    m_waitScene->Render();
    engine->Gfx_SetClipping(0, 0, 0, 0);
    engine->Gfx_EndScene();
}

void CDevice::BakeToTexture(const THolder<CScene>& scene, THolder<CTextureResource>& result)
{
    EngineInterface* engine = GetEngine();
    if (!engine || !scene) return;
    Rect bounds = scene->GetBounds();
    if (std::fabs(bounds.right - bounds.left) < 2 || std::fabs(bounds.bottom - bounds.top) < 2) {
        bounds = {0, 2, 0, 2};
    } else {
        bounds.right =
            std::min(bounds.right, bounds.left + static_cast<float>(engine->System_GetStateInt(ScreenWidth)));
        bounds.bottom =
            std::min(bounds.bottom, bounds.top + static_cast<float>(engine->System_GetStateInt(ScreenHeight)));
    }
    const float w = bounds.right - bounds.left, h = bounds.bottom - bounds.top;
    // Only the top-left w x h block is copied out, so a target of that size draws all that is kept.
    // It lives for this bake alone: bakes are rare (the photo cards while loading), and a target
    // kept for the next one would hold its pixels for the whole run.
    const HTARGET target =
        engine->Target_Create(std::max(1, static_cast<std::int32_t>(std::ceil(std::fabs(w)))),
                              std::max(1, static_cast<std::int32_t>(std::ceil(std::fabs(h)))), false);
    if (!target) return;
    engine->Gfx_BeginScene(target);
    engine->Gfx_Clear(0);
    scene->Render();
    engine->Gfx_EndScene();
    if (!result) {
        const std::int32_t texWidth = PowerOfTwoAtLeast(static_cast<std::int32_t>(std::fabs(w)));
        const std::int32_t texHeight = PowerOfTwoAtLeast(static_cast<std::int32_t>(std::fabs(h)));
        result = CTextureResource::CreateBlank(texWidth, texHeight, {0, w, 0, h}, CTextureResource::HitBox);
    }
    CopyTargetToTexture(result, target, bounds);
    engine->Target_Free(target);
}

void CDevice::CopyTargetToTexture(const THolder<CTextureResource>& resource, HTARGET target, const Rect& rect)
{
    EngineInterface* engine = GetEngine();
    if (!engine || !resource || !resource->GetSheet()) return;
    const HTEXTURE destination = resource->GetSheet()->GetTexture();
    const HTEXTURE source = engine->Target_GetTexture(target);
    if (!destination || !source) return;
    CLoadedSheets::Instance().Written(*resource->GetSheet());
    const int width = static_cast<int>(rect.right - rect.left);
    const int height = static_cast<int>(rect.bottom - rect.top);
    const Rect& at = resource->GetSourceRect();
    // The engine clips the block to both textures, so a small result texture is never overrun.
    engine->Texture_CopyBlock(source, 0, 0, width, height, destination, static_cast<int>(at.left),
                              static_cast<int>(at.top));
}

void CDevice::ReleaseResources()
{
    m_layers.clear();
    if (m_overlay) m_overlay->Clear();
    DropWaitPicture(); // made again, on the textures of the next start
    CTextureCache::Instance().Clear();
}

THolder<CSheet> CDevice::GetTexture(const std::string& name) { return CTextureCache::Instance().GetTexture(name); }

THolder<CSheet> CDevice::CreateTexture(std::int32_t width, std::int32_t height)
{
    return CTextureCache::Instance().CreateTexture(width, height);
}

THolder<CSheet> CDevice::CreateNamedTexture(std::int32_t width, std::int32_t height, const std::string& name)
{
    return CTextureCache::Instance().CreateNamedTexture(width, height, name);
}

void CDevice::SetAddressU(std::int32_t mode) { CAddressModes::Instance().SetAddressU(mode); }

void CDevice::SetAddressV(std::int32_t mode) { CAddressModes::Instance().SetAddressV(mode); }

std::int32_t CDevice::GetAddressU() const { return CAddressModes::Instance().GetAddressU(); }

std::int32_t CDevice::GetAddressV() const { return CAddressModes::Instance().GetAddressV(); }

std::size_t CDevice::GetCachedTextureCount() const { return CTextureCache::Instance().GetCount(); }

} // namespace Core
