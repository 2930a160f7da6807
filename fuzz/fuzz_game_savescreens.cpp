// The save file "Setting", fuzzed, read at start-up as the game reads it; then the screens that
// show what it holds are entered headless (journal, ship's map; the bonus screen with
// QUENLITH_FUZZ_BONUS set, for long runs), and closed.
#include "FuzzGame.h"
#include "state/GameData.h"
#include "state/RecordIO.h"
#include "state/SaveImage.h"
#include "core2/MemoryOutputStream.h"
#include "core2/Scene.h"
#include "game/screens/BonusScreen.h"
#include "game/screens/DialogPattern.h"
#include "game/screens/JournalPage.h"
#include "game/screens/JournalScreen.h"
#include "game/screens/MapScreen.h"
#include <cstdlib>
#include <fstream>

using namespace Screens;
using namespace State;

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

// Every input starts from the profiles as the game started: a damaged file keeps the profiles
// the game holds, and they must not be the last input's. They come back as a copy of the start
// image read once: reading the records field by field took a third of an input's time. The
// copy is the save reader's merge with no backup, which gives the file's own profiles: this unit
// then compiles no copy of the records (which made it slow to compile).
void RestoreStartProfiles()
{
    static const SaveImage start = ReadSaveImage(StartImage());
    SaveImage copy = MergeWithBackup(start, SaveImage{});
    CGameData& data = CGameData::Instance();
    data.profiles = std::move(copy.profiles);
    data.currentProfileName = std::move(copy.current);
}

template <class T>
void Enter(Core::THolder<T> screen)
{
    DialogPattern::Push(Core::THolder<Core::UI::CScreenBase>(screen), Core::CScene::Create());
    screen->Tick(0.05f);
    screen->Close(false);
}

void EnterJournalAndMap()
{
    Enter(MakeDialog<CJournalScreen>());
    Core::THolder<CMapScreen> map;
    Enter(CMapScreen::Create(map));
}

} // namespace

void fuzz::WarmUp()
{
    StartImage();
    RestoreStartProfiles();
    EnterJournalAndMap();
    // The bonus screen decodes every wallpaper each time it opens (over 10 s under the sanitizers):
    // it is entered over the start profile here, and per input only when the input asks (below).
    Enter(MakeDialog<CBonusScreen>());
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::StartGame();
    if (size == 0) return 0;
    // Odd first byte: the input laid over a whole save; even: the input is the file.
    const std::string file = fuzz::OverlayOrRaw(StartImage(), data, size);
    std::ofstream(fuzz::ContentRoot() + "/user/data/Quenlith/Setting", std::ios::binary | std::ios::trunc) << file;
    CProfileManager::Instance().Load();
    EnterJournalAndMap();
    if (std::getenv("QUENLITH_FUZZ_BONUS")) Enter(MakeDialog<CBonusScreen>());
    RestoreStartProfiles();
    fuzz::ForgetLog();
    return 0;
}
