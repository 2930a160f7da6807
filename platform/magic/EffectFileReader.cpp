/*
 * Reads the XML text of an effect file into a tree of folders, emitters, particle types and
 * frames, checking it strictly on the way. The reader walks the elements from the root down, and
 * each level builds its definition from attributes, using defaults for absent ones. Helpers do not
 * stop at bad input: they note a fault, return a usable value and let the walk continue. Only the
 * first fault is kept, and the entry function looks at it once the walk is over. The result
 * reaches the caller only if there was none.
 */
#include "platform/magic/EffectFileReader.h"

#include "platform/ContentResolver.h"
#include "platform/XmlParse.h"
#include "platform/magic/FrameImages.h"

#include <tinyxml.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>

namespace magic {

namespace {

// Gathers six bits per character and writes a byte whenever eight are ready. For "TWFu", T (19)
// and W (22) make 1238 in 12 bits; shifting out the 4 spare ones gives 77, the first byte, and 97
// and 110 follow. Padding and white space are skipped, any other foreign character fails, and so
// does text that yields no byte. Bytes are appended, so the output should start empty.
bool DecodeBase64(const std::string& text, std::vector<std::uint8_t>& out)
{
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    std::uint32_t buffer = 0;
    int bits = 0;
    for (char c : text) {
        if (c == '=' || std::isspace(static_cast<unsigned char>(c))) continue;
        int v = value(c);
        if (v < 0) return false;
        buffer = (buffer << 6) | static_cast<std::uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            // The buffer is not masked: bits already written stay above the new ones until they
            // shift out, and the cast to 8 bits drops them here.
            out.push_back(static_cast<std::uint8_t>(buffer >> bits));
        }
    }
    return !out.empty();
}

// Serves one file: the fault and the PNG counter are never reset. It fills the definition through
// a reference, which must outlive the reader.
class Reader {
public:
    Reader(std::string name, EffectFileDef& file) : m_name(std::move(name)), m_file(file)
    {
        // Works on the member because the parameter has been moved from. "fx/fire.xml" gives
        // "fx/textures/", and a bare "fire.xml" gives "textures/".
        auto slash = m_name.find_last_of("/\\");
        m_textures = (slash == std::string::npos ? std::string() : m_name.substr(0, slash + 1)) + "textures/";
    }

    const std::string& Fault() const { return m_fault; }

    void ReadRoot(const TiXmlElement& root)
    {
        if (root.ValueStr() != "effects") Fail(root, "the root element must be <effects>");
        CheckAttributes(root, {"version"});
        // A missing version counts as 1.
        if (Integer(root, "version", 1, 1, 1) != 1) Fail(root, "unknown version");
        m_file.root = std::make_shared<FolderDef>();
        ReadEntries(root, *m_file.root);
    }

private:
    // The first fault is kept; reading goes on with defaults, and a fault fails the whole file.
    void Fail(const TiXmlElement& element, const std::string& text)
    {
        if (m_fault.empty())
            m_fault = "line " + std::to_string(element.Row()) + ", <" + element.ValueStr() + ">: " + text;
    }

    // Makes a misspelt attribute a fault instead of a silently used default. An attribute newly
    // read elsewhere must also be added to its element's list, or files that use it are refused.
    void CheckAttributes(const TiXmlElement& element, const std::set<std::string>& allowed)
    {
        for (const TiXmlAttribute* a = element.FirstAttribute(); a; a = a->Next())
            if (!allowed.count(a->NameTStr())) Fail(element, "unknown attribute \"" + a->NameTStr() + "\"");
    }

    static const char* Text(const TiXmlElement& element, const char* name) { return element.Attribute(name); }

    // A missing attribute yields the fallback, which is not checked against the limits; both
    // limits themselves are allowed. Comparing the end with the start catches text without a
    // number, and anything after the number, even a space, is a fault.
    double Number(const TiXmlElement& element, const char* name, double fallback, double min, double max)
    {
        const char* text = Text(element, name);
        if (!text) return fallback;
        char* end = nullptr;
        errno = 0;
        double value = std::strtod(text, &end);
        // Infinity and NaN must be stopped here, as NaN would pass the range test below: both of
        // its comparisons are false.
        if (end == text || *end != '\0' || errno != 0 || !std::isfinite(value)) {
            Fail(element, std::string("\"") + name + "\" is not a number");
            return fallback;
        }
        if (value < min || value > max) {
            Fail(element, std::string("\"") + name + "\" is out of range");
            return fallback;
        }
        return value;
    }

