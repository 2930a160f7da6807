#include "platform/EngineBackends.h"

namespace platform {
namespace {

struct Installed {
    std::unique_ptr<EngineInterface> engine;
    int references = 0;
};

// Never destroyed: objects torn down after main (texture sheets, caches) may still free their
// engine textures. The engine itself goes with UninstallEngine or at process end.
Installed& Slot()
{
    static Installed* slot = new Installed;
    return *slot;
}

} // namespace

void InstallEngine(std::unique_ptr<EngineInterface> engine)
{
    Installed& slot = Slot();
    slot.engine.reset();
    slot.engine = std::move(engine);
    slot.references = 0;
}

EngineInterface* CurrentEngine() { return Slot().engine.get(); }

void UninstallEngine()
{
    Installed& slot = Slot();
    slot.engine.reset();
    slot.references = 0;
}

int EngineReferenceCount() { return Slot().references; }

void ReleaseEngineReference()
{
    Installed& slot = Slot();
    if (slot.references > 0) --slot.references;
}

void AddEngineReference() { ++Slot().references; }

} // namespace platform
