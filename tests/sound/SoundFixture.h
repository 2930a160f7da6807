#pragma once
// A content root with "Sounds/tone.ogg" (a short real OGG tone) for the tests of this folder,
// and the dummy audio driver for the SDL2_mixer layer.
#include "support/TempDir.h"
#include <memory>
#include <string>

namespace soundtest {

class ContentWithTone {
public:
    // seconds: length of the tone.
    explicit ContentWithTone(double seconds = 0.3);
    ~ContentWithTone();
    bool Ready() const { return m_ready; }
    const testsupport::TempDir& Dir() const { return m_dir; }

private:
    testsupport::TempDir m_dir;
    std::string m_oldRoot;
    bool m_ready = false;
};

void UseDummyAudioDriver();

} // namespace soundtest
