/*
 * Builds scene file paths and tests a room by parsing its layers, so that an open room counts only
 * if its file loads now.
 */
#include "game/scene/SceneFiles.h"
#include "core2/Xml/LayerSet.h"
#include "core2/Xml/XmlDocument.h"
#include "core2/Xml/XmlException.h"

using namespace State;

namespace ISpy {

namespace {

constexpr std::int32_t kOpenOnMap = 2;

} // namespace

std::string ScenePath(const std::string& key, const char* suffix) { return ".\\Scenes\\" + key + "\\" + key + suffix; }

bool SceneReadable(const std::string& key)
{
    try {
        const Core::Xml::CXmlDocument doc = Core::Xml::CXmlDocument::FromFile(ScenePath(key, "_1.xml"));
        Core::Xml::LayerSet layers(doc.RootElement().FirstChildElement());
        return true;
    } catch (const Core::Xml::CXmlException&) {
        return false;
    }
}

bool MapOffersReadableRoom(const ProfileRecord& profile, std::int32_t chapter)
{
    // Chapter 3 gives the tail "_3", so a key ending in "_13" does not match.
    std::string tail(1, '_');
    tail += std::to_string(chapter);
    // The status and name tests come first, so a file is parsed only for a candidate room.
    for (const auto& [key, state] : profile.scenes)
        if (state.status == kOpenOnMap && key.ends_with(tail) && SceneReadable(key)) return true;
    return false;
}

} // namespace ISpy
