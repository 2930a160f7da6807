/*
 * Turns a description file and the atlas files it names into one FrameDescriptionRead. The main
 * file's root holds the sequence list first and the atlas list second, both found by position,
 * while frames in an atlas are read by attribute name. ReadFrameDescription stores the sequences,
 * then hands the same result object to each atlas in turn, so frames and largest sizes gather
 * across all of them.
 */
#include "core2/FrameDescriptionReader.h"
#include "core2/StringUtils.h"
#include "core2/Xml/XmlDocument.h"
#include <algorithm>

namespace Core {

namespace {

using Xml::CXmlElement;

// The five children are taken strictly by position: name, frame list, time, mirror X, mirror Y.
// Their element names are not checked, so reordering them in the data changes their meaning.
FrameSequence ReadSequence(const CXmlElement& element)
{
    FrameSequence sequence;
    const CXmlElement nameElement = element.FirstChildElement();
    const CXmlElement framesElement = nameElement.NextSiblingElement();
    const CXmlElement timeElement = framesElement.NextSiblingElement();
    const CXmlElement mirrorXElement = timeElement.NextSiblingElement();
    const CXmlElement mirrorYElement = mirrorXElement.NextSiblingElement();
    sequence.name = nameElement.GetText(false);
    for (const auto& frame : framesElement.Children())
        sequence.frameNames.push_back(frame.GetText(false));
    // Whole milliseconds become seconds: 40 gives 0.04.
    sequence.frameTime = static_cast<float>(ParseLeadingInt(timeElement.GetText(false))) * 0.001f;
    // Only the exact text "true" mirrors; any other text, an empty one included, gives +1.
    sequence.mirrorX = mirrorXElement.GetText(false) == "true" ? -1.0f : 1.0f;
    sequence.mirrorY = mirrorYElement.GetText(false) == "true" ? -1.0f : 1.0f;
    return sequence;
}

void ReadFrame(const CXmlElement& element, const std::string& folder, FrameDescriptionRead& out)
{
    FrameRect rect;
    rect.name = element.GetAttribute("FileName");
    const std::string sheet = element.GetAttribute("SheetName");
    element.GetAttribute<int>("Group");
    const int height = element.GetAttribute<int>("Height");
    const int width = element.GetAttribute<int>("Width");
    const int x = element.GetAttribute<int>("X");
    const int y = element.GetAttribute<int>("Y");
    // Position and size become edges: X 10 with Width 32 gives left 10 and right 42.
    rect.left = static_cast<float>(x);
    rect.top = static_cast<float>(y);
    // Summed wide: damaged numbers must not overflow an int.
    rect.right = static_cast<float>(static_cast<std::int64_t>(x) + width);
    rect.bottom = static_cast<float>(static_cast<std::int64_t>(y) + height);
    // Nothing in out changes before this point, so an element whose attributes throw leaves no
    // trace in the result.
    out.largestWidth = std::max(out.largestWidth, static_cast<float>(width));
    out.largestHeight = std::max(out.largestHeight, static_cast<float>(height));
    out.description.frames.Store(rect);
    // Every frame sets it again: the last frame read decides the sheet.
    out.description.sheetPath = folder + sheet;
}

void ReadAtlas(const std::string& path, const std::string& folder, FrameDescriptionRead& out)
{
    // Loaded outside the try below: an exception from the file itself ends the whole description,
    // not just this atlas.
    const auto doc = Xml::CXmlDocument::FromFile(path);
    for (const auto& element : doc.RootElement().Children()) {
        try {
            ReadFrame(element, folder, out);
        } catch (const Xml::CXmlException&) {
            // A faulty frame element is skipped alone.
        }
    }
}

} // namespace

FrameDescriptionRead ReadFrameDescription(const std::string& path)
{
    FrameDescriptionRead out;
    out.description.path = path;
    // Atlas files and sheet images are both named relative to the folder of the description.
    const std::string folder = FolderOf(path);
    const auto doc = Xml::CXmlDocument::FromFile(path);
    const CXmlElement sequences = doc.RootElement().FirstChildElement();
    for (const auto& element : sequences.Children())
        out.description.sequences.Store(ReadSequence(element));
    const CXmlElement atlases = sequences.NextSiblingElement();
    for (const auto& atlas : atlases.Children())
        ReadAtlas(folder + atlas.GetText(false), folder, out);
    return out;
}

} // namespace Core
