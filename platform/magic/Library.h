#pragma once
// The state behind the Magic_* calls: open files, loaded emitters by id, the definitions they
// share, the frame images with their atlas places, and the walk over the particles to draw.
#include "platform/magic/AtlasLayout.h"
#include "platform/magic/EmitterInstance.h"
#include "platform/magic/MagicTypes.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace magic {

class Library {
public:
    static Library& Instance();

    // ---- files ----
    MagicFile OpenFile(const std::string& name, const std::string& text);
    bool CloseFile(MagicFile file);
    void CloseAllFiles() { m_files.clear(); }
    const char* FileName(MagicFile file);
    bool HasTextures(MagicFile file);
    bool SetCurrentFolder(MagicFile file, const std::string& path);
    const char* CurrentFolder(MagicFile file);
    const char* FindFirst(MagicFile file, MagicFindResult* result, int mode);
    const char* FindNext(MagicFile file, MagicFindResult* result);
    const std::string& LastError() const { return m_lastError; }

    // ---- emitters ----
    MagicEmitter Load(MagicFile file, const std::string& name);
    bool Unload(MagicEmitter id);
    MagicEmitter Duplicate(MagicEmitter id);
    EmitterInstance* Find(MagicEmitter id);
    int DefinitionId(MagicEmitter id);
    int EmitterCount() const;
    void Restart(EmitterInstance& emitter);
    bool Update(EmitterInstance& emitter, double ms);
    void SetRandomSeed(std::uint32_t seed) { m_random.Seed(seed); }

    // ---- atlases ----
    AtlasLayout& Atlases() { return m_atlases; }
    int CreateAtlases(int width, int height, int count, const MagicEmitter* ids, int frameStep, float scaleStep);

    // ---- drawing ----
    void FirstList(MagicEmitter id, MagicRenderedList* list);
    void NextList(MagicRenderedList* list);
    bool NextVertexes(MagicParticleVertexes* v);

private:
    struct OpenEffectFile {
        EffectFileDef def;
        FolderDef* current = nullptr;
        std::string currentPath;
        int findMode = MAGIC_FIND_ALL;
        std::size_t findIndex = 0;
    };
    // What the library keeps per definition while an emitter of it is loaded.
    struct Definition {
        int id = 0;
        int users = 0;
        std::vector<std::vector<ImageRecord*>> typeFrames; // the frames placed in atlases, per type
    };
    struct Walk { // the particles being handed out for drawing
        EmitterInstance* emitter = nullptr;
        std::size_t type = 0;
        std::size_t next = 0; // next particle of the type to start a run with
        std::size_t runEnd = 0;
        std::size_t cursor = 0;
    };

    OpenEffectFile* File(MagicFile file);
    const char* FindFrom(OpenEffectFile& file, MagicFindResult* result);
    MagicEmitter Store(std::unique_ptr<EmitterInstance> emitter);
    void AddUser(const EmitterDef& def);
    void DropUser(const EmitterDef& def);
    int FrameOf(const Particle& p, const ParticleTypeDef& type, std::size_t frames) const;
    bool StartRun(MagicRenderedList* list);

    std::map<MagicFile, OpenEffectFile> m_files;
    MagicFile m_nextFile = 1;
    std::vector<std::unique_ptr<EmitterInstance>> m_emitters; // index = id; 0 unused
    std::map<const EmitterDef*, Definition> m_definitions;
    int m_nextDefinitionId = 1;
    std::map<std::string, std::unique_ptr<ImageRecord>> m_images;
    AtlasLayout m_atlases;
    Random m_random{MAGIC_FIRST_SEED};
    Walk m_walk;
    std::string m_lastError;
};

} // namespace magic
