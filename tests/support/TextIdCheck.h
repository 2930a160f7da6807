#pragma once
// Drawn words that are a text id rather than a text: a key the text table lacked shows itself
// ("TEXTS.pipespuzzle_hint_0", "Texts.JournalTutorial"), and a key shown without its group
// ("coinpuzzle_entry_0", or "HiddenObjectPlay" where the table gives that id other words).
//
//   EXPECT_THAT(testsupport::CheckNoRawIds(Top()), testing::IsEmpty());
#include "core2/Component.h"
#include "core2/Holder.h"
#include "core2/UI/ScreenBase.h"

#include <string>
#include <vector>

namespace testsupport {

// True when the text reads as a text id: "Group.Id" without blanks, one word of letters and digits
// joined by underscores, or one camel-case word that is an id of the "Texts" or "UI" group whose
// own text differs.
bool LooksLikeTextId(const std::wstring& text);

// One fault per shown label under the part (the part itself included) whose text looks like a
// text id, naming the label's path and its text.
std::vector<std::string> CheckNoRawIds(const Core::THolder<Core::CComponent>& root);
std::vector<std::string> CheckNoRawIds(const Core::THolder<Core::UI::CScreenBase>& screen);

} // namespace testsupport
