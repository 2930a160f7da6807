#pragma once
// The particle manager as the kit's copies, atlases and device reach it through their static
// manager pointers: the platform it was configured with. The program's manager derives from it.
#include "platform/magic/MP_Platform.h"

#include <memory>

class MP_KitManager {
public:
    virtual ~MP_KitManager() = default;

    // The platform the manager was configured with, or null before that.
    MP_Platform* GetPlatform() const { return m_platform.get(); }

protected:
    void SetPlatform(std::unique_ptr<MP_Platform> platform) { m_platform = std::move(platform); }

private:
    std::unique_ptr<MP_Platform> m_platform;
};
