// The common form over the 49 classes: creation through both factories, kept children, stepwise
// building row by row, the timeline tail and each child's layer right after the build.
#include "families/ambience/BaggageLights.h"
#include "families/ambience/DeckLights.h"
#include "families/ambience/FirstClassLights.h"
#include "families/ambience/InsetLights.h"
#include "families/ambience/MailRoomLights.h"
#include "families/ambience/PullBell.h"
#include "families/ambience/RoomLights.h"
#include "support/GeneratedConformance.h"
#include "support/HeadlessEngineScope.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// What a class is expected to look like right after its build. The number of layers is also the
// expected number of children and of build steps, so a new child needs a new entry here.
struct Form {
    float length;
    // -1 goes with the lights that loop without end, 0 with the two that run once when played.
    std::int32_t loops;
    bool plays;
    std::vector<std::int32_t> layers; // per child, in creation order
    // Names of the kept children in slot order. It stays empty for a class whose children all have
    // default names.
    std::vector<std::wstring> kept = {};
};

const std::map<std::string, Form>& Forms()
{
    // Built once, on the first call. The keys are the class names with their leading C, because
    // the checks look them up by the class name turned into text.
    static const std::map<std::string, Form> forms = {
        {"CSB_light", {3, -1, true, {1, 6, 8, 10, 11, 15, 18, 19, 22}}},
        {"CSB_doorslight", {5, -1, true, {0}}},
        {"CREC_Light1", {10, -1, true, {0}}},
        {"CREC_Light2", {10, -1, true, {0}}},
        {"CREC_Light3", {10, -1, true, {0}}},
        {"CREC_Lamp", {10, -1, true, {1, 0, 0, 0, 0, 0, 0}}},
        {"CREC_Holder", {10, -1, true, {0, 1}}},
        {"CREC_GrateLamp", {10, -1, true, {2, 3, 1, 0}, {L"aura", L"lamp_details", L"shadow"}}},
        {"CRAWR_Light", {2, -1, true, {0, 1, 2, 3}}},
        {"CPR_walllight", {5, -1, true, {0, 1, 3, 7}}},
        {"CPR_tablelight", {4, -1, true, {0, 1}}},
        {"CPO_Bell", {1, 0, false, {0}}},
        {"CMR_tablelight", {10, -1, true, {0, 0}}},
        {"CMR_lamplight", {10, -1, true, {3, 0}}},
        {"CMR_candlelight", {5, -1, true, {0, 0}}},
        {"CMR_candlefair", {50, -1, true, {0, 0}}},
        {"Clightdetails", {2, -1, true, {0, 1}}},
        {"Ccandleaura", {2, -1, true, {0}}},
        {"Cgrate_fire", {1, -1, true, {1, 0}}},
        {"Clight_details", {5, -1, true, {0}}},
        {"Cfountainlight", {4, -1, true, {2, 3}}},
        {"CFirstClassBaggage_lightoff", {1, 0, false, {0}}},
        {"CFirstClassBaggage_light2", {2, -1, true, {0, 0, 0}}},
        {"CFirstClassBaggage_light", {2, -1, true, {0, 0}}},
        {"CCR_Light_5", {7, -1, true, {0}}},
        {"CCR_Light_4", {8, -1, true, {0}}},
        {"CCR_Light_3", {6, -1, true, {0}}},
        {"CCR_Light_2", {9, -1, true, {1, 0}}},
        {"CCR_Light_1", {10, -1, true, {1, 0}}},
        {"CCompassPlatform_light", {5, -1, true, {0}}},
        {"CBD_light", {5, -1, true, {0, 0, 0}}},
        {"CFWD_light", {5, -1, true, {0, 0, 0, 0}}},
        {"CFCS_light_1", {3, -1, true, {0}}},
        {"CFCS_light_2", {5, -1, true, {0}}},
        {"CFCS_light_3", {5, -1, true, {0}}},
        {"CFCPS_light", {5, -1, true, {1, 2, 10, 16}}},
        {"CFCLounge_Main", {1, -1, true, {0}}},
        {"CFCLounge_Fire", {1, -1, true, {0}}},
        {"CFCLounge_Candles", {1, -1, true, {0}}},
        {"CFCG6_light", {5, -1, true, {3, 6, 8}}},
        {"CFCB6_light", {6, -1, true, {2, 0, 1, 3, 4}}},
        {"CFCB6_BackLight", {4, -1, true, {0}}},
        {"CFCB_stayrack", {5, -1, true, {0}}},
        {"CFCB_sculpture", {5, -1, true, {0}}},
        {"CFCB_light", {5, -1, true, {0}}},
        {"CFCB_lantern", {5, -1, true, {0, 0, 0, 0, 0, 0, 0, 0}}},
        {"CFCB_floor", {5, -1, true, {0}}},
        {"CFCB_fallingrack", {5, -1, true, {0}}},
        {"CFCB_fabric", {2, -1, true, {0, 0}}},
    };
    return forms;
}

