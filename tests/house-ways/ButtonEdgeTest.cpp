// The mouse button as the input manager reads it (held now, went down this frame) and the edge
// reader built over it, frame by frame: a quick click pressed and released within one frame is a
// press though never seen held, and a button first found held is pressed once.
#include "core2/InputManager.h"
#include "game/scene/ButtonEdge.h"
#include "platform/EngineKeys.h"
#include "support/HeadlessEngineScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Core::Input::GetInputManager;

// One frame as the engine reports it: whether the button went down during the frame, and whether
// it is held at the frame's end. A frame held but not gone down, after one not held, is a button
// held from before the reader looked (or since it forgot). reset: the reader forgets the button
// before the frame.
struct ButtonFrame {
    bool down;
    bool held;
    bool reset = false;
};

// What the reader says after reading that frame.
struct EdgeSeen {
    bool pressed;
    bool held;
    bool operator==(const EdgeSeen&) const = default;
};

struct EdgeCase {
    const char* what;
    std::vector<ButtonFrame> frames;
    std::vector<EdgeSeen> seen;
};

std::string ShowEdges(const std::vector<EdgeSeen>& seen)
{
    std::string text;
    for (const EdgeSeen& s : seen)
        text += std::string(s.pressed ? "P" : "-") + (s.held ? "H " : "- ");
    return text;
}

TEST(ButtonEdgeTest, PressAndHeldFrameByFrame)
{
    const EdgeCase cases[] = {
        {"a quick click within one frame", {{true, false}, {false, false}}, {{true, false}, {false, false}}},
        {"pressed, held, released",
         {{true, true}, {false, true}, {false, true}, {false, false}, {false, false}},
         {{true, true}, {false, true}, {false, true}, {false, false}, {false, false}}},
        {"a quick click, then a press held",
         {{true, false}, {true, true}, {false, true}},
         {{true, false}, {true, true}, {false, true}}},
        {"held from before the first read",
         {{false, true}, {false, true}, {false, false}},
         {{true, true}, {false, true}, {false, false}}},
        {"forgotten while held: found held again",
         {{true, true}, {false, true}, {false, true, true}, {false, true}},
         {{true, true}, {false, true}, {true, true}, {false, true}}},
        {"released and pressed again: two presses",
         {{true, true}, {false, false}, {true, true}, {false, false}},
         {{true, true}, {false, false}, {true, true}, {false, false}}},
        {"never pressed", {{false, false}, {false, false}}, {{false, false}, {false, false}}},
    };
    for (const EdgeCase& c : cases) {
        testsupport::HeadlessEngineScope engine;
        ISpy::CButtonEdge edge;
        std::vector<EdgeSeen> seen;
        bool heldBefore = false;
        for (const ButtonFrame& f : c.frames) {
            engine->AdvanceFrame();
            platform::FrameInput input;
            if (f.held && !f.down && !heldBefore) {
                // Down in a frame the reader did not see.
                input.pressed = {KeyLButton};
                engine->ApplyInput(input);
                engine->AdvanceFrame();
                input = {};
            }
            if (f.down) input.pressed = {KeyLButton};
            if (!f.held && (f.down || heldBefore)) input.released = {KeyLButton};
            engine->ApplyInput(input);
            heldBefore = f.held;
            // The input manager gives the frame as the engine reports it.
            EXPECT_EQ(GetInputManager().IsKeyDown(KeyLButton), f.down) << c.what;
            EXPECT_EQ(GetInputManager().IsKeyHeld(KeyLButton), f.held) << c.what;
            if (f.reset) edge.Reset();
            edge.Read(GetInputManager());
            seen.push_back({edge.IsPressed(), edge.IsHeld()});
        }
        EXPECT_EQ(seen, c.seen) << c.what << ": seen " << ShowEdges(seen) << ", wanted " << ShowEdges(c.seen);
    }
}

} // namespace
