#pragma once
// Runs the engine's frame loop for a number of frames, calling a test's lambda inside each frame
// (engine callbacks are plain functions, so the lambda lives in a static).
#include "platform/EngineInterface.h"

#include <functional>

namespace enginegl {

struct FrameRunner {
    static inline std::function<void(int)> each;
    static inline int frame = 0;
    static inline int limit = 0;

    static bool Frame()
    {
        if (each) each(frame);
        return ++frame >= limit;
    }

    // Returns System_Start's result.
    static bool Run(EngineInterface* engine, int frames, std::function<void(int)> body)
    {
        each = std::move(body);
        frame = 0;
        limit = frames;
        engine->System_SetStateFunc(FrameFunc, &FrameRunner::Frame);
        const bool ok = engine->System_Start();
        each = nullptr;
        return ok;
    }
};

} // namespace enginegl
