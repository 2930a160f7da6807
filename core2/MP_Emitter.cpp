/*
 * Plays one library emitter as a node of the scene tree. Update advances the simulation and, on
 * its first run, starts it through Restart. Render moves the library emitter to the node's world
 * origin, then maps its particle quads through the world matrix and hands them to the manager's
 * atlases. Emitters of one definition can share a saved MP_Copy, whose users JoinCopy and
 * LeaveCopy count. When the effect ends, Update stops the emitter and takes it out of the tree and
 * the table.
 */
#include "core2/MP_Emitter.h"

#include "core2/Sprite.h"
#include "core2/TextureResource.h"

#include <cmath>
#include <vector>

MP_Emitter::MP_Emitter(MagicEmitter id, MP_KitManager* manager) : m_manager(manager), m_id(id) {}

MP_Emitter::~MP_Emitter()
{
    LeaveCopy();
    // The id is 0 when duplication failed, so there is nothing to unload.
    if (m_id) Magic_UnloadEmitter(m_id);
}

// ---- drawable ----

void MP_Emitter::Remove(bool unloadTextures)
{
    // The leave callback drops the table's reference, perhaps the last one. This holder keeps the
    // object, and the callback stored in it, alive until the method returns.
    Core::THolder<Core::CComponent> keep = KeepAlive();
    CDrawableBase::Remove(unloadTextures);
    if (m_leave) m_leave(m_id);
}

Core::THolder<Core::CComponent> MP_Emitter::Clone() { return KeepAlive(); }

void MP_Emitter::SetVisible(bool visible)
{
    CDrawableBase::SetVisible(visible);
    SetAlpha(visible ? 1.0f : 0.0f);
}

void MP_Emitter::Render()
{
    SyncPosition();
    RenderParticles();
}

// ---- state ----

const char* MP_Emitter::GetName() const { return Magic_GetEmitterName(m_id); }

void MP_Emitter::SetState(int state)
{
    if (state == m_state) return;
    if (state == Running && Magic_IsInterrupt(m_id)) Magic_SetInterrupt(m_id, false);
    if (state == Stopped && m_state != Interrupted) Magic_Stop(m_id);
    // Entering play from Stopped, or outside the interval, rewinds through the shared copy. This
    // is skipped while m_needsStart is set, because the first Update calls Restart anyway.
    if ((state == Running || state == Interrupted) && !m_needsStart &&
        (m_state == Stopped || !Magic_InInterval(m_id)) && m_copy)
        m_copy->Reset(m_id);
    if (state == Interrupted) Magic_SetInterrupt(m_id, true);
    m_state = state;
}

void MP_Emitter::Update(double milliseconds)
{
    if (m_state != Running && m_state != Interrupted) return;
    if (m_needsStart) Restart();
    // Without interpolation the library's own step replaces the elapsed time, so progress depends
    // on the number of calls.
    if (!Magic_IsInterpolationMode(m_id)) milliseconds = Magic_GetUpdateTime(m_id);
    if (!Magic_Update(m_id, milliseconds)) {
        // The effect has ended: the emitter takes itself out of its tree and the manager.
        SetState(Stopped);
        Remove(false);
    }
}

void MP_Emitter::Restart()
{
    if (Magic_IsInterval1(m_id)) {
        // The first emitter of a definition to get here adds the copy and later ones find it by
        // emitter ID. If none can be had, the library restarts the emitter directly.
        if (!m_copy && m_manager) {
            MP_Copy* copy = m_manager->FindCopy(Magic_GetEmitterID(m_id));
            JoinCopy(copy ? copy : m_manager->AddCopy(m_id));
        }
        if (m_copy)
            m_copy->Reset(m_id);
        else
            Magic_Restart(m_id);
    } else {
        Magic_Restart(m_id);
    }
    m_needsStart = false;
}

void MP_Emitter::JoinCopy(MP_Copy* copy)
{
    LeaveCopy();
    m_copy = copy;
    if (m_copy) m_copy->AddUser();
}

void MP_Emitter::LeaveCopy()
{
    if (!m_copy) return;
    MP_Copy* copy = m_copy;
    m_copy = nullptr;
    // The last user to leave has the manager remove the copy, so the pointer must not be used
    // after this.
    if (copy->RemoveUser() == 0 && m_manager) m_manager->RemoveCopy(copy);
}

// m_needsStart is not taken over, so a fresh duplicate still restarts on its first Update.
void MP_Emitter::CopyFrom(const MP_Emitter& source)
{
    m_state = source.m_state;
    m_atlasPlaced = source.m_atlasPlaced;
    m_z = source.m_z;
    JoinCopy(source.m_copy);
    m_fileName = source.m_fileName;
    if (m_id) Magic_UnloadEmitter(m_id);
    m_id = Magic_DuplicateEmitter(source.m_id);
    m_isCopy = true;
}

// ---- place ----

void MP_Emitter::GetPosition(MP_Position& position) const
{
    MagicPosition xy;
    Magic_GetEmitterPosition(m_id, &xy);
    position = {xy.x, xy.y, m_z};
}

