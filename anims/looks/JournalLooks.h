/*
 * Holds constant row tables for the journal and a few loose pictures. Small helpers in the journal
 * namespace make the repeated rows, so the pages differ mainly in names and heights. The left page
 * adds entries and strike-through lines that start at alpha 0 and stay unseen until their alpha is
 * raised. The lamps are stamped out by a macro that joins a texture to the key table with the same
 * number.
 */
#pragma once
// Looks of the journal's two pages, its evidence pictures and slide note, the nautical lock's
// sheet and the baggage room's eight oil-lamp flickers.
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

namespace journal {

// Starts with an empty text, to be filled later. The blocks stand 180 apart but their boxes are
// 300 high, so neighbouring boxes overlap by 120 pixels and the box height does not keep two long
// texts apart.
constexpr LookRow TextBlock(const wchar_t* name, float y)
{
    // Layer 2 matters for "Text1", which is listed before the paper and would be covered by it if
    // list order decided.
    return LabelRow("fonts/JournalText.bin").Text(L"").Box(350, 300).Align(2, 2).Wrap().Named(name).At(-2, y).Layer(2);
}
// A single line, 29 pixels high to fit the 40-pixel steps between entries. The text set here is a
// filler, hidden by alpha 0.
constexpr LookRow Entry(const wchar_t* name, float y)
{
    return LabelRow("fonts/JournalText.bin")
        .Text(L"Text Label")
        .Box(300, 29)
        .Align(2, 2)
        .Named(name)
        .At(0, y)
        .Layer(2)
        .Alpha(0);
}
// A strike-through line lies one pixel below its entry's centre and draws over it.
constexpr LookRow Line(const wchar_t* name, float y)
{
    // Callers pass the entry's own y and the pixel is added here: "Line1" gets 124 and lies at
    // 125.
    return SpriteRow(TextureId::JournalRecords_jline).Named(name).At(2, y + 1).Layer(3).Alpha(0);
}
constexpr LookRow Picture(TextureId id) { return SpriteRow(id); }

} // namespace journal

// Text1 comes before the paper, the entry "AttacheKeyText" before "JournalText".
inline constexpr LookRow kjpage_leftRows[] = {
    journal::TextBlock(L"Text1", -180),
    SpriteRow(TextureId::JournalRecords_jpage_left),
    SpriteRow(TextureId::JournalRecords_j_arrow).At(-170, 310).Size(-64, 18),
    journal::Entry(L"AttacheKeyText", 164),
    journal::Entry(L"JournalText", 124),
    journal::Entry(L"PowderBrushText", 204),
    journal::Entry(L"MapText", 244),
    journal::Line(L"Line1", 124),
    journal::Line(L"Line2", 164),
    journal::Line(L"Line3", 204),
    journal::Line(L"Line4", 244),
    journal::TextBlock(L"Text2", 0),
    journal::TextBlock(L"Text3", 180),
};
// The lines are numbered from the top of the page, not in the order of the entries: "Line1" at 124
// strikes "JournalText", and "Line2" at 164 strikes "AttacheKeyText", although that entry is
// listed first.
inline constexpr Look kjpage_leftLook = MakeLook(kjpage_leftRows);

// Uses the same arrow picture as the left page, which gives it a negative width of -64; here it
// keeps its own size.
inline constexpr LookRow kjpage_rightRows[] = {
    journal::TextBlock(L"Text1", -180),
    SpriteRow(TextureId::JournalRecords_jpage_right),
    SpriteRow(TextureId::JournalRecords_j_arrow).At(176, 310),
    journal::TextBlock(L"Text2", 0),
    journal::TextBlock(L"Text3", 180),
};
inline constexpr Look kjpage_rightLook = MakeLook(kjpage_rightRows);

inline constexpr LookRow kj_wrenchRows[] = {journal::Picture(TextureId::JournalRecords_JImages_j_wrench)};
inline constexpr Look kj_wrenchLook = MakeLook(kj_wrenchRows);
inline constexpr LookRow kj_photo1Rows[] = {journal::Picture(TextureId::JournalRecords_JImages_j_photo1)};
inline constexpr Look kj_photo1Look = MakeLook(kj_photo1Rows);
// The label sets no layer, so its place after the picture is what puts it on top. kj_note1 uses
// layer 1 for this instead.
inline constexpr LookRow kj_note2Rows[] = {
    journal::Picture(TextureId::JournalRecords_JImages_j_note2),
    LabelRow("fonts/SRLetter.bin")
        .Key(L"Texts.noteontable")
        .Blend(1, 1)
        .Color(0xFF3F5C6F)
        .Align(0, 2)
        .Box(300, 176)
        .Wrap()
        .At(3, -3),
};
inline constexpr Look kj_note2Look = MakeLook(kj_note2Rows);
inline constexpr LookRow kj_note1Rows[] = {
    journal::Picture(TextureId::JournalRecords_JImages_j_note1),
    LabelRow("fonts/SRLetter.bin").Key(L"Texts.whale_letter").Align(0, 2).Box(231, 172).Wrap().At(-3, 9).Layer(1),
};
inline constexpr Look kj_note1Look = MakeLook(kj_note1Rows);
inline constexpr LookRow kj_medallionRows[] = {journal::Picture(TextureId::JournalRecords_JImages_j_medallion)};
inline constexpr Look kj_medallionLook = MakeLook(kj_medallionRows);
inline constexpr LookRow kj_hzRows[] = {journal::Picture(TextureId::JournalRecords_JImages_j_hz)};
inline constexpr Look kj_hzLook = MakeLook(kj_hzRows);
inline constexpr LookRow kj_handprintRows[] = {journal::Picture(TextureId::JournalRecords_JImages_j_handprint)};
inline constexpr Look kj_handprintLook = MakeLook(kj_handprintRows);
inline constexpr LookRow kj_caseRows[] = {journal::Picture(TextureId::JournalRecords_JImages_j_case)};
inline constexpr Look kj_caseLook = MakeLook(kj_caseRows);
inline constexpr LookRow kj_boxcodeRows[] = {journal::Picture(TextureId::JournalRecords_JImages_j_boxcode)};
inline constexpr Look kj_boxcodeLook = MakeLook(kj_boxcodeRows);

