#pragma once
// One atlas of the particle kit: its size and the image file it was made from (empty for an
// atlas built frame by frame). The program's adapter derives from it and keeps the texture.
#include "platform/magic/MP_String.h"
#include "platform/magic/Magic.h"

class MP_KitManager;

class MP_Atlas {
public:
    MP_Atlas(int width, int height, const char* file);
    virtual ~MP_Atlas() = default;
    MP_Atlas(const MP_Atlas&) = delete;
    MP_Atlas& operator=(const MP_Atlas&) = delete;

    virtual void LoadTexture(const MagicAtlasChange& change) = 0;
    virtual void CleanRectangle(const MagicAtlasChange& change) = 0;
    virtual void Draw(const MagicParticleVertexes& vertexes) = 0;
    virtual void SetIntense(bool intense) = 0;
    // Hooks an atlas may leave as they are.
    virtual void Destroy() {}
    virtual void BeginDrawEmitter(MagicEmitter) {}
    virtual void EndDrawEmitter(MagicEmitter) {}
    virtual void BeginDrawParticles(int) {}
    virtual void EndDrawParticles() {}

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    const MP_String& GetFile() const { return m_file; }

    // The particle manager, set when it is made (the atlases reach it through this).
    static MP_KitManager* manager;

private:
    int m_width;
    int m_height;
    MP_String m_file;
};
