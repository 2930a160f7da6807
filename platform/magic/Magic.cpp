/*
 * Turns the flat calls on integer handles into calls on the one Library and the emitters it holds.
 * Emitter calls look their handle up anew, and one that finds nothing ends in a neutral value, an
 * error code or no action. Files are opened first, emitters are loaded from them, and atlases are
 * then laid out for a set of emitters. Drawing uses a single walk kept in the library, so the
 * particles of two emitters cannot be fetched in turns.
 */
#include "platform/magic/Magic.h"

#include "platform/ContentResolver.h"
#include "platform/magic/Library.h"

#include <memory>
#include <string>

using magic::EmitterInstance;
using magic::Library;

namespace {

Library& Lib() { return Library::Instance(); }

// The library owns the instance, so the pointer must not be kept past the unloading of the
// emitter.
EmitterInstance* Emitter(MagicEmitter id) { return Lib().Find(id); }

} // namespace

void Magic_SetCleverModeForAtlas(bool clever) { Lib().Atlases().SetClever(clever); }

void Magic_SetStartingScaleForAtlas(float scale) { Lib().Atlases().SetStartingScale(scale); }

void Magic_SetRandomSeed(std::uint32_t seed) { Lib().SetRandomSeed(seed); }

// ---- files ----

MagicFile Magic_OpenFile(const char* path)
{
    if (!path) return 0;
    std::vector<std::uint8_t> bytes;
    // File handles start at 1, which leaves 0 free to mean failure.
    if (!platform::ReadContentFile(path, bytes)) return 0;
    return Lib().OpenFile(path, std::string(bytes.begin(), bytes.end()));
}

MagicFile Magic_OpenFileInMemory(const char* name, const void* data, std::uint32_t size)
{
    // Null data passes only with size 0, as an empty text.
    if (!name || (!data && size > 0)) return 0;
    // The explicit size means the data needs no terminating zero.
    return Lib().OpenFile(name, std::string(static_cast<const char*>(data), size));
}

int Magic_CloseFile(MagicFile file) { return Lib().CloseFile(file) ? MAGIC_RESULT_SUCCESS : MAGIC_RESULT_ERROR; }

void Magic_CloseAllFiles() { Lib().CloseAllFiles(); }

const char* Magic_GetFileName(MagicFile file) { return Lib().FileName(file); }

bool Magic_HasTextures(MagicFile file) { return Lib().HasTextures(file); }

int Magic_GetStaticAtlasCount(MagicFile) { return 0; }

int Magic_SetCurrentFolder(MagicFile file, const char* path)
{
    // A null path counts as "", the top folder.
    return Lib().SetCurrentFolder(file, path ? path : "") ? MAGIC_RESULT_SUCCESS : MAGIC_RESULT_ERROR;
}

const char* Magic_GetCurrentFolder(MagicFile file) { return Lib().CurrentFolder(file); }

const char* Magic_FindFirst(MagicFile file, MagicFindResult* result, int mode)
{
    return Lib().FindFirst(file, result, mode);
}

const char* Magic_FindNext(MagicFile file, MagicFindResult* result) { return Lib().FindNext(file, result); }

// ---- emitters ----

MagicEmitter Magic_LoadEmitter(MagicFile file, const char* name) { return name ? Lib().Load(file, name) : 0; }

int Magic_UnloadEmitter(MagicEmitter emitter)
{
    return Lib().Unload(emitter) ? MAGIC_RESULT_SUCCESS : MAGIC_RESULT_ERROR;
}

MagicEmitter Magic_DuplicateEmitter(MagicEmitter emitter) { return Lib().Duplicate(emitter); }

const char* Magic_GetEmitterName(MagicEmitter emitter)
{
    EmitterInstance* e = Emitter(emitter);
    // The text belongs to the definition, not the caller; copy it to keep it longer than the
    // emitter.
    return e ? e->Def().name.c_str() : nullptr;
}

int Magic_GetEmitterID(MagicEmitter emitter) { return Lib().DefinitionId(emitter); }

int Magic_GetEmitterCount() { return Lib().EmitterCount(); }

void Magic_SetInterpolationMode(MagicEmitter emitter, bool on)
{
    if (EmitterInstance* e = Emitter(emitter)) e->interpolation = on;
}

