// The header fields a record-for-record tar copy reads: sizes in both their forms, pax records, and a header
// whose checksum does not hold taken as damage, not as a member.
#include <gtest/gtest.h>

#include <wx/mstream.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <sstream>
#include <string>

#include "archives/MemberFiles.h"
#include "archives/TarRecords.h"
#include "support/TempDir.h"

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

// The newest GNU sparse form's map ahead of the data, and whether a map fits the file and the stored bytes.
TEST(TarRecords, SparseMapsAreTakenOnlyWhenTheyFitTheirFileAndData)
{
    using Map = vd_archive::SparseMap;
    struct Case {
        const char* name;
        std::string records;
        bool parsed;
        Map map;
        std::size_t used;
    } cases[] = {
        {"two pieces", "2\n0\n5\n100\n3\n", true, {{0, 5}, {100, 3}}, 512},
        {"no pieces", "0\n", true, {}, 512},
        {"map not ended in these records", "2\n0\n5\n100\n", false, {}, 0},
        {"not a number", "2\n0\nx\n", false, {}, 0},
        {"too many pieces to be real", "99999999999\n", false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string records = c.records;
        records.resize(512, '\0');
        Map map;
        std::size_t used = 0;
        ASSERT_EQ(vd_archive::ParseSparseDataMap(records, map, used), c.parsed);
        if (c.parsed) {
            EXPECT_EQ(map, c.map);
            EXPECT_EQ(used, c.used);
        }
    }
    struct Fit {
        const char* name;
        Map map;
        std::uint64_t fileSize, stored;
        bool holds;
    } fits[] = {
        {"pieces in order", {{0, 5}, {100, 3}}, 200, 8, true},
        {"a last empty piece at the end", {{10, 2}, {200, 0}}, 200, 2, true},
        {"pieces out of order", {{100, 3}, {0, 5}}, 200, 8, false},
        {"a piece past the file's end", {{190, 20}}, 200, 20, false},
        {"more stored than the pieces hold", {{0, 5}}, 200, 512, false},
    };
    for (const Fit& f : fits) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(vd_archive::SparseMapHolds(f.map, f.fileSize, f.stored), f.holds);
    }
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

// A long name goes to the prefix and name fields at its first "/" that leaves both parts within their widths.
TEST(TarRecords, LongNamesSplitWhereBothFieldsHoldThem)
{
    const std::string p155(155, 'p'), n100(100, 'n');
    struct Case {
        std::string name;
        bool split;
        std::string prefix, rest;
    } cases[] = {
        {p155 + "/" + n100, true, p155, n100},
        {"a/" + p155.substr(2) + "/" + n100, true, "a/" + p155.substr(2), n100}, // not at the first "/"
        {p155 + "p/" + n100, false, "", ""},                                    // prefix one too wide
        {p155 + "/" + n100 + "n", false, "", ""},                               // name one too wide
        {"/" + n100, false, "", ""},                                            // no empty prefix
        {std::string(101, 'x'), false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.size());
        std::string prefix, rest;
        ASSERT_EQ(vd_archive::SplitUstarName(c.name, prefix, rest), c.split);
        EXPECT_EQ(prefix, c.prefix);
        EXPECT_EQ(rest, c.rest);
    }
}

// A member's opening records read back to its name's bytes and size by our reader, and to its owner and time
// by tar; extra records only where the header cannot hold them.
TEST(TarRecords, PlainFileRecordsReadBackWhole)
{
    constexpr std::int64_t kTime = 1700000000;
    struct Case {
        std::string name;
        std::uint64_t size;
        std::size_t records;
        unsigned user = 0, group = 0;
        std::int64_t modified = kTime;
    } cases[] = {
        {"a.txt", 10, 1},
        {"\xff.txt", 3, 1},
        {std::string(120, 'd') + "\xfe/f.txt", 0, 1},              // split at the "/"
        {"caf\xc3\xa9" + std::string(120, 'x'), 5, 3},             // an extended header's path
        {"sub/" + std::string(120, 'w') + "\xff.txt", 5, 3},        // a long-name record
        {"big.bin", std::uint64_t(1) << 34, 3},                     // an extended header's size
        {"caf\xe9" + std::string(700, 'y') + ".bin", 1u << 20, 4}, // a long name over two records
        {"owned.txt", 4, 1, 07777777, 07777777},                    // the largest the fields hold
        {"far.txt", 4, 3, 3000000, 010000000},                      // an extended header's uid and gid
        {"old.txt", 4, 3, 0, 0, -86400},                            // an extended header's time before 1970
        {"late.txt", 4, 3, 0, 0, std::int64_t(1) << 33},            // and one past the time field
        {"sub/" + std::string(120, 'w') + "\xff.old", 5, 5, 5000000, 0, -1}, // a long-name record and both
    };
    vdtest::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.name));
        vd_archive::TarFileHeader file;
        file.name = c.name;
        file.size = c.size;
        file.modified = c.modified;
        file.user = c.user;
        file.group = c.group;
        const std::string records = vd_archive::PlainFileRecords(file);
        EXPECT_EQ(records.size(), c.records * 512);
        wxMemoryInputStream in(records.data(), records.size());
        vd_archive::TarRecordReader reader(in);
        vd_archive::TarRecordMember member;
        ASSERT_TRUE(reader.Next(member));
        EXPECT_EQ(std::string(member.name.mb_str(vd_archive::MemberNameBytes())), c.name);
        EXPECT_EQ(member.size, c.size);
        EXPECT_EQ(member.type, '0');
        EXPECT_EQ(member.header, records);
        if (c.size > (1u << 20))
            continue;

        // The whole archive, for tar. (The toolkit's reader is no judge here: it takes an extended header's gid
        // for its uid, a time before 1970 as none, and a long-name record as a member.)
        const std::string archive = records + std::string((c.size + 511) / 512 * 512, 'z') + std::string(1024, '\0');
        const std::string path = dir.write("a.tar", archive).string();
        std::string listed;
        if (FILE* pipe = ::popen(("TZ=UTC tar --numeric-owner --full-time -tvf '" + path + "' 2>&1").c_str(), "r")) {
            char chunk[4096];
            for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;)
                listed.append(chunk, got);
            EXPECT_EQ(::pclose(pipe), 0) << listed;
        }
        std::istringstream fields(listed);
        std::string mode, owner, size, day, hour;
        fields >> mode >> owner >> size >> day >> hour;
        const time_t when = static_cast<time_t>(c.modified);
        std::tm utc{};
        ASSERT_TRUE(::gmtime_r(&when, &utc));
        char shown[32];
        std::strftime(shown, sizeof shown, "%Y-%m-%d %H:%M:%S", &utc);
        EXPECT_EQ(owner, std::to_string(c.user) + "/" + std::to_string(c.group)) << listed;
        EXPECT_EQ(size, std::to_string(c.size)) << listed;
        EXPECT_EQ(day + " " + hour, shown) << listed;
    }
}

} // namespace
