/*
 * Draws pictures over the two side areas reported by the engine. Each Render first calls Update,
 * which reads the engine's display state and, when the areas come into view, fits the pictures
 * from the slots to them. The placed list is then drawn until the state changes.
 */
#include "core2/WideStubs.h"

#include "core2/Scene.h"
#include "platform/EngineBackends.h"

#include <cmath>

namespace Core {

THolder<CWideStubs> CWideStubs::Create(const THolder<CScene>& overlay)
{
    THolder<CWideStubs> stubs = Make<CWideStubs>();
    stubs->SetScene(overlay);
    return stubs;
}

THolder<CComponent> CWideStubs::Clone() { return nullptr; }

void CWideStubs::Render()
{
    Update();
    if (!m_shown) return;
    for (const THolder<CDrawableBase>& picture : m_placed)
        picture->Render();
}

void CWideStubs::Update()
{
    EngineInterface* engine = platform::CurrentEngine();
    if (!engine) return;
    const bool visible = !engine->System_GetStateBool(Windowed) && engine->System_GetStateBool(WideScreen) &&
                         !engine->System_GetStateBool(StateBool11);
    // Placing happens only on the change from hidden to shown, so a picture set while the areas
    // are visible is not placed until they have been hidden and shown again.
    if (visible && !m_shown) {
        m_placed.clear();
        PlaceArea(WideStubArea0, FirstAreaTop0, FirstAreaOtherTop);
        PlaceArea(WideStubArea1, SecondAreaTop0, SecondAreaOtherTop);
    }
    m_shown = visible;
}

void CWideStubs::PlaceArea(EngineStateId id, int slotTop0, int slotOtherTop)
{
    const EngineArea area = platform::CurrentEngine()->System_GetStateArea(id);
    PlaceStub(area.top == 0 ? slotTop0 : slotOtherTop, area);
}

void CWideStubs::SetStub(int slot, const THolder<CDrawableBase>& picture)
{
    if (slot < 0 || slot > 3) return;
    if (m_slots[slot]) m_slots[slot]->Remove(false);
    m_slots[slot] = picture;
}

void CWideStubs::PlaceStub(int slot, const EngineArea& area)
{
    if (slot < 0 || slot > 3 || !m_slots[slot]) return;
    const THolder<CDrawableBase>& picture = m_slots[slot];
    const Vector2 scale = picture->GetScale();
    // The area's size becomes the scale itself, which fits a picture one unit wide and high; the
    // sign keeps its mirroring. An area from 0 to 128 with scale.x = -1 gives sx = -128 and,
    // through fabs, a centre at 64.
    const float sx = static_cast<float>(area.right - area.left) * (scale.x > 0 ? 1.0f : -1.0f);
    const float sy = static_cast<float>(area.bottom - area.top) * (scale.y > 0 ? 1.0f : -1.0f);
    picture->SetScaleXY(sx, sy);
    picture->SetPositionXY(static_cast<float>(area.left) + std::fabs(sx) / 2,
                           static_cast<float>(area.top) + std::fabs(sy) / 2);
    m_placed.push_back(picture);
}

} // namespace Core
