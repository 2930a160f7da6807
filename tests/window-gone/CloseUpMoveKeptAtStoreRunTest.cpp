// The well deck's tile locks keep the click that opens them: stored while that click's slide still
// runs, or while quick clicks wait behind it (0, 1 and 6 frames after the last click), the room's
// records are those the lock leaves once every click has played out and it has opened.
#include "core2/UI/ScreenManager.h"
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include "core2/TextTable.h"
#include "support/RecordText.h"
#include "support/TileLockRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace {

struct LockCase {
    const char* name;
    const char* item;
    // Clicked one after another, each once its slide has ended.
    const char* slow;
    // Then clicked quickly, 0.1 s apart: the later ones wait behind the running slide.
    const char* quick;
};

class CloseUpMoveKeptAtStoreRunTest : public testsupport::TileLockRun, public testing::WithParamInterface<LockCase> {
protected:
    // The rooms and close-ups as the profile holds them.
    static std::string StoredRooms()
    {
        Core::UI::CScreenManager::Instance().StoreStates();
        const State::ProfileRecord& profile = State::CProfileManager::Instance().GetCurrentProfile();
        return testsupport::RecordText::Of(profile.insets) + testsupport::RecordText::Of(profile.scenes);
    }
    void ClickColumns(const std::string& columns, bool quick)
    {
        std::istringstream words(columns);
        for (std::string name; words >> name;) {
            const auto button = m_lock->GetButtons().find(name);
            ASSERT_TRUE(button != m_lock->GetButtons().end() && button->second) << name;
            const Core::Rect b = button->second->GetBounds();
            const Core::Vector2 at{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
            Pointer(at.x, at.y, 1, true);
            Pointer(at.x, at.y, 1, false, true);
            if (!quick) RunUntil([&] { return !host->GetInset() || !m_lock->IsBusy(); }, 60);
        }
    }
    // The lock opened afresh, its slow clicks made and settled, its quick ones made.
    void Play()
    {
        if (m_started) {
            Application::Instance().Shutdown();
            m_started = false;
            m_lock = nullptr;
            room = nullptr;
            host = nullptr;
            State::CGameData::Instance() = State::CGameData{};
            Core::GetTextTable().Clear();
            std::filesystem::remove_all(m_dir.Path() / "data");
            StartEngine(testsupport::kDemoContent);
            clickFrames = kQuickClick;
        }
        m_lock = OpenLock(GetParam().item);
        ASSERT_TRUE(m_lock) << GetParam().item;
        ASSERT_NO_FATAL_FAILURE(ClickColumns(GetParam().slow, false));
        RunFrames(10);
        ASSERT_NO_FATAL_FAILURE(ClickColumns(GetParam().quick, true));
    }

    Core::THolder<ISpy::CNauticalLock> m_lock;
};

TEST_P(CloseUpMoveKeptAtStoreRunTest, StoredMidSlideAsOpened)
{
    ASSERT_NO_FATAL_FAILURE(Play());
    RunFrames(60);
    ASSERT_FALSE(host->GetInset()) << GetParam().name << ": the lock did not open";
    const std::string opened = StoredRooms();
    for (int frames : {0, 1, 6}) {
        ASSERT_NO_FATAL_FAILURE(Play());
        RunFrames(frames);
        EXPECT_EQ(StoredRooms(), opened) << GetParam().name << ": stored " << frames << " frames after the last click";
    }
}

const LockCase kLocks[] = {
    {"LowerLockFourthClick", "it_tilelockA", "button0 button4 button0", "button3"},
    {"LowerLockQuickClicks", "it_tilelockA", "", "button1 button3 button1 button4"},
    {"UpperLockQuickClicks", "it_tilelock", "button2 button2", "button2 button3 button4"},
};

INSTANTIATE_TEST_SUITE_P(Locks, CloseUpMoveKeptAtStoreRunTest, testing::ValuesIn(kLocks),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
