/*
 * Tracks the device made last as the current one; destroying an older device leaves that pointer
 * alone.
 */
#include "platform/magic/MP_Device.h"

MP_Device* MP_Device::device = nullptr;
MP_KitManager* MP_Device::manager = nullptr;

MP_Device::MP_Device(int width, int height) : m_width(width), m_height(height) { device = this; }

EngineInterface* MP_Device::CurrentEngine() { return device ? device->GetEngine() : nullptr; }

MP_Device::~MP_Device()
{
    if (device == this) device = nullptr;
}
