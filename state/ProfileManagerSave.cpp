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

namespace State {

namespace {

std::string Native(const std::wstring& path) { return platform::NativePath(Core::WideToUtf8(path)); }

std::wstring NativeWide(const std::wstring& path) { return Core::Utf8ToWide(Native(path)); }

// The platform's folder in the program's path form ("\" separators).
std::wstring ProgramPath(const std::string& nativePath)
{
    return Core::ReplaceAll(Core::Utf8ToWide(nativePath), L"/", L"\\");
}

void Log(const std::string& line) { platform::LogLine(line); }

const wchar_t* const kSaveFailedText =
    L"Your progress cannot be saved in the folder {0}. You can play on, but it will not be kept.";

} // namespace

std::wstring CProfileManager::WantedSaveFolder()
{
    const std::string base = platform::LocalDataFolder();
    return base.empty() ? std::wstring(L".\\Save\\")
                        : ProgramPath(base) + L"\\" + Core::FormatWithString(L"{0}\\", "Quenlith");
}

std::wstring CProfileManager::GetSaveFolder()
{
    const std::wstring path = WantedSaveFolder();
    return CreateFolderPath(path) ? path : std::wstring();
}

bool CProfileManager::CreateFolderPath(const std::wstring& path)
{
    const std::vector<std::wstring> pieces = SplitString(path, L"\\", -1);
    std::wstring acc = pieces.front();
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        acc += L"\\" + pieces[i];
        switch (platform::GetPathKind(Core::WideToUtf8(acc))) {
        case platform::PathKind::Folder: break;
        case platform::PathKind::Missing:
            if (!platform::MakeFolder(Core::WideToUtf8(acc))) return false;
            break;
        default: return false;
        }
    }
    return true;
}

std::wstring CProfileManager::SettingPath()
{
    const std::wstring folder = GetSaveFolder();
    return folder.empty() ? folder : folder + L"Setting";
}

// Without its folder the save file would land where no later start looks (the working folder):
// the player is told, as of any save that cannot be made, and nothing is read or written.
std::string CProfileManager::SaveFolderMissing()
{
    const std::string error = "the folder '" + Native(WantedSaveFolder()) + "' cannot be made";
    ReportSaveFailure(error);
    return error;
}

void CProfileManager::SetSaveFailureNotice(std::function<void(const std::string&)> notice)
{
    m_saveFailureNotice = std::move(notice);
}

void CProfileManager::SetSavingEnabled(bool on, const std::string& reason)
{
    m_savingOff = !on;
    m_savingOffToTell.clear();
    if (!on) Log("Saving is off for this run: " + reason + "\n");
}

void CProfileManager::SetSavingOffAndTell(const std::string& reason)
{
    SetSavingEnabled(false, reason);
    m_savingOffToTell = reason;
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
    if (path.empty()) {
        m_lastSaveError = SaveFolderMissing();
        return;
    }
    if (m_keepAsideBeforeSaving) {
        if (!KeepDamagedSaveFile(path)) return;
        m_keepAsideBeforeSaving = false;
    }
    Core::CMemoryOutputStream out;
    out.WriteUInt32(kFileTag);
    GetCurrentProfile().fullScreen = EngineWindowed() ? 0 : 1;
    CGameData& data = CGameData::Instance();
    WriteProfileList(data.profiles, data.currentProfileName, out);
    const std::string image(out.Bytes().begin(), out.Bytes().end());
    const std::string backupError = KeepBackup(path, image);
    const std::string error = platform::ReplaceFileContents(path, image, m_beforeReplace);
    m_lastSaveError = error;
    if (!error.empty()) {
        ReportSaveFailure(error); // which says all the player needs to know
        return;
    }
    m_lastWholeImage = image;
    if (!backupError.empty() && !m_backupFailureTold) {
        m_backupFailureTold = true;
        Tell(FolderText(L"BackupFailed", L"No spare copy of your save can be kept in the folder {0}. Your progress "
                                         L"is still saved, but a damaged save could not be mended from the copy."),
             backupError);
    }
}

// A backup that did not read whole may hold profiles found nowhere else: it is copied aside before
// it is replaced, and stays when no copy can be made. Saving goes on without a backup either way;
// the failure, if any.
std::string CProfileManager::KeepBackup(const std::string& path, const std::string& image)
{
    if (m_lastWholeImage.empty() || m_lastWholeImage == image) return {};
    if (!m_backupBlocked.empty()) return m_backupBlocked; // it may hold profiles: never replaced
    const std::string backup = BackupPath(path);
    std::string error;
    if (m_keepBackupAside) {
        std::string copy;
        error = m_backupTooLarge ? platform::MoveAside(backup, copy) : platform::KeepCopyAside(backup, copy);
        if (error.empty()) {
            Log("The damaged backup '" + backup + "' was kept as '" + copy + "'\n");
            m_keepBackupAside = m_backupTooLarge = false;
        }
    }
    if (error.empty()) error = platform::ReplaceFileContents(backup, m_lastWholeImage);
    if (!error.empty()) Log("The save file's backup could not be written: " + error + "\n");
    return error;
}

