#pragma once
// What the particle kit keeps for the program's particle manager, which derives from it: the
// platform, the atlases in the library's atlas index order, and the saved copies that emitters of
// one definition share. Making one points the kit's static manager pointers (through which the
// copies, the atlases and the device reach it) at it until it is destroyed.
#include "platform/magic/MP_Atlas.h"
#include "platform/magic/MP_Copy.h"
#include "platform/magic/MP_Platform.h"
#include "platform/magic/MagicTypes.h"

#include <memory>
#include <vector>

class MP_KitManager {
public:
    MP_KitManager();
    virtual ~MP_KitManager();
    MP_KitManager(const MP_KitManager&) = delete;
    MP_KitManager& operator=(const MP_KitManager&) = delete;

    // The platform the manager was configured with, or null before that.
    MP_Platform* GetPlatform() const { return m_platform.get(); }

    int GetAtlasCount() const { return static_cast<int>(m_atlases.size()); }
    // Null for an index out of range, or for an atlas made without a device.
    MP_Atlas* GetAtlas(int index) const;

    // The copy of the definition; none unless copy mode is on.
    MP_Copy* FindCopy(int emitterId);
    // A new copy of the emitter, kept until RemoveCopy.
    MP_Copy* AddCopy(MagicEmitter emitter);
    void RemoveCopy(MP_Copy* copy);
    int GetCopyCount() const { return static_cast<int>(m_copies.size()); }
    bool IsCopyMode() const { return m_copyMode; }

protected:
    void SetPlatform(std::unique_ptr<MP_Platform> platform) { m_platform = std::move(platform); }
    void SetCopyMode(bool copyMode) { m_copyMode = copyMode; }
    // The atlas goes last; null keeps its place, so later indices stay right.
    void AddAtlas(MP_Atlas* atlas) { m_atlases.emplace_back(atlas); }
    // Later atlases move down one place.
    void RemoveAtlas(int index);

private:
    std::unique_ptr<MP_Platform> m_platform;
    std::vector<std::unique_ptr<MP_Atlas>> m_atlases;
    std::vector<std::unique_ptr<MP_Copy>> m_copies;
    bool m_copyMode = false;
    MP_KitManager* m_former; // the manager the kit reached before this one
};
