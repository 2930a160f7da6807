/*
 * Keeps emitters in a table indexed by library id, beside a packed list of the ids in use that
 * gives walks their order. Configure has to come before loading, because LoadEmitter applies the
 * stored modes to each emitter as it arrives. Loading only marks that atlases are needed;
 * RefreshAtlas then has them built and replays the library's queued changes on the device's
 * atlases. Visual objects play duplicates of the templates, and UpdateByTimer drops abandoned ones
 * before it advances the rest.
 */
#include "core2/MP_Manager.h"

#include "core2/MP_Emitter.h"
#include "platform/magic/MP_Device.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>

MP_Manager& MP_Manager::GetInstance()
{
    static MP_Manager* instance = new MP_Manager(); // never destroyed: emitters may outlive main
    return *instance;
}

MP_Manager::MP_Manager()
    : m_emitters(static_cast<std::size_t>(m_capacity)), m_idsInUse(static_cast<std::size_t>(m_capacity), 0)
{}

MP_Manager::~MP_Manager()
{
    // Emitters first: they give their copies back while the copy list still exists.
    for (auto& emitter : m_emitters)
        emitter = nullptr;
}

void MP_Manager::Configure(std::unique_ptr<MP_Platform> platform, int interpolation, int loopMode, int positionMode,
                           int atlasWidth, int atlasHeight, int frameStep, float startingScale, float scaleStep,
                           bool copyMode)
{
    Magic_SetCleverModeForAtlas(true);
    Magic_SetStartingScaleForAtlas(startingScale);
    SetPlatform(std::move(platform));
    m_interpolation = interpolation;
    m_loopMode = loopMode;
    m_positionMode = positionMode;
    m_atlasWidth = atlasWidth;
    m_atlasHeight = atlasHeight;
    m_atlasFrameStep = frameStep;
    m_atlasScaleStep = scaleStep;
    SetCopyMode(copyMode);
}

// ---- loading ----

MagicFile MP_Manager::LoadFile(const char* path)
{
    if (!path) return 0;
    std::string resolved = GetPlatform() ? GetPlatform()->PathOf(path) : std::string(path);
    MagicFile file = Magic_OpenFile(resolved.c_str());
    if (file) LoadFolder(file, "");
    return file;
}

// Recurses depth first. A nested call enters one folder and leaves it through "..", so its caller
// is back in its own folder and can go on with the remaining entries.
void MP_Manager::LoadFolder(MagicFile file, const char* path)
{
    Magic_SetCurrentFolder(file, path);
    // The entries are read before any is walked, since walking a folder searches again.
    std::vector<std::pair<std::string, bool>> entries;
    MagicFindResult found;
    for (const char* name = Magic_FindFirst(file, &found, MAGIC_FIND_ALL); name; name = Magic_FindNext(file, &found))
        entries.emplace_back(name, found.isEmitter != 0);
    for (const auto& [name, isEmitter] : entries) {
        if (isEmitter)
            LoadEmitter(file, name.c_str());
        else
            LoadFolder(file, name.c_str());
    }
    Magic_SetCurrentFolder(file, "..");
}

void MP_Manager::LoadEmitter(MagicFile file, const char* name)
{
    MagicEmitter id = Magic_LoadEmitter(file, name);
    if (!id) return;
    Core::THolder<MP_Emitter> emitter(new MP_Emitter(id, this));
    const char* fileName = Magic_GetFileName(file);
    if (fileName && Magic_HasTextures(file)) emitter->SetFileName(fileName);
    AddEmitter(emitter);
    if (m_interpolation != 0) Magic_SetInterpolationMode(id, m_interpolation == 1);
    Magic_SetLoopMode(id, m_loopMode);
    if (m_positionMode == 0 || m_positionMode == 1) {
        Magic_SetEmitterPositionMode(id, m_positionMode);
        Magic_SetEmitterDirectionMode(id, m_positionMode);
    }
    // A file with ready atlases needs no placing; other emitters wait for the next RefreshAtlas.
    if (Magic_GetStaticAtlasCount(file) != 0)
        emitter->SetAtlasPlaced(true);
    else
        m_atlasNeeded = true;
}

void MP_Manager::LoadPending()
{
    if (!m_pendingLoad) return;
    // Taken out first: the load itself asks for emitters.
    const std::function<void(MP_Manager&)> load = std::move(m_pendingLoad);
    m_pendingLoad = nullptr;
    load(*this);
}

void MP_Manager::CloseFiles()
{
    RefreshAtlas();
    Magic_CloseAllFiles();
}

// ---- atlases ----

