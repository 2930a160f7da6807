#pragma once
// The hand-print inset puzzle: the player dusts the print with the powder brush; every pixel the
// pointer travels over the print while the brush is held fades its picture parts in, and 700 pixels
// reveal it and count it as found. A click on the print while dusting hands the brush back to the
// inventory.
#include "core2/Holder.h"
#include "core2/Vector2.h"
#include "game/scene/InsetSpecialBase.h"
#include <list>

namespace ISpy {

class CHandPrint : public ISpy::CInsetSpecialBase {
public:
    static constexpr float kMaximum = 700.0f;
    static constexpr const char* kBrushItem = "powderbrush";
    // The print's own alpha while it is dusted but not yet whole: its parts' darkness times this.
    static constexpr float kUnfinishedShade = 0.55f;

    CHandPrint();
    ~CHandPrint() override;

    // A picture of the print: invisible until dusted.
    void AddPart(Core::THolder<Core::CComponent> part);
    bool IsSolved() override;

    void Activate() override;
    void OnUpdate(const float& dt) override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    void OnClick(const Core::Vector2& point, Core::Input::Key key) override;

    float GetProgress() const { return m_progress; }
    bool IsWhole() const;
    bool IsDusting() const { return m_dusting; }
    bool IsBrushPutAway() const { return m_brushPutAway; }
    const std::list<Core::THolder<Core::CComponent>>& GetParts() const { return m_parts; }

private:
    void Dust();

    std::list<Core::THolder<Core::CComponent>> m_parts;
    Core::Vector2 m_lastPointer;
    bool m_inside = false;
    float m_progress = 0.0f;
    float m_maximum = kMaximum;
    bool m_dusting = false;
    bool m_brushPutAway = false;
};

} // namespace ISpy
