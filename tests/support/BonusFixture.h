#pragma once
// The bonus screen over the title with the demo wallpapers, and a desktop of its own: the pictures
// folder inside the test's folder and a stand-in for the desktop's settings tool that only logs
// its arguments, so no test ever changes the real desktop.
#include "support/DialogFixture.h"
#include "support/ProfileFixture.h"
#include "game/screens/BonusScreen.h"
#include "game/screens/DialogPattern.h"
#include <algorithm>
#include <sys/stat.h>

// The settings tool found on PATH logs each argument on a line of FAKE_TOOL_LOG, and answers a
// "get" with the picture last set.
class FakeDesktop {
public:
    void Install(const std::filesystem::path& root)
    {
        m_root = root;
        std::filesystem::create_directories(Pictures());
        std::filesystem::create_directories(root / "bin");
        const auto tool = root / "bin" / "gsettings";
        // It keeps the picture it was given and prints it back when asked, as a desktop does.
        std::ofstream(tool) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> \"$FAKE_TOOL_LOG\"\n"
                               "[ \"$1 $3\" = 'set picture-uri' ] && printf '%s' \"$4\" > \"$FAKE_TOOL_LOG.kept\"\n"
                               "[ \"$1\" = get ] && IFS= read -r kept < \"$FAKE_TOOL_LOG.kept\"; [ \"$1\" = get ] && "
                               "printf \"'%s'\\n\" \"$kept\"\n"
                               "exit 0\n";
        ::chmod(tool.c_str(), 0755);
        m_env.Set("PATH", (root / "bin").string());
        m_env.Set("FAKE_TOOL_LOG", (root / "tool.log").string());
        m_env.Set("HOME", (root / "home").string());
        m_env.Set("XDG_PICTURES_DIR", Pictures().string());
    }
    std::filesystem::path Pictures() const { return m_root / "pictures"; }
    std::string ToolLog() const { return ReadBytes(m_root / "tool.log"); }
    static std::string ReadBytes(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    ScopedEnv& Env() { return m_env; }

private:
    std::filesystem::path m_root;
    ScopedEnv m_env;
};

class BonusFixture : public DialogFixture {
protected:
    void SetUp() override
    {
        m_desktop.Install(m_dir.Path() / "desktop");
        testsupport::CopyDemoContent(m_dir.Str() + "/content",
                                     {"images/Wallpapers", "images/lock_wallpapers.png", "images/black_hole.png",
                                      "images/Minigames/CryptographicSequenser/cryptoBack.png",
                                      "images/Insets/References/closeBtn.png"});
        DialogFixture::SetUp();
        Profile().visitedLocations = {"MainMenu"};
    }
    static State::ProfileRecord& Profile() { return State::CProfileManager::Instance().GetCurrentProfile(); }
    std::filesystem::path ContentFile(const std::string& path) const { return m_dir.Path() / "content" / path; }

    Core::THolder<Screens::CBonusScreen> Open()
    {
        const Core::THolder<Screens::CBonusScreen> bonus = Screens::PushDialog<Screens::CBonusScreen>(Top());
        RunFrames(1);
        return bonus;
    }
    // Frames until the dialog's own queue (a cross-fade) has run out.
    bool FadeDone(const Core::THolder<Screens::CBonusScreen>& bonus)
    {
        return RunUntil([&] { return bonus->GetRunningActions().empty(); }, 40);
    }
    template <class T>
    static void Press(const Core::THolder<T>& button)
    {
        DialogFixture::Press(button);
    }

    FakeDesktop m_desktop;
};

// The picture's pixels as the engine holds them.
inline std::vector<std::uint32_t> PixelsOf(const Core::THolder<Core::CSprite>& sprite)
{
    const Core::THolder<Core::CTextureResource>& resource = sprite->GetResource();
    const std::uint32_t* pixels = resource->LockPixels(true);
    if (!pixels) return {};
    const auto& sheet = resource->GetSheet();
    std::vector<std::uint32_t> copy(pixels, pixels + std::size_t(sheet->GetWidth()) * sheet->GetHeight());
    resource->UnlockPixels();
    return copy;
}

inline bool IsGrey(const std::vector<std::uint32_t>& pixels)
{
    return !pixels.empty() && std::all_of(pixels.begin(), pixels.end(), [](std::uint32_t p) {
        return ((p >> 16) & 0xFF) == ((p >> 8) & 0xFF) && ((p >> 8) & 0xFF) == (p & 0xFF);
    });
}
