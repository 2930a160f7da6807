// Makes "gamedata.bin" from an XML description of the game data (the game only reads that file),
// and prints an existing file back as XML. The XML form is that of tools/content/RecordXml.h with the
// root element "gamedata"; the sections are the fields of CGameData.
//
//   gamedata_writer <description.xml> <gamedata.bin>
//   gamedata_writer --dump <gamedata.bin>
#include "state/GameData.h"
#include "core2/MemoryInputStream.h"
#include "core2/MemoryOutputStream.h"
#include "core2/Xml/XmlDocument.h"
#include "tools/content/gamedata_xml/GameDataXml.h"
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

using namespace State;

namespace {

bool ReadWholeFile(const char* path, std::string& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

int Dump(const char* path)
{
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) {
        std::cerr << "cannot read " << path << "\n";
        return 1;
    }
    Core::CMemoryInputStream in(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    CGameData data;
    if (!LoadGameData(in, data)) {
        std::cerr << path << " is not a valid game-data file\n";
        return 1;
    }
    std::cout << gamedata_xml::Write(data);
    return 0;
}

int Write(const char* source, const char* target)
{
    std::string text;
    if (!ReadWholeFile(source, text)) {
        std::cerr << "cannot read " << source << "\n";
        return 1;
    }
    CGameData data;
    try {
        Core::Xml::CXmlDocument doc;
        doc.Parse(text);
        gamedata_xml::Read(doc.FirstChildElement("gamedata"), data);
    } catch (const std::exception& e) {
        std::cerr << source << ": " << e.what() << "\n";
        return 1;
    }
    // Misspelt names are reported; what was understood is still written.
    for (const std::string& problem : gamedata_xml::UnknownNames(text))
        std::cerr << source << ": warning: " << problem << "\n";
    Core::CMemoryOutputStream out;
    WriteGameData(data, out);
    std::ofstream file(target, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.Bytes().data()), static_cast<std::streamsize>(out.Bytes().size()));
    file.close();
    if (!file) {
        std::cerr << "cannot write " << target << "\n";
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--dump") return Dump(argv[2]);
    if (argc == 3) return Write(argv[1], argv[2]);
    std::cerr << "usage: gamedata_writer <description.xml> <gamedata.bin>\n"
                 "       gamedata_writer --dump <gamedata.bin>\n";
    return 2;
}
