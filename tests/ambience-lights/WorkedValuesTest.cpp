// The values the lights show at given moments: each case builds the object, plays it for the given
// seconds in one update and reads one value of one child.
#include "LightKit.h"
#include "support/HeadlessEngineScope.h"

#include <gtest/gtest.h>

using namespace lightstest;

namespace {

// Checks catalogued lights against worked numbers. The table test builds a new object for each
// row, advances it in one update and reads one channel of one numbered child through the helpers
// in LightKit.h. The other tests set a position on the timeline directly, or compare a child
// before and after an update of zero seconds, which separates the values it was placed with from
// those its keys give.
struct Case {
    const char* name;
    float seconds;
    // Number after "tempComponent" in the child's name: 3 finds tempComponent3.
    std::size_t child;
    Value value;
    float expected;
    // Rows that leave this out must agree to 1e-6, and a row giving 0.0f asks for an exact match.
    // Wider values go with expected numbers or times that were rounded.
    float tolerance = 1e-6f;
};

// Values printed to seven digits hold to the last digit; the approximate ones to theirs.
const Case kCases[] = {
    // Steam baths: a wave of dips through the nine layers.
    {"SB_light", 1.243f, 0, Alpha, 0.8f, 1e-4f},
    {"SB_light", 1.243f, 8, Alpha, 0.843f, 5e-4f},
    {"SB_light", 1.5f, 6, Alpha, 0.8f},
    {"SB_light", 1.5f, 0, Alpha, 0.829f, 5e-4f},
    // Reading and writing room: the fire's light peaks eight times, the rest pulse together.
    {"RAWR_Light", 0.12f, 2, Alpha, 1.0f, 1e-5f},
    {"RAWR_Light", 0.4f, 2, Alpha, 1.0f, 1e-5f},
    {"RAWR_Light", 0.64f, 2, Alpha, 1.0f, 1e-5f},
    {"RAWR_Light", 0.92f, 2, Alpha, 1.0f, 1e-5f},
    {"RAWR_Light", 1.16f, 2, Alpha, 1.0f, 1e-5f},
    {"RAWR_Light", 1.4f, 2, Alpha, 1.0f, 1e-5f},
    {"RAWR_Light", 1.68f, 2, Alpha, 1.0f, 1e-5f},
    {"RAWR_Light", 1.92f, 2, Alpha, 1.0f, 1e-5f},
    {"RAWR_Light", 0.24f, 2, Alpha, 0.8f, 1e-5f},
    {"RAWR_Light", 0.52f, 0, Alpha, 1.0f, 1e-5f},
    {"RAWR_Light", 0.52f, 1, Alpha, 1.0f, 1e-5f},
    {"RAWR_Light", 0.52f, 3, Alpha, 1.0f, 1e-5f},
    {"RAWR_Light", 1.56f, 0, Alpha, 1.0f, 1e-5f},
    {"RAWR_Light", 1.56f, 3, Alpha, 1.0f, 1e-5f},
    {"RAWR_Light", 1.04f, 0, Alpha, 0.7f, 1e-5f},
    {"RAWR_Light", 1.04f, 1, Alpha, 0.7f, 1e-5f},
    {"RAWR_Light", 1.04f, 3, Alpha, 0.7f, 1e-5f},
    // Mail room.
    {"MR_candlefair", 6.0f, 0, Angle, 0.7853982f},
    {"MR_candlefair", 6.0f, 0, Alpha, 0.75f},
    {"MR_candlefair", 3.0f, 1, W, 12.0f, 1e-5f},
    {"MR_candlefair", 3.0f, 1, H, 30.0f, 1e-5f},
    {"MR_candlefair", 3.0f, 1, X, 0.0f},
    {"MR_candlefair", 9.0f, 1, W, 12.0f, 1e-5f},
    {"MR_candlefair", 9.0f, 1, H, 30.0f, 1e-5f},
    {"MR_candlefair", 9.0f, 1, X, 1.0f, 1e-5f},
    {"MR_tablelight", 1.2f, 1, Angle, 0.02617994f},
    {"MR_tablelight", 1.2f, 1, Alpha, 0.9f},
    {"MR_candlelight", 0.6f, 1, W, 185.0f, 1e-4f},
    {"MR_candlelight", 0.6f, 1, H, 185.0f, 1e-4f},
    {"MR_candlelight", 0.6f, 1, Alpha, 0.9f},
    // The lamp's glow rises evenly through its extra key.
    {"MR_lamplight", 3.6f, 0, Alpha, 0.85f, 1e-5f},
    // Insets and the control box.
    {"grate_fire", 0.09f, 1, Alpha, 0.65f},
    {"grate_fire", 0.47f, 1, Alpha, 0.45f},
    {"light_details", 2.5f, 0, Alpha, 0.4f},
    {"light_details", 3.15f, 0, Alpha, 0.6f},
    {"fountainlight", 1.0f, 0, Alpha, 0.7115385f},
    {"fountainlight", 1.0f, 1, Alpha, 0.9678571f},
    {"FirstClassBaggage_light", 0.12f, 1, Alpha, 0.0f},
    {"FirstClassBaggage_light", 0.24f, 1, Alpha, 1.0f},
    {"FirstClassBaggage_light", 0.6f, 1, Alpha, 1.0f},
    {"FirstClassBaggage_light", 1.12f, 1, Alpha, 1.0f},
    {"FirstClassBaggage_light", 1.24f, 1, Alpha, 0.0f},
    {"FirstClassBaggage_light", 1.36f, 1, Alpha, 1.0f, 1e-5f},
    {"FirstClassBaggage_light", 1.48f, 1, Alpha, 0.0f, 1e-5f},
    {"FirstClassBaggage_light", 1.24f, 0, Alpha, 1.0f},
    {"FirstClassBaggage_light", 1.24f, 0, H, 768.0f},
    {"FirstClassBaggage_light2", 1.24f, 2, Alpha, 0.0f},
    {"FirstClassBaggage_light2", 1.24f, 1, Alpha, 1.0f},
    // Control room, compass platform, boat deck, forecastle well deck.
    {"CR_Light_5", 1.89f, 0, Alpha, 0.85f},
    {"CompassPlatform_light", 1.2f, 0, Alpha, 0.75f},
    {"BD_light", 0.6f, 1, Alpha, 0.8023529f},
    {"FWD_light", 0.6f, 0, Alpha, 0.7529411f},
    {"FWD_light", 0.6f, 2, Alpha, 0.7529411f},
    {"FWD_light", 0.6f, 3, Alpha, 0.7529411f},
    {"FWD_light", 0.6f, 1, Alpha, 1.0f},
    // First-class staircase, parlour suite and lounge.
    {"FCS_light_3", 1.25f, 0, Alpha, 0.75f},
    {"FCS_light_3", 2.5f, 0, Alpha, 0.5f},
    {"FCS_light_3", 3.75f, 0, Alpha, 0.75f},
    {"FCS_light_2", 2.5f, 0, Alpha, 0.4f},
    {"FCPS_light", 0.5f, 3, Alpha, 1.0f, 0.0f},
    {"FCPS_light", 1.5f, 3, Alpha, 1.0f, 0.0f},
    {"FCPS_light", 1.92f, 3, Alpha, 1.0f, 0.0f},
    {"FCPS_light", 2.5f, 3, Alpha, 0.8f},
    // First-class galley and baggage rooms.
    // Times printed to hundredths of a second stand for moments between keys (1.79 for 1.7857 s):
    // their values hold to the change of 0.005 s.
    {"FCB_lantern", 1.79f, 3, W, 193.0f, 0.07f},
    {"FCB_lantern", 1.79f, 3, H, 193.0f, 0.07f},
    {"FCB_lantern", 1.79f, 3, Alpha, 0.775f, 0.0025f},
    {"FCB_lantern", 1.21f, 0, W, 306.0f, 0.1f},
    {"FCB_lantern", 1.21f, 0, H, 352.0f, 0.1f},
    {"FCB_lantern", 1.21f, 0, X, -349.0f},
    {"FCB_lantern", 1.21f, 0, Y, 27.0f},
    {"FCB_lantern", 1.21f, 7, Angle, 0.1570796f, 1e-3f},
    {"FCB_lantern", 1.93f, 7, Angle, 16.0f * 3.14159265f / 180.0f, 2e-3f},
    {"FCB_lantern", 2.36f, 7, Angle, 0.3141593f, 5e-4f},
    {"FCB_lantern", 5.0f, 7, Angle, 0.0f},
    {"FCB_lantern", 5.0f, 7, Alpha, 0.7f},
    {"FCB_lantern", 2.0f, 2, Alpha, 1.0f},
    {"FCG6_light", 1.21f, 0, Alpha, 0.5f, 2e-3f},
    {"FCG6_light", 3.71f, 0, Alpha, 0.5f, 2e-3f},
    {"FCB_fabric", 1.24f, 1, Alpha, 0.0f},
    {"FCB_fabric", 1.24f, 0, Alpha, 1.0f},
};

} // namespace

