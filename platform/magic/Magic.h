#pragma once
// Our particle library: effect files ("*.ptc", described in platform/magic/EffectFormat.md),
// emitters simulated in screen pixels, atlases laid out change by change, and the quads of the
// particles to draw. A flat C-style interface of integer handles, as the particle layer of core2
// and a few game subsystems call it. One thread; no call throws.
#include "platform/magic/MagicTypes.h"

#include <cstdint>

// ---- library-wide settings ----
void Magic_SetCleverModeForAtlas(bool clever);
void Magic_SetStartingScaleForAtlas(float scale);
// Seeds the generator from which emitters in random mode 1 take their seeds.
void Magic_SetRandomSeed(std::uint32_t seed);

// ---- files ----
// A content path (read through the content resolver); 0 when it is missing or malformed.
MagicFile Magic_OpenFile(const char* path);
// The same from bytes in memory; name is what Magic_GetFileName reports.
MagicFile Magic_OpenFileInMemory(const char* name, const void* data, std::uint32_t size);
int Magic_CloseFile(MagicFile file);
void Magic_CloseAllFiles();
const char* Magic_GetFileName(MagicFile file);
// Whether the file carries its frame images (generated or embedded) instead of naming files.
bool Magic_HasTextures(MagicFile file);
// Ready-made atlases brought by the file: our format has none, so always 0.
int Magic_GetStaticAtlasCount(MagicFile file);
// "" the top folder, ".." one up, otherwise a folder of the current one (or a path with "/").
int Magic_SetCurrentFolder(MagicFile file, const char* path);
const char* Magic_GetCurrentFolder(MagicFile file);
// mode: MAGIC_FIND_FOLDERS, MAGIC_FIND_EMITTERS or both. Null when there is nothing (more).
const char* Magic_FindFirst(MagicFile file, MagicFindResult* result, int mode);
const char* Magic_FindNext(MagicFile file, MagicFindResult* result);

// ---- emitters ----
// An emitter of the file's current folder by name; 0 when there is none.
MagicEmitter Magic_LoadEmitter(MagicFile file, const char* name);
int Magic_UnloadEmitter(MagicEmitter emitter);
MagicEmitter Magic_DuplicateEmitter(MagicEmitter emitter);
const char* Magic_GetEmitterName(MagicEmitter emitter);
// The id of the emitter's definition: the same for an emitter and all its duplicates.
int Magic_GetEmitterID(MagicEmitter emitter);
int Magic_GetEmitterCount(); // loaded emitters, duplicates included

void Magic_SetInterpolationMode(MagicEmitter emitter, bool on);
bool Magic_IsInterpolationMode(MagicEmitter emitter);
// 1 repeats the cycle, 0 ends after the current cycle.
void Magic_SetLoopMode(MagicEmitter emitter, int mode);
int Magic_GetLoopMode(MagicEmitter emitter);
// 0 every start replays the same picture, 1 every start takes a new seed.
void Magic_SetRandomMode(MagicEmitter emitter, int mode);
int Magic_GetRandomMode(MagicEmitter emitter);
// 1: live particles move with the emitter; 0: they stay where they were emitted.
void Magic_SetEmitterPositionMode(MagicEmitter emitter, int mode);
int Magic_GetEmitterPositionMode(MagicEmitter emitter);
// 1: live particles turn with the emitter's direction; 0: they keep their course.
void Magic_SetEmitterDirectionMode(MagicEmitter emitter, int mode);
int Magic_GetEmitterDirectionMode(MagicEmitter emitter);
// Degrees, counter-clockwise; added to the emission direction of every particle type.
void Magic_SetEmitterDirection(MagicEmitter emitter, float degrees);
float Magic_GetEmitterDirection(MagicEmitter emitter);

// ---- time ----
bool Magic_IsInterval1(MagicEmitter emitter); // the visible part starts after a warm-up
bool Magic_InInterval(MagicEmitter emitter);  // started and inside the visible part
void Magic_Restart(MagicEmitter emitter);     // back to the start of the visible part
void Magic_Stop(MagicEmitter emitter);        // no particles, not started
bool Magic_IsInterrupt(MagicEmitter emitter);
// Interrupted: no new particles; the emitter ends when the last one dies.
void Magic_SetInterrupt(MagicEmitter emitter, bool on);
double Magic_GetUpdateTime(MagicEmitter emitter); // the emitter's own step, milliseconds
// Advances by the milliseconds; false when the effect has ended.
bool Magic_Update(MagicEmitter emitter, double milliseconds);
double Magic_GetPosition(MagicEmitter emitter); // the emitter's time in its cycle, milliseconds
int Magic_GetParticlesCount(MagicEmitter emitter);
// Makes the state of target (time, particles, random state) that of source, moved to target's
// position. Both must be of one definition.
int Magic_CopyEmitterState(MagicEmitter source, MagicEmitter target);

// ---- place ----
void Magic_GetEmitterPosition(MagicEmitter emitter, MagicPosition* position);
void Magic_SetEmitterPosition(MagicEmitter emitter, const MagicPosition* position);
// Moves the emitter; particles emitted by the next update are spread along the way.
void Magic_SetEmitterPositionWithTail(MagicEmitter emitter, const MagicPosition* position);
// The emission image: particles start on its non-zero pixels, centred on the emitter. index: -1
// for the emitter's image. bytesPerPixel 1 or 3. MAGIC_RESULT_SUCCESS or MAGIC_RESULT_ERROR.
int Magic_ChangeImage(MagicEmitter emitter, int index, int width, int height, const std::uint8_t* data,
                      int bytesPerPixel);

// ---- atlases ----
int Magic_CreateAtlasesForEmitters(int atlasWidth, int atlasHeight, int count, const MagicEmitter* emitters,
                                   int frameStep, float scaleStep);
// MAGIC_RESULT_SUCCESS while it filled in a change. Its file and data pointers stay valid for
// the library's life.
int Magic_GetNextAtlasChange(MagicAtlasChange* change);

// ---- drawing ----
// The first run of the emitter's particles to draw (count 0 when there is none).
void Magic_CreateFirstRenderedParticlesList(MagicEmitter emitter, MagicRenderedList* list);
void Magic_CreateNextRenderedParticlesList(MagicRenderedList* list);
// The next particle of the current run; false when the run is used up.
bool Magic_GetNextParticleVertexes(MagicParticleVertexes* vertexes);
