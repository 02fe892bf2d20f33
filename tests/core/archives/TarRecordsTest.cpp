// The header fields a record-for-record tar copy reads: sizes in both their forms, pax records, and a header
// whose checksum does not hold taken as damage, not as a member.
#include <gtest/gtest.h>

#include <wx/mstream.h>

#include <cstring>
#include <string>

#include "archives/TarRecords.h"

namespace {

using vd_archive::ParseTarSize;
using vd_archive::PaxValue;

TEST(TarRecords, SizeFieldsInOctalAndBase256)
{
    struct Case {
        std::string field;
        bool parsed;
        std::uint64_t size;
    } cases[] = {
        {"00000000012", true, 10},
        {"       12 \0", true, 10},
        {std::string(11, '\0'), true, 0},
        {"0000000001x", false, 0},
        {std::string("\x80\0\0\0\0\0\0\x02\0\0\0\0", 12), true, 0x200000000ull},
        {std::string("\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff", 12), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.field));
        std::uint64_t size = 0;
        ASSERT_EQ(ParseTarSize(c.field.data(), c.field.size(), size), c.parsed);
        if (c.parsed) {
            EXPECT_EQ(size, c.size);
        }
    }
}

TEST(TarRecords, PaxValuesAreFoundByWholeKeyAndTheLastOneHolds)
{
    const std::string records = "20 path=./first.txt\n"
                                "15 pathx=wrong\n"
                                "21 path=./second.txt\n"
                                "16 size=1048576\n";
    EXPECT_EQ(PaxValue(records, "path"), "./second.txt");
    EXPECT_EQ(PaxValue(records, "size"), "1048576");
    EXPECT_EQ(PaxValue(records, "mtime"), "");
    // A length running past the records ends the reading there.
    EXPECT_EQ(PaxValue("99 path=cut\n", "path"), "");
}

TEST(TarRecords, AHeaderWithABadChecksumIsDamage)
{
    std::string archive(1024, '\0');
    std::memcpy(&archive[0], "a.txt", 5);
    std::memcpy(&archive[124], "00000000000", 11);
    std::memcpy(&archive[148], "0000001\0", 8); // not the sum of the record
    archive[156] = '0';
    wxMemoryInputStream in(archive.data(), archive.size());
    vd_archive::TarRecordReader reader(in);
    vd_archive::TarRecordMember member;
    EXPECT_FALSE(reader.Next(member));
    EXPECT_TRUE(reader.Damaged());
}

} // namespace
