// The placeholder pictures show what each picture is for: frames keep a see-through opening,
// shadows, masks, glass and lights let what lies under them show, check box states differ and text
// fields are dark under light text.
#include "support/ContentPicture.h"
#include "tools/content/PlaceholderRoles.h"
#include "tools/content/TextureManifest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using placeholder_roles::Role;

// Both paths point into the source tree, so the tests read the project's own rule table and
// manifest instead of copies made for the test. Changing a row there can fail a test here without
// any code changing.
const std::string kRoles = std::string(QUENLITH_SOURCE_DIR) + "/tools/content/demo/PlaceholderRoles.csv";
const std::string kManifest = std::string(QUENLITH_SOURCE_DIR) + "/anims/registry/TextureManifest.csv";

// Reads the role table afresh for each test that needs it. The check is an EXPECT because an
// ASSERT can't be used in a function that returns a value. After a failed read the test goes on
// with whatever the vector holds, so look at this failure first when many roles are wrong at once.
std::vector<placeholder_roles::Rule> Rules()
{
    std::vector<placeholder_roles::Rule> rules;
    EXPECT_TRUE(placeholder_roles::Read(kRoles, rules));
    return rules;
}

// Colours are packed as alpha, red, green, blue from the top byte down. The value is unsigned, so
// the shift brings in zeros: 0xFF00FF00 gives 255, 0x80000000 gives 128.
unsigned Alpha(std::uint32_t argb) { return argb >> 24; }
// Brightness from 0 to 255 in whole numbers, with red, green and blue weighted 3, 6 and 1 out of
// 10. White gives 255, pure green 153, pure red 76 and pure blue 25. Alpha plays no part, so a
// clear black pixel counts as dark as an opaque one; where that matters a test checks Alpha as
// well.
unsigned Luma(std::uint32_t argb)
{
    return (((argb >> 16) & 0xFF) * 3 + ((argb >> 8) & 0xFF) * 6 + (argb & 0xFF)) / 10;
}

