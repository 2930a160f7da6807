#pragma once
// A world for the shell: the headless engine, a content folder with the texts the shell shows,
// and per-user folders inside a temporary folder so no test touches the real home.
#include "support/DemoContent.h"
#include "support/ProgramTest.h"
#include <filesystem>

class ShellFixture : public testsupport::ProgramTest {
protected:
    void SetUp() override
    {
        m_dir.Write("content/data/textlist.xml",
                    "<FilesToLoadList><TextList><File>data/ui.xml</File></TextList></FilesToLoadList>");
        m_dir.Write("content/data/ui.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?><TextDocument><texts>"
                                           "<t ID=\"UI.ExitGameConfirm\" Text=\"Leave the ship?\"/>"
                                           "<t ID=\"UI.BtnYes\" Text=\"Yes\"/><t ID=\"UI.BtnNo\" Text=\"No\"/>"
                                           "<t ID=\"Version.ID\" Text=\"1.0\"/>"
                                           "</texts></TextDocument>");
        StartEngine(m_dir.Str() + "/content");
    }

    // The build's controls and title pictures, fonts and interface texts: what the title and its
    // dialogs draw.
    void CopyTitleContent()
    {
        testsupport::CopyDemoContent(m_dir.Str() + "/content",
                                     {"images/ui/controls", "images/ui/mainmenu", "fonts", "data/ui.xml"});
    }

    // The build's pictures, fonts and interface texts, for tests that open the real menus.
    void CopyMenuContent()
    {
        const auto options =
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing;
        for (const char* folder : {"images", "fonts"})
            std::filesystem::copy(testsupport::kDemoContent + "/" + folder, m_dir.Str() + "/content/" + folder,
                                  options);
        std::filesystem::copy(testsupport::kDemoContent + "/data/ui.xml", m_dir.Str() + "/content/data/ui.xml",
                              options);
    }
};
