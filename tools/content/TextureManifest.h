#pragma once
// The image-size manifest of the texture table (anims/registry/TextureManifest.csv): one row per
// image, "path,width,height,rectangle,origin,hit mode"; lines beginning with "#" are comments.
#include "tools/content/CsvRows.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace texture_manifest {

struct Row {
    std::string path;
    int width = 0, height = 0;
    std::string rectangle; // "sized" or "whole"
    std::string origin;    // where the size came from ("stated", "drawn", "chosen")
    int hitMode = 1;
};

// False when the file cannot be read or a row has fewer than six cells.
inline bool Read(const std::string& file, std::vector<Row>& rows)
{
    return csv_rows::Read(file, [&](const std::vector<std::string>& cells, const std::string&) {
        if (cells.size() < 6) return false;
        rows.push_back({cells[0], std::atoi(cells[1].c_str()), std::atoi(cells[2].c_str()), cells[3], cells[4],
                        std::atoi(cells[5].c_str())});
        return true;
    });
}

} // namespace texture_manifest
