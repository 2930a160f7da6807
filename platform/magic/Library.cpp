/*
 * Keeps open effect files and live emitters behind integer handles and hands the particles out for
 * drawing. A file is opened and browsed by folder, an emitter is loaded from its current folder,
 * and CreateAtlases places the frames of the emitter's definition. After updates, FirstList and
 * NextList cut the particles into runs that share an atlas, and NextVertexes gives the quads of
 * the current run. There is one walk for the whole library, so starting another list ends the
 * previous one, and the emitter should not be updated in the middle of a walk.
 */
#include "platform/magic/Library.h"

#include "platform/magic/EffectFileReader.h"

#include <algorithm>
#include <cmath>

namespace magic {

Library& Library::Instance()
{
    // Never destroyed: emitters held by objects that go at exit still unload into it.
    static Library* library = new Library();
    return *library;
}

// ---- files ----

MagicFile Library::OpenFile(const std::string& name, const std::string& text)
{
    OpenEffectFile file;
    if (!ReadEffectFile(name, text, file.def, m_lastError)) return 0;
    // The pointer stays valid when the file is moved into the map, because the root folder is held
    // by pointer and does not move itself.
    file.current = file.def.root.get();
    MagicFile handle = m_nextFile++;
    m_files.emplace(handle, std::move(file));
    return handle;
}

// Emitters already loaded from the file live on, as they share ownership of their definitions.
// Strings returned by FileName and CurrentFolder go with the file.
bool Library::CloseFile(MagicFile file) { return m_files.erase(file) > 0; }

Library::OpenEffectFile* Library::File(MagicFile file)
{
    auto it = m_files.find(file);
    return it == m_files.end() ? nullptr : &it->second;
}

const char* Library::FileName(MagicFile file)
{
    OpenEffectFile* f = File(file);
    return f ? f->def.name.c_str() : nullptr;
}

bool Library::HasTextures(MagicFile file)
{
    OpenEffectFile* f = File(file);
    return f && f->def.hasTextures;
}

bool Library::SetCurrentFolder(MagicFile file, const std::string& path)
{
    OpenEffectFile* f = File(file);
    if (!f) return false;
    // The path is followed on a local pointer and stored at the end, so a path that fails leaves
    // the current folder as it was.
    FolderDef* folder = f->current;
    std::string rest = path;
    // An empty path or a leading slash starts at the root, anything else at the current folder.
    // "/a/../b" is read as an empty part, "a", ".." and "b", and ends in "/b".
    if (rest.empty() || rest[0] == '/') folder = f->def.root.get();
    while (!rest.empty()) {
        auto slash = rest.find('/');
        std::string part = rest.substr(0, slash);
        rest = slash == std::string::npos ? std::string() : rest.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (!folder->parent) return false;
            folder = folder->parent;
            continue;
        }
        auto it = std::find_if(folder->entries.begin(), folder->entries.end(),
                               [&part](const FolderDef::Entry& e) { return e.folder && e.folder->name == part; });
        if (it == folder->entries.end()) return false;
        folder = it->folder.get();
    }
    f->current = folder;
    // Rebuilt from the parents, so the stored path has no "." or ".." in it. The root has no
    // parent and is left out, which makes its path empty.
    f->currentPath.clear();
    for (FolderDef* p = folder; p && p->parent; p = p->parent)
        f->currentPath = "/" + p->name + f->currentPath;
    return true;
}

const char* Library::CurrentFolder(MagicFile file)
{
    OpenEffectFile* f = File(file);
    return f ? f->currentPath.c_str() : nullptr;
}

const char* Library::FindFirst(MagicFile file, MagicFindResult* result, int mode)
{
    OpenEffectFile* f = File(file);
    if (!f) return nullptr;
    f->findMode = mode;
    f->findIndex = 0;
    return FindFrom(*f, result);
}

const char* Library::FindNext(MagicFile file, MagicFindResult* result)
{
    OpenEffectFile* f = File(file);
    return f ? FindFrom(*f, result) : nullptr;
}

