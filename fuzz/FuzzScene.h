#pragma once
// The demo's first scene as the ground the scene targets load fuzzed files over.
#include "FuzzGame.h"
#include "core2/Xml/LayerSet.h"
#include "core2/Xml/XmlDocument.h"
#include "game/scene/SceneLoader.h"
#include <fstream>
#include <sstream>
#include <string>

namespace fuzz {

inline constexpr char kSceneFile[] = "Scenes/ProfessorsRoom_0/ProfessorsRoom_0_1.xml";
inline constexpr char kSheetFile[] = "Scenes/ProfessorsRoom_0/sheetData.xml";

inline std::string ReadContentText(const std::string& name)
{
    std::ifstream in(ContentRoot() + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The scene file as the demo has it.
inline const std::string& DemoSceneText()
{
    static const std::string text = ReadContentText(kSceneFile);
    return text;
}

// A sheet table that puts every layer's picture on the scene's first picture.
inline const std::string& DemoSheetText()
{
    static const std::string text = [] {
        std::string table = "<sheets>\n";
        try {
            const Core::Xml::CXmlDocument doc = [] {
                Core::Xml::CXmlDocument d;
                d.Parse(DemoSceneText());
                return d;
            }();
            const Core::Xml::LayerSet layers(doc.RootElement().FirstChildElement());
            int x = 0;
            for (const auto& layer : layers.layers) {
                table += "  <f FileName=\"" + layer.filename + "\" SheetName=\"background.png\" Group=\"0\" Height=\"" +
                         std::to_string(static_cast<int>(layer.layerheight)) + "\" Width=\"" +
                         std::to_string(static_cast<int>(layer.layerwidth)) + "\" X=\"" + std::to_string(x) +
                         "\" Y=\"8\"/>\n";
                x += 16;
            }
        } catch (const Core::Xml::CXmlException&) {}
        return table + "</sheets>\n";
    }();
    return text;
}

inline void LoadAndDropScene()
{
    const Core::THolder<ISpy::CSceneAnimation> scene =
        ISpy::LoadSceneAnimation(".\\Scenes\\ProfessorsRoom_0\\ProfessorsRoom_0_1.xml",
                                 ".\\Scenes\\ProfessorsRoom_0\\ProfessorsRoom_0_1(data).xml", false, 1);
    if (scene) scene->Remove(false);
}

// Writes the input as file (odd first byte: laid over base; even: the input is the file), then
// loads the demo scene with it and takes the scene down again.
inline void LoadSceneOver(const char* file, const std::string& base, const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return;
    const std::string text = OverlayOrRaw(base, data, size);
    WriteContent(file, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    LoadAndDropScene();
    ForgetLog();
}

} // namespace fuzz
