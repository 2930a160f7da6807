/*
 * Draws a handful of text labels over the game and refreshes their wording from the engine, the
 * text table, the cheat state and the current profile. Activation builds the labels, and Update
 * rewrites them in place on later calls. The time scale is only displayed here; whoever changes it
 * must pass it in.
 */
#include "app/DebugInfo.h"
#include "state/CheatClass.h"
#include "state/ProfileManager.h"
#include "core2/BitmapFont.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "platform/EngineInterface.h"

using namespace State;

using namespace Core;

THolder<CDebugInfo> CDebugInfo::Create() { return THolder<CDebugInfo>(new CDebugInfo()); }

THolder<CLabel> CDebugInfo::AddLabel(const std::wstring& text, std::int32_t hAlign, float x, float y)
{
    THolder<CLabel> label =
        CLabel::CreateWithBlendType(m_font, text, 3, 0xFFFFFFFF, hAlign, CLabel::AlignTop, 0.0f, false, false);
    label->SetPositionXY(x, y);
    label->SetAlpha(0.8f);
    AddChild(THolder<CComponent>(label));
    return label;
}

void CDebugInfo::Build()
{
    m_timeScale = 1.0f;
    // The font must exist before the first AddLabel call, since every label is created with
    // m_font.
    m_font = THolder<CFontBase>(CBitmapFont::Create("Fonts/debug_info.bin"));
    m_fps = AddLabel(L"FPS: ", CLabel::AlignLeft, 874.0f, 15.0f);
    m_cheat = AddLabel(L"CHEATMODE", CLabel::AlignCenter, 512.0f, 15.0f);
    m_location = AddLabel(L"LevelName", CLabel::AlignLeft, 10.0f, 15.0f);
    m_version = AddLabel(L"Version: ", CLabel::AlignLeft, 824.0f, 753.0f);
    m_timeScaleLabel = AddLabel(L"", CLabel::AlignCenter, 512.0f, 753.0f);
}

float CDebugInfo::EffectiveAlpha() { return HasParent() ? GetWorldAlpha() : GetAlpha(); }

void CDebugInfo::Update()
{
    // An invisible overlay costs no text work, and a null m_fps means Build has not run, so the
    // other labels would be null too.
    if (!(EffectiveAlpha() > 0.0f) || !m_fps) return;
    // Each hgeCreate is paired with a Release, so the engine's reference count is the same after
    // every update.
    EngineInterface* engine = hgeCreate(ENGINE_VERSION);
    m_fps->SetText(FormatWithInt(L"FPS: {0}", engine->Timer_GetFPS()));
    engine->Release();
    m_version->SetText(GetTextByKey(L"Version.ID"));
    const CCheatClass& cheat = CCheatClass::Instance();
    m_cheat->SetText(FormatWithWChars(L"CHEATMODE{0}", cheat.IsAutoplay() ? L"(autoplay)" : L""));
    m_cheat->SetVisible(cheat.IsCheatMode());
    m_location->SetText(
        FormatWithString(L"Current : {0}", CProfileManager::Instance().GetCurrentProfile().location.c_str()));
    m_timeScaleLabel->SetText(FormatWithFloat(L"Time scale : {0}", m_timeScale));
}