bool Magic_IsInterpolationMode(MagicEmitter emitter)
{
    EmitterInstance* e = Emitter(emitter);
    return e && e->interpolation;
}

void Magic_SetLoopMode(MagicEmitter emitter, int mode)
{
    // Like the three other mode setters below, this stores 0 for anything but 1, so mode 2 becomes
    // 0.
    if (EmitterInstance* e = Emitter(emitter)) e->loopMode = mode == 1 ? 1 : 0;
}

int Magic_GetLoopMode(MagicEmitter emitter)
{
    EmitterInstance* e = Emitter(emitter);
    // 0 is also the answer for an unknown emitter, so it does not prove that the emitter exists.
    return e ? e->loopMode : 0;
}

void Magic_SetRandomMode(MagicEmitter emitter, int mode)
{
    if (EmitterInstance* e = Emitter(emitter)) e->randomMode = mode == 1 ? 1 : 0;
}

int Magic_GetRandomMode(MagicEmitter emitter)
{
    EmitterInstance* e = Emitter(emitter);
    return e ? e->randomMode : 0;
}

void Magic_SetEmitterPositionMode(MagicEmitter emitter, int mode)
{
    if (EmitterInstance* e = Emitter(emitter)) e->positionMode = mode == 1 ? 1 : 0;
}

int Magic_GetEmitterPositionMode(MagicEmitter emitter)
{
    EmitterInstance* e = Emitter(emitter);
    return e ? e->positionMode : 0;
}

void Magic_SetEmitterDirectionMode(MagicEmitter emitter, int mode)
{
    if (EmitterInstance* e = Emitter(emitter)) e->directionMode = mode == 1 ? 1 : 0;
}

int Magic_GetEmitterDirectionMode(MagicEmitter emitter)
{
    EmitterInstance* e = Emitter(emitter);
    return e ? e->directionMode : 0;
}

void Magic_SetEmitterDirection(MagicEmitter emitter, float degrees)
{
    if (EmitterInstance* e = Emitter(emitter)) e->SetDirection(degrees);
}

float Magic_GetEmitterDirection(MagicEmitter emitter)
{
    EmitterInstance* e = Emitter(emitter);
    return e ? e->Direction() : 0.0f;
}

// ---- time ----

bool Magic_IsInterval1(MagicEmitter emitter)
{
    EmitterInstance* e = Emitter(emitter);
    // This asks the definition whether it has a warm-up at all, whatever the emitter's present
    // time; Magic_InInterval asks the emitter's own state.
    return e && e->Def().interval > 0;
}

bool Magic_InInterval(MagicEmitter emitter)
{
    EmitterInstance* e = Emitter(emitter);
    return e && e->InInterval();
}

void Magic_Restart(MagicEmitter emitter)
{
    // The library holds the generator that random mode 1 takes new seeds from, so the restart goes
    // through it and not straight to the emitter.
    if (EmitterInstance* e = Emitter(emitter)) Lib().Restart(*e);
}

void Magic_Stop(MagicEmitter emitter)
{
    if (EmitterInstance* e = Emitter(emitter)) e->Stop();
}

bool Magic_IsInterrupt(MagicEmitter emitter)
{
    EmitterInstance* e = Emitter(emitter);
    return e && e->Interrupted();
}

void Magic_SetInterrupt(MagicEmitter emitter, bool on)
{
    if (EmitterInstance* e = Emitter(emitter)) e->SetInterrupt(on);
}

double Magic_GetUpdateTime(MagicEmitter emitter)
{
    EmitterInstance* e = Emitter(emitter);
    // A caller that divides by the step must first rule out the 0.0 of an unknown handle.
    return e ? e->Def().step : 0.0;
}

bool Magic_Update(MagicEmitter emitter, double milliseconds)
{
    EmitterInstance* e = Emitter(emitter);
    // An unknown handle reads as an ended effect, so a loop that updates until false still stops.
    return e && Lib().Update(*e, milliseconds);
}

double Magic_GetPosition(MagicEmitter emitter)
{
    EmitterInstance* e = Emitter(emitter);
    return e ? e->Time() : 0.0;
}

int Magic_GetParticlesCount(MagicEmitter emitter)
{
    EmitterInstance* e = Emitter(emitter);
    return e ? e->ParticleCount() : 0;
}

