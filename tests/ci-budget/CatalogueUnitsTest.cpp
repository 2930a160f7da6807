// The catalogue stays spread over the units that make its classes: every part is defined in one
// unit, and no unit catalogues so many generated classes that it alone costs a build minute (one
// unit cataloguing every minigame family, 157 classes, took 30-40 s of one core).
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = QUENLITH_SOURCE_DIR;
// Generated classes one unit may catalogue (the largest today: the ambience's 104).
constexpr int kMostClassesPerUnit = 120;

std::string Read(const fs::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<fs::path> Sources(const char* ext)
{
    std::vector<fs::path> out;
    for (const char* folder : {"anims", "families", "catalogue"})
        for (const auto& entry : fs::recursive_directory_iterator(kSource / folder))
            if (entry.path().extension() == ext) out.push_back(entry.path());
    return out;
}

// The family lists of the headers: name -> (parameters, body with continuations joined).
struct ListMacro {
    std::vector<std::string> params;
    std::string body;
};

std::map<std::string, ListMacro> ListMacros()
{
    std::map<std::string, ListMacro> out;
    const std::regex define(R"(#define (QUENLITH_[A-Z0-9_]+)\(([A-Za-z_, ]+)\)((?:[^\n]*\\\n)*[^\n]*))");
    for (const auto& header : Sources(".h")) {
        const std::string text = Read(header);
        for (std::sregex_iterator it(text.begin(), text.end(), define), end; it != end; ++it) {
            ListMacro macro;
            std::stringstream params((*it)[2].str());
            for (std::string p; std::getline(params, p, ',');)
                macro.params.push_back(p.substr(p.find_first_not_of(' ')));
            macro.body = (*it)[3].str();
            out[(*it)[1].str()] = macro;
        }
    }
    return out;
}

// How many classes a list names: its entries (a parameter called as X(...)) and the entries of the
// lists it expands with a parameter.
int ClassCount(const std::map<std::string, ListMacro>& macros, const std::string& name, int depth = 0)
{
    const auto found = macros.find(name);
    if (found == macros.end() || depth > 4) return 0;
    const ListMacro& macro = found->second;
    int count = 0;
    for (const std::string& param : macro.params) {
        const std::regex call("(^|[^A-Za-z0-9_])" + param + R"(\()");
        count += static_cast<int>(
            std::distance(std::sregex_iterator(macro.body.begin(), macro.body.end(), call), std::sregex_iterator()));
    }
    const std::regex nested(R"((QUENLITH_[A-Z0-9_]+)\()");
    for (std::sregex_iterator it(macro.body.begin(), macro.body.end(), nested), end; it != end; ++it)
        if ((*it)[1].str() != name) count += ClassCount(macros, (*it)[1].str(), depth + 1);
    return count;
}

TEST(CatalogueUnits, EveryPartIsDefinedInOneUnit)
{
    const std::string parts = Read(kSource / "catalogue/CatalogueParts.h");
    const std::regex declared(R"(std::vector<CatalogueEntry> ([A-Za-z]+)\(\);)");
    int partCount = 0;
    for (std::sregex_iterator it(parts.begin(), parts.end(), declared), end; it != end; ++it, ++partCount) {
        const std::string definition = "CatalogueParts::" + (*it)[1].str() + "()";
        std::vector<std::string> units;
        for (const auto& unit : Sources(".cpp"))
            if (Read(unit).find(definition) != std::string::npos) units.push_back(unit.string());
        EXPECT_EQ(units.size(), 1u) << definition;
    }
    EXPECT_GT(partCount, 10);
}

TEST(CatalogueUnits, NoUnitCataloguesTooManyClasses)
{
    const auto macros = ListMacros();
    // The counting itself, on lists whose sizes are known.
    EXPECT_EQ(ClassCount(macros, "QUENLITH_COIN_PIANO_PIECE_CLASSES"), 9);
    EXPECT_EQ(ClassCount(macros, "QUENLITH_ITEM_CLASSES"), 80);

    const std::regex entry(R"((QUENLITH_[A-Z0-9_]+)\(QUENLITH_CATALOGUE_ENTRY\))");
    int largest = 0;
    for (const auto& unit : Sources(".cpp")) {
        const std::string text = Read(unit);
        int classes = 0;
        for (std::sregex_iterator it(text.begin(), text.end(), entry), end; it != end; ++it)
            classes += ClassCount(macros, (*it)[1].str());
        EXPECT_LE(classes, kMostClassesPerUnit) << unit.string();
        largest = std::max(largest, classes);
    }
    EXPECT_GT(largest, 0); // the lists were found at all
}

} // namespace
