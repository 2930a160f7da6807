#pragma once
// What a hurried player (the next page one second into every page) sees and hears of the last cut
// scenes, shared by the runs over the comics alone and over the whole program.
#include <initializer_list>
#include <string>
#include <vector>

namespace cutscenetest {

// Every sound cue the comics of the last cut scenes play.
inline constexpr const char* kLateCues[] = {"shuddering",     "Cut_shot_4sec", "Cut_shot_3sec", "Cut_oar_hit_3sec",
                                            "Cut_water_7sec", "waves2",        "waves2a",       "waves"};

inline std::vector<std::string> Pages(const std::string& comic, int count)
{
    std::vector<std::string> out;
    for (int k = 1; k <= count; ++k)
        out.push_back(comic + "_page" + std::to_string(k));
    return out;
}
inline std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

struct HurriedOrder {
    std::vector<std::string> pages;
    std::vector<std::string> cues;
};

inline HurriedOrder ClosingOrder() { return {Pages("Comix12", 5), {"waves2", "waves2a", "waves", "waves", "waves"}}; }
inline HurriedOrder ChapterSixOrder()
{
    return {Joined({Pages("Comix8", 3), Pages("Comix9", 4), Pages("Comix10", 5), Pages("Comix11", 2)}),
            {"shuddering", "Cut_shot_4sec", "Cut_shot_3sec", "Cut_oar_hit_3sec", "Cut_water_7sec"}};
}
inline HurriedOrder EscapeOrder() { return {Joined({Pages("Comix6", 5), Pages("Comix7", 4)}), {}}; }

} // namespace cutscenetest
