#pragma once
// A page of the journal: the generated left and right pages answer the accessors of the children
// they have; the base answers every one with an empty holder.
#include "core2/Animation.h"
#include "core2/Holder.h"
#include "core2/Label.h"
#include "core2/Sprite.h"
#include <string>

namespace Screens {

class CJournalPage : public Core::CAnimation {
public:
    virtual Core::THolder<Core::CSprite> GetLine1() { return {}; }
    virtual Core::THolder<Core::CSprite> GetLine2() { return {}; }
    virtual Core::THolder<Core::CSprite> GetLine3() { return {}; }
    virtual Core::THolder<Core::CSprite> GetLine4() { return {}; }
    virtual Core::THolder<Core::CLabel> GetJournalText() { return {}; }
    virtual Core::THolder<Core::CLabel> GetAttacheKeyText() { return {}; }
    virtual Core::THolder<Core::CLabel> GetPowderBrushText() { return {}; }
    virtual Core::THolder<Core::CLabel> GetMapText() { return {}; }
    virtual Core::THolder<Core::CLabel> GetText1() { return {}; }
    virtual Core::THolder<Core::CLabel> GetText2() { return {}; }
    virtual Core::THolder<Core::CLabel> GetText3() { return {}; }

    void SetText1(const std::wstring& text) { SetLabelText(GetText1(), text); }
    void SetText2(const std::wstring& text) { SetLabelText(GetText2(), text); }
    void SetText3(const std::wstring& text) { SetLabelText(GetText3(), text); }

private:
    static void SetLabelText(const Core::THolder<Core::CLabel>& label, const std::wstring& text)
    {
        if (label) label->SetText(text);
    }
};

} // namespace Screens
