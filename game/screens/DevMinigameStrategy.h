#pragma once
// Stands in for the game screen's other strategies around a puzzle opened by the developer: a remark
// is logged and closed at once, the puzzle's completion event is logged, and the closing puzzle
// hands over to the next screen.
#include "game/scene/ScreenStrategyBase.h"
#include <functional>
#include <list>
#include <string>

namespace Screens {

class CDevMinigameStrategy : public ISpy::CScreenStrategyBase {
public:
    using ClosedHandler = std::function<void()>;

    explicit CDevMinigameStrategy(ClosedHandler onClosed) : m_onClosed(std::move(onClosed)) {}

    std::list<ISpy::ScreenValueType> GetValueTypes() override;
    void OnValue(ISpy::ScreenValueType type, const ISpy::CScreenValueData& data) override;

private:
    ClosedHandler m_onClosed;
};

} // namespace Screens
