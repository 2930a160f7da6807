/*
 * Builds the picture of one scene layer and keeps it as a visual with its bounds. Load chooses
 * between a sprite-sheet cut and the pieces listed in a cut log, and falls back to the whole
 * picture when neither has added a child. The visual is only stored here, not added as a child of
 * the object.
 */
#include "core2/Xml/GameObject.h"
#include "core2/Scene.h"
#include "core2/Sprite.h"
#include "core2/StringUtils.h"
#include "core2/TextureResource.h"
#include "core2/Xml/XmlDocument.h"
#include "platform/EngineInterface.h"

namespace Core::Xml {

namespace {

constexpr std::int32_t BlendTextureAlpha = 2;

THolder<CSprite> PictureSprite(const THolder<CTextureResource>& resource, float w, float h)
{
    THolder<CSprite> sprite = CSprite::CreateWithBlendType(resource, BlendTextureAlpha, 0xFFFFFFFF);
    sprite->SetTransform(0, 0, w, h, 0, 1);
    return sprite;
}

void LogToEngine(const std::string& text)
{
    // The engine interface is counted, so a successful hgeCreate needs its matching Release.
    if (EngineInterface* engine = hgeCreate(ENGINE_VERSION)) {
        engine->System_Log(text.c_str());
        engine->Release();
    }
}

} // namespace

CGameObject::~CGameObject() { m_visual = nullptr; }

bool CGameObject::HitTest(const Vector2& point) { return IsVisible() && CContainer::HitTest(point); }

void CGameObject::Remove(bool unloadTextures)
{
    m_visual = nullptr;
    CAnimation::Remove(unloadTextures);
}

void CGameObject::SetAdditionalData(THolder<CAdditionalObjectData>) {}

void CGameObject::SetVisual(THolder<CContainer> visual)
{
    m_visual = visual;
    // This is a snapshot: later changes to the visual do not reach the stored bounds.
    m_bounds = m_visual ? m_visual->GetBounds() : Rect();
}

void CGameObject::Load(std::string path, const LayerRecord& layer, const SheetEntry& entry)
{
    float x = 0, y = 0, w = layer.layerwidth, h = layer.layerheight;
    // A fully transparent layer has no visible pixels to hit, so its box is tested instead of its
    // alpha.
    const std::int32_t hitMode = layer.opacity == 0 ? CTextureResource::HitBox : CTextureResource::HitAlpha;
    m_visual = CContainer::Create();
    if (!entry.FileName.empty()) {
        // The path now names the sheet, and the rectangle below selects the layer's part of it.
        path = FolderOf(ReplaceAll(path, "/", "\\")) + entry.SheetName;
        x = static_cast<float>(entry.X);
        y = static_cast<float>(entry.Y);
        w = static_cast<float>(entry.Width);
        h = static_cast<float>(entry.Height);
    } else {
        try {
            LoadCutLog(path, layer, hitMode);
        } catch (const CXmlException& e) {
            LogToEngine(e.what());
        }
    }
    // Reached without children for a sheet cut, or when the log could not be read or listed no
    // pieces. If reading fails after some pieces were added, those stay and the whole picture is
    // not used.
    if (m_visual->GetChildCount() == 0) {
        THolder<CTextureResource> resource =
            CTextureResource::Create(path, Rect(x, x + w, y, y + h), hitMode, AddressClamp, AddressClamp);
        m_visual->AddChild(PictureSprite(resource, w, h));
    }
    m_bounds = m_visual->GetBounds();
}

void CGameObject::LoadCutLog(std::string& path, const LayerRecord& layer, std::int32_t hitMode)
{
    // The text before the first "." of the whole path, as the content has always been named.
    const std::string cutLog = Split(path, ".", -1).front() + "_cut_log.xml";
    // For "a/pic.png" this reads "a/pic_cut_log.xml". A file that cannot be loaded throws to Load
    // before any piece is added.
    const CXmlDocument doc = CXmlDocument::FromFile(cutLog);
    for (const auto& piece : doc.RootElement().Children()) {
        path = ReplaceAll(path, "/", "\\");
        const std::string file = FolderOf(path) + piece.GetAttributeOrDefault("name", "");
        const float px = static_cast<float>(ParseLeadingInt(piece.GetAttributeOrDefault("x", "0")));
        const float py = static_cast<float>(ParseLeadingInt(piece.GetAttributeOrDefault("y", "0")));
        const float pw = static_cast<float>(ParseLeadingInt(piece.GetAttributeOrDefault("w", "0")));
        const float ph = static_cast<float>(ParseLeadingInt(piece.GetAttributeOrDefault("h", "0")));
        THolder<CTextureResource> resource;
        MakeTextureResource(resource, file, 0, 0, pw, ph, hitMode, AddressClamp, AddressClamp);
        THolder<CSprite> sprite = PictureSprite(resource, pw, ph);
        // Piece coordinates give the top left corner while the sprite is positioned by its centre:
        // x = 10 with w = 40 gives 30.
        sprite->SetPositionXY(px + pw / 2, py + ph / 2);
        // Drawn once in a scene of its own so that its texture is loaded now, not at first sight.
        THolder<CScene> scene = CScene::Create();
        sprite->SetScene(scene);
        scene->Render();
        // The sprite leaves the temporary scene before it joins the visual, as that scene lasts
        // only for this pass.
        sprite->SetScene(nullptr);
        m_visual->AddChild(sprite);
    }
    // Pieces are laid out from the layer's top left corner, so half its size is taken off to
    // centre them: a 200 by 100 layer moves to (-100, -50).
    m_visual->SetPositionXY(-layer.layerwidth / 2, -layer.layerheight / 2);
}

} // namespace Core::Xml