    // Goes through the double reader, so "2.0" and "1e2" are accepted as 2 and 100 while "2.5" is
    // a fault. The limits must lie within int, since they are what keeps the final cast in range.
    int Integer(const TiXmlElement& element, const char* name, int fallback, int min, int max)
    {
        double value = Number(element, name, fallback, min, max);
        if (value != std::floor(value)) {
            Fail(element, std::string("\"") + name + "\" is not a whole number");
            return fallback;
        }
        return static_cast<int>(value);
    }

    // Works for number and colour curves alike. With no attribute, or with text that fails to
    // parse, the curve keeps the default its definition gave it.
    template <class T>
    void ReadCurve(const TiXmlElement& element, const char* name, T& curve)
    {
        const char* text = Text(element, name);
        if (text && !T::Parse(text, curve)) Fail(element, std::string("\"") + name + "\" is no value or key list");
    }

    void ReadEntries(const TiXmlElement& parent, FolderDef& folder)
    {
        for (const TiXmlElement* e = parent.FirstChildElement(); e; e = e->NextSiblingElement()) {
            FolderDef::Entry entry;
            if (e->ValueStr() == "folder") {
                CheckAttributes(*e, {"name"});
                entry.folder = std::make_shared<FolderDef>();
                entry.folder->name = RequiredName(*e);
                // A plain pointer, because the parent already owns this folder through its entries
                // and an owning link back would form a cycle. It stays valid when the file
                // definition is moved, as the folders live on the heap. The root's parent stays
                // null.
                entry.folder->parent = &folder;
                ReadEntries(*e, *entry.folder);
            } else if (e->ValueStr() == "emitter") {
                entry.emitter = ReadEmitter(*e);
            } else {
                Fail(*e, "expected <folder> or <emitter>");
                // An entry with neither folder nor emitter must not be stored: asking for its name
                // would go through a null emitter.
                continue;
            }
            folder.entries.push_back(std::move(entry));
        }
    }

    // Returns a non-empty name even after a fault, so the walk can go on. Siblings with equal
    // names are not compared here.
    std::string RequiredName(const TiXmlElement& e)
    {
        const char* name = e.Attribute("name");
        if (!name || !*name) {
            Fail(e, "a name is required");
            return "?";
        }
        std::string text = name;
        if (text == ".." || text.find('/') != std::string::npos) Fail(e, "a name may not contain \"/\" or be \"..\"");
        return text;
    }

    // The fallbacks repeat the defaults of the emitter definition, so a change to one needs the
    // same change in the other. An emitter without particle types is accepted, while a particle
    // type without frames is not.
    std::shared_ptr<EmitterDef> ReadEmitter(const TiXmlElement& e)
    {
        CheckAttributes(e, {"name", "duration", "interval", "loop", "random", "seed", "step", "position-mode",
                            "direction-mode", "shape", "width", "height"});
        auto def = std::make_shared<EmitterDef>();
        def->name = RequiredName(e);
        def->fileName = m_name;
        def->duration = Number(e, "duration", 1000, 0, 3.6e6);
        def->interval = Number(e, "interval", 0, 0, 3.6e6);
        // A duration of 0 means one endless cycle, so any interval fits. Otherwise the interval
        // must be shorter: 999 passes for a cycle of 1000, and 1000 does not.
        if (def->duration > 0 && def->interval >= def->duration) Fail(e, "\"interval\" must lie inside the cycle");
        def->loop = Integer(e, "loop", 1, 0, 1);
        def->randomMode = Integer(e, "random", 0, 0, 1);
        // Read as a double because the upper limit does not fit an int; a double holds every
        // 32-bit whole number exactly.
        def->seed = static_cast<std::uint32_t>(Number(e, "seed", 1, 0, 4294967295.0));
        def->step = Number(e, "step", 1000.0 / 60, 1, 1000);
        def->positionMode = Integer(e, "position-mode", 0, 0, 1);
        def->directionMode = Integer(e, "direction-mode", 0, 0, 1);
        def->shape = ReadShape(e);
        def->width = Number(e, "width", 0, 0, 8192);
        def->height = Number(e, "height", 0, 0, 8192);
        for (const TiXmlElement* p = e.FirstChildElement(); p; p = p->NextSiblingElement()) {
            if (p->ValueStr() != "particles") Fail(*p, "expected <particles>");
            // A wrong element is still read as particles. Faults this causes cannot hide the first
            // one, which is already noted.
            def->types.push_back(ReadParticles(*p));
        }
        return def;
    }