std::string CProfileManager::BackupPath(const std::string& path) { return path + ".bak"; }

void CProfileManager::ReportSaveFailure(const std::string& error)
{
    Log("The game could not be saved: " + error + "\n");
    if (m_playerTold) return;
    m_playerTold = true;
    Tell(FolderText(L"SaveFailed", kSaveFailedText), error);
}

// A text of group "UI" with {0} filled in; the fallback where the texts are not loaded (or lack it).
std::wstring CProfileManager::TextWith(const wchar_t* id, const wchar_t* fallback, const std::wstring& value)
{
    std::wstring text = Core::GetText(id, L"UI");
    if (text.find(L"{0}") == std::wstring::npos) text = fallback;
    return Core::FormatWithWString(text, value);
}

std::wstring CProfileManager::FolderText(const wchar_t* id, const wchar_t* fallback)
{
    const std::string native = Native(WantedSaveFolder());
    return TextWith(id, fallback, Core::Utf8ToWide(native.empty() ? "." : native));
}

void CProfileManager::Tell(const std::wstring& text, const std::string& reason)
{
    if (m_saveFailureNotice)
        m_saveFailureNotice(Core::WideToUtf8(text) + (reason.empty() ? "" : "\n" + reason));
    else
        m_pendingNotice = m_pendingNotice ? *m_pendingNotice + L"\n\n" + text : text;
}

std::optional<std::wstring> CProfileManager::TakeSaveFailureMessage()
{
    std::optional<std::wstring> text = std::move(m_pendingNotice);
    m_pendingNotice.reset();
    return text;
}

void CProfileManager::ReturnSaveFailureMessage(std::wstring text)
{
    if (text.empty()) return;
    m_pendingNotice = m_pendingNotice ? text + L"\n\n" + *m_pendingNotice : std::move(text);
}

// The damaged file is copied aside, verified whole, before anything may replace it; when no copy
// can be made the live file stays. One too large to read is moved aside as it is.
bool CProfileManager::KeepDamagedSaveFile(const std::string& path)
{
    std::string copy;
    const std::string error =
        m_saveFileTooLarge ? platform::MoveAside(path, copy) : platform::KeepCopyAside(path, copy);
    if (!error.empty()) {
        m_lastSaveError = error; // nothing is saved over the damaged file
        ReportSaveFailure(error);
        return false;
    }
    Log("The damaged save file '" + path + "' was kept as '" + copy + "'\n");
    m_saveFileTooLarge = false;
    return true;
}

void CProfileManager::Load()
{
    m_keepAsideBeforeSaving = m_keepBackupAside = m_saveFileBlocked = m_playerTold = m_backupFailureTold = false;
    m_saveFileTooLarge = m_backupTooLarge = false;
    m_backupBlocked.clear();
    m_lastWholeImage.clear();
    m_lastSaveError.clear();
    m_pendingNotice.reset();
    if (!m_savingOffToTell.empty()) {
        m_playerTold = true;
        Tell(FolderText(L"SaveFailed", kSaveFailedText), m_savingOffToTell);
    }
    const std::string path = Native(SettingPath());
    if (path.empty()) {
        SaveFolderMissing();
        m_saveFileBlocked = true; // told now: this run saves nothing
        return ApplySettings();
    }
    if (!m_savingOff) { // this copy holds the lock: no other one is writing
        platform::RemoveLeftoverNewFiles(path);
        platform::RemoveLeftoverNewFiles(BackupPath(path));
    }
    std::string bytes, error;
    SaveImage live;
    bool lost = false; // the player's last save did not read whole, or is gone
    const bool there = platform::ReadWholeFile(path, bytes, error, SaveImage::kMaxFileBytes, &m_saveFileTooLarge);
    if (m_saveFileTooLarge) {
        // Longer than any save: damaged, and kept aside unread before the next save.
        m_keepAsideBeforeSaving = lost = true;
        Log("The save file '" + path + "' is damaged: " + error + ", more than any save holds\n");
    } else if (there) {
        live = ReadSaveImage(bytes);
        if (live.read == ProfileListRead::Whole)
            m_lastWholeImage = bytes;
        else
            KeepAsideLater(path, live);
        lost = live.read != ProfileListRead::Whole;
    } else if (platform::GetPathKind(path) != platform::PathKind::Missing) {
        // There, but not for us to read (permissions, a folder, a loop of links): the player's
        // profiles may be in it, so this run neither overwrites it nor saves, and says so.
        m_saveFileBlocked = true;
        Log("The save file '" + path + "' cannot be read (" + error +
            "): the defaults are used and nothing is saved this run\n");
        ReportSaveFailure("the save file '" + path + "' cannot be read: " + error);
    }
    bool backupThere = false;
    SaveImage backup = ReadBackup(path, backupThere);
    // A backup without its save file, read or not: the player's last profiles are not there.
    lost = lost || (backupThere && !there && !m_saveFileBlocked);
    if (live.read != ProfileListRead::Whole) {
        const bool fromFile = !live.profiles.empty();
        live = MergeWithBackup(live, backup);
        RecoverCurrentName(live);
        if (lost && !m_saveFileBlocked && !there && !m_saveFileTooLarge && !m_backupBlocked.empty())
            Tell(FolderText(L"SaveUnreadable", L"Your last save cannot be opened, so the game starts afresh. The "
                                               L"file that holds it is left as it is in the folder {0}."));
        else if (lost && !m_saveFileBlocked)
            TellWhatWasKept(live, fromFile);
    }
    Adopt(std::move(live));
    ApplySettings();
}

