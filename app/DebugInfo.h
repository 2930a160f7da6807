#pragma once
// The developer overlay: frame rate, version, cheat state, current location and time scale,
// drawn in the render device's overlay scene.
#include "core2/Container.h"
#include "core2/FontBase.h"
#include "core2/Label.h"

class CDebugInfo : public Core::CContainer {
public:
    static Core::THolder<CDebugInfo> Create();

    void Activate() override { Build(); }
    // The labels, made at once; the container's stepwise Build stays callable beside it.
    using Core::CContainer::Build;
    void Build();
    void Update();
    void SetTimeScale(float scale) { m_timeScale = scale; }
    float GetTimeScale() const { return m_timeScale; }
    void Detach() { Remove(false); }
    // World alpha when it has a parent, else its own.
    float EffectiveAlpha();

    Core::THolder<Core::CLabel> GetFpsLabel() const { return m_fps; }
    Core::THolder<Core::CLabel> GetVersionLabel() const { return m_version; }
    Core::THolder<Core::CLabel> GetCheatLabel() const { return m_cheat; }
    Core::THolder<Core::CLabel> GetLocationLabel() const { return m_location; }
    Core::THolder<Core::CLabel> GetTimeScaleLabel() const { return m_timeScaleLabel; }

private:
    Core::THolder<Core::CLabel> AddLabel(const std::wstring& text, std::int32_t hAlign, float x, float y);

    float m_timeScale = 1.0f;
    Core::THolder<Core::CFontBase> m_font;
    Core::THolder<Core::CLabel> m_fps;
    Core::THolder<Core::CLabel> m_version;
    Core::THolder<Core::CLabel> m_cheat;
    Core::THolder<Core::CLabel> m_location;
    Core::THolder<Core::CLabel> m_timeScaleLabel;
};
