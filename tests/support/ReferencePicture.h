#pragma once
// A screen compared with a small stored picture of it, so that a change to what the player sees
// shows in the diff. The frame is drawn with pixels on, shrunk four times (a 1024 x 768 screen
// becomes 256 x 192) and compared with tests/<label>/reference/<name>.png within a tolerance.
// After an intended change, write the pictures anew:
//   QUENLITH_UPDATE_REFERENCES=1 build/tests/test_visible-play
#include "platform/HeadlessEngine.h"

#include <functional>
#include <string>

namespace testsupport {

struct ReferenceTolerance {
    int channel = 40;        // a pixel differs when a channel is further apart than this
    double differing = 0.03; // the share of differing pixels allowed
};

// Empty when the frame matches (or was written anew); else what differs.
std::string CompareWithReference(platform::HeadlessEngine& engine, const std::function<void()>& draw,
                                 const std::string& folder, const std::string& name, ReferenceTolerance tolerance = {});

} // namespace testsupport
