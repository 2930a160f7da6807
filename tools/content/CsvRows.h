#pragma once
// The one row reader of the content tables in tools/content/demo/ and anims/registry/: lines of
// cells between commas; blank lines and lines beginning with "#" are comments, a CR before the
// line's end is dropped. A cell that begins with a double quote runs to its closing quote and keeps
// the commas inside ("" in it is one quote); a quote anywhere else is text.
#include <fstream>
#include <string>
#include <vector>

namespace csv_rows {

// The cells of one row; an empty cell is kept, the last one too ("a," is two cells).
inline std::vector<std::string> Cells(const std::string& line)
{
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c != '"')
                cells.back() += c;
            else if (i + 1 < line.size() && line[i + 1] == '"')
                cells.back() += line[++i];
            else
                quoted = false;
        } else if (c == '"' && cells.back().empty()) {
            quoted = true;
        } else if (c == ',') {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

// Calls take(cells, line) for every row of the file, in order, while it returns true. False when
// the file cannot be read or take refused a row.
template <class Take>
bool Read(const std::string& file, Take take)
{
    std::ifstream in(file);
    if (!in) return false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (!take(Cells(line), line)) return false;
    }
    return true;
}

} // namespace csv_rows
