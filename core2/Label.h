#pragma once
#include "core2/Container.h"
#include <string>

namespace Core {

// Placeholder so that tool tips can set their text; the text-drawing code replaces this file with
// the real label.
class CLabel : public CContainer {
public:
    void SetText(const std::wstring& text) { m_text = text; }
    const std::wstring& GetText() const { return m_text; }

private:
    std::wstring m_text;
};

} // namespace Core