// The expectation of a class from its form, or none when the table has no form for it.
std::optional<testsupport::SubjectExpectation> ExpectationOf(const char* className, const Anims::Look& look)
{
    const auto found = Forms().find(className);
    if (found == Forms().end()) return std::nullopt;
    const Form& form = found->second;
    testsupport::SubjectExpectation e{};
    // Skips the leading C, so "CREC_Lamp" gives the asset name "REC_Lamp". Widening one character
    // at a time is enough because class names are plain ASCII.
    for (const char* c = className + 1; *c; ++c)
        e.assetName.push_back(static_cast<wchar_t>(*c));
    e.buildSteps = static_cast<std::int32_t>(form.layers.size());
    e.kept = form.kept;
    // Only length, loops and playing differ between classes. The length fills two places, and 1.0
    // and 0.0 are the same for all of them.
    e.tail = testsupport::ExpectedTimeline{form.length, 1.0f, 0.0f, form.length, form.loops, form.plays};
    std::size_t kept = 0;
    for (std::size_t i = 0; i < form.layers.size(); ++i) {
        // Here i counts all children and kept only the named ones. For CREC_GrateLamp the rows 0,
        // 1 and 3 have a role and take the three names, while row 2 becomes "tempComponent2". The
        // size test comes first, so a class without kept names does not read its rows here.
        const bool named = kept < form.kept.size() && look.rows[i].role != nullptr;
        const std::wstring name = named ? form.kept[kept++] : L"tempComponent" + std::to_wstring(i);
        e.spots.push_back({name, {}, form.layers[i]});
    }
    return e;
}

// Collects problems as text instead of failing at once, so one run reports on every class. A class
// without a form adds a problem and is not counted as checked.
template <class T>
void Check(const char* className, std::vector<std::string>& problems, int& checked)
{
    const std::optional<testsupport::SubjectExpectation> e = ExpectationOf(className, T::kLook);
    if (!e) {
        problems.push_back(std::string(className) + ": no expectation");
        return;
    }
    for (const std::string& p : testsupport::CheckCataloguedGenerated<T>(*e))
        problems.push_back(std::string(className) + ": " + p);
    ++checked;
}

// A new object of the class through its catalogue entry, whose factory the game compiled.
Core::THolder<Core::CAnimation> MadeByCatalogue(std::wstring_view className)
{
    // Returns null for a name the catalogue does not know, which the caller has to check before
    // using the object.
    const Anims::CatalogueEntry* entry = Anims::FindInCatalogue(className);
    return entry ? Core::DynamicCastToAnimation(Core::THolder<Core::CComponent>(entry->create())) : nullptr;
}

} // namespace

TEST(LightsForm, EveryClassKeepsTheGluesPromises)
{
    testsupport::HeadlessEngineScope engine;
    std::vector<std::string> problems;
    int checked = 0;
// Each class list hands its entries to this macro. The name is used twice: as the type to check,
// and as text to find its form and label its problems.
#define QUENLITH_CHECK_LIGHT(Name, Base, Look, ...) Check<Anims::Name>(#Name, problems, checked);
    QUENLITH_ROOM_LIGHT_CLASSES(QUENLITH_CHECK_LIGHT)
    QUENLITH_PULL_BELL_CLASSES(QUENLITH_CHECK_LIGHT)
    QUENLITH_MAIL_ROOM_LIGHT_CLASSES(QUENLITH_CHECK_LIGHT)
    QUENLITH_INSET_LIGHT_CLASSES(QUENLITH_CHECK_LIGHT)
    QUENLITH_DECK_LIGHT_CLASSES(QUENLITH_CHECK_LIGHT)
    QUENLITH_FIRST_CLASS_LIGHT_CLASSES(QUENLITH_CHECK_LIGHT)
    QUENLITH_BAGGAGE_LIGHT_CLASSES(QUENLITH_CHECK_LIGHT)
#undef QUENLITH_CHECK_LIGHT
    EXPECT_EQ(checked, 49);
    // Both counts are needed. A class without a form lowers the first, while a form left over from
    // a class no longer listed shows in the second. Adding a light means changing its list, the
    // form table and these numbers.
    EXPECT_EQ(Forms().size(), 49u);
    for (const std::string& p : problems)
        ADD_FAILURE() << p;
}

TEST(LightsForm, EveryChildHasOneKeyTrack)
{
    testsupport::HeadlessEngineScope engine;
    int checked = 0;
// The braces give each class its own scope, so the repeated variable does not clash within the one
// test body. A class that cannot be made ends the test at the assertion, before its holder is
// used.
#define QUENLITH_COUNT_TRACKS(Name, Base, Look, ...) \
    { \
        Core::THolder<Core::CAnimation> made = MadeByCatalogue(Anims::Name::kClassName); \
        ASSERT_TRUE(made) << #Name; \
        EXPECT_EQ(made->GetAnimators().size(), made->GetChildCount()) << #Name; \
        made->Remove(false); \
        ++checked; \
    }
    QUENLITH_ROOM_LIGHT_CLASSES(QUENLITH_COUNT_TRACKS)
    QUENLITH_PULL_BELL_CLASSES(QUENLITH_COUNT_TRACKS)
    QUENLITH_MAIL_ROOM_LIGHT_CLASSES(QUENLITH_COUNT_TRACKS)
    QUENLITH_INSET_LIGHT_CLASSES(QUENLITH_COUNT_TRACKS)
    QUENLITH_DECK_LIGHT_CLASSES(QUENLITH_COUNT_TRACKS)
    QUENLITH_FIRST_CLASS_LIGHT_CLASSES(QUENLITH_COUNT_TRACKS)
    QUENLITH_BAGGAGE_LIGHT_CLASSES(QUENLITH_COUNT_TRACKS)
#undef QUENLITH_COUNT_TRACKS
    EXPECT_EQ(checked, 49);
}
