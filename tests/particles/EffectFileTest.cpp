/*
 * Checks how effect files are opened, walked, loaded and refused. The project's own files are
 * searched for a fixed list of emitter names, while most other cases are small texts opened from
 * memory. Searching and loading both work in a current folder kept for each file, so code that
 * enters a folder has to step out again before it goes on. A file that cannot be read in full
 * gives the handle 0, and wildcard matching of file names is tested on its own.
 */
#include "EffectFixtures.h"

#include "platform/ContentResolver.h"
#include "platform/magic/MP_Platform.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace particles_test;

namespace {

// Swaps the global content root for the length of a scope. The destructor puts the former root
// back even when a fatal assertion leaves the test early, so later tests still find their files.
struct ContentRootGuard {
    // The former root is read in the initialiser list, before the body replaces it.
    explicit ContentRootGuard(const std::string& root) : former(platform::ContentRoot())
    {
        platform::SetContentRoot(root);
    }
    ~ContentRootGuard() { platform::SetContentRoot(former); }
    std::string former;
};

// Every emitter name of a file, folders walked depth first.
void CollectEmitters(MagicFile file, std::vector<std::string>& names)
{
    // Folder names are collected first and entered only after the search has ended, because each
    // recursive call moves the current folder of the same file and runs a search of its own.
    std::vector<std::string> folders;
    MagicFindResult found;
    for (const char* name = Magic_FindFirst(file, &found, MAGIC_FIND_ALL); name; name = Magic_FindNext(file, &found)) {
        if (found.isEmitter)
            names.push_back(name);
        else
            folders.push_back(name);
    }
    for (const std::string& folder : folders) {
        ASSERT_EQ(Magic_SetCurrentFolder(file, folder.c_str()), MAGIC_RESULT_SUCCESS);
        CollectEmitters(file, names);
        // Without this step up, the next sibling folder would be looked for inside the one just
        // walked.
        ASSERT_EQ(Magic_SetCurrentFolder(file, ".."), MAGIC_RESULT_SUCCESS);
    }
}

} // namespace

TEST(EffectFile, ProjectEffectsHoldEveryEmitterTheGameAsksFor)
{
    // The macro must expand to a string literal, since it is joined to "/content" at compile time.
    // The relative paths below are then found under that root.
    ContentRootGuard root(QUENLITH_SOURCE_DIR "/content");
    std::set<std::string> names;
    for (const char* path : {"effects/ambience.ptc", "effects/interface.ptc"}) {
        MagicFile file = Magic_OpenFile(path);
        ASSERT_NE(file, 0) << path;
        EXPECT_TRUE(Magic_HasTextures(file));
        EXPECT_EQ(Magic_GetStaticAtlasCount(file), 0);
        EXPECT_STREQ(Magic_GetFileName(file), path);
        std::vector<std::string> found;
        CollectEmitters(file, found);
        // The set is shared by both files, so a name must be unique across them and not just
        // within one; insert reports false in second for a repeat.
        for (const std::string& name : found)
            EXPECT_TRUE(names.insert(name).second) << name << " twice";
        Magic_CloseFile(file);
    }
    // Names are compared exactly, so renaming an emitter in an effect file fails here until this
    // list is changed too. Emitters that are not listed do no harm.
    for (const char* wanted : {"TR_PipeSteam",
                               "korvane_waves_v",
                               "korvane_waves_trail",
                               "korvane_waves_bigtrail",
                               "Spark",
                               "Smoke_3",
                               "Smoke_2",
                               "Smoke_1",
                               "Fog",
                               "FCL_Fire",
                               "FCG_Fire_particle_4",
                               "FCG_Fire_particle_3",
                               "FCG_Fire_particle_2",
                               "FCG_Fire_particle_1",
                               "FCB_par_particle",
                               "ConrtolRoomSteam",
                               "Candle_Fire",
                               "BathSteam",
                               "HintParticle",
                               "ActiveHintSmall",
                               "ActiveHint",
                               "Hint",
                               "Hint_HO",
                               "Blik",
                               "BlikA",
                               "PipeSteam"})
        EXPECT_TRUE(names.count(wanted)) << wanted;
}

