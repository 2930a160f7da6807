#pragma once
// What a placeholder picture is for, decided from its path by the rows of a role table
// (tools/content/demo/PlaceholderRoles.csv): "pattern,role", the first row whose shell pattern matches the
// picture's lower-cased path wins; lines beginning with "#" are comments. A picture no row matches
// is plain.
#include "tools/content/CsvRows.h"

#include <algorithm>
#include <cctype>
#include <fnmatch.h>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace placeholder_roles {

enum class Role {
    Plain,       // an opaque card with the picture's name
    Frame,       // an opaque border round a see-through opening
    Translucent, // shadows, masks, glass and overlays: what lies under them shows, no name over it
    MarkOn,      // a check box ticked
    MarkOff,     // a check box empty
    MarkLocked,  // a check box that cannot be changed
    Field,       // a dark ground on which light typed text or a caption stays readable: no name under it
    Sign,        // a small sign drawn over a button's plate: bold arrows in a strong colour of its own
    SignLeft,    // the same arrows pointing left
    Ground,      // a puzzle's backdrop: a deep shade, no name, so its light banner and its pieces stand out
    Thing,       // an object clicked in a room: a strong colour apart from the room's, with a dark rim
    Round,       // a wheel or gear that turns: a disc, so its corners never sweep over its neighbours
    Dark,        // a darkening laid over the screen at part alpha: plain near-black, no name
    DarkHole,    // the same with a round lit hole in its middle (a lamp's circle of light)
    Fill,        // a plain fill stretched over grounds and strips: one colour, no border, no name
    Figure,      // a character's full-height picture: a head and shoulders over a body, clear at the sides
    Shade,       // a shading laid over a whole board: a faint even tint, no border, no name
    Rail,        // a slider's rail: a slim bar along the middle, clear on both sides
    Coin,        // a coin lying flat, seen aslant: its face over its edge, so each coin of a stack shows
    Clear,       // nothing but the marks drawn into it (a balance's pans and beam, drawn apart)
    Pressed,     // a button's pressed plate, also shown while it takes no click: a flat light grey, no name
    Hover,       // a button's lit plate under the pointer: a clear blue ground in a warm light rim, no name
    Cover,       // a puzzle's cover over its pieces: a frame without a name, which would read as a heading
    Lit,         // a picture of something open or available: a bright warm card with its name
    Dim,         // the same thing closed or unavailable: a dark slate card, its name in light grey
    GlowGreen,   // a light round a picture that marks where the player is: a broad green ring, clear inside
    GlowWhite,   // the same light in white
    Rim,         // a neutral brass frame round a see-through opening, no name: it tells nothing apart
    ArrowLeft,   // a button's arrow: a bright arrow with a broad shaft, pointing left, filling its box
    ArrowRight,  // the same arrow pointing right
    Link,        // a way between two places: a slim bar with a head at each end, clear round it
    Cross,       // a close button: a white cross on a red plate
    Glow,        // a light or an effect laid over a room: a soft warm glow fading out, no border, no name
    Light,       // a lamp's light a player must make out in a dark room: a brighter warm glow, no name
    Object,      // a thing drawn in a close-up or puzzle whose file name is no word: a rimmed card, no name
    Panel,       // a comic panel: a card captioned in words made from its name, never the raw name itself
    Pointer,     // the mouse pointer: a plain arrow, its tip at the top left corner, no name
    Item,        // a thing the player carries: a card of its own colour with its name across it
    Grip,        // a handle the player drags: a bright amber bar, dark outlined, ridged across its middle
    LampLit,     // a small lamp alight: a dark-rimmed disc of strong red in a faint red halo
    LampOut,     // the same lamp put out: a dark-rimmed disc of deep dull red, no halo
    Halo,        // a light round a round piece in the middle: a thin white circle just past its rim, clear elsewhere
    Disc,        // a wheel the game captions itself: a bright disc in a slate ring, no name
    DiscCore,    // that disc unlit, clear where the caption lies: a wipe over it leaves the caption be
    Tail,        // a speech bubble's tail: a dark wedge edged in light, from the top left to the bottom right
    LetterCard,  // a card the game tints and writes a letter on: a broad white rim round a dark middle
    Tag,         // a small card with its name: broken to lines inside its shape, letters narrowed to stay tall
};

