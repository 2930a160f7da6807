// Hostile bytes: every reader over seeded random data must end, stay within the data and never ask
// for more memory than the data could fill. Run under the sanitizer build as well.
#include "core2/MemoryInputStream.h"
#include <gtest/gtest.h>
#include <random>

namespace {

TEST(StreamFuzz, RandomBytesNeverOverreachOrOverallocate)
{
    std::mt19937 rng(20261212);
    for (int round = 0; round < 3000; ++round) {
        std::vector<std::uint8_t> bytes(rng() % 64);
        for (auto& b : bytes)
            b = static_cast<std::uint8_t>(rng());
        Core::CMemoryInputStream in(bytes);
        for (int step = 0; step < 40; ++step) {
            switch (rng() % 6) {
            case 0: {
                std::string s;
                in.ReadString(s);
                ASSERT_LE(s.size(), bytes.size());
                break;
            }
            case 1: {
                std::wstring w;
                in.ReadWString(w);
                ASSERT_LE(w.size(), bytes.size());
                break;
            }
            case 2: {
                const auto count = in.ReadCount();
                ASSERT_GE(count, 0);
                ASSERT_LE(static_cast<std::size_t>(count), bytes.size());
                break;
            }
            case 3: in.ReadVarUInt(); break;
            case 4: in.ReadInt32(); break;
            default: in.Skip(static_cast<int>(rng() % 8)); break;
            }
            ASSERT_LE(in.Position(), bytes.size());
        }
    }
}

} // namespace
