#include "app/ProgramEntry.h"
#include "platform/gl/GlEngine.h"

namespace {
// The global managers exist before main runs, in their order, and go after it returns.
const struct GlobalsBeforeMain {
    GlobalsBeforeMain() { ConstructGlobals(); }
} g_globals;
} // namespace

int main()
{
    platform::InstallGlEngine();
    return RunProgram();
}