// Whether the picture of a role carries the picture's name (or the words a mark gives in its place).
inline bool WritesName(Role role)
{
    return role == Role::Plain || role == Role::Frame || role == Role::Thing || role == Role::Round ||
           role == Role::Lit || role == Role::Dim || role == Role::Figure || role == Role::Panel ||
           role == Role::Item || role == Role::Tag;
}

struct Rule {
    std::string pattern;
    Role role = Role::Plain;
};

inline bool RoleFromName(const std::string& name, Role& role)
{
    static const std::pair<const char*, Role> kNames[] = {
        {"plain", Role::Plain},
        {"frame", Role::Frame},
        {"translucent", Role::Translucent},
        {"mark-on", Role::MarkOn},
        {"mark-off", Role::MarkOff},
        {"mark-locked", Role::MarkLocked},
        {"field", Role::Field},
        {"sign", Role::Sign},
        {"ground", Role::Ground},
        {"thing", Role::Thing},
        {"round", Role::Round},
        {"dark", Role::Dark},
        {"dark-hole", Role::DarkHole},
        {"sign-left", Role::SignLeft},
        {"fill", Role::Fill},
        {"figure", Role::Figure},
        {"shade", Role::Shade},
        {"rail", Role::Rail},
        {"coin", Role::Coin},
        {"clear", Role::Clear},
        {"pressed", Role::Pressed},
        {"hover", Role::Hover},
        {"cover", Role::Cover},
        {"lit", Role::Lit},
        {"dim", Role::Dim},
        {"glow-green", Role::GlowGreen},
        {"glow-white", Role::GlowWhite},
        {"rim", Role::Rim},
        {"arrow-left", Role::ArrowLeft},
        {"arrow-right", Role::ArrowRight},
        {"link", Role::Link},
        {"cross", Role::Cross},
        {"glow", Role::Glow},
        {"light", Role::Light},
        {"object", Role::Object},
        {"panel", Role::Panel},
        {"pointer", Role::Pointer},
        {"item", Role::Item},
        {"grip", Role::Grip},
        {"lamp-lit", Role::LampLit},
        {"lamp-out", Role::LampOut},
        {"halo", Role::Halo},
        {"tail", Role::Tail},
        {"disc", Role::Disc},
        {"disc-core", Role::DiscCore},
        {"letter-card", Role::LetterCard},
        {"tag", Role::Tag},
    };
    for (const auto& [text, value] : kNames)
        if (name == text) {
            role = value;
            return true;
        }
    return false;
}

// A title glued to the name after it ("msvenstry") written as two words, each capitalised ("Ms
// Venstry"); any other word as it was.
inline std::string TitleApart(const std::string& word)
{
    for (const std::string title : {"mrs", "mr", "ms"}) {
        if (word.size() < title.size() + 3 || word.rfind(title, 0) != 0) continue;
        std::string name = word.substr(title.size());
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        return static_cast<char>(std::toupper(static_cast<unsigned char>(title[0]))) + title.substr(1) + " " + name;
    }
    return word;
}

// A comic panel's caption: the words of its name that say what it shows ("c0001_s_4_people" is
// "People"), without the comic's and the panel's numbers or the words for its layers.
inline std::string PanelCaption(const std::string& name)
{
    static const std::string kLayers[] = {"s", "img", "back", "background", "bubble", "mask", "bg"};
    std::string caption, word;
    std::istringstream parts(name);
    while (std::getline(parts, word, '_')) {
        std::string bare = word;
        while (!bare.empty() && std::isdigit(static_cast<unsigned char>(bare.back())))
            bare.pop_back();
        std::transform(bare.begin(), bare.end(), bare.begin(), [](unsigned char c) { return std::tolower(c); });
        // The comic's number is written "c0606" or "cut0505": neither says what the picture shows.
        if (bare.empty() || bare == "c" || bare == "cut" ||
            std::find(std::begin(kLayers), std::end(kLayers), bare) != std::end(kLayers))
            continue;
        bare = TitleApart(bare);
        if (caption.empty()) bare[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(bare[0])));
        caption += (caption.empty() ? "" : " ") + bare;
    }
    return caption;
}