TEST(PlaceholderRoles, TheRoleComesFromThePathsPattern)
{
    // Many rows are here because their names share a piece with another row yet need another role.
    // "light_2.png" glows green while "lighter.png" is an item, "arrow.png" is a left arrow while
    // "skip_arrow.png" is a sign, and "gear.png" is round while "gear_handle.png" is plain. A
    // pattern made wider for one picture tends to show up here as a changed neighbour.
    const struct {
        const char* path;
        Role role;
    } cases[] = {
        {"images/Insets/References/frame.png", Role::Frame},
        {"images/Insets/References/frameBig.png", Role::Frame},
        {"images/Map/border.png", Role::Rim},
        {"images/Map/shadow.png", Role::Shade},
        {"images/Map/light_2.png", Role::GlowGreen},
        {"images/Map/light_1.png", Role::GlowWhite},
        {"images/Map/MapButtons/BoilerRoom_on.png", Role::Lit},
        {"images/Map/MapButtons/BoilerRoom_off.png", Role::Dim},
        {"images/ui/controls/arrow.png", Role::ArrowLeft},
        {"images/Insets/References/closeBtn.png", Role::Cross},
        {"images/Minigames/TubePuzzle/topShadow.png", Role::Translucent},
        {"images/Minigames/TubePuzzle/bottomShadow.png", Role::Translucent},
        {"images/Minigames/DivideWine/glass0.png", Role::Translucent},
        {"images/Minigames/DivideWine/glassmask1.png", Role::Translucent},
        {"images/Insets/References/FCPS_Safe/safe_light.png", Role::Glow},
        {"images/ui/controls/chek_on.png", Role::MarkOn},
        {"images/ui/controls/chek_off.png", Role::MarkOff},
        {"images/ui/controls/chek_lock.png", Role::MarkLocked},
        {"images/ui/controls/name_bg.png", Role::Field},
        {"images/Items/lighter.png", Role::Item},
        {"images/Items/axe.png", Role::Item},
        {"images/Minigames/TubePuzzle/tubeBack.png", Role::Ground},
        {"images/Minigames/RALetters/ralettersBack1.png", Role::Ground},
        {"images/Minigames/TubePuzzle/tube1.png", Role::Plain},
        {"images/ui/controls/skip_arrow.png", Role::Sign},
        {"images/ui/controls/skip_arrow2.png", Role::Sign},
        {"images/ui/controls/skip_place.png", Role::Ground},
        {"Scenes/TurbineEngineRoom_1/it_wrench.png", Role::Thing},
        {"Scenes/ForecastleWellDeck_4/it_mailslotkey.png", Role::Thing},
        {"Scenes/FirstClassParlorSuite_5/it_steambathskey.png", Role::Thing},
        {"Scenes/TurbineEngineRoom_1/background.png", Role::Plain},
        {"Scenes/ProfessorsRoom_HO_0/im_book.png", Role::Thing},
        {"images/black_hole.png", Role::Fill},
        {"images/Dialogs/Characters/Professor_Jacob_Brenlow.png", Role::Figure},
        {"images/Minigames/RALetters/FlashCards/racard3.png", Role::LetterCard},
        {"images/ui/controls/reyka.png", Role::Rail},
        {"images/Minigames/DoorHandle/Screws/s1_0sh.png", Role::Shade},
        {"images/Minigames/FirstAidFitPuzzle/FirstAidGrid.png", Role::Translucent},
        {"images/ui/gamewindow/latch.png", Role::Translucent},
        {"images/ui/controls/hint_off.png", Role::DiscCore},
        {"images/ui/controls/hint_on.png", Role::Disc},
        {"images/ui/gamewindow/gear.png", Role::Round},
        {"images/ui/gamewindow/gear_handle.png", Role::Plain},
        {"images/NewFolder/Some_Overlay_2.png", Role::Translucent},
        {"images/NewFolder/pictureFrame3.png", Role::Frame},
        {"images/Insets/References/PR_Slider/it_slider_bar_holder.png", Role::Frame},
        {"images/CutScenes/cut_scene_mask.png", Role::Translucent},
        {"images/AnimatedBGs/Steambaths/SB_effect5.png", Role::Glow},
        {"images/AnimatedBGs/FirstClassBaggage/standing_rack_oil_lamp_effects.png", Role::Glow},
        {"images/ui/gamewindow/ropes.png", Role::Translucent},
        {"images/CutScenes/cut0302/c0302_s_1_bubble.png", Role::Dark},
        {"images/Dialogs/bubble-1.png", Role::Field},
        {"images/Tutorials/TutorialBubble.png", Role::Field},
        {"images/ui/gamewindow/BlackBar.png", Role::Field},
        {"images/ui/gamewindow/minigamespanel.png", Role::Ground},
        {"images/ui/mainmenu/menu_win_bg.png", Role::Ground},
        {"images/ui/mainmenu/name_win_bg.png", Role::Ground},
        {"images/ui/mainmenu/profils_win_bg.png", Role::Ground},
        {"images/ui/mainmenu/dialog_win_bg.png", Role::Ground},
        {"images/ui/mainmenu/help_win_bg.png", Role::Ground},
        {"images/ui/mainmenu/water_splashes1.png", Role::Ground},
        {"images/ui/controls/button_down.png", Role::Pressed},
        {"images/ui/controls/button_long_down.png", Role::Pressed},
        {"images/ui/controls/button_over.png", Role::Hover},
        {"images/ui/controls/button_long_over.png", Role::Hover},
        {"images/Minigames/SlidePuzzle/UpSlide2.png", Role::Cover},
    };
    // The table is read once and shared by the whole loop. EXPECT_EQ doesn't stop at a mismatch,
    // so one run names every path whose role has changed.
    const auto rules = Rules();
    for (const auto& c : cases)
        EXPECT_EQ(placeholder_roles::RoleOf(rules, c.path), c.role) << c.path;
}