const char* Library::FindFrom(OpenEffectFile& file, MagicFindResult* result)
{
    auto& entries = file.current->entries;
    while (file.findIndex < entries.size()) {
        // The index moves on before the filter, so the next call resumes after this entry. The
        // reported index counts all entries of the folder, including those the mode skips.
        std::size_t index = file.findIndex++;
        const FolderDef::Entry& e = entries[index];
        bool wanted = e.emitter ? (file.findMode & MAGIC_FIND_EMITTERS) : (file.findMode & MAGIC_FIND_FOLDERS);
        if (!wanted) continue;
        if (result) {
            result->name = e.Name().c_str();
            result->index = static_cast<std::int32_t>(index);
            result->isEmitter = e.emitter ? 1 : 0;
        }
        return e.Name().c_str();
    }
    return nullptr;
}

// ---- emitters ----

MagicEmitter Library::Load(MagicFile file, const std::string& name)
{
    OpenEffectFile* f = File(file);
    if (!f) return 0;
    for (const FolderDef::Entry& e : f->current->entries)
        if (e.emitter && e.emitter->name == name) return Store(std::make_unique<EmitterInstance>(e.emitter));
    return 0;
}

MagicEmitter Library::Store(std::unique_ptr<EmitterInstance> emitter)
{
    // The use is counted here for both loaded and duplicated emitters; Unload takes it back.
    AddUser(emitter->Def());
    // Slot 0 stays empty because id 0 means failure. The lowest free slot is taken, so the id of
    // an unloaded emitter can come back for a new one.
    std::size_t id = 1;
    while (id < m_emitters.size() && m_emitters[id])
        ++id;
    if (id >= m_emitters.size()) m_emitters.resize(id + 1);
    m_emitters[id] = std::move(emitter);
    return static_cast<MagicEmitter>(id);
}

bool Library::Unload(MagicEmitter id)
{
    EmitterInstance* emitter = Find(id);
    if (!emitter) return false;
    // The walk holds a plain pointer to the emitter and must let go before it is destroyed.
    if (m_walk.emitter == emitter) m_walk = Walk{};
    // Held until the function returns: DropUser still reads the definition, and this emitter may
    // be its last owner.
    std::unique_ptr<EmitterInstance> gone = std::move(m_emitters[id]);
    DropUser(gone->Def());
    while (!m_emitters.empty() && !m_emitters.back())
        m_emitters.pop_back();
    return true;
}

MagicEmitter Library::Duplicate(MagicEmitter id)
{
    EmitterInstance* emitter = Find(id);
    return emitter ? Store(emitter->Duplicate()) : 0;
}

EmitterInstance* Library::Find(MagicEmitter id)
{
    if (id <= 0 || static_cast<std::size_t>(id) >= m_emitters.size()) return nullptr;
    return m_emitters[id].get();
}

int Library::DefinitionId(MagicEmitter id)
{
    EmitterInstance* emitter = Find(id);
    if (!emitter) return 0;
    return m_definitions[&emitter->Def()].id;
}

int Library::EmitterCount() const
{
    // Unloading leaves holes between live emitters, so the size of the vector is not the count.
    return static_cast<int>(std::count_if(m_emitters.begin(), m_emitters.end(), [](const auto& e) { return !!e; }));
}

void Library::AddUser(const EmitterDef& def)
{
    Definition& d = m_definitions[&def];
    // Images are counted once per definition, not per emitter: three emitters of one definition
    // add a single use for each of its frames.
    if (d.users++ > 0) return;
    d.id = m_nextDefinitionId++;
    for (const ParticleTypeDef& type : def.types)
        for (const FrameDef& frame : type.frames) {
            auto& image = m_images[frame.key];
            // A record left from an earlier use is taken up again as it is, with its image bytes.
            if (!image) {
                image = std::make_unique<ImageRecord>();
                image->key = frame.key;
                image->file = frame.file;
                image->png = frame.png;
                image->width = frame.width;
                image->height = frame.height;
            }
            image->users++;
        }
}