// Several rows may sample one light to pin the shape of a curve: FCS_light_3 reads 0.75 at 1.25 s,
// 0.5 at 2.5 s and 0.75 again at 3.75 s, a fall and a rise that one sample could not tell from a
// steady fade.
TEST(LightsWorkedValues, EachChildShowsItsInterpolatedKeysAtTheGivenMoment)
{
    testsupport::HeadlessEngineScope engine;
    for (const Case& c : kCases) {
        // A new object per row keeps the rows independent: the time given counts from the start of
        // the timeline, whatever the row before it did.
        Core::THolder<Core::CAnimation> light = Played(c.name, c.seconds);
        // An unknown name gives an empty holder. The assertion leaves the whole test, so the rows
        // after a missing light or child are not run, while a wrong value below lets the loop go
        // on.
        ASSERT_TRUE(light) << c.name;
        Core::THolder<Core::CComponent> child = Child(light, c.child);
        ASSERT_TRUE(child) << c.name << " " << c.child;
        // The message prints the channel as its number in the Value enum, so 0 is X and 5 is
        // Alpha.
        EXPECT_NEAR(ValueOf(*child, c.value), c.expected, c.tolerance)
            << c.name << " child " << c.child << " value " << c.value << " at " << c.seconds << " s";
        light->Remove(false);
    }
}