// The file name has an r that the class name lacks.
inline constexpr LookRow kjournalslidenoteRows[] = {SpriteRow(TextureId::JournalRecords_journalslidernote).At(0, -50)};
inline constexpr Look kjournalslidenoteLook = MakeLook(kjournalslidenoteRows);

inline constexpr LookRow kit_boxsheetRows[] = {SpriteRow(TextureId::Insets_References_AWD_NauticalLock_it_boxsheet)};
inline constexpr Look kit_boxsheetLook = MakeLook(kit_boxsheetRows);

// The oil lamps: dimmed until the first update, then 1, 0.65, 1, 0.65, 1 at each lamp's times.
inline constexpr float kit_b_1Keys[] = {0, 1, 0.2285714f, 0.65f, 0.4857143f, 1, 0.7428572f, 0.65f, 1, 1};
// Pairs of time and alpha, with times as fractions of the timeline. The first and last alpha are
// both 1, so a repeat joins without a jump.
inline constexpr float kit_b_2Keys[] = {0, 1, 0.2285714f, 0.65f, 0.4714286f, 1, 0.7428572f, 0.65f, 1, 1};
inline constexpr float kit_b_3Keys[] = {0, 1, 0.2571429f, 0.65f, 0.5f, 1, 0.7571428f, 0.65f, 1, 1};
inline constexpr float kit_b_5Keys[] = {0, 1, 0.2285714f, 0.65f, 0.4714286f, 1, 0.7285714f, 0.65f, 1, 1};
inline constexpr float kit_b_6Keys[] = {0, 1, 0.2428571f, 0.65f, 0.4857143f, 1, 0.7428572f, 0.65f, 1, 1};
// The same times as lamp 1, so these two dim together if started together; lamps 5 and 9 match as
// well, and so do 6 and 8.
inline constexpr float kit_b_7Keys[] = {0, 1, 0.2285714f, 0.65f, 0.4857143f, 1, 0.7428572f, 0.65f, 1, 1};
inline constexpr float kit_b_8Keys[] = {0, 1, 0.2428571f, 0.65f, 0.4857143f, 1, 0.7428572f, 0.65f, 1, 1};
inline constexpr float kit_b_9Keys[] = {0, 1, 0.2285714f, 0.65f, 0.4714286f, 1, 0.7285714f, 0.65f, 1, 1};

// The alpha of 0.65 is the state before the track takes over at 1. The key table is found by
// pasting n into its name, so it has to be defined above the use.
#define QUENLITH_OIL_LAMP(n, texture, x, y) \
    inline constexpr LookRow kit_b_##n##Rows[] = {SpriteRow(TextureId::AnimatedBGs_FirstClassBaggage_##texture) \
                                                      .At(x, y) \
                                                      .Alpha(0.65f) \
                                                      .Track(AlphaKeys(kit_b_##n##Keys))}; \
    inline constexpr Look kit_b_##n##Look = MakeLook(kit_b_##n##Rows, Timeline(5, -1, kPlays));
// The number in the texture name is not checked against n, so the two must be kept equal by hand.
// There is no lamp 4.
QUENLITH_OIL_LAMP(1, b_1_oil_lamp_effects, -127, 178)
QUENLITH_OIL_LAMP(2, b_2_oil_lamp_light_effects, -67, 138)
QUENLITH_OIL_LAMP(3, b_3_oil_lamp_light_effects, -260, 179)
QUENLITH_OIL_LAMP(5, b_5_oil_lamp_effects, -307, 65)
QUENLITH_OIL_LAMP(6, b_6_oil_lamp_light_effects, -186, 125)
QUENLITH_OIL_LAMP(7, b_7_oil_lamp_light_effects, -186, 180)
QUENLITH_OIL_LAMP(8, b_8_oil_lamp_light, -261, 101)
QUENLITH_OIL_LAMP(9, b_9_oil_lamp_light_effects, -138, 116)
#undef QUENLITH_OIL_LAMP

} // namespace Anims
