// The demo's tutorial boxes where the file puts them: each wholly on the screen, and none over an
// object that the search of a scene it shows in lists (a box over one keeps the press that would
// find it, and the player is stuck).
#include "core2/Rect.h"
#include "core2/StringUtils.h"
#include "core2/Xml/LayerSet.h"
#include "core2/Xml/XmlDocument.h"
#include "game/scene/SceneFiles.h"
#include "game/scene/StoryRules.h"
#include "game/scene/TutorialCore.h"
#include "support/DemoContentTest.h"
#include "support/PixelCheck.h"
#include "core2/Rect.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

using namespace ISpy;

namespace {

namespace fs = std::filesystem;
using Core::THolder;

struct Area {
    std::string name;
    Core::Rect rect;
};

std::string Describe(const Core::Rect& r)
{
    std::ostringstream out;
    out << "(" << r.left << ".." << r.right << ", " << r.top << ".." << r.bottom << ")";
    return out.str();
}

class TutorialPlacesTest : public testsupport::DemoContentTest {
protected:
    // What the box draws, part by part, on the screen: its shown parts (one tail of four), as the
    // tutorial strategy places the box at the screen's corner; then the box is taken down.
    static std::vector<Area> ShownParts(const THolder<CTutorialCore>& box)
    {
        std::vector<Area> parts;
        for (const auto& part : box->GetBox()->GetChildren())
            if (testsupport::PixelCheck::Shown(*part) && part->GetAlpha() > 0.01f)
                parts.push_back({Core::WideToUtf8(part->GetName()), part->GetBounds()});
        box->Remove(false); // a tree holds itself through its parents until it is removed
        return parts;
    }
    static THolder<CTutorialCore> Box(const std::wstring& name)
    {
        THolder<CTutorialCore> box = CTutorialCore::Create();
        box->Show(name);
        return box;
    }

    // The objects the scene's task cards list, where its scene file lays them.
    static std::vector<Area> ListedObjects(const std::string& scene)
    {
        std::ifstream in(testsupport::kDemoContent + "/Scenes/" + scene + "/" + scene + "_1(data).xml");
        std::stringstream data;
        data << in.rdbuf();
        const std::string text = data.str();
        static const std::regex item(R"(<item>([^<]+)</item>)");
        std::vector<std::string> listed;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), item); it != std::sregex_iterator(); ++it)
            listed.push_back((*it)[1]);
        std::vector<Area> out;
        const auto doc = Core::Xml::CXmlDocument::FromFile(ISpy::ScenePath(scene, "_1.xml"));
        for (const auto& layer : Core::Xml::LayerSet(doc.RootElement().FirstChildElement()).layers)
            if (std::find(listed.begin(), listed.end(), layer.name) != listed.end())
                out.push_back(
                    {layer.name,
                     {layer.posX, layer.posX + layer.layerwidth, layer.posY, layer.posY + layer.layerheight}});
        return out;
    }

    // The tutorials each demo scene shows by the story's rules.
    static std::map<std::string, std::vector<std::string>> TutorialsByScene()
    {
        std::map<std::string, std::vector<std::string>> out;
        for (const auto& entry : fs::directory_iterator(testsupport::kDemoContent + "/Scenes")) {
            const std::string scene = entry.path().filename().string();
            if (const ISpy::TeachingSceneRule* rule = ISpy::FindTeachingScene(scene))
                out[scene].insert(out[scene].end(), {rule->startTutorial, rule->hintTutorial});
            if (const char* tutorial = ISpy::CompletedIconTutorial(scene)) out[scene].push_back(tutorial);
        }
        return out;
    }
};

TEST_F(TutorialPlacesTest, EveryBoxStandsWhollyOnTheScreen)
{
    const std::vector<std::wstring> names = CTutorialCore::Names();
    ASSERT_GE(names.size(), 13u);
    for (const std::wstring& name : names)
        for (const Area& part : ShownParts(Box(name))) {
            const Core::Rect& r = part.rect;
            EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= 1024 && r.bottom <= 768)
                << Core::WideToUtf8(name) << "'s " << part.name << " draws over " << Describe(r);
        }
}

TEST_F(TutorialPlacesTest, NoBoxCoversAnObjectItsSearchLists)
{
    const auto byScene = TutorialsByScene();
    ASSERT_TRUE(byScene.contains("ProfessorsRoom_HO_0"));
    int checked = 0;
    for (const auto& [scene, tutorials] : byScene) {
        const std::vector<Area> objects = ListedObjects(scene);
        for (const std::string& name : tutorials) {
            if (!CTutorialCore::HasEntry(Core::Utf8ToWide(name))) continue; // the coverage test names it
            const std::vector<Area> parts = ShownParts(Box(Core::Utf8ToWide(name)));
            for (const Area& object : objects) {
                ++checked;
                for (const Area& part : parts)
                    EXPECT_FALSE(part.rect.Overlaps(object.rect))
                        << name << "'s " << part.name << " in " << scene << " " << Describe(part.rect) << " covers "
                        << object.name << " " << Describe(object.rect);
            }
        }
    }
    EXPECT_GE(checked, 12); // both of the teaching search's boxes against its six objects
}

} // namespace
