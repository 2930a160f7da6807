#pragma once
// Small effect files made by the tests, and an owner that unloads what a test loaded.
#include "platform/magic/Magic.h"

#include <string>
#include <vector>

namespace particles_test {

// An effect file with one emitter; attributes are pasted in as given.
inline std::string OneEmitter(const std::string& name, const std::string& emitterAttributes,
                              const std::string& particleAttributes,
                              const std::string& frame = "<frame shape=\"dot\" size=\"8\"/>")
{
    return "<effects><emitter name=\"" + name + "\" " + emitterAttributes + "><particles " + particleAttributes + ">" +
           frame + "</particles></emitter></effects>";
}

inline MagicFile OpenText(const std::string& text, const char* name = "effects/test.ptc")
{
    return Magic_OpenFileInMemory(name, text.data(), static_cast<std::uint32_t>(text.size()));
}

// Unloads the emitters and closes the files it was given, at scope end.
class LoadedEffects {
public:
    ~LoadedEffects()
    {
        for (MagicEmitter id : emitters)
            Magic_UnloadEmitter(id);
        for (MagicFile file : files)
            Magic_CloseFile(file);
        MagicAtlasChange change;
        while (Magic_GetNextAtlasChange(&change) == MAGIC_RESULT_SUCCESS) {}
    }
    MagicEmitter Load(const std::string& text, const char* emitter)
    {
        MagicFile file = OpenText(text);
        files.push_back(file);
        MagicEmitter id = Magic_LoadEmitter(file, emitter);
        if (id) emitters.push_back(id);
        return id;
    }
    MagicEmitter Keep(MagicEmitter id)
    {
        if (id) emitters.push_back(id);
        return id;
    }
    std::vector<MagicEmitter> emitters;
    std::vector<MagicFile> files;
};

} // namespace particles_test
