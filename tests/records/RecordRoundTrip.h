#pragma once
// The round trip every record passes, instantiated over the save records and over the data records
// in two units (one unit for all of them took over 20 s to compile).
#include "state/GameData.h"
#include "state/RecordIO.h"
#include "core2/MemoryInputStream.h"
#include "core2/MemoryOutputStream.h"
#include "support/RecordFiller.h"
#include <gtest/gtest.h>

namespace recordtrip {

template <class T>
std::vector<std::uint8_t> Image(const T& record)
{
    Core::CMemoryOutputStream out;
    State::WriteRecord(out, record);
    return out.Bytes();
}

template <class T>
bool ReadBack(const std::vector<std::uint8_t>& bytes, T& record)
{
    Core::CMemoryInputStream in(bytes);
    const bool ok = State::ReadRecord(in, record);
    return ok && in.Available() == 0;
}

template <class T>
class RecordRoundTrip : public ::testing::Test {};

TYPED_TEST_SUITE_P(RecordRoundTrip);

TYPED_TEST_P(RecordRoundTrip, WriteReadCompare)
{
    const TypeParam original = testsupport::Filled<TypeParam>(1);
    const auto bytes = Image(original);

    TypeParam back{};
    ASSERT_TRUE(ReadBack(bytes, back));
    EXPECT_TRUE(State::RecordsEqual(original, back));
    EXPECT_EQ(Image(back), bytes);

    // The comparison sees a difference anywhere.
    const TypeParam other = testsupport::Filled<TypeParam>(2);
    EXPECT_FALSE(State::RecordsEqual(original, other));
}

TYPED_TEST_P(RecordRoundTrip, EveryTruncationFailsWithoutCrash)
{
    const auto bytes = Image(testsupport::Filled<TypeParam>(3, 2));
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        std::vector<std::uint8_t> prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        TypeParam back{};
        Core::CMemoryInputStream in(prefix);
        EXPECT_FALSE(State::ReadRecord(in, back)) << "cut at " << cut;
    }
}

REGISTER_TYPED_TEST_SUITE_P(RecordRoundTrip, WriteReadCompare, EveryTruncationFailsWithoutCrash);

} // namespace recordtrip
