/*
 * These tests run the profile manager against the game data, the sound groups, the engine's
 * display states and the setting file. Most set up records directly through Data(), make a call
 * through Manager(), and then check both its return value and what it left behind. Whether the
 * setting file exists shows if an operation saved, so a check for its absence must come before the
 * first call that writes it. Replacing CGameData with a blank one and calling Load stands for a
 * restart: what is found afterwards came from the file or from Load's defaults.
 */
#include "support/ProfileFixture.h"

using namespace State;

namespace {

using Names = std::vector<std::wstring>;

Names ProfileNames()
{
    // The manager leaves out the record with the empty name, so the result can be empty while one
    // profile exists.
    Names names;
    CProfileManager::Instance().GetProfileNames(names);
    return names;
}

TEST_F(ProfileTest, StartUpWithoutSaveFileCreatesTheEmptyNameProfileAndAppliesIt)
{
    Manager().Load();

    ASSERT_EQ(Data().profiles.size(), 1u);
    EXPECT_EQ(Data().currentProfileName, L"");
    const ProfileRecord& p = Manager().GetCurrentProfile();
    EXPECT_EQ(p.musicVolume, 50.0f);
    EXPECT_EQ(p.soundVolume, 100.0f);
    EXPECT_EQ(p.ambientVolume, 70.0f);
    EXPECT_EQ(p.fullScreen, 1);
    EXPECT_EQ(p.wideScreen, 1);
    EXPECT_EQ(p.customCursor, 1);
    EXPECT_EQ(p.location, "ProfessorsRoom");
    EXPECT_EQ(p.chapter, 0);
    EXPECT_EQ(p.visitedLocations, std::vector<std::string>{"MainMenu"});
    EXPECT_GT(p.resetTime, 0);

    // Load also applies the record it made. The volumes reach the three sound groups, fullScreen 1
    // turns Windowed off, and customCursor 1 hides the system mouse.
    auto& sound = Core::GetGameSound();
    EXPECT_EQ(sound.GetGroupVolume(Core::CGameSound::MusicGroup), 50);
    EXPECT_EQ(sound.GetGroupVolume(Core::CGameSound::SoundGroup), 100);
    EXPECT_EQ(sound.GetGroupVolume(Core::CGameSound::AmbientGroup), 70);
    EXPECT_FALSE(m_engine->System_GetStateBool(Windowed));
    EXPECT_TRUE(m_engine->System_GetStateBool(WideScreen));
    EXPECT_TRUE(m_engine->System_GetStateBool(HideMouse));
    EXPECT_TRUE(ProfileNames().empty());
}

TEST_F(ProfileTest, ResetProfileBuildsANewGameFromTheGameData)
{
    // The definitions are filled in before the reset, which builds the profile's own scene and
    // inset states from them. Only some fields are set, so the checks can tell copied values from
    // defaults: "rope" ends enabled, "dial" does not.
    SceneDef& scene = Data().scenes["Deck_1"];
    scene.kind = 1;
    Core::InsertKeyed(scene.objects, "rope").present = 1;
    scene.objects["rope"].enabled = 1;
    scene.objects["rope"].makeMask = 1;
    Core::InsertKeyed(scene.ambients, "wind").on = 1;
    scene.sceneTriggers.push_back(SceneTriggerDef{1, 5, "smoke", 0});
    InsetDef& inset = Data().insets["Safe"];
    Core::InsertKeyed(inset.objects, "dial").present = 1;
    Data().newGameState.tubepuzzleLevels.resize(3);

    Manager().ResetProfile(L"Ann");

    const ProfileRecord& p = Data().profiles.at(L"Ann");
    EXPECT_EQ(p.displayName, L"Ann");
    const SceneState& s = p.scenes.at("Deck_1");
    EXPECT_EQ(s.sceneKey, "Deck_1");
    EXPECT_EQ(s.kind, 1);
    EXPECT_EQ(s.stateName, "entry");
    EXPECT_EQ(s.stateChanged, 1);
    EXPECT_EQ(s.status, 1);
    EXPECT_EQ(s.objects.at("rope").present, 1);
    EXPECT_EQ(s.objects.at("rope").enabled, 1);
    EXPECT_EQ(s.ambientSounds.at("wind").flag, 1);
    // The scene's triggers are a plain list in the definition but are stored in the profile by
    // name, here "smoke".
    EXPECT_EQ(s.triggerStates.at("smoke").flag, 1);
    EXPECT_EQ(p.insets.at("Safe").objects.at("dial").present, 1);
    EXPECT_EQ(p.insets.at("Safe").objects.at("dial").enabled, 0);
    // This test defines none of these three scenes, yet the reset gives the profile a state for
    // each, with status 2 where Deck_1 has 1.
    for (const char* first : {"ProfessorsRoom_0", "ControlRoom_1", "SmokeRoom_6"}) {
        EXPECT_EQ(p.scenes.at(first).status, 2) << first;
        EXPECT_EQ(p.scenes.at(first).sceneKey, first);
    }
    EXPECT_EQ(p.gameState.tubepuzzleLevels.size(), 3u);
    EXPECT_EQ(p.knownCharacters.at(L"PLAYER"), 1);
    EXPECT_EQ(p.knownCharacters.at(L"TIBERIO"), 0);
    // Characters not yet known are entries too, with the value 0, so the size counts all 19 names
    // and not just the known ones.
    EXPECT_EQ(p.knownCharacters.size(), 19u);
}

TEST_F(ProfileTest, SelectRules)
{
    Manager().CreateProfile(L"Ann", false);
    Manager().CreateProfile(L"Bob", false);
    // The current name is set directly, so no setting file is written before the check for its
    // absence.
    Data().currentProfileName = L"Ann";

    EXPECT_FALSE(Manager().SelectProfile(L"Ann", false)); // already current
    EXPECT_FALSE(std::filesystem::exists(SettingFile()));
    EXPECT_FALSE(Manager().SelectProfile(L"Nobody", false));

    // Only a real change of profile returns true, and with true as the second argument this one is
    // saved as well.
    EXPECT_TRUE(Manager().SelectProfile(L"Bob", true));
    EXPECT_EQ(Data().currentProfileName, L"Bob");
    EXPECT_TRUE(std::filesystem::exists(SettingFile()));
}

TEST_F(ProfileTest, CreateRules)
{
    Manager().CreateProfile(L"Ann", false);
    Data().currentProfileName = L"Ann";

    EXPECT_TRUE(Manager().CreateProfile(L"Bob", false));
    EXPECT_EQ(Data().currentProfileName, L"Ann");
    EXPECT_EQ(Data().profiles.at(L"Bob").musicVolume, 50.0f);
    EXPECT_EQ(Data().profiles.at(L"Bob").displayName, L"Bob");
    EXPECT_FALSE(std::filesystem::exists(SettingFile()));

    // The changed chapter marks the record: had the refused creation reset it, the 4 would be
    // gone.
    Data().profiles.at(L"Bob").chapter = 4;
    EXPECT_FALSE(Manager().CreateProfile(L"Bob", false));
    EXPECT_EQ(Data().profiles.at(L"Bob").chapter, 4);
    EXPECT_EQ(Data().currentProfileName, L"Ann");

    EXPECT_FALSE(Manager().CreateProfile(L"", false));
    EXPECT_FALSE(Data().profiles.contains(L""));

    // The return value tells whether a profile was created, not whether one was selected: it is
    // false here although Bob becomes current and the file is written.
    EXPECT_FALSE(Manager().CreateProfile(L"Bob", true)); // selects the existing one
    EXPECT_EQ(Data().currentProfileName, L"Bob");
    EXPECT_TRUE(std::filesystem::exists(SettingFile()));
}

TEST_F(ProfileTest, RenameRules)
{
    Manager().CreateProfile(L"Ann", false);
    Manager().CreateProfile(L"Bob", false);
    Data().currentProfileName = L"Ann";

    // Renaming a profile to its own name counts as success, but like the three refusals after it,
    // it writes no file.
    EXPECT_TRUE(Manager().RenameProfile(L"Ann", L"Ann"));
    EXPECT_FALSE(Manager().RenameProfile(L"Ann", L"Bob"));
    EXPECT_FALSE(Manager().RenameProfile(L"Ann", L""));
    EXPECT_FALSE(Manager().RenameProfile(L"Nobody", L"Cid"));
    EXPECT_FALSE(std::filesystem::exists(SettingFile()));

    // The chapter shows that the whole record moves to the new key, while displayName is changed
    // to match it.
    Data().profiles.at(L"Bob").chapter = 2;
    EXPECT_TRUE(Manager().RenameProfile(L"Bob", L"Cid")); // not current: nothing saved
    EXPECT_EQ(Data().profiles.at(L"Cid").chapter, 2);
    EXPECT_EQ(Data().profiles.at(L"Cid").displayName, L"Cid");
    EXPECT_FALSE(Data().profiles.contains(L"Bob"));
    EXPECT_EQ(Data().currentProfileName, L"Ann");

    // Renaming the current profile must also carry the current name along, or it would point at a
    // key that no longer exists. This time the file is written.
    EXPECT_TRUE(Manager().RenameProfile(L"Ann", L"Dee"));
    EXPECT_EQ(Data().currentProfileName, L"Dee");
    EXPECT_TRUE(std::filesystem::exists(SettingFile()));
    EXPECT_EQ(ProfileNames(), (Names{L"Cid", L"Dee"}));
}

TEST_F(ProfileTest, DeleteRules)
{
    for (const wchar_t* name : {L"Ann", L"Bob", L"Cid"})
        Manager().CreateProfile(name, false);
    // Bob stands between Ann and Cid, so the deletions below can cover a profile that is not
    // current, then the current one, then the last one.
    Data().currentProfileName = L"Bob";

    EXPECT_FALSE(Manager().DeleteProfile(L""));
    EXPECT_FALSE(Manager().DeleteProfile(L"Nobody"));

    // Not current: the current profile stays.
    EXPECT_TRUE(Manager().DeleteProfile(L"Cid"));
    EXPECT_EQ(Data().currentProfileName, L"Bob");
    EXPECT_EQ(ProfileNames(), (Names{L"Ann", L"Bob"}));

    // Current: the first named profile left takes over.
    EXPECT_TRUE(Manager().DeleteProfile(L"Bob"));
    EXPECT_EQ(Data().currentProfileName, L"Ann");
    EXPECT_EQ(ProfileNames(), Names{L"Ann"});

    // The last named one: the empty name, as a new game.
    EXPECT_TRUE(Manager().DeleteProfile(L"Ann"));
    EXPECT_EQ(Data().currentProfileName, L"");
    ASSERT_TRUE(Data().profiles.contains(L""));
    EXPECT_EQ(Data().profiles.at(L"").location, "ProfessorsRoom");
    EXPECT_TRUE(ProfileNames().empty());

    // What was saved does not bring a deleted name back.
    CGameData::Instance() = CGameData{};
    // The data in memory is blank now, so Ann, Bob or Cid could only come back from the file. The
    // single profile found is the one with the empty name.
    Manager().Load();
    EXPECT_EQ(Data().currentProfileName, L"");
    EXPECT_EQ(Data().profiles.size(), 1u);
}

TEST_F(ProfileTest, GetCurrentProfileCreatesTheRecordUnderTheCurrentName)
{
    Data().currentProfileName = L"Eve";
    // No record named Eve exists yet, so this call creates it. It returns a reference into the
    // game data, which is why the chapter set through it is part of what Save writes.
    ProfileRecord& p = Manager().GetCurrentProfile();
    p.chapter = 5;
    EXPECT_EQ(p.displayName, L"Eve");
    Manager().Save();
    // This replaces the map that holds the record, so p must not be used from here on.
    CGameData::Instance() = CGameData{};
    Manager().Load();
    EXPECT_EQ(Data().currentProfileName, L"Eve");
    EXPECT_EQ(Manager().GetCurrentProfile().chapter, 5);
}

// The type given to SetVolume and the sound group are separate numberings, so each case names
// both. The expected value is the whole number that the group receives.
struct VolumeCase {
    int type;
    float value;
    int group;
    int expected;
};

TEST_F(ProfileTest, SetVolumeStoresTheFloatAndPassesItTruncated)
{
    Manager().ResetProfile(L"");
    // The fractions are chosen to tell cutting off from rounding: 49.9 must give 49 and 99.99 must
    // give 99. Type 2 comes twice, so the ambient volume ends at 0 and not at 99.99.
    const VolumeCase cases[] = {{1, 49.9f, Core::CGameSound::MusicGroup, 49},
                                {0, 12.5f, Core::CGameSound::SoundGroup, 12},
                                {2, 99.99f, Core::CGameSound::AmbientGroup, 99},
                                {2, 0.0f, Core::CGameSound::AmbientGroup, 0}};
    for (const VolumeCase& c : cases) {
        Manager().SetVolume(c.type, c.value);
        EXPECT_EQ(Core::GetGameSound().GetGroupVolume(c.group), c.expected) << c.type << " " << c.value;
    }
    const ProfileRecord& p = Manager().GetCurrentProfile();
    EXPECT_EQ(p.musicVolume, 49.9f);
    EXPECT_EQ(p.soundVolume, 12.5f);
    EXPECT_EQ(p.ambientVolume, 0.0f);

    // This is a copy, since p refers to the live record and would change along with it. Type 7 is
    // none of 0, 1 and 2 and must leave the record as it was.
    const ProfileRecord before = p;
    Manager().SetVolume(7, 30.0f);
    EXPECT_TRUE(RecordsEqual(before, Manager().GetCurrentProfile()));
}

TEST_F(ProfileTest, DisplaySettersReachTheEngine)
{
    Manager().ResetProfile(L"");
    // The profile stores full screen while the engine stores windowed, so the value is turned
    // round on its way.
    Manager().SetFullScreen(false);
    EXPECT_TRUE(m_engine->System_GetStateBool(Windowed));
    EXPECT_EQ(Manager().GetCurrentProfile().fullScreen, 0);
    Manager().SetWideScreen(false);
    EXPECT_FALSE(m_engine->System_GetStateBool(WideScreen));
    Manager().SetCustomCursor(false);
    EXPECT_FALSE(m_engine->System_GetStateBool(HideMouse));
    EXPECT_EQ(Manager().GetCurrentProfile().customCursor, 0);
}

} // namespace

