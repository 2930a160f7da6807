#include "app/ProgramEntry.h"
#include "platform/MessageBox.h"
#include "platform/gl/GlEngine.h"

namespace {
// The global managers exist before main runs, in their order, and go after it returns.
const struct GlobalsBeforeMain {
    GlobalsBeforeMain() { ConstructGlobals(); }
} g_globals;

bool SayDisplayGone()
{
    platform::WriteErrorLine("Quenlith: the display is gone");
    return false;
}
} // namespace

int main()
{
    platform::InstallGlEngine();
    // Before the lock: a game nobody sees would keep it from the next start.
    const platform::VideoStart video = platform::StartVideoForWindow(&SayDisplayGone);
    if (video.state == platform::VideoStart::State::NoDisplay) {
        platform::WriteErrorLine("Quenlith: no display (set DISPLAY to a running X server)");
        return 1;
    }
    if (video.state == platform::VideoStart::State::Failed) {
        platform::WriteErrorLine("Quenlith: the video system did not start: " + video.reason);
        return 1;
    }
    return RunProgram();
}