void Library::DropUser(const EmitterDef& def)
{
    auto it = m_definitions.find(&def);
    if (it == m_definitions.end() || --it->second.users > 0) return;
    // Definitions are keyed by address, so the entry must go before another definition can be
    // created at the same one. Loading the effect again gives a new id and needs CreateAtlases
    // again.
    m_definitions.erase(it);
    for (const ParticleTypeDef& type : def.types)
        for (const FrameDef& frame : type.frames) {
            ImageRecord& image = *m_images[frame.key];
            // Records stay (queued changes may point at their bytes); only their place goes.
            if (--image.users == 0) m_atlases.Release(image, m_images);
        }
}

void Library::Restart(EmitterInstance& emitter)
{
    // Random mode 1 draws a new seed for each start; otherwise the definition's seed makes every
    // start play alike.
    std::uint32_t seed = emitter.randomMode == 1 ? m_random.Next() : emitter.Def().seed;
    emitter.Restart(seed);
}

bool Library::Update(EmitterInstance& emitter, double ms)
{
    // The first update starts the emitter, including its warm-up, and then also advances it by ms.
    if (!emitter.Started()) Restart(emitter);
    return emitter.Update(ms);
}

// ---- atlases ----

int Library::CreateAtlases(int width, int height, int count, const MagicEmitter* ids, int frameStep, float scaleStep)
{
    if (count < 0 || (count > 0 && !ids) || width <= 0 || height <= 0) return MAGIC_RESULT_ERROR;
    // At least 1, or the frame loop below would not advance. With 10 frames a step of 3 places
    // frames 0, 3, 6 and 9.
    int step = std::max(1, frameStep);
    for (int i = 0; i < count; ++i) {
        EmitterInstance* emitter = Find(ids[i]);
        if (!emitter) continue;
        const EmitterDef& def = emitter->Def();
        Definition& d = m_definitions[&def];
        // A filled table marks the definition as placed, so a later call with another size or step
        // leaves it unchanged.
        if (!d.typeFrames.empty()) continue; // placed with an earlier emitter of the definition
        d.typeFrames.resize(def.types.size());
        for (std::size_t t = 0; t < def.types.size(); ++t) {
            const auto& frames = def.types[t].frames;
            for (std::size_t f = 0; f < frames.size(); f += step) {
                ImageRecord& image = *m_images[frames[f].key];
                m_atlases.Place(image, width, height, scaleStep, ids[i], static_cast<int>(f));
                d.typeFrames[t].push_back(&image);
            }
        }
    }
    return MAGIC_RESULT_SUCCESS;
}

// ---- drawing ----

int Library::FrameOf(const Particle& p, const ParticleTypeDef& type, std::size_t frames) const
{
    // Counts the placed frames, not those of the definition, so an animation still spans the whole
    // life when frames were stepped over. At half its life a particle with 4 frames shows frame 2.
    // There must be at least one frame, which StartRun ensures by passing over types without any.
    int n = static_cast<int>(frames);
    int frame = 0;
    if (type.frameMode == FrameMode::Animate)
        frame = static_cast<int>(p.age / p.life * n);
    else if (type.frameMode == FrameMode::Random)
        frame = static_cast<int>(p.frameUnit * n);
    return std::clamp(frame, 0, n - 1);
}

void Library::FirstList(MagicEmitter id, MagicRenderedList* list)
{
    m_walk = Walk{};
    m_walk.emitter = Find(id);
    NextList(list);
}

void Library::NextList(MagicRenderedList* list)
{
    if (!list) return;
    *list = MagicRenderedList{};
    // At the end the walk is cleared, so NextVertexes returns false and further calls give empty
    // lists.
    if (!m_walk.emitter || !StartRun(list)) m_walk = Walk{};
}

