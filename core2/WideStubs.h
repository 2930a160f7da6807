#pragma once
// Fills the two side areas that the engine leaves free when the 1024 x 768 picture is shown on a
// wider display. It lives in the render device's overlay scene. No part of the game gives it
// pictures yet; with empty slots it places and draws nothing.
#include "core2/DrawableBase.h"
#include "platform/EngineInterface.h"

#include <vector>

namespace Core {

class CWideStubs : public CDrawableBase {
public:
    enum Slot : int { FirstAreaTop0 = 0, FirstAreaOtherTop = 1, SecondAreaTop0 = 2, SecondAreaOtherTop = 3 };

    // Made in the overlay scene it draws in.
    static THolder<CWideStubs> Create(const THolder<CScene>& overlay);

    THolder<CComponent> Clone() override;
    void Render() override;
    virtual void Update();
    virtual void SetStub(int slot, const THolder<CDrawableBase>& picture);
    virtual void PlaceStub(int slot, const EngineArea& area);

    bool IsShown() const { return m_shown; }
    const std::vector<THolder<CDrawableBase>>& GetPlaced() const { return m_placed; }

private:
    void PlaceArea(EngineStateId area, int slotTop0, int slotOtherTop);

    std::vector<THolder<CDrawableBase>> m_placed;
    THolder<CDrawableBase> m_slots[4];
    bool m_shown = false;
};

} // namespace Core
