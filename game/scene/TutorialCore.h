#pragma once
// One tutorial box: its text, tail corner and position come from "images\Tutorials.xml" (the text
// from the text table), and it dresses the generated small tutorial look with them. Its check box
// turns the profile's tutorials off.
#include "core2/Holder.h"
#include "core2/UI/ControlBase.h"
#include "game/scene/TutorialBox.h"
#include <string>
#include <vector>

namespace Core::UI {
class CCheckBox;
}

namespace ISpy {

class CTutorialCore : public Core::UI::CControlBase {
public:
    CTutorialCore() = default;
    ~CTutorialCore() override;
    static Core::THolder<CTutorialCore> Create();

    void Show(std::wstring tutorialName);
    // A missing or malformed file ends the reading; what was read stays.
    void LoadFromXml();
    // The names of the file's entries in their order.
    static std::vector<std::wstring> Names();
    // The file lists the name.
    static bool HasEntry(const std::wstring& tutorialName);
    // Dresses the look; the container's stepwise Build stays as it is (clang warns of hiding it).
    using Core::UI::CControlBase::Build;
    void Build();
    // Shows or hides the "Don't show" row (the check box with its words).
    void ShowDontShowRow(bool shown);
    // Visible again after being hidden, the "Don't show" row as it was.
    void Reveal();
    void OnDontShowChanged(Core::THolder<Core::UI::CControlBase> checkBox);
    Core::THolder<CTutorialBox> GetBox() const { return look; }

    std::wstring text;
    std::wstring name;
    std::string type;
    Core::THolder<CTutorialBox> look;
    float x = 0;
    float y = 0;
    Core::THolder<Core::UI::CCheckBox> checkBox;
    bool withDontShowRow = true;
};

} // namespace ISpy