namespace {

TEST_F(ProfileTest, CustomCursorGoesToTheInputManager)
{
    Manager().ResetProfile(L"");
    int made = 0;
    // The counter shows that turning the cursor on calls the factory once, and the component it
    // returns becomes the input manager's cursor.
    Manager().SetCursorFactory([&made]() -> Core::THolder<Core::CComponent> {
        ++made;
        return Core::CContainer::Create();
    });
    Manager().SetCustomCursor(true);
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(Core::Input::GetInputManager().GetCursor().IsNull());
    EXPECT_TRUE(m_engine->System_GetStateBool(HideMouse));

    Manager().SetCustomCursor(false);
    EXPECT_TRUE(Core::Input::GetInputManager().GetCursor().IsNull());
    EXPECT_FALSE(m_engine->System_GetStateBool(HideMouse));
    // The factory holds a reference to the local counter, so it is taken away before the test
    // returns; a later call would reach a variable that is gone.
    Manager().SetCursorFactory(nullptr);
}

TEST_F(ProfileTest, FrameAnimationCacheIsTheCurrentProfiles)
{
    Data().currentProfileName = L"Ann";
    // The entry lands in Ann's record, which this test never created beforehand: asking for the
    // cache makes the record under the current name.
    Core::InsertKeyed(Core::CurrentFrameDescriptionCache(), "Images\\Effects\\Plate\\Plate.xml").sheetPath = "sheet";
    EXPECT_EQ(Data().profiles.at(L"Ann").frameAnimations.at("Images\\Effects\\Plate\\Plate.xml").sheetPath, "sheet");
    // Changing the name alone is enough to lead the next call to Bob's empty cache. A reference to
    // the cache taken earlier would still be Ann's, so it has to be asked for again after a
    // switch.
    Data().currentProfileName = L"Bob";
    EXPECT_TRUE(Core::CurrentFrameDescriptionCache().empty());
}

} // namespace
