// The save file "Setting": tag, profile list, current name, in the per-user folder.
#include "state/EngineState.h"
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include "state/RecordIO.h"
#include "state/SaveImage.h"
#include "core2/TextTable.h"
#include "core2/DataInputStream.h"
#include "core2/MemoryOutputStream.h"
#include "core2/StringUtils.h"
#include "platform/EngineInterface.h"
#include "platform/EngineLog.h"
#include "platform/OsServices.h"
#include "platform/SafeFile.h"

namespace {

std::string Native(const std::wstring& path)
{
    return platform::NativePath(Core::WideToUtf8(path));
}

std::wstring NativeWide(const std::wstring& path)
{
    return Core::Utf8ToWide(Native(path));
}

// The platform's folder in the program's path form ("\" separators).
std::wstring ProgramPath(const std::string& nativePath)
{
    return Core::ReplaceAll(Core::Utf8ToWide(nativePath), L"/", L"\\");
}

void Log(const std::string& line)
{
    platform::LogLine(line);
}

} // namespace

std::wstring CProfileManager::GetSaveFolder()
{
    const std::string base = platform::LocalDataFolder();
    std::wstring path = base.empty() ? std::wstring(L".\\Save\\")
                                     : ProgramPath(base) + L"\\" + Core::FormatWithString(L"{0}\\", "Quenlith");
    return CreateFolderPath(path) ? path : std::wstring();
}

bool CProfileManager::CreateFolderPath(const std::wstring& path)
{
    const std::vector<std::wstring> pieces = SplitString(path, L"\\", -1);
    std::wstring acc = pieces.front();
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        acc += L"\\" + pieces[i];
        switch (platform::GetPathKind(Core::WideToUtf8(acc))) {
        case platform::PathKind::Folder:
            break;
        case platform::PathKind::Missing:
            if (!platform::MakeFolder(Core::WideToUtf8(acc)))
                return false;
            break;
        default:
            return false;
        }
    }
    return true;
}

std::wstring CProfileManager::SettingPath()
{
    return GetSaveFolder() + L"Setting";
}

void CProfileManager::SetSaveFailureNotice(std::function<void(const std::string&)> notice)
{
    m_saveFailureNotice = std::move(notice);
}

void CProfileManager::SetSavingEnabled(bool on, const std::string& reason)
{
    m_savingOff = !on;
    if (!on)
        Log("Saving is off for this run: " + reason + "\n");
}

// The file is written under a unique name beside the old one and moved over it only when complete
// and on the disk, so a crash, a kill, a full disk or a second copy saving at the same moment
// leaves a whole file. The save before it, known whole, is kept as "Setting.bak" for the day the
// live file is damaged. A failure replaces nothing and is reported.
void CProfileManager::Save()
{
    if (m_savingOff || m_saveFileBlocked) // a blocked file was reported when it was found
        return;
    const std::string path = Native(SettingPath());
    if (m_keepAsideBeforeSaving) {
        if (!KeepDamagedSaveFile(path))
            return;
        m_keepAsideBeforeSaving = false;
    }
    Core::CMemoryOutputStream out;
    out.WriteUInt32(kFileTag);
    GetCurrentProfile().fullScreen = EngineWindowed() ? 0 : 1;
    CGameData& data = CGameData::Instance();
    WriteProfileList(data.profiles, data.currentProfileName, out);
    const std::string image(out.Bytes().begin(), out.Bytes().end());
    KeepBackup(path, image);
    const std::string error = platform::ReplaceFileContents(path, image, m_beforeReplace);
    if (!error.empty()) {
        ReportSaveFailure(error);
        return;
    }
    m_lastWholeImage = image;
}

void CProfileManager::KeepBackup(const std::string& path, const std::string& image)
{
    if (m_lastWholeImage.empty() || m_lastWholeImage == image)
        return;
    const std::string error = platform::ReplaceFileContents(BackupPath(path), m_lastWholeImage);
    if (!error.empty())
        Log("The save file's backup could not be written: " + error + "\n");
}

std::string CProfileManager::BackupPath(const std::string& path)
{
    return path + ".bak";
}

void CProfileManager::ReportSaveFailure(const std::string& error)
{
    Log("The game could not be saved: " + error + "\n");
    if (m_playerTold)
        return;
    m_playerTold = true;
    const std::string native = Native(GetSaveFolder());
    const std::wstring folder = Core::Utf8ToWide(native.empty() ? "." : native);
    std::wstring text = Core::GetText(L"SaveFailed", L"UI");
    if (text.find(L"{0}") == std::wstring::npos) // the texts are not loaded (or lack it)
        text = L"Your progress cannot be saved in the folder {0}. You can play on, but it will not be kept.";
    text = Core::FormatWithWString(text, folder);
    if (m_saveFailureNotice)
        m_saveFailureNotice(Core::WideToUtf8(text) + "\n" + error);
    else
        m_pendingNotice = text;
}

