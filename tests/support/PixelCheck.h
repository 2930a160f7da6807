#pragma once
// What the player sees, checked over the quads one frame drew on the headless engine:
// (1) every control the player can click now shows at a point where it answers a press: the
//     topmost quad there that is opaque or its own belongs to it (translucent quads above it are
//     allowed); a control that draws nothing itself (an area over a picture) is left out;
// (2) every shown text lies wholly inside the screen, and every shown control stands on it, at
//     least in part (a heads-up panel lowered out of the way is part of the design, a cut text not).
// A fault names the offender and the quad that covers it. The check reads the recorded quads and
// the textures' pixels, never the back buffer, so it works with pixel drawing off.
//
//   const auto quads = testsupport::FrameQuads(engine, [&] { RunFrames(1); });
//   testsupport::PixelCheck check(engine, quads);
//   EXPECT_THAT(check.CheckScreen(Top()), testing::IsEmpty());
#include "core2/Component.h"
#include "core2/Holder.h"
#include "core2/Label.h"
#include "core2/Rect.h"
#include "core2/UI/ControlBase.h"
#include "core2/Vector2.h"
#include "platform/HeadlessEngine.h"

#include <functional>
#include <string>
#include <vector>

namespace Core::UI {
class CScreenBase;
}

namespace testsupport {

// The middle of the game's screen, where a puzzle's board is centred.
inline const Core::Vector2 kScreenCentre{512, 384};

// The middle of a drawn quad: where a player would point at what it shows.
inline Core::Vector2 QuadMiddle(const platform::RecordedQuad& recorded)
{
    Core::Vector2 middle{0, 0};
    for (const auto& v : recorded.quad.v)
        middle = middle + Core::Vector2{v.x, v.y} * 0.25f;
    return middle;
}

// The quads drawn to the screen (not to render targets) while `draw` runs.
std::vector<platform::RecordedQuad> FrameQuads(platform::HeadlessEngine& engine, const std::function<void()>& draw);

// Runs `draw` with the back buffer's pixels drawn (the headless engine skips them by default), then
// puts both switches back as they were.
void DrawFrameWithPixels(platform::HeadlessEngine& engine, const std::function<void()>& draw);

// The frame that `draw` draws, with pixel drawing on for it, written as a PNG (false on failure).
bool SaveFramePng(platform::HeadlessEngine& engine, const std::function<void()>& draw, const std::string& path);
// The same frame saved as <name>.png for a look by eye, when $QUENLITH_SCREEN_PNGS names a folder.
void SaveFramePngIfAsked(platform::HeadlessEngine& engine, const std::function<void()>& draw, const std::string& name);

class PixelCheck {
public:
    static constexpr float kScreenWidth = 1024, kScreenHeight = 768;
    // At or above this alpha (of 255) a quad hides what lies under it.
    static constexpr unsigned kOpaque = 180;

    // The quads in drawing order; their owners are looked up among the open screens' trees.
    PixelCheck(const platform::HeadlessEngine& engine, std::vector<platform::RecordedQuad> quads);

    // Both checks over the screen: its clickable controls, and its shown texts and controls.
    std::vector<std::string> CheckScreen(const Core::THolder<Core::UI::CScreenBase>& screen);
    // (1) for one part that answers presses (a control, an inset part, a puzzle piece): the
    // points of its bounds where `hits` says yes (its own hit test when empty).
    std::vector<std::string> CheckVisible(const std::string& name, const Core::THolder<Core::CComponent>& part,
                                          std::function<bool(const Core::Vector2&)> hits = {});
    // (1) at one point: the part's own quad shows there, nothing opaque of another part over it.
    bool ShowsAt(const Core::CComponent& part, const Core::Vector2& p) const;
    // Who shows at the point: the path of the topmost opaque or owned quad's drawable ("nothing").
    std::string ShownAt(const Core::Vector2& p) const;

    // (2) for a shown text or box: wholly inside.
    std::vector<std::string> CheckInside(const std::string& name, const Core::THolder<Core::CComponent>& part);
    // (2) for a shown text: every glyph it draws on the screen, but those that a window narrower
    // than the screen clips away (a scrolled roll).
    std::vector<std::string> CheckTextInside(const std::string& name,
                                             const Core::THolder<Core::CComponent>& text) const;
    // (2) for a shown control: on the screen at least in part.
    std::vector<std::string> CheckOnScreen(const std::string& name, const Core::THolder<Core::CComponent>& part);

    // (3) for a shown text or box: no opaque quad of another part drawn after it lies over the centre
    // of any quad it draws (a panel raised over a tutorial's words).
    std::vector<std::string> CheckUncovered(const std::string& name, const Core::THolder<Core::CComponent>& part) const;

    // Two shown parts drawn apart: no quad of the one lies, at its centre, on an opaque pixel of the
    // other (a text over a picture beside it, two texts over each other).
    std::vector<std::string> CheckApart(const std::string& nameA, const Core::THolder<Core::CComponent>& a,
                                        const std::string& nameB, const Core::THolder<Core::CComponent>& b) const;

    // Some quad of the frame but the pointer's is opaque at the point (additive ones never are).
    bool OpaqueAt(const Core::Vector2& p) const;

    // The name path of a component ("GameScreen/UI/MapButton").
    static std::string PathOf(const Core::CComponent& component);
    // Shown: it and every parent visible, and its alpha down the tree above zero.
    static bool Shown(Core::CComponent& component);
    // The first label under `part` (depth first, `part` too) whose text `wanted` takes, shown and
    // all but opaque: words a player reads now. Empty when there is none.
    static Core::THolder<Core::CLabel> ShownLabel(const Core::THolder<Core::CComponent>& part,
                                                  const std::function<bool(const std::wstring&)>& wanted);

private:
    struct Owned {
        Core::CComponent* owner = nullptr; // null when no drawable of the open screens drew it
        bool pointer = false;              // drawn over everything by the pointer's layer
    };
    enum class Cover { Own, Foreign, None };

    void FindOwners();
    bool Contains(const platform::RecordedQuad& quad, const Core::Vector2& p, float& s, float& t) const;
    unsigned AlphaAt(const platform::RecordedQuad& quad, float s, float t) const;
    // What shows at the point over the part: its own quad, a foreign opaque one (index), or none.
    Cover TopAt(const Core::CComponent& part, const Core::Vector2& p, size_t& index) const;
    std::string Describe(size_t index) const;
    // Some quad of the frame that the part or its subtree drew is not wholly transparent.
    bool DrawsAny(const Core::CComponent& part) const;

    const platform::HeadlessEngine& m_engine;
    std::vector<platform::RecordedQuad> m_quads;
    std::vector<Owned> m_owners;
};

} // namespace testsupport