int Magic_CopyEmitterState(MagicEmitter source, MagicEmitter target)
{
    EmitterInstance* from = Emitter(source);
    EmitterInstance* to = Emitter(target);
    // Definitions are compared by address, so two with equal contents still differ. MP_Copy::Reset
    // relies on this error to fall back to a restart.
    if (!from || !to || from->DefPtr() != to->DefPtr()) return MAGIC_RESULT_ERROR;
    // Copying an emitter onto itself is skipped and still counts as success.
    if (from != to) to->CopyStateFrom(*from);
    return MAGIC_RESULT_SUCCESS;
}

// ---- place ----

void Magic_GetEmitterPosition(MagicEmitter emitter, MagicPosition* position)
{
    if (!position) return;
    // An unknown emitter still overwrites the output, so no stale coordinates remain in it.
    EmitterInstance* e = Emitter(emitter);
    *position = e ? MagicPosition{e->X(), e->Y()} : MagicPosition{};
}

void Magic_SetEmitterPosition(MagicEmitter emitter, const MagicPosition* position)
{
    // The last argument is the only difference between the two setters: true, in the one below,
    // leaves a tail.
    if (EmitterInstance* e = Emitter(emitter); e && position) e->MoveTo(position->x, position->y, false);
}

void Magic_SetEmitterPositionWithTail(MagicEmitter emitter, const MagicPosition* position)
{
    if (EmitterInstance* e = Emitter(emitter); e && position) e->MoveTo(position->x, position->y, true);
}

int Magic_ChangeImage(MagicEmitter emitter, int index, int width, int height, const std::uint8_t* data,
                      int bytesPerPixel)
{
    EmitterInstance* e = Emitter(emitter);
    // The side limit keeps width * height within an int: at most 8192 * 8192 = 67,108,864. The
    // length of data cannot be tested here; it must hold width * height * bytesPerPixel bytes.
    if (!e || index < -1 || index >= static_cast<int>(e->Def().types.size()) || width <= 0 || height <= 0 ||
        width > 8192 || height > 8192 || !data || (bytesPerPixel != 1 && bytesPerPixel != 3))
        return MAGIC_RESULT_ERROR;
    auto mask = std::make_shared<magic::EmissionMask>();
    mask->width = width;
    mask->height = height;
    for (int i = 0; i < width * height; ++i) {
        // Pixels are packed with no padding between rows: at 3 bytes per pixel, i = 5 reads bytes
        // 15 to 17.
        const std::uint8_t* pixel = data + static_cast<std::size_t>(i) * bytesPerPixel;
        // One non-zero byte is enough, so the pixel 0, 0, 1 counts as set.
        bool set = false;
        for (int b = 0; b < bytesPerPixel; ++b)
            set = set || pixel[b] != 0;
        if (set) mask->points.push_back(i);
    }
    // Only pixel indexes were kept, so the caller may free data after the call. An image of zeros
    // hands over a mask without points.
    e->SetMask(std::move(mask));
    return MAGIC_RESULT_SUCCESS;
}

// ---- atlases ----

int Magic_CreateAtlasesForEmitters(int atlasWidth, int atlasHeight, int count, const MagicEmitter* emitters,
                                   int frameStep, float scaleStep)
{
    return Lib().CreateAtlases(atlasWidth, atlasHeight, count, emitters, frameStep, scaleStep);
}

int Magic_GetNextAtlasChange(MagicAtlasChange* change)
{
    MagicAtlasChange next;
    // Null is tested before NextChange, so a call without an output takes no change. The local
    // copy leaves the caller's struct untouched when there is none left.
    if (!change || !Lib().Atlases().NextChange(next)) return MAGIC_RESULT_ERROR;
    *change = next;
    return MAGIC_RESULT_SUCCESS;
}

// ---- drawing ----

void Magic_CreateFirstRenderedParticlesList(MagicEmitter emitter, MagicRenderedList* list)
{
    if (list) Lib().FirstList(emitter, list);
}

void Magic_CreateNextRenderedParticlesList(MagicRenderedList* list) { Lib().NextList(list); }

// The vertexes come from the current run, so fetch them all before asking for the next list.
bool Magic_GetNextParticleVertexes(MagicParticleVertexes* vertexes) { return Lib().NextVertexes(vertexes); }
