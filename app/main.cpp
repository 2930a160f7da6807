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
    if (!platform::StartVideoForWindow(&SayDisplayGone)) {
        platform::WriteErrorLine("Quenlith: no display (set DISPLAY to a running X server)");
        return 1;
    }
    return RunProgram();
}
