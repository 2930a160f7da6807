/*
 * Feeds damaged bytes to the record readers and expects a plain false or at least a normal return.
 * The first tests each aim at one kind of damage: counts, string lengths, nesting depth and a
 * missing tail. The fuzz test then runs random and altered images through five record types, with
 * ValidImage supplying the intact bytes to alter.
 */
#include "state/GameData.h"
#include "state/RecordIO.h"
#include "core2/MemoryInputStream.h"
#include "core2/MemoryOutputStream.h"
#include "support/RecordFiller.h"
#include <gtest/gtest.h>
#include <random>

using namespace State;

namespace {

template <class T>
bool ReadFrom(const std::vector<std::uint8_t>& bytes, T& record)
{
    Core::CMemoryInputStream in(bytes);
    return ReadRecord(in, record);
}

TEST(HostileData, NegativeOrOversizedCountsFailTheRead)
{
    // As signed numbers the first two are -1 and the lowest int, the third is the highest int.
    // 1000 is a plausible count, but only four bytes follow it.
    for (std::uint32_t count : {0xFFFFFFFFu, 0x80000000u, 0x7FFFFFFFu, 1000u}) {
        Core::CMemoryOutputStream out;
        out.WriteUInt32(count);
        out.WriteUInt32(0);
        std::vector<SceneState> list;
        EXPECT_FALSE(ReadFrom(out.Bytes(), list)) << count;
        EXPECT_TRUE(list.empty());
    }
}

TEST(HostileData, StringLongerThanTheDataFailsWithoutAllocatingIt)
{
    // The second case announces five characters and supplies two. Both are read as narrow and as
    // wide strings.
    for (std::vector<std::uint8_t> bytes :
         {std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 'a'}, std::vector<std::uint8_t>{0x05, 'a', 'b'}}) {
        std::string s;
        EXPECT_FALSE(ReadFrom(bytes, s));
        std::wstring w;
        EXPECT_FALSE(ReadFrom(bytes, w));
    }
}

// The stream is one chain of 100000 nodes, each announcing a single child. A reader that followed
// it by unlimited recursion could run out of stack before it reached the end of the data.
TEST(HostileData, DeeplyNestedTreeIsRefused)
{
    Core::CMemoryOutputStream out;
    for (int depth = 0; depth < 100000; ++depth)
        out.WriteUInt32(1); // each node's first field: one child
    TreeNode node;
    EXPECT_FALSE(ReadFrom(out.Bytes(), node));
}

TEST(HostileData, ProfileListReadFailsOnATruncatedTail)
{
    ProfileMap profiles;
    profiles[L"Ann"].chapter = 3;
    Core::CMemoryOutputStream out;
    WriteProfileList(profiles, L"Ann", out);
    auto bytes = out.Bytes();
    // One missing byte at the very end must be enough to fail the read.
    bytes.pop_back();
    ProfileMap back;
    std::wstring current;
    Core::CMemoryInputStream in(bytes);
    EXPECT_FALSE(ReadProfileList(back, current, in));
}

// Random and mutated bytes through every file reader: none may crash, hang or ask for huge memory.
template <class T>
void Fuzz(std::mt19937& rng, const std::vector<std::uint8_t>& valid, int rounds)
{
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < rounds; ++round) {
        std::vector<std::uint8_t> bytes;
        // Even rounds use 0 to 511 random bytes, which mostly test the first fields. Odd rounds
        // overwrite one to eight bytes of a valid image, so the damage can also lie deep inside a
        // record.
        if (round % 2 == 0) {
            bytes.resize(static_cast<std::size_t>(rng() % 512));
            for (auto& b : bytes)
                b = static_cast<std::uint8_t>(byte(rng));
        } else {
            bytes = valid;
            const int flips = 1 + static_cast<int>(rng() % 8);
            for (int i = 0; i < flips && !bytes.empty(); ++i)
                bytes[rng() % bytes.size()] = static_cast<std::uint8_t>(byte(rng));
            // About one altered image in four is cut as well. The + 1 lets the full length be
            // drawn and keeps the divisor above zero for an empty image.
            if (rng() % 4 == 0) bytes.resize(rng() % (bytes.size() + 1));
        }
        T record{};
        // The result is ignored, because altered bytes may still form a readable record; what
        // counts is that the call returns.
        ReadFrom(bytes, record);
    }
}

template <class T>
std::vector<std::uint8_t> ValidImage()
{
    Core::CMemoryOutputStream out;
    WriteRecord(out, testsupport::Filled<T>(7, 2));
    return out.Bytes();
}

TEST(HostileData, FuzzEveryFileReader)
{
    // The fixed seed repeats the same inputs on every run. The calls share one generator, so
    // changing a round count or the order changes the inputs of the calls after it.
    std::mt19937 rng(20261212);
    Fuzz<ProfileRecord>(rng, ValidImage<ProfileRecord>(), 3000);
    Fuzz<GameStateRecord>(rng, ValidImage<GameStateRecord>(), 3000);
    Fuzz<CGameData>(rng, ValidImage<CGameData>(), 3000);
    Fuzz<DialogGroup>(rng, ValidImage<DialogGroup>(), 1000);
    Fuzz<ProfileMap>(rng, ValidImage<ProfileMap>(), 2000);
    SUCCEED();
}

} // namespace