    EmitterShape ReadShape(const TiXmlElement& e)
    {
        const char* text = Text(e, "shape");
        std::string shape = text ? text : "point";
        if (shape == "point") return EmitterShape::Point;
        if (shape == "line") return EmitterShape::Line;
        if (shape == "rect") return EmitterShape::Rect;
        if (shape == "circle") return EmitterShape::Circle;
        Fail(e, "unknown shape \"" + shape + "\"");
        return EmitterShape::Point;
    }

    // Starts from the defaults of the particle definition, which curves and gravity keep when
    // their attributes are absent. Unlike folders and emitters, a particle type may go without a
    // name. Speed, spin, direction and angle may be negative, while the spreads may not.
    ParticleTypeDef ReadParticles(const TiXmlElement& e)
    {
        CheckAttributes(e, {"name",           "rate",      "burst",       "life",    "life-spread",  "speed",
                            "speed-spread",   "direction", "spread",      "gravity", "size",         "size-spread",
                            "size-over-life", "spin",      "spin-spread", "angle",   "angle-spread", "color",
                            "alpha",          "blend",     "frames",      "max"});
        ParticleTypeDef t;
        if (const char* name = Text(e, "name")) t.name = name;
        t.rate = Number(e, "rate", 10, 0, 1e5);
        t.burst = Integer(e, "burst", 0, 0, 10000);
        t.life = Number(e, "life", 1000, 1, 3.6e6);
        t.lifeSpread = Number(e, "life-spread", 0, 0, 3.6e6);
        t.speed = Number(e, "speed", 50, -1e5, 1e5);
        t.speedSpread = Number(e, "speed-spread", 0, 0, 1e5);
        t.direction = Number(e, "direction", 90, -1e4, 1e4);
        t.spread = Number(e, "spread", 0, 0, 360);
        ReadGravity(e, t);
        t.size = Number(e, "size", 16, 0, 4096);
        t.sizeSpread = Number(e, "size-spread", 0, 0, 4096);
        ReadCurve(e, "size-over-life", t.sizeOverLife);
        t.spin = Number(e, "spin", 0, -1e5, 1e5);
        t.spinSpread = Number(e, "spin-spread", 0, 0, 1e5);
        t.angle = Number(e, "angle", 0, -1e4, 1e4);
        t.angleSpread = Number(e, "angle-spread", 0, 0, 360);
        ReadCurve(e, "color", t.colorOverLife);
        ReadCurve(e, "alpha", t.alphaOverLife);
        t.intense = ReadBlend(e);
        t.frameMode = ReadFrameMode(e);
        t.maxParticles = Integer(e, "max", 4000, 1, 100000);
        for (const TiXmlElement* f = e.FirstChildElement(); f; f = f->NextSiblingElement()) {
            if (f->ValueStr() != "frame") Fail(*f, "expected <frame>");
            t.frames.push_back(ReadFrame(*f));
        }
        if (t.frames.empty()) Fail(e, "a particle type needs at least one <frame>");
        return t;
    }

    void ReadGravity(const TiXmlElement& e, ParticleTypeDef& t)
    {
        const char* text = Text(e, "gravity");
        if (!text) return;
        std::istringstream in(text);
        std::string rest;
        // The extra read must find nothing: "0 98" passes, while "0" and "0 98 5" are faults. Both
        // parts are reset afterwards because the first may already have been stored.
        if (!(in >> t.gravityX >> t.gravityY) || (in >> rest) || !std::isfinite(t.gravityX) ||
            !std::isfinite(t.gravityY)) {
            Fail(e, "\"gravity\" must be two numbers, x and y");
            t.gravityX = t.gravityY = 0;
        }
    }

    bool ReadBlend(const TiXmlElement& e)
    {
        const char* text = Text(e, "blend");
        std::string blend = text ? text : "normal";
        if (blend != "normal" && blend != "intense") Fail(e, "\"blend\" is \"normal\" or \"intense\"");
        return blend == "intense";
    }

    FrameMode ReadFrameMode(const TiXmlElement& e)
    {
        const char* text = Text(e, "frames");
        std::string mode = text ? text : "random";
        if (mode == "random") return FrameMode::Random;
        if (mode == "animate") return FrameMode::Animate;
        if (mode == "first") return FrameMode::First;
        Fail(e, "\"frames\" is \"random\", \"animate\" or \"first\"");
        return FrameMode::Random;
    }

