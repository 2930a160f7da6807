#pragma once
// Stands in for the game screen's other strategies around a puzzle opened by the developer: a remark
// is logged and shown in the game's remark bubble over the puzzle, whose frame comes back when the
// bubble has gone (the board plays meanwhile), the puzzle's completion event is logged, and the
// closing puzzle hands over to the next screen.
#include "core2/Animation.h"
#include "core2/Holder.h"
#include "core2/UI/ControlBase.h"
#include "game/scene/ScreenStrategyBase.h"
#include <functional>
#include <list>
#include <string>

namespace Screens {

class CDevMinigameStrategy : public ISpy::CScreenStrategyBase {
public:
    using ClosedHandler = std::function<void()>;

    // layer: where the remark bubble shows (the screen's "UI" layer, centred on the screen).
    CDevMinigameStrategy(ClosedHandler onClosed, Core::THolder<Core::UI::CControlBase> layer)
        : m_onClosed(std::move(onClosed)), m_layer(std::move(layer))
    {}

    std::list<ISpy::ScreenValueType> GetValueTypes() override;
    void OnValue(ISpy::ScreenValueType type, const ISpy::CScreenValueData& data) override;
    void Leave() override;
    void Update(float dt) override;

private:
    void ShowRemark(const std::string& key);
    void DropRemark();
    void Resume();

    ClosedHandler m_onClosed;
    Core::THolder<Core::UI::CControlBase> m_layer;
    Core::THolder<Core::CAnimation> m_tip;
    float m_resumeIn = 0; // seconds until the frame comes back
};

} // namespace Screens
