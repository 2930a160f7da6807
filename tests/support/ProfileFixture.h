/*
 * Gives each test its own folders and a known starting state for the singletons it shares with
 * other tests. SetUp points the environment into a temporary folder, then installs the engine,
 * swaps the sound layer and clears the game data and the manager's callbacks; the file helpers
 * work on paths in that same folder. TearDown clears the shared state first, and the variables
 * return to their old values only when the fixture object is destroyed.
 */
#pragma once
// A profile manager over a fresh game data, a headless engine, a recording sound layer and
// per-user folders inside a temporary folder.
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include "state/RecordIO.h"
#include "core2/Container.h"
#include "core2/FramedAnimationDescription.h"
#include "core2/GameSound.h"
#include "core2/InputManager.h"
#include "core2/MemoryOutputStream.h"
#include "core2/StringUtils.h"
#include "platform/HeadlessEngine.h"
#include "platform/FakeSoundLayer.h"
#include "support/TempDir.h"
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <optional>

class ScopedEnv {
public:
    void Set(const char* name, const std::string& value)
    {
        Remember(name);
        ::setenv(name, value.c_str(), 1);
    }
    void Unset(const char* name)
    {
        Remember(name);
        ::unsetenv(name);
    }
    ~ScopedEnv()
    {
        for (const auto& [name, value] : m_saved) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }

private:
    // Keeps the value from before the first change only: with HOME at A, setting B and then C
    // still leaves A saved. It has to run before the variable is changed.
    void Remember(const char* name)
    {
        if (m_saved.count(name)) return;
        const char* old = std::getenv(name);
        // An empty optional means the variable was unset, which differs from set to an empty
        // string. The text is copied because a later setenv may invalidate the pointer.
        m_saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    std::map<std::string, std::optional<std::string>> m_saved;
};

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_env.Set("HOME", (m_dir.Path() / "home").string());
        m_env.Set("XDG_DATA_HOME", (m_dir.Path() / "data").string());
        m_env.Set("XDG_CONFIG_HOME", (m_dir.Path() / "config").string());
        m_env.Unset("XDG_PICTURES_DIR");
        std::filesystem::create_directories(m_dir.Path() / "home");
        ::setenv("SDL_AUDIODRIVER", "dummy", 0); // in case the sound manager starts on a real layer first
        m_engine = &platform::InstallHeadlessEngine();
        Core::GetGameSound().Restart(std::make_unique<platform::CFakeSoundLayer>());
        State::CGameData::Instance() = State::CGameData{};
        // The manager outlives each test, so callbacks set by an earlier one would still be in
        // place here.
        Manager().SetBeforeReplaceHook(nullptr);
        Manager().SetCursorFactory(nullptr);
    }
    void TearDown() override
    {
        Manager().SetBeforeReplaceHook(nullptr);
        State::CGameData::Instance() = State::CGameData{};
    }

    static State::CProfileManager& Manager() { return State::CProfileManager::Instance(); }
    static State::CGameData& Data() { return State::CGameData::Instance(); }

    std::filesystem::path SaveFolder() const { return m_dir.Path() / "data" / "Quenlith"; }
    std::filesystem::path SettingFile() const { return SaveFolder() / "Setting"; }

    // A file that cannot be opened reads as an empty string, just like an empty file.
    static std::string ReadFile(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void WriteFile(const std::filesystem::path& path, const std::string& bytes)
    {
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of this statement, so the bytes are written out
        // before the function returns.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    // A valid save file image of these profiles.
    static std::string SaveImage(const State::ProfileMap& profiles, const std::wstring& current)
    {
        Core::CMemoryOutputStream out;
        out.WriteUInt32(State::CProfileManager::kFileTag);
        State::WriteProfileList(profiles, current, out);
        return std::string(out.Bytes().begin(), out.Bytes().end());
    }

    // Declared before m_env, so on destruction the variables are restored while this object still
    // exists.
    testsupport::TempDir m_dir;
    ScopedEnv m_env;
    platform::HeadlessEngine* m_engine = nullptr;
};
