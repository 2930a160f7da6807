#pragma once
// What an effect file describes, after reading: folders of emitters, each emitter with its
// particle types. Definitions are shared (read-only) by every emitter loaded from them.
#include "platform/magic/Curve.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace magic {

// One frame image of a particle type: a file of the "textures" folder, PNG bytes carried by the
// effect file, or a shape the library draws itself.
struct FrameDef {
    enum class Source { File, Data, Shape };
    Source source = Source::Shape;
    std::string file;              // Source::File
    std::vector<std::uint8_t> png; // Source::Data and Source::Shape (drawn when read)
    int width = 0, height = 0;     // the frame's size in pixels (known for Data and Shape)
    std::string key;               // identifies the image across emitters and files
};

enum class FrameMode { Random, Animate, First };

struct ParticleTypeDef {
    std::string name;
    double rate = 10;   // particles per second while emitting
    int burst = 0;      // particles at the start of every cycle
    double life = 1000; // milliseconds
    double lifeSpread = 0;
    double speed = 50; // pixels per second
    double speedSpread = 0;
    double direction = 90;             // degrees, counter-clockwise from +x (90 = up the screen)
    double spread = 0;                 // width of the cone of directions, degrees
    double gravityX = 0, gravityY = 0; // pixels per second squared (+y = down the screen)
    double size = 16;                  // pixels
    double sizeSpread = 0;
    Curve sizeOverLife = Curve::Constant(1); // factor of the size over the particle's life
    double spin = 0;                         // degrees per second
    double spinSpread = 0;
    double angle = 0; // degrees at birth
    double angleSpread = 0;
    ColorCurve colorOverLife; // 0xRRGGBB over life
    Curve alphaOverLife = Curve::Constant(1);
    bool intense = false;
    FrameMode frameMode = FrameMode::Random;
    std::vector<FrameDef> frames;
    int maxParticles = 4000; // a guard against runaway effect files
};

enum class EmitterShape { Point, Line, Rect, Circle };

struct EmitterDef {
    std::string name;
    double duration = 1000; // milliseconds of one cycle; 0 = one endless cycle
    double interval = 0;    // the visible part starts here (warmed up on start)
    int loop = 1;           // loop mode a loaded emitter starts with
    int randomMode = 0;
    std::uint32_t seed = 1;
    double step = 1000.0 / 60; // the emitter's own update step, milliseconds
    int positionMode = 0;
    int directionMode = 0;
    EmitterShape shape = EmitterShape::Point;
    double width = 0, height = 0; // extent of Line, Rect and Circle (diameter)
    std::vector<ParticleTypeDef> types;
    int definitionId = 0; // set when an emitter is loaded from it
    std::string fileName; // the file it came from
};

struct FolderDef {
    std::string name;
    // Entries in file order; each is a folder or an emitter.
    struct Entry {
        std::shared_ptr<FolderDef> folder;
        std::shared_ptr<EmitterDef> emitter;
        const std::string& Name() const { return folder ? folder->name : emitter->name; }
    };
    std::vector<Entry> entries;
    FolderDef* parent = nullptr;
};

struct EffectFileDef {
    std::string name;
    std::shared_ptr<FolderDef> root;
    bool hasTextures = false; // some frame is carried by the file (data or shape)
};

} // namespace magic