void MP_Emitter::SetPosition(const MP_Position& position)
{
    m_z = position.z;
    MagicPosition xy{position.x, position.y};
    // Particles emitted while it moves are spread along the way.
    Magic_SetEmitterPositionWithTail(m_id, &xy);
}

void MP_Emitter::SyncPosition()
{
    Core::Vector2 origin;
    Core::TransformPoint(origin, Core::Vector2{0, 0}, GetWorldMatrix());
    SetPosition({origin.x, origin.y, 0});
}

// ---- drawing ----

void MP_Emitter::RenderParticles()
{
    if (m_state == Stopped || !IsVisible() || !Magic_InInterval(m_id) || !m_manager) return;
    const float alpha = GetWorldAlpha();
    const Core::Matrix3x3 world = GetWorldMatrix();
    MP_Position at;
    GetPosition(at);
    // Vertices lie around the library's emitter position, so that is subtracted before the world
    // matrix applies. With the emitter at (100, 50) and a matrix that doubles and then moves by
    // (100, 50), vertex (110, 50) becomes offset (10, 0) and lands on (120, 50).
    auto place = [&](float& x, float& y) {
        Core::Vector2 p;
        Core::TransformPoint(p, Core::Vector2{x - at.x, y - at.y}, world);
        x = p.x;
        y = p.y;
    };
    MagicRenderedList list;
    for (Magic_CreateFirstRenderedParticlesList(m_id, &list); list.count != 0;
         Magic_CreateNextRenderedParticlesList(&list)) {
        MP_Atlas* atlas = m_manager->GetAtlas(list.atlas);
        if (!atlas) continue;
        atlas->BeginDrawParticles(list.count);
        atlas->SetIntense(list.intense != 0);
        MagicParticleVertexes v;
        for (int i = 0; i < list.count && Magic_GetNextParticleVertexes(&v); ++i) {
            place(v.x1, v.y1);
            place(v.x2, v.y2);
            place(v.x3, v.y3);
            place(v.x4, v.y4);
            // Only the top byte, alpha, is scaled: 255 at world alpha 0.5 gives 127.
            auto a = static_cast<std::uint32_t>(static_cast<float>(v.color >> 24) * alpha);
            v.color = (v.color & 0x00FFFFFFu) | (a << 24);
            atlas->Draw(v);
        }
        atlas->EndDrawParticles();
    }
}

int MP_Emitter::SetImageFromSprite(const Core::THolder<Core::CSprite>& sprite, int bytesPerPixel, int threshold)
{
    if (!sprite || !sprite->GetResource() || (bytesPerPixel != 1 && bytesPerPixel != 3)) return MAGIC_RESULT_ERROR;
    Core::CTextureResource& resource = *sprite->GetResource();
    const Core::THolder<Core::CSheet>& sheet = resource.GetSheet();
    if (!sheet) return MAGIC_RESULT_ERROR;
    const std::uint32_t* pixels = sheet->LockPixels();
    if (!pixels) return MAGIC_RESULT_ERROR; // nothing to read: the image stays as it was
    Core::Rect r = resource.GetSourceRect();
    if (r.left == 0 && r.right == 0 && r.top == 0 && r.bottom == 0) // never drawn: the whole sheet
        r = Core::Rect{0, static_cast<float>(sheet->GetWidth()), 0, static_cast<float>(sheet->GetHeight())};
    // A mirrored source rectangle has its edges swapped: left 64 and right 32 still give width 32,
    // starting at x 32.
    const int w = static_cast<int>(std::fabs(r.right - r.left));
    const int h = static_cast<int>(std::fabs(r.bottom - r.top));
    const int left = static_cast<int>(std::floor(std::fmin(r.left, r.right)));
    const int top = static_cast<int>(std::floor(std::fmin(r.top, r.bottom)));
    const int sheetWidth = sheet->GetWidth(), sheetHeight = sheet->GetHeight();
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(bytesPerPixel) * w * h, 0);
    std::uint8_t* out = buffer.data();
    for (int j = 0; j < h; ++j) {
        // The output pointer advances in the loop header, so a skipped pixel still takes its
        // place, left at zero.
        for (int i = 0; i < w; ++i, out += bytesPerPixel) {
            const int x = left + i, y = top + j;
            if (x < 0 || y < 0 || x >= sheetWidth || y >= sheetHeight) continue; // outside the sheet: empty
            const std::uint32_t p = pixels[static_cast<std::size_t>(y) * sheetWidth + x];
            const int a = static_cast<int>(p >> 24);
            if (a < threshold) continue;
            if (threshold == 0) {
                std::fill_n(out, bytesPerPixel, std::uint8_t{64});
            } else if (bytesPerPixel == 3) {
                // Pixels hold alpha in the top byte, then red, green and blue: 0x80FF4020 writes
                // 255, 64, 32.
                out[0] = static_cast<std::uint8_t>(p >> 16);
                out[1] = static_cast<std::uint8_t>(p >> 8);
                out[2] = static_cast<std::uint8_t>(p);
            } else {
                out[0] = static_cast<std::uint8_t>(a);
            }
        }
    }
    sheet->UnlockPixels();
    return Magic_ChangeImage(m_id, -1, w, h, buffer.data(), bytesPerPixel);
}
