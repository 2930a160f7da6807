/*
 * Builds a hidden portrait with the speaker's name and one empty child container named "Mouth",
 * which GetMouth hands out.
 */
#include "game/scene/StandInPortrait.h"

namespace ISpy {

Core::THolder<CDlgCharacter> CStandInPortrait::Create(const std::wstring& speaker)
{
    Core::THolder<CStandInPortrait> made(new CStandInPortrait);
    made->SetName(speaker);
    made->m_mouth = Core::CContainer::Create();
    made->m_mouth->SetName(L"Mouth");
    made->AddChild(made->m_mouth);
    made->SetVisible(false);
    return made;
}

} // namespace ISpy
