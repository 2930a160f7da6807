/*
 * Sends simulated mouse steps through a panel and checks which controls hear of them, and in what
 * order. The panel and its buttons append to one shared log, so a single comparison covers both
 * the choice of button and the sequence. The test panel hands out its buttons and its parts as two
 * separate lists, which the mouse reaches by different rules: buttons compete for a press, parts
 * handle the mouse themselves.
 */
#include "game/scene/GamePanel.h"
#include "support/ControlTestBase.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace ISpy;

using testsupport::Step;

namespace {

// Records its own mouse events into a shared log.
class LoggingButton : public Core::UI::CControlBase {
public:
    LoggingButton(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}
    void OnMouseDown(const Core::Vector2&, Core::Input::Key) override { m_log.push_back(m_name + " down"); }
    void OnMouseUp(const Core::Vector2&, Core::Input::Key) override { m_log.push_back(m_name + " up"); }

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

class TestPanel : public CGamePanel {
public:
    explicit TestPanel(std::vector<std::string>& log) : m_log(log) {}
    ControlList GetButtons() override { return buttons; }
    ControlList GetParts() override { return parts; }
    Core::THolder<Core::CComponent> RoleOf(std::wstring_view) const override { return nullptr; }
    // These overrides log and do not call the base handlers. The buttons still get their presses,
    // so passing a press on to a button must not depend on these handlers.
    void OnMouseDown(const Core::Vector2&, Core::Input::Key) override { m_log.push_back("panel down"); }
    void OnMouseUp(const Core::Vector2&, Core::Input::Key) override { m_log.push_back("panel up"); }
    void OnMouseUpOutside(const Core::Vector2&, Core::Input::Key) override { m_log.push_back("panel up outside"); }
    void OnMouseEnter() override { m_log.push_back("panel enter"); }
    void OnMouseLeave() override { m_log.push_back("panel leave"); }

    ControlList buttons;
    ControlList parts;

private:
    std::vector<std::string>& m_log;
};

class GamePanelTest : public testsupport::ControlTestBase {
protected:
    Core::THolder<TestPanel> MakePanel(std::vector<std::pair<std::string, int>> buttons)
    {
        auto panel = Root(Core::Make<TestPanel>(log));
        for (const auto& [name, layer] : buttons) {
            auto button = Core::Make<LoggingButton>(name, log);
            // The edges go in as left, right, top, bottom. All buttons share this square, so a
            // press at 150, 150 hits each of them and the layer has to decide.
            button->SetHitRect(Core::Rect(100, 200, 100, 200));
            button->SetLayer(layer);
            panel->buttons.push_back(button);
        }
        return panel;
    }
    std::vector<std::string> log;
};

TEST_F(GamePanelTest, OnlyTheTopmostHitButtonTakesThePress)
{
    struct Case {
        std::vector<std::pair<std::string, int>> buttons;
        std::string pressed;
    };
    // The higher layer wins wherever it stands in the list, as the first two cases show by
    // swapping the order. With equal layers the earlier button in the list wins.
    const Case cases[] = {
        {{{"low", 1}, {"high", 5}}, "high"},
        {{{"high", 5}, {"low", 1}}, "high"},
        {{{"first", 3}, {"second", 3}}, "first"},
    };
    for (const auto& c : cases) {
        log.clear();
        auto panel = MakePanel(c.buttons);
        Frame(*panel, Step{150, 150, true}, 0.016f);
        // The third value of a step is the press and the fourth the release.
        Frame(*panel, Step{150, 150, false, true}, 0.016f);
        // For both press and release the panel hears first, then the chosen button. The losing
        // button must leave no entry at all.
        const std::vector<std::string> expected = {"panel enter", "panel down", c.pressed + " down", "panel up",
                                                   c.pressed + " up"};
        EXPECT_EQ(log, expected) << c.pressed;
        // Takes this case's panel away before the next one is made, so two panels never share the
        // mouse.
        RemoveRoots();
    }
}

TEST_F(GamePanelTest, APressReleasedAwayFromAllButtonsRaisesNoUp)
{
    auto panel = MakePanel({{"one", 1}});
    Frame(*panel, Step{150, 150, true}, 0.016f);
    // The release lies outside the panel too. The panel logs that the mouse left it, but neither
    // "up" nor "up outside", and it must not stay pressed or hovered.
    Frame(*panel, Step{500, 500, false, true}, 0.016f);
    const std::vector<std::string> expected = {"panel enter", "panel down", "one down", "panel leave"};
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(panel->IsPressed());
    EXPECT_FALSE(panel->IsHovered());
}

TEST_F(GamePanelTest, PartsProcessTheMouseEveryFrame)
{
    auto panel = MakePanel({{"one", 1}});
    auto part = Core::Make<LoggingButton>("part", log);
    // Covers the whole 1024 by 768 screen, including the button's square.
    part->SetHitRect(Core::Rect(0, 1024, 0, 768));
    panel->parts.push_back(part);
    Frame(*panel, Step{150, 150, true}, 0.016f);
    // Searches the log instead of comparing it whole, so the order among the panel, the button and
    // the part stays open.
    EXPECT_NE(std::find(log.begin(), log.end(), "part down"), log.end());
    EXPECT_TRUE(part->IsHovered());
}

} // namespace
