#pragma once
// The developer viewer: one generated visual on a dark ground with its name on top, opened as the
// first screen when the developer attribute "DevAnimation" names it. Once the screen runs, a comic
// is started and an animation that does not play by itself is played; a click shows it afresh.
#include "core2/Container.h"
#include "core2/IContainerR.h"
#include "core2/Label.h"
#include "core2/UI/ScreenBase.h"
#include <string>

namespace Screens {

class CDevViewerScreen : public Core::UI::CScreenBase {
public:
    // The creator of a viewer of the visual named by a class of the generated catalogue
    // ("Comix3_outro") or by a folder and its key ("Backs/WirelessRoom_light").
    static Core::THolder<Core::IContainerR> Factory(const std::string& name);

    explicit CDevViewerScreen(std::string name);

    void Activate() override;
    void OnUpdate(const float& dt) override;
    void OnClick(const Core::Vector2& point, Core::Input::Key key) override;
    void Remove(bool unloadTextures) override;

    // Shows a new object of the visual in place of the old one.
    void Restart();

    const std::string& GetSubjectName() const { return m_name; }
    Core::THolder<Core::CContainer> GetSubject() const { return m_subject; }
    Core::THolder<Core::CLabel> GetTitle() const { return m_title; }

private:
    void DropSubject();
    void StartSubject();

    std::string m_name;
    Core::THolder<Core::CContainer> m_subject;
    Core::THolder<Core::CLabel> m_title;
    bool m_startPending = false;
};

// A new object of the named visual (see Factory), or empty when nothing has that name.
Core::THolder<Core::CContainer> CreateDevSubject(const std::string& name);

} // namespace Screens