// The same moment as the table's FCB_lantern rows at 1.79 s, but reached without rounding the
// time, so the size can be held to 1e-4 instead of 0.07.
TEST(LightsWorkedValues, TheLanternsAuraIsHalfwayBetweenItsSecondAndThirdKeys)
{
    testsupport::HeadlessEngineScope engine;
    Core::THolder<Core::CAnimation> lantern = Made("FCB_lantern");
    // The position is a fraction of the timeline: 0.3571429 of 5 s is 1.7857 s. The child is read
    // straight afterwards, so setting the position has to apply the keys without an update.
    lantern->SetPosition(0.3571429f);
    Core::THolder<Core::CComponent> aura = Child(lantern, 3);
    EXPECT_NEAR(aura->GetScale().x, 193.0f, 1e-4f);
    EXPECT_NEAR(aura->GetScale().y, 193.0f, 1e-4f);
    EXPECT_NEAR(aura->GetAlpha(), 0.775f, 1e-6f);
    lantern->Remove(false);
}

// A child has the size it was placed with until the first update, when the first size key takes
// over. The two can differ by a unit: tempComponent0 of REC_Holder goes from 212 x 134 to 211 x
// 133.
TEST(LightsWorkedValues, KeyedSizesReplaceThePlacementFromTheFirstUpdate)
{
    testsupport::HeadlessEngineScope engine;
    struct Sized {
        const char* name;
        // A full name rather than a number, because some of these children are called lamp_details
        // or shadow and the Child helper could not find them.
        const wchar_t* child;
        float placedW, placedH, keyedW, keyedH;
    };
    // The last three rows have equal sizes before and after. They check that the first update
    // leaves such a child's size as it was.
    const Sized cases[] = {
        {"REC_Holder", L"tempComponent0", 212, 134, 211, 133},
        {"REC_GrateLamp", L"lamp_details", 174, 244, 173, 244},
        {"REC_GrateLamp", L"tempComponent2", 180, 290, 179, 290},
        {"REC_GrateLamp", L"shadow", 186, 168, 185, 168},
        {"lightdetails", L"tempComponent1", 378, 286, 378, 285},
        {"candleaura", L"tempComponent0", 386, 328, 385, 327},
        {"light_details", L"tempComponent0", 570, 474, 570, 473},
        {"MR_candlelight", L"tempComponent1", 190, 190, 190, 190},
        {"fountainlight", L"tempComponent1", 563, 366, 563, 366},
        {"FirstClassBaggage_light2", L"tempComponent0", 1024, 768.0001f, 1024, 768.0001f},
    };
    for (const Sized& c : cases) {
        Core::THolder<Core::CAnimation> light = Made(c.name);
        Core::THolder<Core::CComponent> child = light->FindChild(c.child);
        ASSERT_TRUE(child) << c.name;
        // Read before any update, since the placed size is gone once the keys have been applied.
        EXPECT_EQ(child->GetScale().x, c.placedW) << c.name;
        EXPECT_EQ(child->GetScale().y, c.placedH) << c.name;
        // Zero seconds applies the keys at the start of the timeline, so the new size is that of
        // the first key and not a value between two keys.
        light->Update(0.0f);
        // The keyed size may differ by a few units in the last place, unlike the placed size,
        // which has to match exactly.
        EXPECT_FLOAT_EQ(child->GetScale().x, c.keyedW) << c.name;
        EXPECT_FLOAT_EQ(child->GetScale().y, c.keyedH) << c.name;
        light->Remove(false);
    }
}

// The alpha counterpart of the size test: these children are placed half faded, and their first
// key makes them opaque.
TEST(LightsWorkedValues, AFirstKeyReplacesThePlacementAlphaFromTheFirstUpdate)
{
    testsupport::HeadlessEngineScope engine;
    struct Placed {
        const char* name;
        std::size_t child;
        float placed;
    };
    // Child 1 of FWD_light is left out; in the table above it stays at 1 while children 0, 2 and 3
    // fade.
    const Placed cases[] = {
        {"FWD_light", 0, 0.5f},     {"FWD_light", 2, 0.5f},     {"FWD_light", 3, 0.5f},
        {"FCB_stayrack", 0, 0.65f}, {"FCB_sculpture", 0, 0.4f}, {"FCB_fallingrack", 0, 0.65f},
    };
    for (const Placed& c : cases) {
        Core::THolder<Core::CAnimation> light = Made(c.name);
        Core::THolder<Core::CComponent> child = Child(light, c.child);
        EXPECT_EQ(child->GetAlpha(), c.placed) << c.name << " " << c.child;
        // Still at time zero, so the jump, for example from 0.4 to 1 for FCB_sculpture, comes from
        // the first key and not from a fade that has run for a while.
        light->Update(0.0f);
        EXPECT_EQ(child->GetAlpha(), 1.0f) << c.name << " " << c.child;
        light->Remove(false);
    }
}
