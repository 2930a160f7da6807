// Reads the game's save file for the window-gone sweep (tools/measure/window-gone-sweep.sh):
//   save_board compare A B    the current players' records of two save files, field by field:
//                             prints each field that differs (the game state's by level kind) and
//                             ends 0 when none does, 1 when some do, 2 when a file does not read
//                             whole. What goes by the clock is left out: the reset time, the
//                             hint's recharge and the puzzles' time towards their Skip.
//   save_board player FILE N  writes a save file holding one player named N, current.
#include "core2/MemoryOutputStream.h"
#include "state/ProfileManager.h"
#include "state/RecordComparer.h"
#include "state/RecordIO.h"
#include "state/SaveImage.h"
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace {

std::string ReadWhole(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<State::ProfileRecord> Current(const State::SaveImage& image)
{
    auto it = image.profiles.find(image.current);
    if (it == image.profiles.end() || image.read != State::ProfileListRead::Whole) return std::nullopt;
    State::ProfileRecord record = it->second;
    for (auto& [name, minigame] : record.gameState.minigames)
        minigame.skipSeconds = 0.0f;
    return record;
}

// Prints the names of the fields of two records that differ; true when any does.
class FieldDiff {
public:
    explicit FieldDiff(const char* prefix) : m_prefix(prefix) {}
    bool Any() const { return m_any; }

    template <class T>
    void operator()(const char* name, const T& a, const T& b)
    {
        if (std::strcmp(name, "resetTime") == 0 || std::strcmp(name, "hintRecharge") == 0) return;
        if constexpr (std::is_same_v<T, State::GameStateRecord>) {
            FieldDiff inner("gameState.");
            State::Fields(inner, a, b);
            m_any |= inner.Any();
        } else {
            State::RecordComparer comparer;
            comparer(a, b);
            if (comparer.Equal()) return;
            std::printf("%s%s differs\n", m_prefix, name);
            m_any = true;
        }
    }

private:
    const char* m_prefix;
    bool m_any = false;
};

int Compare(const char* left, const char* right)
{
    const State::SaveImage a = State::ReadSaveImage(ReadWhole(left));
    const State::SaveImage b = State::ReadSaveImage(ReadWhole(right));
    const std::optional<State::ProfileRecord> ra = Current(a);
    const std::optional<State::ProfileRecord> rb = Current(b);
    if (!ra) std::printf("%s does not read whole\n", left);
    if (!rb) std::printf("%s does not read whole\n", right);
    if (!ra || !rb) return 2;
    FieldDiff diff("");
    State::Fields(diff, *ra, *rb);
    return diff.Any() ? 1 : 0;
}

int WritePlayer(const char* path, const char* name)
{
    const std::wstring wide(name, name + std::strlen(name));
    State::ProfileMap profiles;
    State::ProfileRecord& p = profiles[wide];
    p.displayName = wide;
    p.chapter = 1;
    Core::CMemoryOutputStream out;
    out.WriteUInt32(State::SaveImage::kFileTag);
    State::WriteProfileList(profiles, wide, out);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.Bytes().data()), static_cast<std::streamsize>(out.Bytes().size()));
    return file ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "compare") == 0) return Compare(argv[2], argv[3]);
    if (argc == 4 && std::strcmp(argv[1], "player") == 0) return WritePlayer(argv[2], argv[3]);
    std::fprintf(stderr, "usage: save_board compare A B | player FILE NAME\n");
    return 2;
}
