#pragma once
// Fixture of the inset puzzles' tests: look doubles for the dial, the nautical lock and the
// slider (made by the tests, drawn nowhere), a scene player for their `Screen`, and a host control
// that the puzzles join as an inset's "Helper" would.
#include "core2/Animation.h"
#include "core2/Container.h"
#include "core2/Rect.h"
#include "game/scene/AttacheSlider.h"
#include "game/scene/NauticalLock.h"
#include "game/scene/SafeLock.h"
#include "support/scene/SceneHarness.h"
#include <string>

namespace insetlocks {

using namespace testsupport::scene;

// A picture that hit-tests its box, from its origin to the right and down, wherever it stands.
class CPictureDouble : public Core::CContainer {
public:
    static Core::THolder<CPictureDouble> Create(const std::wstring& name, float width, float height);
    bool HitTest(const Core::Vector2& point) override;
    float width = 0, height = 0;
};

// The dial's centre ("Lock") stands at (200, 300); the skip button covers 600..700 x 500..540;
// "SkipSpot" is built at (600, 560).
class CSafeLockDouble : public ISpy::CSafeLock {
public:
    static constexpr float kCentreX = 200.0f, kCentreY = 300.0f;
    CSafeLockDouble();
    PartHolder& GetLock(PartHolder& out) override { return out = lock; }
    ControlHolder& GetSkip(ControlHolder& out) override { return out = skip; }
    PartHolder& GetSkipSpot(PartHolder& out) override { return out = spot; }
    PartHolder lock, spot;
    ControlHolder skip;
};

// Buttons "button0" to "button4" at (100 + 120 i, 200), each 106 x 178; the lock takes clicks
// anywhere in 0..800 x 0..600.
class CNauticalLockDouble : public ISpy::CNauticalLock {
public:
    static float ButtonX(int column) { return 100.0f + 120.0f * static_cast<float>(column); }
    static constexpr float kButtonY = 200.0f;
    CNauticalLockDouble();
    ButtonMap& GetButtons() override { return buttons; }
    PartHolder& GetBackLock(PartHolder& out) override { return out = backLock; }
    ButtonMap buttons;
    PartHolder backLock;
};

// A cursor 30 x 30 around its own position, wherever the track has moved it.
class CCursorDouble : public Core::UI::CControlBase {
public:
    bool HitTest(const Core::Vector2& point) override;
};

// The slider stands at (x, 400); its timeline moves "Cursor" and "Bottom" from x -170 to 40, so
// the track spans screen x - 170 to x + 40 at y 400.
class CSliderDouble : public ISpy::CAttacheSlider {
public:
    static constexpr float kY = 400.0f, kStartX = -170.0f, kEndX = 40.0f;
    explicit CSliderDouble(float x);
    ControlHolder& GetCursor(ControlHolder& out) override { return out = cursor; }
    PartHolder& GetBottom(PartHolder& out) override { return out = bottom; }
    PartHolder& GetTop(PartHolder& out) override { return out = top; }
    ControlHolder cursor;
    PartHolder bottom, top;
};

class LockTest : public SceneTest {
protected:
    void TearDown() override;
    // A scene player on the scene key ("Location_chapter") for the puzzles' `Screen`.
    void StartScene(const std::string& key = "Deck_0");
    // Joins the puzzle to a host control (which runs its Init) and hands it the scene player.
    template <class T>
    Core::THolder<T> Host(Core::THolder<T> special)
    {
        Join(Core::THolder<ISpy::CInsetSpecialBase>(special));
        return special;
    }
    // One frame: the pointer at (x, y), the left button pressed or released in it, then the host's
    // mouse routing and update.
    void Step(float x, float y, bool press = false, bool release = false, float dt = 1.0f / 60);
    // How often a sound whose name contains the text has been played.
    int Played(const std::string& sound);
    // Counts the puzzle's reports.
    void CountReports(ISpy::CInsetSpecialBase& special);
    void OnReport(bool solved) { reports += solved ? 1 : 100; }

    Core::THolder<Core::UI::CControlBase> host;
    int reports = 0;

private:
    void Join(Core::THolder<ISpy::CInsetSpecialBase> special);
};

} // namespace insetlocks
