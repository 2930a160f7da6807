#pragma once
// The particle manager: every emitter of every effect file loaded at start-up as a template, the
// running copies that visual objects play, the atlases of the particle images, and the update of
// every running emitter once a frame by its own wall-clock timer.
#include "core2/Holder.h"
#include "platform/magic/MP_KitManager.h"
#include "platform/magic/MP_Platform.h"
#include "platform/magic/Magic.h"

#include <functional>
#include <memory>
#include <vector>

class MP_Emitter;

class MP_Manager : public MP_KitManager {
public:
    // The program's manager, made on the first call and never destroyed.
    static MP_Manager& GetInstance();

    // A manager of its own (tests); it becomes the one the kit reaches until it is destroyed.
    MP_Manager();
    ~MP_Manager() override;
    MP_Manager(const MP_Manager&) = delete;
    MP_Manager& operator=(const MP_Manager&) = delete;

    // interpolation: 0 leaves the library's setting, 1 on, other off. positionMode: 0 or 1 set the
    // emitters' position and direction modes, other values leave them. copyMode: emitters of one
    // definition share their saved copy.
    void Configure(std::unique_ptr<MP_Platform> platform, int interpolation, int loopMode, int positionMode,
                   int atlasWidth, int atlasHeight, int frameStep, float startingScale, float scaleStep, bool copyMode);

    // Loads every emitter of the file (a name of the platform's current folder, or a content path
    // when there is no platform); 0 when the file does not open.
    MagicFile LoadFile(const char* path);
    void CloseFiles();
    // Places new emitters in atlases and applies the library's atlas changes.
    void RefreshAtlas();
    // Loading the effect files can wait until an emitter is first asked for (FindEmitterByName,
    // GetEmitter, DuplicateEmitter, GetIdsInUse) or LoadPending is called, whichever comes first:
    // the program's first frame needs no particles.
    void SetPendingLoad(std::function<void(MP_Manager&)> load) { m_pendingLoad = std::move(load); }
    void LoadPending();
    bool HasPendingLoad() const { return static_cast<bool>(m_pendingLoad); }
    // Advances the running emitters by the wall-clock time since the last call.
    void UpdateByTimer();
    void UpdateEmitters(double milliseconds);
    void StopAll();
    // Lets go of every emitter, their atlases and the effect files, as the program ends: a later
    // start in the same process loads its effects afresh, into atlases of its own device, and
    // draws their random numbers from the first seed again.
    void Clear();

    Core::THolder<MP_Emitter> FindEmitterByName(const char* name);
    Core::THolder<MP_Emitter> GetEmitter(int id);
    // A new copy of the emitter stored under the id; its id, or 0 when nothing is stored there.
    int DuplicateEmitter(int id);
    int GetFirstEmitter();
    int GetNextEmitter(int previous);
    // Also hands the emitter the way out of the table, which its Remove takes.
    void AddEmitter(const Core::THolder<MP_Emitter>& emitter);
    void RemoveEmitter(int id);

    int GetEmitterCount() const { return m_emitterCount; }
    int GetCapacity() const { return m_capacity; }
    // The ids in use, in order of addition.
    std::vector<int> GetIdsInUse();
    int GetLoopMode() const { return m_loopMode; }

private:
    void LoadFolder(MagicFile file, const char* path);
    void LoadEmitter(MagicFile file, const char* name);
    void ApplyAtlasChange(const MagicAtlasChange& change);
    // Copies that nobody but the manager holds any more: their owner is gone, so they stop.
    void DropOrphans();
    unsigned long long NowMs();

    std::function<void(MP_Manager&)> m_pendingLoad;
    int m_emitterCount = 0;
    int m_capacity = 10;
    std::vector<Core::THolder<MP_Emitter>> m_emitters; // by library id
    std::vector<int> m_idsInUse;                       // first m_emitterCount valid
    int m_interpolation = 1;
    int m_loopMode = 1;
    int m_positionMode = 2;
    int m_atlasWidth = 1024;
    int m_atlasHeight = 1024;
    int m_atlasFrameStep = 1;
    float m_atlasScaleStep = 0.01f;
    int m_cursorId = 0;
    int m_cursorIndex = -1;
    bool m_atlasNeeded = false;
    unsigned long long m_lastTick = 0;
};