TEST(EffectFile, FoldersAreWalkedAndEmittersLoadFromTheCurrentFolder)
{
    LoadedEffects loaded;
    std::string text = "<effects><emitter name=\"Top\"><particles><frame shape=\"dot\"/></particles></emitter>"
                       "<folder name=\"A\"><folder name=\"B\"><emitter name=\"Deep\"><particles><frame shape=\"dot\"/>"
                       "</particles></emitter></folder></folder></effects>";
    MagicFile file = OpenText(text);
    ASSERT_NE(file, 0);
    loaded.files.push_back(file);

    MagicFindResult found;
    // The search lists the current folder only, in file order: the emitter Top and the folder A. B
    // and Deep lie further down and do not appear.
    EXPECT_STREQ(Magic_FindFirst(file, &found, MAGIC_FIND_ALL), "Top");
    EXPECT_EQ(found.isEmitter, 1);
    EXPECT_STREQ(Magic_FindNext(file, &found), "A");
    EXPECT_EQ(found.isEmitter, 0);
    EXPECT_EQ(Magic_FindNext(file, &found), nullptr);
    EXPECT_STREQ(Magic_FindFirst(file, &found, MAGIC_FIND_FOLDERS), "A");
    EXPECT_EQ(Magic_FindNext(file, &found), nullptr);

    EXPECT_EQ(Magic_LoadEmitter(file, "Deep"), 0); // not in the top folder
    // Several levels can be entered in one call, and the folder reads back as a path from the top
    // with a leading slash.
    ASSERT_EQ(Magic_SetCurrentFolder(file, "A/B"), MAGIC_RESULT_SUCCESS);
    EXPECT_STREQ(Magic_GetCurrentFolder(file), "/A/B");
    MagicEmitter deep = loaded.Keep(Magic_LoadEmitter(file, "Deep"));
    ASSERT_NE(deep, 0);
    EXPECT_STREQ(Magic_GetEmitterName(deep), "Deep");
    // A failed change leaves the current folder as it was: from /A/B two steps up still succeed
    // and the third fails.
    EXPECT_EQ(Magic_SetCurrentFolder(file, "Nowhere"), MAGIC_RESULT_ERROR);
    ASSERT_EQ(Magic_SetCurrentFolder(file, ".."), MAGIC_RESULT_SUCCESS);
    ASSERT_EQ(Magic_SetCurrentFolder(file, ".."), MAGIC_RESULT_SUCCESS);
    EXPECT_EQ(Magic_SetCurrentFolder(file, ".."), MAGIC_RESULT_ERROR); // above the top
    EXPECT_EQ(Magic_LoadEmitter(file, "top"), 0);                      // names are exact
    EXPECT_NE(loaded.Keep(Magic_LoadEmitter(file, "Top")), 0);
}

