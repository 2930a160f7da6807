#pragma once
// The particle kit's device over the engine: it makes the atlases (engine textures) and is the
// kit's current device, through which the atlases reach the engine. Drawing itself happens in
// the render device's own pass, so the scene hooks here are never called by the program.
#include "core2/RefCount.h"
#include "platform/EngineInterface.h"
#include "platform/magic/MP_Device.h"

class MP_Device_WRAP : public MP_Device, public Core::CRefCount {
public:
    MP_Device_WRAP(int width, int height, EngineInterface* engine);

    bool BeginScene() override;
    void EndScene() override;
    // Returns the lost flag and clears it (nothing sets it: device loss is not handled).
    bool IsLost() override;
    MP_Atlas* NewAtlas(int width, int height, const char* file) override;

    EngineInterface* GetEngine() const override { return m_engine; }

private:
    EngineInterface* m_engine;
    bool m_lost = false;
};