TEST(PlaceholderRoles, AMalformedRowOrUnknownRoleIsRefused)
{
    // One file name serves all three bad rows: a row without a role, a row with a role that
    // doesn't exist, and a row with an empty pattern.
    const std::string file = testing::TempDir() + "/roles.csv";
    for (const char* text : {"*frame*\n", "*frame*,see-through\n", ",frame\n"}) {
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before Read opens the file. A named stream still open at that point could leave the row
        // in its buffer. Opening it also empties the file, so each pass holds only its own bad
        // row.
        std::ofstream(file) << "# comment\n" << text;
        std::vector<placeholder_roles::Rule> rules;
        EXPECT_FALSE(placeholder_roles::Read(file, rules)) << text;
    }
    std::vector<placeholder_roles::Rule> none;
    // Nothing here creates "roles.csv.missing". A file that can't be opened must be reported as a
    // failure, not taken for a table without rules.
    EXPECT_FALSE(placeholder_roles::Read(file + ".missing", none));
}

// A picture named as something laid over others is never a plain opaque card, whatever its folder.
TEST(PlaceholderRoles, EveryPictureNamedAsAnOverlayLetsTheLowerOneShow)
{
    // The rows come from the manifest, so a newly listed picture is covered without touching this
    // test. A failed read stops the test here, as there would be no reliable list to go through.
    std::vector<texture_manifest::Row> rows;
    ASSERT_TRUE(texture_manifest::Read(kManifest, rows));
    const auto rules = Rules();
    int overlays = 0;
    for (const auto& row : rows) {
        // Only the file name is judged, so a folder called "frames" wouldn't make its pictures
        // overlays. A path without a slash works too: rfind gives npos, adding 1 wraps to 0, and
        // the whole path is taken.
        std::string name = row.path.substr(row.path.rfind('/') + 1);
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // "glass" has to open the name, which is what rfind with position 0 tests:
        // "glassmask1.png" counts, "eyeglass.png" doesn't. The other words may stand anywhere, so
        // "topshadow.png" counts. The name is in lower case by now, so the words must be too.
        const bool overlay = name.find("frame") != std::string::npos || name.find("shadow") != std::string::npos ||
                             name.find("mask") != std::string::npos || name.rfind("glass", 0) == 0 ||
                             name.find("overlay") != std::string::npos;
        // The first-aid kit is the board its puzzle is played on, over the room, whatever its name.
        const bool board = row.path == "images/Minigames/FirstAidFitPuzzle/FirstAidFrame.png";
        // Items are left out whatever their name. The folder is looked up in the path as written,
        // not in the lowered name, so its case matters.
        if (!overlay || board || row.path.find("/Items/") != std::string::npos) continue;
        ++overlays;
        const Role role = placeholder_roles::RoleOf(rules, row.path);
        // A halo is a thin ring, clear inside and out; a clear picture (the lid over the general room's
        // dog) shows nothing of its own.
        EXPECT_TRUE(role == Role::Frame || role == Role::Translucent || role == Role::Shade || role == Role::Halo ||
                    role == Role::Clear)
            << row.path;
    }
    // Guards against a pass that proves nothing: if the manifest shrank or the name test stopped
    // matching, the loop would check few pictures or none and still succeed.
    EXPECT_GT(overlays, 20);
}

