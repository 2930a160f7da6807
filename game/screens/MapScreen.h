#pragma once
// The ship map: the current chapter's rooms with their map states and lights. A click on an open
// room travels there, through its opening cut scene the first time; the map has no other way out.
#include "core2/Holder.h"
#include "core2/IContainerR.h"
#include "core2/Label.h"
#include "core2/UI/DialogScreen.h"
#include "game/screens/ShipMapBase.h"
#include <cstdint>
#include <string>

namespace Screens {

class CMapScreen : public Core::UI::CDialogScreen<Core::UI::DialogResult> {
public:
    static constexpr std::int32_t kLastChapter = 6;

    static Core::THolder<CMapScreen>& Create(Core::THolder<CMapScreen>& out);
    ~CMapScreen() override;

    void Init() override;
    // In cheat mode "U" opens every room of the shown map, on this screen only.
    void OnChar(wchar_t ch) override;
    virtual void OnRoomClick(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point,
                             Core::Input::Key key);

    const Core::THolder<Screens::CShipMapBase>& GetChapterMap() const { return m_chapterMap; }
    // The line at the map's foot that tells how the map is left.
    const Core::THolder<Core::CLabel>& GetHint() const { return m_hint; }
    // The chapter whose map shows: the profile's, clamped to the chapters that have a map.
    std::int32_t GetChapter() const { return m_chapter; }
    static std::int32_t ClampChapter(std::int32_t chapter);

protected:
    // The map of that chapter from the Chapters folder; empty when none is registered.
    virtual Core::THolder<Screens::CShipMapBase> CreateChapterMap(std::int32_t chapter);

private:
    void AddHint();
    void SetUpRoom(const std::string& room, Screens::CMapButton& button);
    void Travel(const Screens::CMapButton& button);
    void LeaveTo(Core::THolder<Core::IContainerR> next);
    std::string SceneKey(const std::string& room) const { return room + "_" + std::to_string(m_chapter); }
    static void ShowOpen(Screens::CMapButton& button, bool open);
    static void HideLights(Screens::CMapButton& button);

    Core::THolder<Screens::CShipMapBase> m_chapterMap;
    Core::THolder<Core::CLabel> m_hint;
    std::int32_t m_chapter = 0;
    // The change already started: a second click must not queue another.
    bool m_leaving = false;
};

} // namespace Screens
