#pragma once
#include "core2/UI/DialogResult.h"
#include "core2/UI/ScreenBase.h"

namespace Core::UI {

// The screen base of dialogs: drawn above its owner (layer 10000 in the owner's scene) and
// carrying a result that its buttons set before they close it.
template <class TResult = DialogResult>
class CDialogScreen : public CScreenBase {
public:
    static constexpr std::int32_t kDialogLayer = 10000;

    void Activate() override
    {
        CScreenBase::Activate();
        SetLayer(kDialogLayer);
    }
    virtual THolder<CComponent> GetDialogPart() { return {}; }

    TResult GetResult() const { return m_result; }
    void SetResult(TResult result) { m_result = result; }

private:
    TResult m_result = TResult{};
};

} // namespace Core::UI
