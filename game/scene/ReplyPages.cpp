#include "game/scene/ReplyPages.h"
#include <array>

namespace ISpy {

namespace {

constexpr wchar_t kIdeographicFullStop = 0x3002;

bool IsTerminator(wchar_t c) { return c == L'.' || c == L'!' || c == L'?' || c == kIdeographicFullStop; }

void AddPiece(std::vector<std::wstring>& pages, const std::wstring& piece, std::int32_t limit)
{
    const auto joined = pages.empty() ? 0 : static_cast<std::int64_t>(pages.back().size() + piece.size());
    if (pages.empty() || joined > limit) {
        const auto first = piece.find_first_not_of(L' ');
        pages.push_back(first == std::wstring::npos ? std::wstring() : piece.substr(first));
    } else {
        pages.back() += piece;
    }
}

struct Judgement {
    bool ends;
    std::size_t next; // where the sentence ends, and where the search goes on
};

// Judges the terminator at t (never the text's last character) by itself.
Judgement JudgeTerminator(const std::wstring& text, std::size_t cut, std::size_t t)
{
    std::size_t e = t + 1;
    if (text[e] == L'"') return {true, e + 1}; // the closing quote belongs to its sentence
    if (text[t] != L'.') return {true, e};
    if (!IsSentenceEnd(text.substr(cut, e - cut))) return {false, e};
    while (e < text.size() && text[e] == L'.')
        ++e; // an ellipsis ends one sentence
    // A decimal point, or a full stop followed directly by more text.
    return {e >= text.size() || text[e] == L' ', e};
}

} // namespace

bool IsSentenceEnd(const std::wstring& piece)
{
    static const std::array<std::wstring, 3> titles = {L"Dr.", L"Mr.", L"Mrs."};
    for (const auto& title : titles)
        if (piece.ends_with(title)) return false;
    return true;
}

std::vector<std::wstring> SplitIntoPages(const std::wstring& text, std::int32_t limit)
{
    std::vector<std::wstring> pages;
    if (text.empty()) return pages;
    std::size_t cut = 0;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t t = from;
        while (t < text.size() && !IsTerminator(text[t]))
            ++t;
        if (t >= text.size() || t + 1 == text.size()) break;
        const Judgement judged = JudgeTerminator(text, cut, t);
        if (judged.ends) {
            AddPiece(pages, text.substr(cut, judged.next - cut), limit);
            cut = judged.next;
        }
        from = judged.next;
    }
    if (cut < text.size()) AddPiece(pages, text.substr(cut), limit);
    return pages;
}

} // namespace ISpy