    FrameDef ReadFrame(const TiXmlElement& e)
    {
        CheckAttributes(e, {"shape", "size", "tone", "file", "width", "height", "png"});
        const char* shape = Text(e, "shape");
        const char* file = Text(e, "file");
        const char* png = Text(e, "png");
        FrameDef frame;
        // Each test adds 0 or 1, so the sum counts the sources given; none or several is a fault.
        // The frame then stays at its defaults, which no caller sees because the file fails.
        if ((shape != nullptr) + (file != nullptr) + (png != nullptr) != 1)
            Fail(e, "a frame is exactly one of shape, file or png");
        else if (shape)
            ReadShapeFrame(e, shape, frame);
        else if (png)
            ReadPngFrame(e, png, frame);
        else
            ReadFileFrame(e, file, frame);
        return frame;
    }

    void ReadShapeFrame(const TiXmlElement& e, const std::string& shape, FrameDef& frame)
    {
        int size = Integer(e, "size", 32, 1, 512);
        int tone = Integer(e, "tone", 255, 0, 255);
        std::vector<std::uint32_t> pixels;
        if (!DrawShape(shape, size, tone, pixels)) {
            Fail(e, "unknown shape \"" + shape + "\"");
            return;
        }
        frame.source = FrameDef::Source::Shape;
        frame.width = frame.height = size;
        frame.png = EncodePng(size, size, pixels);
        // The key holds everything the drawing depends on, so equal shapes get the same key in
        // whatever file they appear. Size 32 and tone 255 end it with ":32:255".
        frame.key = "shape:" + shape + ":" + std::to_string(size) + ":" + std::to_string(tone);
        m_file.hasTextures = true;
    }

    void ReadPngFrame(const TiXmlElement& e, const std::string& text, FrameDef& frame)
    {
        frame.source = FrameDef::Source::Data;
        // The size is read only if decoding worked.
        if (!DecodeBase64(text, frame.png) || !ReadPngSize(frame.png, frame.width, frame.height))
            Fail(e, "\"png\" is no base64 PNG image");
        // Numbered within the file, so the first image carried by "fire.xml" gets "fire.xml#png0".
        // Equal bytes carried twice still get two keys.
        frame.key = m_name + "#png" + std::to_string(m_pngCount++);
        m_file.hasTextures = true;
    }

    void ReadFileFrame(const TiXmlElement& e, const std::string& file, FrameDef& frame)
    {
        if (file.empty()) {
            Fail(e, "\"file\" is empty");
            return;
        }
        frame.source = FrameDef::Source::File;
        frame.file = file;
        // The folder is part of the key: effect files in the same folder that name the same image
        // share it, while equal names in different folders stay apart.
        frame.key = "file:" + m_textures + file;
        frame.width = Integer(e, "width", 0, 0, 8192);
        frame.height = Integer(e, "height", 0, 0, 8192);
        // With both sizes given the image is not opened, so its absence goes unnoticed here. If
        // either is missing or 0, the size must come from the PNG itself.
        if (frame.width > 0 && frame.height > 0) return;
        std::vector<std::uint8_t> bytes;
        if (!platform::ReadContentFile(m_textures + file, bytes) || !ReadPngSize(bytes, frame.width, frame.height))
            Fail(e, "\"" + file + "\" needs width and height (it is no PNG in the textures folder)");
    }

    std::string m_name;
    std::string m_textures;
    std::string m_fault;
    EffectFileDef& m_file;
    int m_pngCount = 0;
};

} // namespace

// Builds into a local definition, so on failure the caller's one is left as it was and the error
// says why: the XML parser's message, a missing root, or the first fault with its line and
// element.
bool ReadEffectFile(const std::string& name, const std::string& text, EffectFileDef& out, std::string& error)
{
    TiXmlDocument doc;
    if (!platform::ParseXml(doc, text, error)) return false;
    const TiXmlElement* root = doc.RootElement();
    if (!root) {
        error = "no root element";
        return false;
    }
    EffectFileDef file;
    file.name = name;
    Reader reader(name, file);
    reader.ReadRoot(*root);
    // Must wait until the whole walk is done, since faults do not interrupt it.
    if (!reader.Fault().empty()) {
        error = reader.Fault();
        return false;
    }
    out = std::move(file);
    return true;
}

} // namespace magic