// False when the file cannot be read or a row is not "pattern,role" with a known role.
inline bool Read(const std::string& file, std::vector<Rule>& rules)
{
    return csv_rows::Read(file, [&](const std::vector<std::string>& cells, const std::string&) {
        Rule rule;
        if (cells.size() != 2 || cells[0].empty() || !RoleFromName(cells[1], rule.role)) return false;
        rule.pattern = cells[0];
        rules.push_back(rule);
        return true;
    });
}

// The words a picture of a room, a room's animation, a close-up or a puzzle's piece is written with in
// place of its file name, which is no word: the name split at underscores, digits and lower-to-upper
// changes, without a leading folder abbreviation or kind prefix ("FCPS_", "it_"), in lower case
// ("FCPS_Safe/safe_gloves" reads "safe gloves", "im_cup" "cup"). A room's numbers are dropped; a
// puzzle piece keeps its numbers as words of their own ("LockSide1_0" reads "lock side 1 0"), as they
// tell its pieces apart. Other pictures keep their names, spaced at underscores (items and buttons
// are told apart by them).
inline std::string ShownName(const std::string& path)
{
    const std::string stem = path.substr(path.rfind('/') + 1, path.rfind('.') - path.rfind('/') - 1);
    const bool piece = path.rfind("images/Minigames/", 0) == 0;
    const bool worded = piece || path.rfind("Scenes/", 0) == 0 || path.rfind("images/AnimatedBGs/", 0) == 0 ||
                        path.rfind("images/Insets/", 0) == 0 || path.rfind("images/Wallpapers/", 0) == 0;
    if (!worded) {
        // A name's underscores read as spaces ("Daisy_Venstry" is "Daisy Venstry").
        std::string spaced = stem;
        std::replace(spaced.begin(), spaced.end(), '_', ' ');
        return spaced;
    }
    std::vector<std::string> words(1);
    for (size_t i = 0; i < stem.size(); ++i) {
        const unsigned char c = stem[i], before = i ? stem[i - 1] : '_';
        const bool capsEnd = piece && std::isupper(c) && std::isupper(before) && i + 1 < stem.size() &&
                             std::islower(static_cast<unsigned char>(stem[i + 1])); // "MSItem": "MS", "Item"
        const bool cut = c == '_' || capsEnd || (std::isdigit(c) && !std::isdigit(before)) ||
                         (std::isupper(c) && std::islower(before)) || (std::isalpha(c) && std::isdigit(before));
        if (cut && !words.back().empty()) words.emplace_back();
        if (std::isalpha(c) || (piece && std::isdigit(c))) words.back() += static_cast<char>(c);
    }
    // A piece's lone letter marks a state of the same picture ("d", "u"), no word to a player.
    if (piece)
        words.erase(std::remove_if(words.begin(), words.end(),
                                   [](const std::string& w) { return w.size() == 1 && std::isalpha(w[0]); }),
                    words.end());
    if (words.empty()) words.emplace_back();
    if (words.back().empty()) words.pop_back();
    const auto prefix = [](const std::string& w) {
        const bool caps =
            w.size() <= 4 && std::all_of(w.begin(), w.end(), [](unsigned char c) { return std::isupper(c); });
        return caps || w == "it" || w == "im" || w == "sh" || w == "w" || w == "wl";
    };
    if (words.size() > 1 && prefix(words.front())) words.erase(words.begin());
    std::string text;
    for (const std::string& w : words)
        for (const unsigned char c : (text.empty() ? "" : " ") + w)
            text += static_cast<char>(std::tolower(c));
    return text.empty() ? stem : text;
}

inline Role RoleOf(const std::vector<Rule>& rules, std::string path)
{
    std::transform(path.begin(), path.end(), path.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const Rule& rule : rules)
        if (fnmatch(rule.pattern.c_str(), path.c_str(), 0) == 0) return rule.role;
    return Role::Plain;
}

} // namespace placeholder_roles
