#pragma once
// The particle kit's drawing device: the window size and the maker of atlases. Making a device
// makes it the kit's current one, through which atlases reach what they draw with.
#include "platform/EngineInterface.h"
#include "platform/magic/MP_Atlas.h"

class MP_Device {
public:
    MP_Device(int width, int height);
    virtual ~MP_Device();
    MP_Device(const MP_Device&) = delete;
    MP_Device& operator=(const MP_Device&) = delete;

    virtual bool BeginScene() = 0;
    virtual void EndScene() = 0;
    virtual bool IsLost() = 0;
    // A new atlas, owned by the caller.
    virtual MP_Atlas* NewAtlas(int width, int height, const char* file) = 0;
    // Hooks a device may leave as they are.
    virtual bool Create() { return true; }
    virtual void Destroy() {}
    virtual void Restore() {}

    // The engine the device's atlases draw with; null for a device over none.
    virtual EngineInterface* GetEngine() const { return nullptr; }

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }

    static MP_Device* device; // the device made last, or null
    // The engine of the kit's current device, or null.
    static EngineInterface* CurrentEngine();
    static MP_KitManager* manager;

private:
    int m_width;
    int m_height;
};
