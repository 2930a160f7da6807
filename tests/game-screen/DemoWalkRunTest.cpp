// Scripted: a new player presses Play on the title and walks the demo room in the real program.
#include "GameRunKit.h"
#include "game/scene/DialogStrategy.h"
#include "game/scene/InventoryStrategy.h"
#include "game/screens/HelpScreen.h"
#include <iostream>

namespace {

using namespace gamescreentest;

class DemoWalkRunTest : public GameRunTest {};

TEST_F(DemoWalkRunTest, Explore)
{
    StartProgram();
    Core::THolder<CGameScreen> game = PressPlay();
    ASSERT_TRUE(game);
    std::cout << "players current=" << (CGameData::Instance().currentProfileName == L"Player") << "\n";
    std::cout << "scene " << game->GetPlayer()->GetSceneName() << " strategies " << game->GetPlayer()->GetStrategies().size() << "\n";
    auto dialog = Strategy<ISpy::CDialogStrategy>(*game);
    std::cout << "dialog window " << bool(dialog->DialogWindow) << "\n";
    if (dialog->DialogWindow) {
        auto p = dialog->DialogWindow->LocalToWorld({0, 0});
        std::cout << "window at " << p.x << "," << p.y << " visible " << dialog->DialogWindow->IsVisible() << "\n";
    }
    for (int i = 0; i < 40 && dialog->DialogWindow; ++i) {
        RunFrames(20);
        if (dialog->DialogWindow && !dialog->DialogWindow->Busy) ClickAt(512, 300);
    }
    std::cout << "dialog window after " << bool(dialog->DialogWindow) << "\n";
    RunFrames(20);
    std::cout << "top is help " << bool(TopAs<CHelpScreen>()) << "\n";
    for (auto& l : engine->LogLines()) std::cout << "LOG " << l << "\n";
}

} // namespace
