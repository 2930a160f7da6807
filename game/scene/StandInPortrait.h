#pragma once
// Takes the place of a speaker whose id names no portrait class: nothing is drawn, but its mouth
// at the origin still gives the speech scroll an anchor, so the dialog's text shows.
#include "game/scene/DlgCharacter.h"
#include <string>

namespace ISpy {

class CStandInPortrait : public CDlgCharacter {
public:
    static Core::THolder<CDlgCharacter> Create(const std::wstring& speaker);
    Core::THolder<Core::CComponent> GetMouth() override { return m_mouth; }

private:
    Core::THolder<Core::CComponent> m_mouth;
};

} // namespace ISpy