// Another version, damaged or cut short: kept aside before anything is saved over it.
void CProfileManager::KeepAsideLater(const std::string& path, const SaveImage& live)
{
    m_keepAsideBeforeSaving = true;
    const bool cut = live.read == ProfileListRead::Cut;
    Log(std::string("The save file '") + path + "' is " + (cut ? "cut short" : "damaged") +
        (live.profiles.empty() ? ": nothing of it can be used\n" : ": the profiles read whole are kept\n"));
}

// The backup of the save before the last. One that is there but does not read whole is copied
// aside before it is ever replaced; a whole one stands for the last whole save when the save file
// did not read whole. One that cannot be read at all is left as it is: there tells whether a file
// (that may hold profiles) is there, read or not.
SaveImage CProfileManager::ReadBackup(const std::string& path, bool& there)
{
    std::string bytes, error;
    const std::string backupPath = BackupPath(path);
    if (!platform::ReadWholeFile(backupPath, bytes, error, SaveImage::kMaxFileBytes, &m_backupTooLarge)) {
        if (m_backupTooLarge) {
            there = m_keepBackupAside = true;
            Log("The save file's backup '" + backupPath + "' is damaged: " + error + ", more than any save holds\n");
            return {};
        }
        const platform::PathKind kind = platform::GetPathKind(backupPath);
        there = kind == platform::PathKind::File || kind == platform::PathKind::Unreadable;
        if (kind != platform::PathKind::Missing) {
            m_backupBlocked = "the save file's backup '" + backupPath + "' cannot be read: " + error;
            Log("The save file's backup '" + backupPath + "' cannot be read (" + error +
                "): it is left as it is and no backup is kept this run\n");
        }
        return {};
    }
    there = true;
    SaveImage backup = ReadSaveImage(bytes);
    if (backup.read != ProfileListRead::Whole) {
        m_keepBackupAside = true;
        Log("The save file's backup '" + backupPath + "' is damaged or cut short\n");
    } else if (m_lastWholeImage.empty()) {
        Log("The save file's backup '" + backupPath + "' is used\n");
        m_lastWholeImage = bytes;
    }
    return backup;
}

void CProfileManager::TellWhatWasKept(const SaveImage& kept, bool fromFile)
{
    std::wstring names;
    for (const auto& [name, record] : kept.profiles)
        if (!name.empty()) names += (names.empty() ? L"" : L", ") + name;
    if (kept.read == ProfileListRead::Damaged || names.empty())
        Tell(FolderText(L"SaveLost", L"Your last save could not be read and nothing in it could be kept, so the "
                                     L"game starts afresh. The damaged file is kept aside in the folder {0}."));
    else if (fromFile)
        Tell(TextWith(L"SavePartlyKept",
                      L"Your last save could not be read in full. Everything that could be read has been kept, "
                      L"and the rest taken from the save before it where there was one. Players kept: {0}.",
                      names));
    else
        Tell(TextWith(L"SaveFromBackup",
                      L"Your last save could not be read, so the game has gone back to the save before it: "
                      L"your latest progress may be missing. Players kept: {0}.",
                      names));
}

void CProfileManager::Adopt(SaveImage image)
{
    if (image.read == ProfileListRead::Damaged && image.profiles.empty()) return; // the game data's profiles stay
    CGameData& data = CGameData::Instance();
    data.profiles = std::move(image.profiles);
    data.currentProfileName = std::move(image.current);
}

// The start-up mode, read before the engine opens its window so that no switch happens then.
// Anything short of a whole file leaves the decision to the default.
std::optional<bool> CProfileManager::SavedFullScreen()
{
    auto stream = Core::CDataInputStream::Create();
    const std::wstring path = SettingPath();
    if (path.empty() || !stream->Open(NativeWide(path))) return std::nullopt;
    if (static_cast<std::uint64_t>(stream->Available()) > SaveImage::kMaxFileBytes) return std::nullopt;
    if (stream->Available() < 4 || stream->ReadUInt32() != kFileTag) return std::nullopt;
    ProfileMap profiles;
    std::wstring current;
    if (ReadProfileListUpToTheCut(profiles, current, *stream) != ProfileListRead::Whole) return std::nullopt;
    const auto it = profiles.find(current);
    if (it == profiles.end()) return std::nullopt;
    return it->second.fullScreen != 0;
}

} // namespace State