TEST(PlaceholderRoles, TheMadePicturesShowTheirRole)
{
    for (const char* frame :
         {"images/Insets/References/frame.png", "images/Insets/References/frameBig.png", "images/Map/border.png"}) {
        const auto image = testsupport::ContentPicture(frame);
        // Points are given as fractions of the picture's width and height, so the same test fits a
        // frame of any size. The middle stands for the opening, and a point just under the top
        // edge for the border.
        EXPECT_EQ(Alpha(testsupport::PictureAt(image, 0.5f, 0.5f)), 0u) << frame << ": the opening is see-through";
        EXPECT_EQ(Alpha(testsupport::PictureAt(image, 0.5f, 0.005f)), 255u) << frame << ": the border is opaque";
    }
    for (const char* over :
         {"images/Map/shadow.png", "images/Minigames/TubePuzzle/topShadow.png",
          "images/Minigames/TubePuzzle/bottomShadow.png", "images/Minigames/DivideWine/glass1.png",
          "images/Insets/References/FCPS_Safe/safe_light.png", "images/AnimatedBGs/Steambaths/SB_effect5.png"}) {
        const auto image = testsupport::ContentPicture(over);
        // Taken above the middle, where the picture's body is measured. It must be there at all,
        // yet at most about half opaque.
        const unsigned alpha = Alpha(testsupport::PictureAt(image, 0.5f, 0.15f));
        EXPECT_GT(alpha, 0u) << over;
        EXPECT_LE(alpha, 128u) << over << ": what lies under it shows";
        unsigned most = 0;
        // The outline's width grows with the shorter side: 1024 by 768 skips 768 / 64 + 1 = 13
        // pixels on each edge, 64 by 64 skips 2, and anything under 64 skips 1.
        const int outline = std::min(image.width, image.height) / 64 + 1;
        for (int y = outline; y < image.height - outline; ++y)
            for (int x = outline; x < image.width - outline; ++x)
                most = std::max(most, Alpha(image.pixels[static_cast<size_t>(y) * image.width + x]));
        // The limit is higher than the 128 of the body, which leaves room for the denser strokes
        // of the name. Because it is the maximum over the inside, one opaque pixel there is enough
        // to fail.
        EXPECT_LE(most, 160u) << over << ": its name is see-through too, inside the thin outline";
    }
    // The lock's latch lets the hint wheel's name under it show; the wheel's charge wipe is a disc
    // whose corners stay off the player's dialog line beside it.
    EXPECT_LE(Alpha(testsupport::PictureAt(testsupport::ContentPicture("images/ui/gamewindow/latch.png"), 0.5f, 0.5f)),
              160u);
    const auto wipe = testsupport::ContentPicture("images/ui/controls/hint_off.png");
    EXPECT_EQ(Alpha(testsupport::PictureAt(wipe, 0.5f, 0.5f)), 255u);
    // A disc that just fits the picture has radius 0.5. This point is 0.45 from the middle both
    // ways, about 0.64 in all, so it lies outside the disc and must be clear.
    EXPECT_EQ(Alpha(testsupport::PictureAt(wipe, 0.95f, 0.05f)), 0u);
    // A screen-wide mask's outline lets the buttons along the screen's edge show.
    EXPECT_LT(Alpha(testsupport::PictureAt(testsupport::ContentPicture("images/CutScenes/cut_scene_mask.png"), 0.95f,
                                           0.005f)),
              180u);
    // A glass hit-tested by its alpha still answers a press on its middle.
    EXPECT_GE(Alpha(testsupport::PictureAt(testsupport::ContentPicture("images/Minigames/DivideWine/glass0.png"), 0.5f,
                                           0.5f)),
              64u);
    const auto on = testsupport::ContentPicture("images/ui/controls/chek_on.png"),
               off = testsupport::ContentPicture("images/ui/controls/chek_off.png");
    // Both values are turned into int before subtracting. As unsigned numbers 40 - 200 would wrap
    // round to a huge value instead of giving -160.
    EXPECT_GT(std::abs(static_cast<int>(Luma(testsupport::PictureAt(on, 0.5f, 0.5f))) -
                       static_cast<int>(Luma(testsupport::PictureAt(off, 0.5f, 0.5f)))),
              100);
    for (const char* ground :
         {"images/ui/controls/name_bg.png", "images/CutScenes/cut0302/c0302_s_1_bubble.png",
          "images/Dialogs/bubble-1.png", "images/Tutorials/TutorialBubble.png", "images/ui/gamewindow/BlackBar.png"})
        EXPECT_LT(Luma(testsupport::PictureAt(testsupport::ContentPicture(ground), 0.2f, 0.5f)), 80u)
            << ground << ": light text on it stays readable";
    // The name begins like a light's, but an item has to be solid and not a glow.
    EXPECT_EQ(Alpha(testsupport::PictureAt(testsupport::ContentPicture("images/Items/lighter.png"), 0.5f, 0.5f)), 255u);
}

// The arrows along a picture's middle row: runs of opaque pixels.
int ArrowsAcross(const platform::ArgbImage& image)
{
    // Counts the steps from not opaque to opaque. A row of clear, opaque, opaque, clear, opaque
    // gives 2, and a run that touches the left edge counts because the scan starts outside one.
    int runs = 0;
    bool in = false;
    for (int x = 0; x < image.width; ++x) {
        // Only full alpha is opaque, so a half-clear pixel ends a run just as a clear one does.
        const bool opaque = Alpha(image.pixels[static_cast<size_t>(image.height / 2) * image.width + x]) == 255;
        runs += opaque && !in;
        in = opaque;
    }
    return runs;
}

