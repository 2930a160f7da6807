// The save file "Setting", fuzzed, read at start-up as the game reads it; then the screens that
// show what it holds are entered headless (journal, ship's map, bonus), and closed.
#include "FuzzGame.h"
#include "app/GameData.h"
#include "app/RecordIO.h"
#include "core2/MemoryOutputStream.h"
#include "core2/Scene.h"
#include "game/screens/BonusScreen.h"
#include "game/screens/DialogPattern.h"
#include "game/screens/JournalPage.h"
#include "game/screens/JournalScreen.h"
#include "game/screens/MapScreen.h"
#include <fstream>

namespace {

// The start-up profiles as a save file: a well-formed image for inputs to change.
const std::string& StartImage()
{
    static const std::string image = [] {
        CGameData& data = CGameData::Instance();
        ProfileRecord& p = CProfileManager::Instance().GetCurrentProfile();
        p.journalEntry = 5;
        p.journalPage = 6;
        p.mapAvailable = 1;
        p.chapter = 2;
        Core::CMemoryOutputStream out;
        out.WriteUInt32(CProfileManager::kFileTag);
        WriteProfileList(data.profiles, data.currentProfileName, out);
        return std::string(out.Bytes().begin(), out.Bytes().end());
    }();
    return image;
}

template <class T>
void Enter(Core::THolder<T> screen)
{
    DialogPattern::Push(Core::THolder<Core::UI::CScreenBase>(screen), Core::CScene::Create());
    screen->Tick(0.05f);
    screen->Close(false);
}

void EnterAll()
{
    Enter(Core::THolder<CJournalScreen>(new CJournalScreen()));
    Core::THolder<CMapScreen> map;
    Enter(CMapScreen::Create(map));
    Enter(Core::THolder<CBonusScreen>(new CBonusScreen()));
}

} // namespace

void fuzz::WarmUp()
{
    StartImage();
    EnterAll();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::StartGame();
    if (size == 0)
        return 0;
    // Odd first byte: the input laid over a whole save; even: the input is the file.
    const std::string file = fuzz::OverlayOrRaw(StartImage(), data, size);
    std::ofstream(fuzz::ContentRoot() + "/user/data/Quenlith/Setting", std::ios::binary | std::ios::trunc) << file;
    CProfileManager::Instance().Load();
    EnterAll();
    fuzz::ForgetLog();
    return 0;
}
