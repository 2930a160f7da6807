// A scene file, fuzzed, loaded by the game's scene loader over a demo scene's folder (its object
// data, pictures and sheet table), and the scene taken down again.
#include "FuzzScene.h"

void fuzz::WarmUp()
{
    DemoSheetText(); // read before any input replaces the demo's files
    LoadAndDropScene();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::StartGame();
    fuzz::LoadSceneOver(fuzz::kSceneFile, fuzz::DemoSceneText(), data, size);
    return 0;
}
