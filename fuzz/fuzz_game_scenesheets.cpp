// A scene folder's sheet table ("sheetData.xml"), fuzzed, read by the game's scene loader for a
// demo scene whose pictures it places on a sheet, and the scene taken down again.
#include "FuzzScene.h"

void fuzz::WarmUp()
{
    DemoSheetText(); // read before any input replaces the demo's files
    LoadAndDropScene();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::StartGame();
    fuzz::LoadSceneOver(fuzz::kSheetFile, fuzz::DemoSheetText(), data, size);
    return 0;
}
