// Reads the game's save file for the window-gone sweep (tools/measure/window-gone-sweep.sh):
//   save_board compare A B    the current players' records of two save files, field by field:
//                             prints each field that differs (the game state's by level kind) and
//                             ends 0 when none does, 1 when some do, 2 when a file does not read
//                             whole. What goes by the clock is left out: the reset time, the
//                             hint's recharge, the puzzles' time towards their Skip and the
//                             radio's two waves' phases (they run on by themselves).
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
#include <type_traits>
#include <utility>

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

// Prints the path of each field of two records that differ, down to the numbers and their values
// ("gameState.cryptographicsequenserLevels[0].leftWheelAngle 0.5 0.75"); true when any does.
class FieldDiff {
public:
    explicit FieldDiff(std::string prefix) : m_prefix(std::move(prefix)) {}
    bool Any() const { return m_any; }

    template <class T>
    void operator()(const char* name, const T& a, const T& b)
    {
        for (const char* clock : {"resetTime", "hintRecharge", "targetPhase", "playerPhase"})
            if (std::strcmp(name, clock) == 0) return;
        Diff(m_prefix + name, a, b);
    }

private:
    template <class T>
    void Diff(const std::string& path, const T& a, const T& b)
    {
        using namespace State::records_detail;
        State::RecordComparer comparer;
        comparer(a, b);
        if (comparer.Equal()) return;
        if constexpr (IsVector<T>::value) {
            if (a.size() != b.size()) {
                m_any = true;
                std::printf("%s size %zu %zu\n", path.c_str(), a.size(), b.size());
                return;
            }
            for (std::size_t i = 0; i < a.size(); ++i)
                Diff(path + "[" + std::to_string(i) + "]", a[i], b[i]);
        } else if constexpr (Record<T>) {
            FieldDiff inner(path + ".");
            State::Fields(inner, a, b);
            m_any |= inner.Any();
        } else if constexpr (std::is_arithmetic_v<T>) {
            m_any = true;
            std::printf("%s %g %g\n", path.c_str(), static_cast<double>(a), static_cast<double>(b));
        } else {
            m_any = true;
            std::printf("%s differs\n", path.c_str());
        }
    }

    std::string m_prefix;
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
