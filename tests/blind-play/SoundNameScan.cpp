/*
 * Gathers sound names, each with the place it was found, from C++ source text and from loaded game
 * data. Source text is first cut into tokens, and the search then looks through that list for
 * calls with a literal argument and for literals assigned to variables whose names suggest sound.
 * Whole folders go through the same text search file by file, while game data is walked scene by
 * scene without any tokens. Matching goes by spelling alone, as no C++ is really parsed. Names
 * come out as often as they are found, so duplicates remain.
 */
#include "SoundNameScan.h"
#include "game/scene/ScriptVerb.h"
#include <algorithm>
#include <cctype>
#include <fstream>
#include <regex>
#include <sstream>

namespace blindplay {

namespace {

// Mark is one punctuation character, so "==" arrives as two Marks. WideText is kept apart from
// Text because the name searches accept only Text.
struct Token {
    enum Kind { Word, Text, WideText, Mark } kind;
    std::string text;
};

// C++ text as words, string literals (unescaped, adjacent ones joined) and single marks; comments,
// character literals and preprocessor lines are left out.
class Tokenizer {
public:
    explicit Tokenizer(const std::string& text) : m_s(text) {}

    // Each branch must move m_i forward, or the loop would not end. Comments and blanks leave
    // m_lastWasLiteral alone, so literals split over lines or parted by a comment still join.
    std::vector<Token> Run()
    {
        bool lineStart = true;
        while (m_i < m_s.size()) {
            const char c = m_s[m_i];
            if (c == '\n') lineStart = true;
            if (std::isspace(static_cast<unsigned char>(c))) {
                ++m_i;
                continue;
            }
            if (c == '#' && lineStart) {
                SkipLine();
                continue;
            }
            lineStart = false;
            if (Starts("//")) {
                SkipLine();
            } else if (Starts("/*")) {
                const auto end = m_s.find("*/", m_i + 2);
                m_i = end == std::string::npos ? m_s.size() : end + 2;
            } else if (c == '"') {
                Literal(Token::Text);
            } else if (c == '\'') {
                Quoted('\'');
                // A character literal adds no token, so m_out.back() may still be the string
                // before it; clearing the flag keeps a later string from being joined to that one.
                m_lastWasLiteral = false;
            } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
                WordOrPrefixedLiteral();
            } else {
                m_out.push_back({Token::Mark, std::string(1, c)});
                m_lastWasLiteral = false;
                ++m_i;
            }
        }
        return m_out;
    }

private:
    bool Starts(const char* s) const { return m_s.compare(m_i, std::char_traits<char>::length(s), s) == 0; }
    // Stops on the newline instead of past it, so that Run sees it and sets lineStart for the next
    // line.
    void SkipLine()
    {
        while (m_i < m_s.size() && m_s[m_i] != '\n')
            m_i += m_s[m_i] == '\\' ? 2 : 1; // a continued line goes on
    }

    // Expects m_i on the opening quote and leaves it past the closing one. Apart from \n and \t,
    // an escape yields the character after the backslash, so an escaped quote does not end the
    // literal.
    std::string Quoted(char quote)
    {
        std::string text;
        for (++m_i; m_i < m_s.size() && m_s[m_i] != quote; ++m_i) {
            if (m_s[m_i] == '\\' && m_i + 1 < m_s.size()) {
                const char e = m_s[++m_i];
                text += e == 'n' ? '\n' : e == 't' ? '\t' : e;
            } else {
                text += m_s[m_i];
            }
        }
        ++m_i;
        return text;
    }

    void Literal(Token::Kind kind)
    {
        std::string text = Quoted('"');
        if (!m_out.empty() && m_out.back().kind == kind && m_lastWasLiteral)
            m_out.back().text += text;
        else
            m_out.push_back({kind, std::move(text)});
        m_lastWasLiteral = true;
    }

    void WordOrPrefixedLiteral()
    {
        const std::size_t start = m_i;
        while (m_i < m_s.size() && (std::isalnum(static_cast<unsigned char>(m_s[m_i])) || m_s[m_i] == '_'))
            ++m_i;
        const std::string word = m_s.substr(start, m_i - start);
        // A prefix counts only when the quote follows it directly; otherwise L or u is an ordinary
        // word. A u8 literal is narrow text here, the other prefixes give WideText.
        if (m_i < m_s.size() && m_s[m_i] == '"' && (word == "L" || word == "u" || word == "U" || word == "u8")) {
            Literal(word == "u8" ? Token::Text : Token::WideText);
            return;
        }
        m_out.push_back({Token::Word, word});
        m_lastWasLiteral = false;
    }

