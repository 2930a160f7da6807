/*
 * Creates, selects, renames, deletes and resets player profiles, and pushes a profile's settings
 * to the sound manager, the engine and the cursor. The profiles and the current name live in
 * CGameData; this class holds only hooks and the cursor factory. ResetProfile builds a profile
 * from the scene and inset definitions, so the game data has to be loaded before it runs. The
 * setters change the current profile and the running game together but do not save.
 */
#include "state/ProfileManager.h"
#include "state/GameData.h"
#include "core2/FramedAnimationDescription.h"
#include "core2/GameSound.h"
#include "core2/InputManager.h"
#include "platform/EngineInterface.h"
#include <cmath>
#include <ctime>

namespace State {

namespace {

// The engine object, counted for the length of one call.
class EngineRef {
public:
    // The engine may be null, so test the object before using the arrow, which hands the pointer
    // out unchecked.
    EngineRef() : m_engine(hgeCreate(ENGINE_VERSION)) {}
    ~EngineRef()
    {
        if (m_engine) m_engine->Release();
    }
    // A copy would release the same reference twice.
    EngineRef(const EngineRef&) = delete;
    EngineRef& operator=(const EngineRef&) = delete;
    EngineInterface* operator->() const { return m_engine; }
    explicit operator bool() const { return m_engine != nullptr; }

private:
    EngineInterface* m_engine;
};

// The sound manager takes whole volumes 0..100; a damaged save file may hold anything.
int VolumeToInt(float volume)
{
    // Written as a negation so that NaN, which fails every comparison, also gives 0. The upper
    // bound is tested before the cast because converting an out-of-range float to int is
    // undefined; 49.9 gives 49.
    if (!(volume > 0.0f)) return 0;
    return volume >= 100.0f ? 100 : static_cast<int>(std::trunc(volume));
}

// ResetProfile raises these scenes from status 1 to 2. The strings must equal scene keys of the
// game data, since an unknown one would get a nearly empty state of its own.
const char* const kChapterStartScenes[] = {"ProfessorsRoom_0",
                                           "ControlRoom_1",
                                           "ThirdClassGeneralRoom_2",
                                           "FirstClassStaircase_3",
                                           "ForecastleWellDeck_4",
                                           "FirstClassParlorSuite_5",
                                           "SmokeRoom_6"};

// Starting values for a new profile's known characters, under upper-case ids without spaces.
const std::pair<const wchar_t*, std::uint8_t> kKnownCharacters[] = {
    {L"PROFESSORKELLGARD", 1},  {L"PROFESSORKELLGARDSCENE", 1}, {L"PLAYER", 1},
    {L"RICHARDBARTHOLOMEW", 0}, {L"SOPHIAASHCOMBE", 1},         {L"DAISYVENSTRY", 0},
    {L"CHARLESQUARRIN", 0},     {L"MILESPETTIGROVE", 1},        {L"JIMMYBRACKNEY", 0},
    {L"JIMMYBRACKNEYSCENE", 1}, {L"MRSAMBERLINE", 0},           {L"TIBERIO", 0},
    {L"TIBERIOSCENE", 1},       {L"CAPTAINPENRICK", 1},         {L"OFFICERTALBROOK", 1},
    {L"OFFICERWENDLOW", 1},     {L"PURSERDUNSTERY", 0},         {L"FENWOLD", 0},
    {L"WILLIAMTULLIMER", 0},
};

// Builds a profile's private starting state, so that play changes the copy and the definition can
// serve the next new profile.
SceneState NewSceneState(const SceneDef& def)
{
    SceneState s;
    for (const auto& [name, object] : def.objects) {
        ObjectState& state = Core::InsertKeyed(s.objects, name);
        state.present = object.present;
        state.enabled = object.enabled;
    }
    for (const auto& [name, ambient] : def.ambients)
        Core::InsertKeyed(s.ambientSounds, name).flag = ambient.on;
    for (const SceneTriggerDef& trigger : def.sceneTriggers)
        Core::InsertKeyed(s.triggerStates, trigger.name).flag = trigger.flag;
    s.kind = def.kind;
    s.stateChanged = 1;
    s.stateName = "entry";
    s.sceneKey = def.sceneKey;
    s.visited = 0;
    s.status = 1;
    return s;
}

InsetState NewInsetState(const InsetDef& def)
{
    InsetState s;
    s.name = def.name;
    for (const auto& [name, object] : def.objects) {
        ObjectState& state = Core::InsertKeyed(s.objects, name);
        state.present = object.present;
        state.enabled = object.enabled;
    }
    return s;
}

} // namespace

CProfileManager::CProfileManager()
{
    // The lambda looks the profile up at each call instead of keeping a reference, so the cache
    // follows a change of profile. Capturing this is sound because the instance behind Instance()
    // lives until the program ends.
    Core::SetFrameDescriptionCacheProvider(
        [this]() -> FrameDescriptionCache& { return GetCurrentProfile().frameAnimations; });
}

CProfileManager& CProfileManager::Instance()
{
    static CProfileManager manager;
    return manager;
}

ProfileMap& CProfileManager::GetProfiles() { return CGameData::Instance().profiles; }

ProfileRecord& CProfileManager::GetCurrentProfile()
{
    CGameData& data = CGameData::Instance();
    // Inserts an entry when the current name has none, so there is always something to return, but
    // such an entry has not been through ResetProfile.
    return Core::InsertKeyed(data.profiles, data.currentProfileName);
}

void CProfileManager::GetProfileNames(std::vector<std::wstring>& names)
{
    // The empty name is the fallback profile and is left out of the list; names are appended to
    // what the caller passed.
    for (const auto& [name, profile] : GetProfiles())
        if (!name.empty()) names.push_back(name);
}

bool CProfileManager::SelectProfile(const std::wstring& name, bool apply)
{
    CGameData& data = CGameData::Instance();
    // False means that nothing changed: the name is unknown or already current.
    if (!data.profiles.contains(name) || name == data.currentProfileName) return false;
    data.currentProfileName = name;
    if (apply) ApplySettings();
    Save();
    return true;
}

// True only when a new profile was made, which is then neither selected nor saved here. Switching
// to an existing one also returns false.
bool CProfileManager::CreateProfile(const std::wstring& name, bool selectExisting)
{
    CGameData& data = CGameData::Instance();
    if (!name.empty() && !data.profiles.contains(name)) {
        Core::InsertKeyed(data.profiles, name);
        ResetProfile(name);
        return true;
    }
    if (selectExisting && data.profiles.contains(name) && name != data.currentProfileName) {
        data.currentProfileName = name;
        Save();
    }
    return false;
}

bool CProfileManager::RenameProfile(const std::wstring& oldName, const std::wstring& newName)
{
    if (oldName == newName) return true;
    ProfileMap& profiles = GetProfiles();
    if (oldName.empty() || newName.empty() || !profiles.contains(oldName) || profiles.contains(newName)) return false;
    // Noted before the change, as the old name is about to disappear from the store.
    const bool wasCurrent = CGameData::Instance().currentProfileName == oldName;
    ProfileRecord copy = profiles.at(oldName);
    profiles.insert_or_assign(newName, std::move(copy));
    profiles.erase(oldName);
    // Has to follow the insertion, because SelectProfile refuses unknown names. The settings are
    // the same ones, so they are not applied again; the call also saves.
    if (wasCurrent) SelectProfile(newName, false);
    return true;
}

// The entry goes first; only a deleted current profile hands over to another (the first named
// one left, else the empty name), so the deleted name can neither stay current nor come back.
bool CProfileManager::DeleteProfile(const std::wstring& name)
{
    CGameData& data = CGameData::Instance();
    if (name.empty() || !data.profiles.contains(name)) return false;
    data.profiles.erase(name);
    if (data.currentProfileName == name) {
        std::vector<std::wstring> names;
        GetProfileNames(names);
        const std::wstring next = names.empty() ? std::wstring() : names.front();
        // Only the empty name can be missing here, as any other came from the list; it then gets a
        // profile with default settings.
        if (!data.profiles.contains(next)) ResetProfile(next);
        data.currentProfileName = next;
    }
    Save();
    return true;
}

void CProfileManager::ResetProfile(const std::wstring& name)
{
    CGameData& data = CGameData::Instance();
    ProfileRecord& p = Core::InsertKeyed(data.profiles, name);
    p.resetTime = static_cast<std::int64_t>(std::time(nullptr));
    p.musicVolume = 50.0f;
    p.soundVolume = 100.0f;
    p.ambientVolume = 70.0f;
    p.fullScreen = p.wideScreen = p.customCursor = 1;
    p.customCursorOption = 1;
    p.confirmExit = p.showTutorials = 1;
    p.location = "ProfessorsRoom";
    p.hintRecharge = 30.0f;
    p.chapter = 0;
    p.mapAvailable = p.journalAvailable = 0;
    p.visitedLocations.push_back("MainMenu");
    for (const auto& [key, def] : data.scenes)
        p.scenes.insert_or_assign(key, NewSceneState(def));
    for (const auto& [key, def] : data.insets)
        p.insets.insert_or_assign(key, NewInsetState(def));
    // Must come after the scene loop, which would otherwise overwrite the status with 1.
    for (const char* key : kChapterStartScenes)
        Core::InsertKeyed(p.scenes, key).status = 2;
    // A copy, so play leaves the new-game template untouched.
    p.gameState = data.newGameState;
    for (const auto& [id, value] : kKnownCharacters)
        p.knownCharacters[id] = value;
    p.journalEntry = 0;
}

void CProfileManager::SetFullScreen(bool on)
{
    GetCurrentProfile().fullScreen = on ? 1 : 0;
    // The engine's switch is for windowed mode, hence the inversion. The profile is updated even
    // when no engine is up.
    if (EngineRef engine; engine) engine->System_SetStateBool(Windowed, !on);
}

void CProfileManager::SetWideScreen(bool on)
{
    GetCurrentProfile().wideScreen = on ? 1 : 0;
    if (EngineRef engine; engine) engine->System_SetStateBool(WideScreen, on);
}

void CProfileManager::SetCustomCursor(bool on)
{
    GetCurrentProfile().customCursor = on ? 1 : 0;
    // Stays empty when the cursor is turned off or no factory was set, and is handed on in that
    // state.
    Core::THolder<Core::CComponent> cursor;
    if (on && m_cursorFactory) cursor = m_cursorFactory();
    Core::Input::GetInputManager().SetCursor(cursor);
    if (EngineRef engine; engine) engine->System_SetStateBool(HideMouse, on);
}

// The profile keeps the exact value while the sound manager gets the clamped whole one: 64.9 is
// stored, 64 is sent. Other types are ignored.
void CProfileManager::SetVolume(int type, float volume)
{
    ProfileRecord& p = GetCurrentProfile();
    Core::CGameSound& sound = Core::GetGameSound();
    switch (type) {
    case 0:
        p.soundVolume = volume;
        sound.SetSoundVolume(VolumeToInt(volume));
        break;
    case 1:
        p.musicVolume = volume;
        sound.SetMusicVolume(VolumeToInt(volume));
        break;
    case 2:
        p.ambientVolume = volume;
        sound.SetAmbientVolume(VolumeToInt(volume));
        break;
    default: break;
    }
}

void CProfileManager::ApplySettings()
{
    // Must precede GetCurrentProfile, which would insert a bare entry and so hide that the store
    // was empty.
    if (GetProfiles().empty()) ResetProfile(std::wstring());
    const ProfileRecord& p = GetCurrentProfile();
    Core::CGameSound& sound = Core::GetGameSound();
    sound.SetMusicVolume(VolumeToInt(p.musicVolume));
    sound.SetSoundVolume(VolumeToInt(p.soundVolume));
    sound.SetAmbientVolume(VolumeToInt(p.ambientVolume));
    if (EngineRef engine; engine) {
        engine->System_SetStateBool(Windowed, p.fullScreen == 0);
        engine->System_SetStateBool(WideScreen, p.wideScreen != 0);
    }
    // Also writes the flag back to the profile as 0 or 1.
    SetCustomCursor(p.customCursor != 0);
}

void CProfileManager::SetCursorFactory(std::function<Core::THolder<Core::CComponent>()> factory)
{
    // Used at the next SetCustomCursor, so set it before ApplySettings if the cursor is to appear
    // then.
    m_cursorFactory = std::move(factory);
}

void CProfileManager::SetBeforeReplaceHook(std::function<void()> hook) { m_beforeReplace = std::move(hook); }

} // namespace State
