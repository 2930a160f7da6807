#pragma once
#include "core2/UI/ControlBase.h"
#include "core2/UI/ToolTipBack.h"
#include <string>

namespace Core {
class CLabel;
}

namespace Core::UI {

// The small text box shown near the cursor over a control. The look (a generated subclass)
// supplies the background with its anchor and the label. After its delay the tool tip places
// itself so that the anchor touches the cursor, opening towards the middle of the screen (the
// background is mirrored accordingly), and fades in.
class CToolTip : public CControlBase {
public:
    // Makes the look through the creator and attaches it (see Attach).
    static THolder<CToolTip> Create(THolder<IContainerR> creator, THolder<CControlBase> parent, std::wstring key,
                                    float delay, float fadeTime);
    // Starts the tool tip invisible with the text of the key, adds it to the parent as a child and a
    // child control, above everything in its scene. An empty tool tip or parent is left alone.
    static THolder<CToolTip> Attach(THolder<CToolTip> toolTip, THolder<CControlBase> parent, const std::wstring& key,
                                    float delay, float fadeTime);

    void Tick(const float& dt) override;

    virtual THolder<CToolTipBack> GetBack() = 0;
    virtual THolder<CLabel> GetLabel() = 0;
    virtual THolder<CToolTip> GetSelf();
    virtual void SetOffset(const Vector2& offset);
    virtual void Place();
    virtual Vector2 GetTargetPoint();

    void SetText(const std::wstring& text);
    std::wstring GetText();

    const Vector2& GetOffset() const { return m_offset; }
    float GetDelay() const { return m_delay; }
    float GetElapsed() const { return m_elapsed; }
    float GetFadeTime() const { return m_fadeTime; }

private:
    Vector2 m_offset;
    float m_delay = 0.0f;
    float m_elapsed = 0.0f;
    float m_fadeTime = 0.0f;
};

} // namespace Core::UI