std::optional<std::wstring> CProfileManager::TakeSaveFailureMessage()
{
    std::optional<std::wstring> text = std::move(m_pendingNotice);
    m_pendingNotice.reset();
    return text;
}

// The damaged file is copied aside, verified whole, before anything may replace it; when no copy
// can be made the live file stays.
bool CProfileManager::KeepDamagedSaveFile(const std::string& path)
{
    std::string copy;
    const std::string error = platform::KeepCopyAside(path, copy);
    if (!error.empty()) {
        ReportSaveFailure(error);
        return false;
    }
    Log("The damaged save file '" + path + "' was kept as '" + copy + "'\n");
    return true;
}

void CProfileManager::Load()
{
    m_keepAsideBeforeSaving = m_saveFileBlocked = m_playerTold = false;
    m_lastWholeImage.clear();
    m_pendingNotice.reset();
    const std::string path = Native(SettingPath());
    if (!m_savingOff) { // this copy holds the lock: no other one is writing
        platform::RemoveLeftoverNewFiles(path);
        platform::RemoveLeftoverNewFiles(BackupPath(path));
    }
    std::string bytes, error;
    if (platform::ReadWholeFile(path, bytes, error)) {
        ReadSaveFile(bytes, path);
    } else if (platform::GetPathKind(path) == platform::PathKind::Missing) {
        UseBackup(path, SaveImage{});
    } else {
        // There, but not for us to read (permissions, a folder, a loop of links): the player's
        // profiles may be in it, so this run neither overwrites it nor saves, and says so.
        m_saveFileBlocked = true;
        Log("The save file '" + path + "' cannot be read (" + error +
            "): the defaults are used and nothing is saved this run\n");
        UseBackup(path, SaveImage{});
        ReportSaveFailure("the save file '" + path + "' cannot be read: " + error);
    }
    ApplySettings();
}

void CProfileManager::ReadSaveFile(const std::string& bytes, const std::string& path)
{
    SaveImage image = ReadSaveImage(bytes);
    if (image.read == ProfileListRead::Whole) {
        m_lastWholeImage = bytes;
        Adopt(std::move(image));
        return;
    }
    // Another version, damaged or cut short: kept aside before anything is saved over it.
    m_keepAsideBeforeSaving = true;
    const bool cut = image.read == ProfileListRead::Cut;
    Log(std::string("The save file '") + path + "' is " + (cut ? "cut short" : "damaged") +
        (cut ? ": the profiles before the cut are kept\n" : ": the default profiles are used\n"));
    UseBackup(path, std::move(image));
}

// What the file gave, completed from the backup of the save before it where that reads whole.
void CProfileManager::UseBackup(const std::string& path, SaveImage live)
{
    std::string bytes, error;
    SaveImage backup;
    if (platform::ReadWholeFile(BackupPath(path), bytes, error))
        backup = ReadSaveImage(bytes);
    if (backup.read == ProfileListRead::Whole) {
        Log("The save file's backup '" + BackupPath(path) + "' is used\n");
        if (m_lastWholeImage.empty())
            m_lastWholeImage = bytes;
        live = MergeWithBackup(live, backup);
    }
    RecoverCurrentName(live);
    Adopt(std::move(live));
}

void CProfileManager::Adopt(SaveImage image)
{
    if (image.read == ProfileListRead::Damaged)
        return; // the game data's profiles stay
    CGameData& data = CGameData::Instance();
    data.profiles = std::move(image.profiles);
    data.currentProfileName = std::move(image.current);
}

// The start-up mode, read before the engine opens its window so that no switch happens then.
// Anything short of a whole file leaves the decision to the default.
std::optional<bool> CProfileManager::SavedFullScreen()
{
    auto stream = Core::CDataInputStream::Create();
    if (!stream->Open(NativeWide(SettingPath())))
        return std::nullopt;
    if (stream->Available() < 4 || stream->ReadUInt32() != kFileTag)
        return std::nullopt;
    ProfileMap profiles;
    std::wstring current;
    if (ReadProfileListUpToTheCut(profiles, current, *stream) != ProfileListRead::Whole)
        return std::nullopt;
    const auto it = profiles.find(current);
    if (it == profiles.end())
        return std::nullopt;
    return it->second.fullScreen != 0;
}