void MP_Manager::RefreshAtlas()
{
    if (m_atlasNeeded) {
        m_atlasNeeded = false;
        std::vector<MagicEmitter> ids;
        // CopyFrom hands the placed flag on, so a duplicate of a placed emitter is not sent for
        // placing again.
        for (int i = 0; i < m_emitterCount; ++i) {
            MP_Emitter* emitter = m_emitters[m_idsInUse[i]].Get();
            if (emitter && !emitter->IsAtlasPlaced()) {
                emitter->SetAtlasPlaced(true);
                ids.push_back(m_idsInUse[i]);
            }
        }
        if (!ids.empty())
            Magic_CreateAtlasesForEmitters(m_atlasWidth, m_atlasHeight, static_cast<int>(ids.size()), ids.data(),
                                           m_atlasFrameStep, m_atlasScaleStep);
    }
    MagicAtlasChange change;
    // The order must be kept: a change names its atlas by index, and an earlier create may be what
    // fills that index.
    while (Magic_GetNextAtlasChange(&change) == MAGIC_RESULT_SUCCESS)
        ApplyAtlasChange(change);
}

void MP_Manager::ApplyAtlasChange(const MagicAtlasChange& change)
{
    switch (change.type) {
    case MAGIC_ATLAS_CREATE:
        // Without a device the place is still taken, so later indices stay right.
        AddAtlas(MP_Device::device ? MP_Device::device->NewAtlas(change.width, change.height, change.file) : nullptr);
        break;
    case MAGIC_ATLAS_DELETE:
        if (MP_Atlas* atlas = GetAtlas(change.index)) atlas->Destroy();
        RemoveAtlas(change.index);
        break;
    case MAGIC_ATLAS_LOAD:
        if (MP_Atlas* atlas = GetAtlas(change.index)) atlas->LoadTexture(change);
        break;
    case MAGIC_ATLAS_CLEAN:
        if (MP_Atlas* atlas = GetAtlas(change.index)) atlas->CleanRectangle(change);
        break;
    default: break;
    }
}

// ---- updating ----

