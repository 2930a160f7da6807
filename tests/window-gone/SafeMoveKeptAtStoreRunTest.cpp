// The safe keeps the turn that opens it, and the room keeps what that opening gives: stored 0, 1 and
// 6 frames after the dial is let go on its third number (its coin still on its way to the row), the
// profile holds the rooms, close-ups and inventory the game holds once all has come to rest.
#include "core2/UI/ScreenManager.h"
#include "state/ProfileManager.h"
#include "state/GameData.h"
#include "core2/TextTable.h"
#include "support/RecordText.h"
#include "support/RemarkRunTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class SafeMoveKeptAtStoreRunTest : public blindplay::RemarkRunTest {
protected:
    static std::string StoredRoom()
    {
        Core::UI::CScreenManager::Instance().StoreStates();
        const State::ProfileRecord& profile = State::CProfileManager::Instance().GetCurrentProfile();
        return testsupport::RecordText::Of(profile.insets) + testsupport::RecordText::Of(profile.scenes) +
               testsupport::RecordText::Of(profile.inventory);
    }
    // The safe opened afresh and dialled to its first two numbers, then turned to the third and let
    // go there.
    void OpenTheSafe()
    {
        if (m_started) {
            m_safe = SafeDial{};
            Application::Instance().Shutdown();
            m_started = false;
            State::CGameData::Instance() = State::CGameData{};
            Core::GetTextTable().Clear();
            std::filesystem::remove_all(m_dir.Path() / "data");
            StartEngine(testsupport::kDemoContent);
            clickFrames = kQuickClick;
        }
        ASSERT_NO_FATAL_FAILURE(OpenSafeDial(m_safe));
        const std::vector<float> numbers = m_safe.special->GetCombination();
        ASSERT_EQ(numbers.size(), 3u);
        for (std::size_t n = 0; n < 3; ++n) {
            if (n == 2) m_beforeLast = StoredRoom();
            DragRing(m_safe, numbers[n], 4.71f, 12, 40);
            if (n < 2) RunFrames(5);
        }
    }

    SafeDial m_safe;
    std::string m_beforeLast;
};

TEST_F(SafeMoveKeptAtStoreRunTest, StoredAsTheOpenedSafeLeavesTheRoom)
{
    ASSERT_NO_FATAL_FAILURE(OpenTheSafe());
    RunFrames(100);
    ASSERT_EQ(m_safe.special->GetStep(), 3) << "the safe did not open";
    const std::string opened = StoredRoom();
    ASSERT_NE(opened, m_beforeLast) << "opening the safe changed nothing stored";
    for (int frames : {0, 1, 6}) {
        ASSERT_NO_FATAL_FAILURE(OpenTheSafe());
        RunFrames(frames);
        EXPECT_EQ(StoredRoom(), opened) << "stored " << frames << " frames after the safe's last number";
    }
}

} // namespace
