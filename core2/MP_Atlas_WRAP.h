#pragma once
// One particle atlas as an engine texture: frame images are copied into it (scaled by nearest
// pixel), rectangles cleared, and particle quads drawn from it with the current blend pair.
#include "platform/EngineInterface.h"
#include "platform/magic/MP_Atlas.h"

#include <string>

class MP_Atlas_WRAP : public MP_Atlas {
public:
    // A blank texture of the size, or the named image of the effects' "textures" folder.
    MP_Atlas_WRAP(int width, int height, const char* file);
    // Frees the texture (an atlas's Destroy keeps it; nothing else would free it).
    ~MP_Atlas_WRAP() override;

    void LoadTexture(const MagicAtlasChange& change) override;
    void CleanRectangle(const MagicAtlasChange& change) override;
    void Draw(const MagicParticleVertexes& vertexes) override;
    // (5, 6) for intense particles, (1, 6) for normal ones.
    void SetIntense(bool intense) override;

    HTEXTURE GetTexture() const { return m_texture; }
    const EngineQuad& GetQuad() const { return m_quad; }

    // The content path of a file of the effects' "textures" folder.
    static std::string TexturePath(const char* file);

private:
    HTEXTURE m_texture = 0;
    EngineQuad m_quad; // reused for every draw; blend (1, 6) until the first SetIntense
};
