#pragma once
// What a player finds on a puzzle's board by its look (support/BoardLooks.h), named for the run,
// and each drawn quad summed up as the eye takes it: where it lies, how large, whether turned,
// how opaque.
#include "support/BoardLooks.h"

#include <cmath>
#include <functional>
#include <vector>

namespace campaigntest {

using testsupport::CoveredAfter;
using testsupport::DrawnInColour;
using testsupport::PictureFilling;
using testsupport::QuadHeight;
using testsupport::QuadMiddle;
using testsupport::QuadWidth;
using testsupport::Quads;
using testsupport::Seen;
using testsupport::TopOf;

struct Shape {
    Core::Vector2 at;
    float width, height;
    HTEXTURE picture;
    bool turned;         // its edges are not level with the screen's
    std::uint32_t alpha; // 0 (see-through) to 255
};

inline std::vector<Shape> Shapes(const Quads& quads)
{
    std::vector<Shape> shapes;
    for (const auto& q : quads) {
        const auto& v = q.quad.v;
        const bool turned = std::fabs(v[0].y - v[1].y) > 1 && std::fabs(v[0].x - v[1].x) > 1;
        shapes.push_back({QuadMiddle(q), QuadWidth(q), QuadHeight(q), q.quad.tex, turned, v[0].col >> 24});
    }
    return shapes;
}

// The shapes drawn opaque that pass the test.
inline std::vector<Shape> OpaqueShapes(const Quads& quads, const std::function<bool(const Shape&)>& keep)
{
    std::vector<Shape> kept;
    for (const Shape& shape : Shapes(quads))
        if (shape.alpha > 0x80 && keep(shape)) kept.push_back(shape);
    return kept;
}

// The shapes drawn after the last opaque picture that fills the screen (a board's frame): what
// lies on the board, not the room behind it.
inline std::vector<Shape> OnTheBoard(const std::vector<Shape>& shapes)
{
    auto board = shapes.end();
    for (auto s = shapes.begin(); s != shapes.end(); ++s)
        if (s->alpha > 0x80 && s->width >= 1000 && s->height >= 700) board = s;
    return board == shapes.end() ? shapes : std::vector<Shape>(board + 1, shapes.end());
}

} // namespace campaigntest
