/*
 * Declares the left and right journal pages over one base, CJournalPage, and the slide note as a
 * bare animation. The pages differ in their looks and in how many of the base's accessors they
 * override.
 */
#pragma once
// The journal's two pages (folder JournalRecords) and its slide note.
#include "anims/looks/JournalLooks.h"
#include "anims/registry/Generated.h"
#include "core2/Animation.h"
#include "game/screens/JournalPage.h"

namespace Anims {

// Returns the holder by value. The "template" keyword makes the compiler read the < after GetRole
// as the start of template arguments even where the type of this depends on a template parameter.
#define QUENLITH_JOURNAL_ACCESSOR(Getter, Type, Role) \
    Core::THolder<Type> Getter() override { return this->template GetRole<Type>(Role); }

// The three texts common to both pages, and the only accessors the right page overrides.
#define QUENLITH_JOURNAL_TEXT_BODY \
    QUENLITH_JOURNAL_ACCESSOR(GetText1, Core::CLabel, L"Text1") \
    QUENLITH_JOURNAL_ACCESSOR(GetText2, Core::CLabel, L"Text2") \
    QUENLITH_JOURNAL_ACCESSOR(GetText3, Core::CLabel, L"Text3")
// Ends with the text body, so the left page overrides eleven accessors: four lines, four labels
// and the three texts.
#define QUENLITH_JOURNAL_CONTENTS_BODY \
    QUENLITH_JOURNAL_ACCESSOR(GetLine1, Core::CSprite, L"Line1") \
    QUENLITH_JOURNAL_ACCESSOR(GetLine2, Core::CSprite, L"Line2") \
    QUENLITH_JOURNAL_ACCESSOR(GetLine3, Core::CSprite, L"Line3") \
    QUENLITH_JOURNAL_ACCESSOR(GetLine4, Core::CSprite, L"Line4") \
    QUENLITH_JOURNAL_ACCESSOR(GetJournalText, Core::CLabel, L"JournalText") \
    QUENLITH_JOURNAL_ACCESSOR(GetAttacheKeyText, Core::CLabel, L"AttacheKeyText") \
    QUENLITH_JOURNAL_ACCESSOR(GetPowderBrushText, Core::CLabel, L"PowderBrushText") \
    QUENLITH_JOURNAL_ACCESSOR(GetMapText, Core::CLabel, L"MapText") \
    QUENLITH_JOURNAL_TEXT_BODY

// The left page may be built stepwise; the right page and the note only at once.
QUENLITH_DECLARE_GENERATED(Cjpage_left, Screens::CJournalPage, kjpage_leftLook, QUENLITH_JOURNAL_CONTENTS_BODY)
QUENLITH_DECLARE_FACTORY_ONLY(Cjpage_right, Screens::CJournalPage, kjpage_rightLook, QUENLITH_JOURNAL_TEXT_BODY)

#define QUENLITH_JOURNAL_PAGE_CLASSES(X) \
    X(Cjpage_left, Screens::CJournalPage, kjpage_leftLook) \
    X(Cjpage_right, Screens::CJournalPage, kjpage_rightLook)
#define QUENLITH_JOURNAL_NOTE_CLASSES(X) X(Cjournalslidenote, Core::CAnimation, kjournalslidenoteLook)

QUENLITH_JOURNAL_NOTE_CLASSES(QUENLITH_DECLARE_GENERATED)

} // namespace Anims
