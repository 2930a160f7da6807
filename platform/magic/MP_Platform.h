#pragma once
// The particle kit's view of the system: a millisecond tick clock, the effects folder and its
// "textures" folder, the search for effect files and the library's temporary folder. Folders are
// content paths (relative to the content root, see platform/ContentResolver.h); the "current
// folder" is the kit's own, never the process's working folder.
#include "platform/magic/MP_String.h"

#include <vector>

class MP_Platform {
public:
    virtual ~MP_Platform() = default;

    // Milliseconds of a clock that never goes back.
    virtual unsigned long TickCount() = 0;
    // Names of the files of the current folder that match the pattern ("*" and "?", any case),
    // sorted by name.
    virtual std::vector<MP_String> FindFiles(const MP_String& pattern) = 0;
    // A folder of the file system where the library may keep temporary files.
    virtual MP_String TempFolder() = 0;

    virtual MP_String EffectsFolder() const { return "effects"; }
    MP_String TexturesFolder() const { return EffectsFolder() + "/textures"; }

    const MP_String& CurrentFolder() const { return m_current; }
    // Makes the folder current, remembering the former one for LeaveFolder.
    void EnterFolder(const MP_String& folder);
    void LeaveFolder();
    // A name of the current folder as a content path ("" current folder: the name itself).
    MP_String PathOf(const MP_String& name) const;

    static bool MatchesPattern(const MP_String& name, const MP_String& pattern);

private:
    MP_String m_current;
    std::vector<MP_String> m_former;
};