// Sum of the differences in red, green and blue, from 0 for equal colours to 765 for black against
// white. 0xFF102030 and 0xFF302010 give 32 + 0 + 32 = 64. Alpha is ignored.
unsigned Apart(std::uint32_t a, std::uint32_t b)
{
    unsigned sum = 0;
    for (int shift : {16, 8, 0})
        sum += static_cast<unsigned>(
            std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    return sum;
}

// Found in play: the cut scene's two buttons looked alike, "Solved!" was faint over a puzzle's
// backdrop, and a small key or wrench barely stood out of its room.
TEST(PlaceholderRoles, SignsBackdropsAndThingsStandOut)
{
    const auto page = testsupport::ContentPicture("images/ui/controls/skip_arrow.png"),
               skip = testsupport::ContentPicture("images/ui/controls/skip_arrow2.png");
    EXPECT_EQ(ArrowsAcross(page), 1);
    EXPECT_EQ(ArrowsAcross(skip), 2);
    // The single arrow is sampled in the middle; with two arrows the sample moves left of the
    // middle, away from where they meet.
    EXPECT_GT(Apart(testsupport::PictureAt(page, 0.5f, 0.5f), testsupport::PictureAt(skip, 0.3f, 0.5f)), 150u)
        << "the two signs differ in colour";
    EXPECT_EQ(Alpha(testsupport::PictureAt(page, 0.05f, 0.05f)), 0u) << "the plate shows round the sign";
    for (const char* ground :
         {"images/Minigames/RALetters/ralettersBack1.png", "images/Minigames/TubePuzzle/tubeBack.png",
          "images/Minigames/MailSorting/mailsortingBack.png"})
        EXPECT_LT(Luma(testsupport::PictureAt(testsupport::ContentPicture(ground), 0.5f, 0.5f)), 120u)
            << ground << ": the white banner over it reads";
    // Found in play: the name editor, the first window a new player sees, showed its picture's name
    // across the middle, under the typed name; so did the player list, the exit question and help.
    for (const char* window : {"menu_win_bg", "name_win_bg", "profils_win_bg", "dialog_win_bg", "help_win_bg"})
        EXPECT_LT(Luma(testsupport::PictureAt(
                      testsupport::ContentPicture(std::string("images/ui/mainmenu/") + window + ".png"), 0.5f, 0.45f)),
                  120u)
            << window << ": the light captions and buttons read on the window's ground";
    const struct {
        const char* thing;
        const char* room;
    } things[] = {
        {"Scenes/TurbineEngineRoom_1/it_wrench.png", "Scenes/TurbineEngineRoom_1/background.png"},
        {"Scenes/ForecastleWellDeck_4/it_mailslotkey.png", "Scenes/ForecastleWellDeck_4/background.png"},
        {"Scenes/FirstClassParlorSuite_5/it_steambathskey.png", "Scenes/FirstClassParlorSuite_5/background.png"},
    };
    for (const auto& t : things) {
        const auto thing = testsupport::ContentPicture(t.thing);
        // Both samples use the same fractions of their own picture. The room's colour is therefore
        // taken at one fixed point, not where the thing lies in the scene.
        EXPECT_GT(Apart(testsupport::PictureAt(thing, 0.5f, 0.3f),
                        testsupport::PictureAt(testsupport::ContentPicture(t.room), 0.5f, 0.3f)),
                  150u)
            << t.thing;
        EXPECT_LT(Luma(testsupport::PictureAt(thing, 0.87f, 0.5f)), 90u) << t.thing << ": its dark rim";
        // Luma doesn't see alpha, so a clear black pixel would pass the check above. This one, at
        // the same point, makes sure that the rim is really drawn.
        EXPECT_EQ(Alpha(testsupport::PictureAt(thing, 0.87f, 0.5f)), 255u)
            << t.thing << ": the rim still answers a press";
    }
}

} // namespace
