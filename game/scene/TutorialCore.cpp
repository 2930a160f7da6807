/*
 * Turns one entry of the tutorial file into a speech bubble. Show stores the name, reads the
 * entry's text, corner and position into the fields, then builds the look from them, so the
 * reading has to come before the building. A name the file does not list leaves those fields as
 * they were; HasEntry tells beforehand. The check box and the profile's setting are opposites: a
 * tick means no tutorials.
 */
#include "game/scene/TutorialCore.h"
#include "anims/registry/Catalogue.h"
#include "state/ProfileManager.h"
#include "core2/Label.h"
#include "core2/Sprite.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "core2/UI/CheckBox.h"
#include "core2/Xml/XmlDocument.h"
#include "core2/Xml/XmlException.h"
#include <algorithm>
#include <cstdlib>
#include <functional>

using namespace State;

namespace ISpy {

namespace {

constexpr const char* kTutorialsFile = "images\\Tutorials.xml";

// Leading blanks, sign and digits; anything else reads as 0.
float LeadingInteger(const std::string& text) { return static_cast<float>(std::strtol(text.c_str(), nullptr, 10)); }

// A type that is none of the first three names, an empty one included, gives the bottom right
// tail.
Core::THolder<Core::CSprite> TailOf(CTutorialBox& box, const std::string& type)
{
    if (type == "top_left") return box.GetTopLeftTail();
    if (type == "top_right") return box.GetTopRightTail();
    if (type == "bottom_left") return box.GetBottomLeftTail();
    return box.GetBottomRightTail();
}

// Each entry of the file in its order, while `visit` says go on; a missing or malformed file ends
// the reading.
void ForEachEntry(const std::function<bool(const Core::Xml::CXmlElement&)>& visit)
{
    try {
        const Core::Xml::CXmlDocument document = Core::Xml::CXmlDocument::FromFile(kTutorialsFile);
        const Core::Xml::CXmlElement root = document.FirstChildElement();
        if (root.Name() != "tutorials") return;
        for (Core::Xml::CXmlElement entry : root.Children())
            if (!visit(entry)) return;
    } catch (const Core::Xml::CXmlException&) {}
}

} // namespace

CTutorialCore::~CTutorialCore() = default;

Core::THolder<CTutorialCore> CTutorialCore::Create() { return Core::THolder<CTutorialCore>(new CTutorialCore()); }

void CTutorialCore::Show(std::wstring tutorialName)
{
    name = std::move(tutorialName);
    LoadFromXml();
    Build();
}

void CTutorialCore::LoadFromXml()
{
    const std::string wanted = Core::WideToUtf8(name);
    ForEachEntry([&](const Core::Xml::CXmlElement& entry) {
        // True goes on to the next entry and false stops the reading, so the first entry of the
        // name counts and later duplicates are not looked at.
        if (entry.GetAttributeOrDefault("name", "") != wanted) return true;
        text = Core::GetTextByKey(L"Texts." + name);
        type = entry.GetAttributeOrDefault("type", "");
        // Fractions are cut off: "120.7" gives 120, and a missing attribute gives 0.
        x = LeadingInteger(entry.GetAttributeOrDefault("x", ""));
        y = LeadingInteger(entry.GetAttributeOrDefault("y", ""));
        return false;
    });
}

std::vector<std::wstring> CTutorialCore::Names()
{
    std::vector<std::wstring> names;
    ForEachEntry([&](const Core::Xml::CXmlElement& entry) {
        names.push_back(Core::Utf8ToWide(entry.GetAttributeOrDefault("name", "")));
        return true;
    });
    return names;
}

bool CTutorialCore::HasEntry(const std::wstring& tutorialName)
{
    const std::vector<std::wstring> names = Names();
    return std::find(names.begin(), names.end(), tutorialName) != names.end();
}

void CTutorialCore::Build()
{
    look = Anims::CreateCatalogued<CTutorialBox>(L"CTutBoxSmall");
    if (auto tail = TailOf(*look, type)) tail->SetAlpha(1.0f);
    look->SetPositionXY(x, y);
    if (auto label = look->GetTextLabel()) {
        if (auto back = look->GetTextBox()) label->SetWidth(back->GetBounds().Width());
        label->SetText(text);
    }
    if (auto label = look->GetDontShowLabel()) label->SetText(Core::GetText(L"DontShowLabel", L"UI"));
    if (auto label = look->GetDontShowLabel2()) label->SetText(Core::GetText(L"DontShowLabel2", L"UI"));
    checkBox = look->GetDontShowCheckBox();
    if (checkBox) {
        // The handler is joined before the first SetChecked; should that call raise the event, the
        // handler only writes back the choice just read from the profile.
        checkBox->GetCheckedChangedEvent().Add(Core::MakeDelegate(this, &CTutorialCore::OnDontShowChanged));
        checkBox->SetChecked(!CProfileManager::Instance().GetCurrentProfile().showTutorials);
    }
    AddChild(Core::THolder<Core::CComponent>(look));
    AddControl(Core::THolder<Core::UI::CControlBase>(look));
}

void CTutorialCore::ShowDontShowRow(bool shown)
{
    // Kept even while there is no look, for Reveal to apply later. Build does not read it, so a
    // choice made before Build takes effect only when this method or Reveal runs afterwards.
    withDontShowRow = shown;
    if (!look) return;
    if (auto part = look->GetDontShowLabel()) part->SetVisible(shown);
    if (auto part = look->GetDontShowLabel2()) part->SetVisible(shown);
    if (checkBox) {
        checkBox->SetVisible(shown);
        // Showing the box shows all its parts: the mark goes back to the box's own state.
        if (auto mark = checkBox->GetCheckMark()) mark->SetVisible(shown && checkBox->IsChecked());
    }
}

void CTutorialCore::Reveal()
{
    SetVisible(true);
    // The row is set after the box is shown, so that a row hidden earlier ends up hidden whatever
    // showing the box did to its parts.
    ShowDontShowRow(withDontShowRow);
}

void CTutorialCore::OnDontShowChanged(Core::THolder<Core::UI::CControlBase>)
{
    if (checkBox) CProfileManager::Instance().GetCurrentProfile().showTutorials = checkBox->IsChecked() ? 0 : 1;
}

} // namespace ISpy