TEST(EffectFile, MalformedFilesFailToOpen)
{
    const std::string frame = "<frame shape=\"dot\"/>";
    // OneEmitter pastes attributes in unchecked, so a case can spoil a single value and leave the
    // rest of the file well formed. For example, an interval of 600 does not fit into a duration
    // of 500.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"not XML", "<effects><emitter name=\"A\">"},
        {"empty", ""},
        {"wrong root", "<particles/>"},
        {"unknown element", "<effects><smoke/></effects>"},
        {"emitter without name", "<effects><emitter><particles>" + frame + "</particles></emitter></effects>"},
        {"unknown attribute", OneEmitter("A", "colour=\"1\"", "")},
        {"rate not a number", OneEmitter("A", "", "rate=\"fast\"")},
        {"negative life", OneEmitter("A", "", "life=\"-5\"")},
        {"loop out of range", OneEmitter("A", "loop=\"2\"", "")},
        {"interval outside the cycle", OneEmitter("A", "duration=\"500\" interval=\"600\"", "")},
        {"unknown emitter shape", OneEmitter("A", "shape=\"cone\"", "")},
        {"bad curve", OneEmitter("A", "", "alpha=\"0:1 x:0\"")},
        {"curve going back in time", OneEmitter("A", "", "alpha=\"0.5:1 0.2:0\"")},
        {"bad colour", OneEmitter("A", "", "color=\"FFGG00\"")},
        {"bad gravity", OneEmitter("A", "", "gravity=\"1\"")},
        {"bad blend", OneEmitter("A", "", "blend=\"add\"")},
        {"no frame", OneEmitter("A", "", "", "")},
        {"unknown frame shape", OneEmitter("A", "", "", "<frame shape=\"cube\"/>")},
        {"frame of two sources", OneEmitter("A", "", "", "<frame shape=\"dot\" file=\"x.png\"/>")},
        {"png that is no PNG", OneEmitter("A", "", "", "<frame png=\"aGVsbG8=\"/>")},
        {"missing texture file", OneEmitter("A", "", "", "<frame file=\"nothing.png\"/>")},
        {"folder name climbing", "<effects><folder name=\"..\"/></effects>"},
    };
    // Each open is expected to return 0, so there is no handle to close; the label tells which
    // text was wrongly accepted.
    for (const auto& c : cases)
        EXPECT_EQ(OpenText(c.text), 0) << c.what;
    EXPECT_EQ(Magic_OpenFile("effects/no such file.ptc"), 0);
    EXPECT_EQ(Magic_OpenFile(nullptr), 0);
}

TEST(EffectFile, TextureFramesTakeTheirSizeFromTheFileOrTheAttributes)
{
    LoadedEffects loaded;
    // A missing texture makes the open fail, as the malformed cases show, so spark.png has to be
    // found even though its size is given here.
    MagicEmitter sized =
        loaded.Load(OneEmitter("A", "", "", "<frame file=\"spark.png\" width=\"20\" height=\"10\"/>"), "A");
    ASSERT_NE(sized, 0);
    // The picture stays in its own file, so the effect counts as having no textures inside. The
    // load change then carries the file name with null data, and its rectangle takes the 20 x 10
    // of the attributes.
    EXPECT_FALSE(Magic_HasTextures(loaded.files.back()));
    ASSERT_EQ(Magic_CreateAtlasesForEmitters(256, 256, 1, &sized, 1, 0.1f), MAGIC_RESULT_SUCCESS);
    MagicAtlasChange change;
    ASSERT_EQ(Magic_GetNextAtlasChange(&change), MAGIC_RESULT_SUCCESS);
    EXPECT_EQ(change.type, MAGIC_ATLAS_CREATE);
    ASSERT_EQ(Magic_GetNextAtlasChange(&change), MAGIC_RESULT_SUCCESS);
    EXPECT_EQ(change.type, MAGIC_ATLAS_LOAD);
    EXPECT_STREQ(change.file, "spark.png");
    EXPECT_EQ(change.data, nullptr);
    EXPECT_EQ(change.width, 20);
    EXPECT_EQ(change.height, 10);
}

TEST(KitPlatform, PatternsMatchNamesInAnyCase)
{
    // A star stands for any run of characters, even an empty one, and a question mark for exactly
    // one. The pattern must cover the whole name, which is why "fire.ptc.bak" fails. In
    // "steam_1.ptc" against "s*_?.p*" the first star takes "team", the question mark "1" and the
    // last star "tc".
    const struct {
        const char* name;
        const char* pattern;
        bool match;
    } cases[] = {
        {"fire.ptc", "*.ptc", true}, {"FIRE.PTC", "*.ptc", true},      {"fire.ptc.bak", "*.ptc", false},
        {"fire.pt", "*.ptc", false}, {".ptc", "*.ptc", true},          {"a.ptc", "?.ptc", true},
        {"ab.ptc", "?.ptc", false},  {"steam_1.ptc", "s*_?.p*", true}, {"x", "*", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MP_Platform::MatchesPattern(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
}
