#pragma once
// A particle emitter as a drawable: a component of the scene tree that draws one library emitter
// at its world position, in its scene's layer order like a sprite. The manager keeps every
// emitter in its table; visual objects play copies of the loaded templates.
#include "core2/DrawableBase.h"
#include "platform/magic/MP_Copy.h"
#include "platform/magic/MP_KitManager.h"
#include "platform/magic/MP_String.h"
#include "platform/magic/Magic.h"

#include <functional>

namespace Core {
class CSprite;
}

struct MP_Position {
    float x = 0, y = 0, z = 0;
};

class MP_Emitter : public Core::CDrawableBase {
public:
    enum State : int { Stopped = 0, Running = 1, Interrupted = 2 };

    MP_Emitter(MagicEmitter id, MP_KitManager* manager);
    // Unloads the library emitter and lets its copy go.
    ~MP_Emitter() override;

    // ---- drawable ----
    // Leaves its container, its scene and the manager's table.
    void Remove(bool unloadTextures) override;
    // The emitter itself, not a copy.
    Core::THolder<Core::CComponent> Clone() override;
    // Also sets the alpha: 1 when visible, 0 when not.
    void SetVisible(bool visible) override;
    void Render() override;

    // ---- emitter ----
    MagicEmitter GetId() const { return m_id; }
    const char* GetName() const;
    int GetState() const { return m_state; }
    void SetState(int state);
    void Update(double milliseconds);
    void Restart();
    // The library's place of the emitter (x, y) and the kept z. The component's own position
    // (a Vector2) is reached through the same names.
    void GetPosition(MP_Position& position) const;
    void SetPosition(const MP_Position& position);
    using Core::CTransformParent::GetPosition;
    using Core::CTransformParent::SetPosition;
    // The world position of the emitter's origin.
    void SyncPosition();
    // The emission image from the sprite's pixels: bytesPerPixel 1 (alpha) or 3 (red, green,
    // blue); pixels with alpha below the threshold are empty, threshold 0 makes every pixel 64.
    // The library's result; MAGIC_RESULT_ERROR when the sprite has no pixels to read.
    int SetImageFromSprite(const Core::THolder<Core::CSprite>& sprite, int bytesPerPixel, int threshold);
    void RenderParticles();
    // Takes the source's state, atlas flag, z, copy and file name, over a new library duplicate.
    void CopyFrom(const MP_Emitter& source);

    bool IsAtlasPlaced() const { return m_atlasPlaced; }
    void SetAtlasPlaced(bool placed) { m_atlasPlaced = placed; }
    bool NeedsStart() const { return m_needsStart; }
    MP_Copy* GetCopy() const { return m_copy; }
    const MP_String& GetFileName() const { return m_fileName; }
    void SetFileName(const MP_String& name) { m_fileName = name; }
    // Made by MP_Manager::DuplicateEmitter (not a loaded template).
    bool IsCopy() const { return m_isCopy; }
    // What Remove calls with the id to take the emitter out of the table that holds it.
    void SetLeave(std::function<void(MagicEmitter)> leave) { m_leave = std::move(leave); }

private:
    void JoinCopy(MP_Copy* copy);
    void LeaveCopy();

    int m_state = Running;
    MP_KitManager* m_manager;
    MagicEmitter m_id;
    float m_z = 0;
    bool m_needsStart = true;
    MP_Copy* m_copy = nullptr;
    bool m_atlasPlaced = false;
    MP_String m_fileName;
    bool m_isCopy = false;
    std::function<void(MagicEmitter)> m_leave;
};