bool Library::StartRun(MagicRenderedList* list)
{
    EmitterInstance& emitter = *m_walk.emitter;
    const EmitterDef& def = emitter.Def();
    const Definition& d = m_definitions[&def];
    while (m_walk.type < def.types.size()) {
        const auto& particles = emitter.Particles(m_walk.type);
        // A type without placed frames is passed over, which covers emitters whose definition has
        // not been through CreateAtlases.
        if (m_walk.type >= d.typeFrames.size() || d.typeFrames[m_walk.type].empty() ||
            m_walk.next >= particles.size()) {
            ++m_walk.type;
            m_walk.next = 0;
            continue;
        }
        const auto& frames = d.typeFrames[m_walk.type];
        const ParticleTypeDef& type = def.types[m_walk.type];
        auto atlasOf = [&](std::size_t i) { return frames[FrameOf(particles[i], type, frames.size())]->atlas; };
        int atlas = atlasOf(m_walk.next);
        // A run takes neighbours only, which keeps the drawing order: particles in atlases 0, 0,
        // 1, 0 make three runs.
        std::size_t end = m_walk.next + 1;
        while (end < particles.size() && atlasOf(end) == atlas)
            ++end;
        if (atlas < 0) { // not in an atlas: nothing to draw with
            m_walk.next = end;
            continue;
        }
        // The cursor is separate from next, so the program may leave a run half read and still get
        // the following one.
        m_walk.cursor = m_walk.next;
        m_walk.runEnd = end;
        m_walk.next = end;
        list->count = static_cast<std::int32_t>(end - m_walk.cursor);
        list->atlas = atlas;
        list->intense = type.intense ? 1 : 0;
        list->particleType = static_cast<std::int32_t>(m_walk.type);
        return true;
    }
    return false;
}

bool Library::NextVertexes(MagicParticleVertexes* v)
{
    if (!m_walk.emitter || !v || m_walk.cursor >= m_walk.runEnd) return false;
    const EmitterDef& def = m_walk.emitter->Def();
    const ParticleTypeDef& type = def.types[m_walk.type];
    const Particle& p = m_walk.emitter->Particles(m_walk.type)[m_walk.cursor++];
    const auto& frames = m_definitions[&def].typeFrames[m_walk.type];
    const ImageRecord& image = *frames[FrameOf(p, type, frames.size())];

    double t = std::clamp(static_cast<double>(p.age / p.life), 0.0, 1.0);
    double half = p.size * type.sizeOverLife.At(t) / 2;
    // Counter-clockwise on screen, where y grows downwards.
    double c = std::cos(p.angle * kDegrees) * half, s = -std::sin(p.angle * kDegrees) * half;
    auto corner = [&](float& x, float& y, double lx, double ly) {
        x = static_cast<float>(p.x + lx * c - ly * s);
        y = static_cast<float>(p.y + lx * s + ly * c);
    };
    // Corners go clockwise from the top left, and the texture coordinates below follow the same
    // order. At 90 degrees and size 20 the first corner lands 10 left and 10 below the centre.
    corner(v->x1, v->y1, -1, -1);
    corner(v->x2, v->y2, 1, -1);
    corner(v->x3, v->y3, 1, 1);
    corner(v->x4, v->y4, -1, 1);

    float aw = static_cast<float>(m_atlases.AtlasWidth(image.atlas));
    float ah = static_cast<float>(m_atlases.AtlasHeight(image.atlas));
    // Atlas pixels become fractions of its size: an image at x 64, 32 wide, in an atlas 256 wide
    // runs from 0.25 to 0.375.
    float u0 = image.x / aw, v0 = image.y / ah, u1 = (image.x + image.w) / aw, v1 = (image.y + image.h) / ah;
    v->u1 = u0, v->v1 = v0;
    v->u2 = u1, v->v2 = v0;
    v->u3 = u1, v->v3 = v1;
    v->u4 = u0, v->v4 = v1;

    double alpha = std::clamp(type.alphaOverLife.At(t), 0.0, 1.0);
    // Alpha is cut down, not rounded, so 0.5 gives 127. The colour is merged by OR and must leave
    // the top byte empty.
    v->color = (static_cast<std::uint32_t>(alpha * 255.0) << 24) | type.colorOverLife.At(t);
    return true;
}

} // namespace magic