    // Held by reference, so the text must outlive the tokenizer.
    const std::string& m_s;
    std::size_t m_i = 0;
    std::vector<Token> m_out;
    bool m_lastWasLiteral = false; // a literal right after another joins it
};

// The bounds check lets callers look ahead past the last token, and the kind check keeps a string
// literal holding "{" from passing as a brace.
bool Is(const std::vector<Token>& t, std::size_t i, const char* mark)
{
    return i < t.size() && t[i].kind == Token::Mark && t[i].text == mark;
}

// Case matters here: kDoorSound matches, door_sound does not. The regex is static so that it is
// built once, not for each word.
bool SoundHolder(const std::string& word)
{
    static const std::regex kHolder("\\w*(Sound|Loop|Cue|Alarm|Ambient|Track)\\w*");
    return std::regex_match(word, kHolder);
}

bool SaysSound(std::string word)
{
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
    return word.find("sound") != std::string::npos;
}

// The index of the first field whose name says sound in "struct <type> { ... };", or -1.
int SoundField(const std::vector<Token>& t, const std::string& type)
{
    for (std::size_t i = 0; i + 2 < t.size(); ++i) {
        if (t[i].kind != Token::Word || (t[i].text != "struct" && t[i].text != "class") || t[i + 1].text != type ||
            !Is(t, i + 2, "{"))
            continue;
        int field = 0;
        std::string last;
        for (std::size_t j = i + 3; j < t.size() && !Is(t, j, "}"); ++j) {
            if (t[j].kind == Token::Word) last = t[j].text;
            // The last word before ";" or "=" is the field's name. In "struct Cue { int id;
            // std::string sound; };" the first ";" ends id as field 0, the second finds sound and
            // gives 1.
            if (Is(t, j, ";") || Is(t, j, "=")) {
                if (SaysSound(last)) return field;
                if (Is(t, j, "=")) // skip the default value
                    while (j < t.size() && !Is(t, j, ";"))
                        ++j;
                ++field;
                last.clear();
            }
        }
        return -1;
    }
    return -1;
}

// The table's entries from the "{" at `open`: each flat entry's literal, or, in a table of records,
// the literal at `field` of each record (every literal when the field is not known).
void TableNames(const std::vector<Token>& t, std::size_t open, int field, std::vector<std::string>& out)
{
    int depth = 0, element = 0;
    for (std::size_t i = open; i < t.size(); ++i) {
        if (Is(t, i, "{")) {
            ++depth;
            element = 0;
        } else if (Is(t, i, "}")) {
            if (--depth == 0) return;
        } else if (Is(t, i, ",")) {
            // A literal followed by "+" is only the start of a name built at run time, so it is
            // left out.
            ++element;
        } else if (t[i].kind == Token::Text && !Is(t, i + 1, "+")) {
            if (depth == 1 || field < 0 || element == field) out.push_back(t[i].text);
        }
    }
}

// The type word just before a declared name, past "*", "&" and "const".
std::string TypeBefore(const std::vector<Token>& t, std::size_t name)
{
    for (std::size_t i = name; i-- > 0;) {
        if (t[i].kind == Token::Word && t[i].text != "const") return t[i].text;
        if (!Is(t, i, "*") && !Is(t, i, "&") && t[i].kind != Token::Word) return {};
    }
    return {};
}

} // namespace

std::vector<SoundName> SoundNamesInSource(const std::string& text, const std::string& where)
{
    const std::vector<Token> t = Tokenizer(text).Run();
    std::vector<std::string> names;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].kind != Token::Word) continue;
        const std::string& w = t[i].text;
        // Only a literal first argument counts. A call such as PlaySound(kDoorSound) adds nothing
        // itself; the name is picked up where kDoorSound is given its literal.
        const bool call = (w.rfind("Play", 0) == 0 || w.rfind("Stop", 0) == 0) && Is(t, i + 1, "(");
        if (call && i + 2 < t.size() && t[i + 2].kind == Token::Text && !Is(t, i + 3, "+")) {
            names.push_back(t[i + 2].text);
            continue;
        }
        if (!SoundHolder(w)) continue;
        std::size_t j = i + 1;
        const bool table = Is(t, j, "[") && Is(t, j + 1, "]");
        if (table) j += 2;
        // A comparison passes this test on its first "=", but the token after it is another "=",
        // so no name is taken.
        if (!Is(t, j, "=")) continue;
        if (j + 1 < t.size() && t[j + 1].kind == Token::Text && !Is(t, j + 2, "+"))
            names.push_back(t[j + 1].text);
        else if (table && Is(t, j + 1, "{"))
            TableNames(t, j + 1, SoundField(t, TypeBefore(t, i)), names);
    }
    std::vector<SoundName> out;
    for (std::string& name : names)
        out.push_back({std::move(name), where});
    return out;
}

// A folder missing under root makes the directory iterator throw. The order of files is whatever
// the file system gives, so callers cannot count on the order of names.
std::vector<SoundName> SoundNamesInTree(const std::filesystem::path& root, const std::vector<std::string>& folders)
{
    std::vector<SoundName> out;
    for (const std::string& folder : folders) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream file(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << file.rdbuf();
            auto found = SoundNamesInSource(text.str(), entry.path().lexically_relative(root).string());
            out.insert(out.end(), found.begin(), found.end());
        }
    }
    return out;
}

// Ambient names get the "ambient/" prefix, both from a scene's own list and from SetAmbient items;
// played and stopped sounds keep the item's name as it is. The place is the scene's key, followed
// by the event for group items.
std::vector<SoundName> SoundNamesInGameData(const State::CGameData& data)
{
    std::vector<SoundName> out;
    for (const auto& [key, scene] : data.scenes) {
        for (const auto& [name, ambient] : scene.ambients)
            out.push_back({"ambient/" + name, key});
        for (const auto& [event, group] : scene.groups)
            for (const State::GroupItem& item : group.items) {
                const ISpy::ScriptVerb verb = ISpy::RoomVerb(item.kind);
                if (verb == ISpy::ScriptVerb::PlaySound || verb == ISpy::ScriptVerb::StopSound)
                    out.push_back({item.name, key + " " + event});
                else if (verb == ISpy::ScriptVerb::SetAmbient)
                    out.push_back({"ambient/" + item.name, key + " " + event});
            }
    }
    return out;
}

} // namespace blindplay