unsigned long long MP_Manager::NowMs()
{
    if (MP_Platform* platform = GetPlatform()) return platform->TickCount();
    using namespace std::chrono;
    return static_cast<unsigned long long>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void MP_Manager::UpdateByTimer()
{
    unsigned long long now = NowMs();
    double dt = 0.01;
    // m_lastTick starts at 0, so the first call normally sees a huge gap and takes the small step.
    // A clock that stood still or went back also gives 0.01, while readings of 1000 and then 1016
    // give 16.
    if (now > m_lastTick) {
        dt = static_cast<double>(now - m_lastTick);
        m_lastTick = now;
        if (dt > 500) dt = 0.01; // a stall is skipped, not simulated
    }
    DropOrphans();
    UpdateEmitters(dt);
}

void MP_Manager::UpdateEmitters(double milliseconds)
{
    for (int id = GetFirstEmitter(); id != 0; id = GetNextEmitter(id)) {
        // This reference keeps the emitter alive when Update ends the effect and removes it from
        // the table.
        Core::THolder<MP_Emitter> emitter = m_emitters[id];
        if (emitter && (emitter->GetState() == 1 || emitter->GetState() == 2)) emitter->Update(milliseconds);
    }
}

void MP_Manager::DropOrphans()
{
    std::vector<int> orphans;
    for (int i = 0; i < m_emitterCount; ++i) {
        MP_Emitter* emitter = m_emitters[m_idsInUse[i]].Get();
        // The raw pointer adds no reference, so a count of 1 means the table alone holds the copy.
        // Templates stay whatever their count, since new copies are made from them.
        if (emitter && emitter->IsCopy() && emitter->GetRefCount() == 1) orphans.push_back(m_idsInUse[i]);
    }
    // Removal waits for a second pass, because RemoveEmitter shifts the id list that the first one
    // walks.
    for (int id : orphans) {
        Core::THolder<MP_Emitter> emitter = m_emitters[id];
        emitter->SetState(0);
        RemoveEmitter(id);
    }
}

void MP_Manager::StopAll()
{
    for (int i = 0; i < m_emitterCount; ++i)
        if (MP_Emitter* emitter = m_emitters[m_idsInUse[i]].Get()) emitter->SetState(0);
}

void MP_Manager::Clear()
{
    // Otherwise a later lookup would still run the load meant for the run that is ending.
    m_pendingLoad = nullptr;
    StopAll();
    // The emitters unload as they go, their images leave the atlases and the emptied atlases are
    // deleted, while the device that made them is still there.
    while (m_emitterCount > 0)
        RemoveEmitter(m_idsInUse[m_emitterCount - 1]);
    // With the flag off, RefreshAtlas builds nothing and only applies the queued changes.
    m_atlasNeeded = false;
    RefreshAtlas();
    Magic_CloseAllFiles();
    // The next start's effects play as the first start's did, whatever this one played.
    Magic_SetRandomSeed(MAGIC_FIRST_SEED);
    m_lastTick = 0;
}

// ---- the emitter table ----

Core::THolder<MP_Emitter> MP_Manager::FindEmitterByName(const char* name)
{
    LoadPending();
    if (!name) return {};
    for (int i = 0; i < m_emitterCount; ++i) {
        const char* own = Magic_GetEmitterName(m_idsInUse[i]);
        if (own && std::strcmp(own, name) == 0) return m_emitters[m_idsInUse[i]];
    }
    return {};
}

Core::THolder<MP_Emitter> MP_Manager::GetEmitter(int id)
{
    LoadPending();
    if (id < 0 || id >= m_capacity) return {};
    return m_emitters[id];
}

int MP_Manager::DuplicateEmitter(int id)
{
    Core::THolder<MP_Emitter> source = GetEmitter(id);
    if (!source) return 0;
    // This must come before CopyFrom, which joins whatever copy the source has at that moment.
    if (Magic_IsInterval1(source->GetId()) && !source->GetCopy()) source->Restart(); // makes the shared copy
    Core::THolder<MP_Emitter> copy(new MP_Emitter(0, this));
    copy->CopyFrom(*source);
    // The library gave no duplicate, so the object is dropped without entering the table.
    if (copy->GetId() == 0) return 0;
    AddEmitter(copy);
    return copy->GetId();
}

int MP_Manager::GetFirstEmitter()
{
    if (m_emitterCount == 0) {
        m_cursorId = 0;
        m_cursorIndex = -1;
        return 0;
    }
    m_cursorIndex = 0;
    m_cursorId = m_idsInUse[0];
    return m_cursorId;
}

// The cursor remembers the last answer, so a plain walk needs no search. After a change to the
// table, or for another id, the position is found by scanning. An id that is not in the list gives
// 0, just as the end of the list does.
int MP_Manager::GetNextEmitter(int previous)
{
    int index = -1;
    if (m_cursorIndex >= 0 && previous == m_cursorId) {
        index = m_cursorIndex;
    } else {
        for (int i = 0; i < m_emitterCount; ++i)
            if (m_idsInUse[i] == previous) index = i;
    }
    if (index < 0 || index + 1 >= m_emitterCount) {
        m_cursorId = 0;
        m_cursorIndex = -1;
        return 0;
    }
    m_cursorIndex = index + 1;
    m_cursorId = m_idsInUse[m_cursorIndex];
    return m_cursorId;
}

void MP_Manager::AddEmitter(const Core::THolder<MP_Emitter>& emitter)
{
    if (!emitter || emitter->GetId() < 0) return;
    m_cursorId = 0;
    m_cursorIndex = -1;
    int id = emitter->GetId();
    // The id is an index, so the table must reach it: from capacity 10, id 23 grows it to 20 and
    // then 30. Both vectors grow together.
    while (id >= m_capacity) {
        m_capacity += 10;
        m_emitters.resize(static_cast<std::size_t>(m_capacity));
        m_idsInUse.resize(static_cast<std::size_t>(m_capacity), 0);
    }
    m_emitters[id] = emitter;
    m_idsInUse[m_emitterCount++] = id;
    // The callback holds a plain pointer to the manager, so the emitter's Remove must not run once
    // the manager is gone.
    emitter->SetLeave([this](MagicEmitter leaving) { RemoveEmitter(leaving); });
}

void MP_Manager::RemoveEmitter(int id)
{
    m_cursorId = 0;
    m_cursorIndex = -1;
    auto end = m_idsInUse.begin() + m_emitterCount;
    auto it = std::find(m_idsInUse.begin(), end, id);
    if (it != end) {
        // Later ids move down to keep the list packed and in order: 3, 5, 7 without 5 becomes 3,
        // 7, 0 with a count of 2.
        std::move(it + 1, end, it);
        m_idsInUse[--m_emitterCount] = 0;
    }
    if (id >= 0 && id < m_capacity) {
        // The emitter may die with this local at the end of the block. The slot and the id list
        // are already cleared by then, so its destructor meets a consistent table.
        Core::THolder<MP_Emitter> dropped = std::move(m_emitters[id]);
        m_emitters[id] = nullptr;
    }
}

std::vector<int> MP_Manager::GetIdsInUse()
{
    LoadPending();
    return {m_idsInUse.begin(), m_idsInUse.begin() + m_emitterCount};
}
