// Sparse tar members built here by hand, claiming lengths, maps and records no real file has: each is told as
// damage or read at once, never hanging, filling memory or hiding the members after it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "archives/ArchiveMembers.h"
#include "archives/MergeOperations.h"
#include "archives/TarRecords.h"
#include "archives/TarUntar.h"
#include "foundation/paths/ArchiveKind.h"
#include "support/CommandOutput.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

using vd_archive::PaxRecord;
using Pieces = std::vector<std::pair<std::uint64_t, std::uint64_t>>;

std::string Padded(std::string data)
{
    data.resize((data.size() + 511) / 512 * 512, '\0');
    return data;
}

// A number field: octal digits while they fit, else the base-256 form.
void Number(std::string& h, std::size_t at, std::size_t width, std::uint64_t value)
{
    std::string octal;
    for (std::uint64_t v = value; v > 0; v /= 8)
        octal.insert(octal.begin(), static_cast<char>('0' + v % 8));
    if (octal.size() < width) {
        octal.insert(0, width - 1 - octal.size(), '0');
        h.replace(at, width, octal + '\0');
        return;
    }
    h[at] = static_cast<char>(0x80);
    for (std::size_t i = width - 1, v = 0; v < 8; --i, ++v)
        h[at + i] = static_cast<char>((value >> (8 * v)) & 0xff);
}

void Checksum(std::string& h)
{
    h.replace(148, 8, 8, ' ');
    unsigned sum = 0;
    for (unsigned char c : h)
        sum += c;
    Number(h, 148, 7, sum);
}

// A header record in the GNU form (or the POSIX one); Checksum seals it once its fields are set.
std::string Header(const std::string& name, std::uint64_t size, char type, bool posix = false)
{
    std::string h(512, '\0');
    h.replace(0, name.size(), name);
    Number(h, 100, 8, 0644);
    Number(h, 108, 8, 0);
    Number(h, 116, 8, 0);
    Number(h, 124, 12, size);
    Number(h, 136, 12, 1600000000);
    h[156] = type;
    h.replace(257, 8, posix ? std::string("ustar\0" "00", 8) : std::string("ustar  \0", 8));
    return h;
}

std::string Sealed(std::string h)
{
    Checksum(h);
    return h;
}

std::string Plain(const std::string& name, const std::string& data)
{
    return Sealed(Header(name, data.size(), '0')) + Padded(data);
}

// The old GNU sparse form: the map in the header (up to four pieces), `stored` the pieces' bytes.
std::string GnuSparse(const std::string& name, std::uint64_t realSize, const Pieces& pieces, const std::string& stored)
{
    std::string h = Header(name, stored.size(), 'S');
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        Number(h, 386 + 24 * i, 12, pieces[i].first);
        Number(h, 398 + 24 * i, 12, pieces[i].second);
    }
    Number(h, 483, 12, realSize);
    return Sealed(h) + Padded(stored);
}

// The newest GNU sparse form: pax records name the file and its length, the map leads the data.
std::string PaxSparse(const std::string& name, const std::string& realSize, const Pieces& pieces,
                      const std::string& stored)
{
    const std::string records = PaxRecord("GNU.sparse.major", "1") + PaxRecord("GNU.sparse.minor", "0") +
                                PaxRecord("GNU.sparse.name", name) + PaxRecord("GNU.sparse.realsize", realSize);
    std::string map = std::to_string(pieces.size()) + "\n";
    for (const auto& [offset, length] : pieces)
        map += std::to_string(offset) + "\n" + std::to_string(length) + "\n";
    const std::string data = Padded(map) + stored;
    return Sealed(Header("PaxHeaders/" + name, records.size(), 'x', true)) + Padded(records) +
           Sealed(Header("GNUSparseFile.0/" + name, data.size(), '0', true)) + Padded(data);
}

// The closing records, and zeros to a whole block of twenty records as the real tar writes.
std::string Ended(const std::string& members)
{
    std::string all = members + std::string(1024, '\0');
    all.resize((all.size() + 10239) / 10240 * 10240, '\0');
    return all;
}

stArchiveListing List(const fs::path& archive)
{
    stArchiveListing listing;
    wxString password;
    ListArchiveMembers(archive.string(), korta_util::ArchiveKindOfName(archive.string()), listing, password, nullptr);
    return listing;
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

constexpr std::uint64_t kExabyte = std::uint64_t{1} << 60;

// Passing over a sparse member must not cost the length it claims: the member after one claiming 2^60 bytes
// is listed, measured and taken out at once.
TEST(HostileSparseTar, TheMemberAfterAHugeSparseOneIsReadAtOnce)
{
    const std::pair<const char*, std::string> rows[] = {
        {"old GNU form", GnuSparse("huge.bin", kExabyte, {{0, 5}}, "start")},
        {"pax form", PaxSparse("huge.bin", std::to_string(kExabyte), {{0, 5}}, "start")},
    };
    for (const auto& [form, members] : rows) {
        SCOPED_TRACE(form);
        vdtest::TempDir dir;
        dir.write("a.tar", Ended(members + Plain("after.txt", "after")));
        const fs::path archive = dir / "a.tar";
        const auto start = std::chrono::steady_clock::now();

        const stArchiveListing listing = List(archive);
        EXPECT_TRUE(listing.sError.empty()) << listing.sError;
        ASSERT_EQ(listing.members.size(), 2u);
        EXPECT_EQ(listing.members[0].sPath, "huge.bin");
        EXPECT_EQ(listing.members[0].nSize, kExabyte);
        EXPECT_EQ(listing.members[1].sPath, "after.txt");

        vdxTarUntar tar(1, false);
        EXPECT_EQ(tar.GetArchiveDetails("after.txt", archive.string(), 0, 0), 5);
        wxString wanted = "after.txt";
        ASSERT_EQ(tar.UnPackTo(archive.string(), wanted, wxString((dir / "out").string()).wc_str(), 0, ""), 1)
            << tar.LastError();
        EXPECT_EQ(vdtest::readBytes(dir / "out/after.txt"), "after");
        EXPECT_LT(SecondsSince(start), 20.0);
    }
}

// Lengths past what a 64-bit offset holds, and old-form map records going on after the map ended (a run of
// them grew the header without bound), are damage: told, not read as an archive ending early.
TEST(HostileSparseTar, SparseHeadersNoFileCanHaveAreDamage)
{
    std::string endlessMap = GnuSparse("loop.bin", 10, {}, "");
    endlessMap[482] = 1; // more map records follow...
    endlessMap = Sealed(endlessMap);
    std::string extension(512, '\0');
    extension[504] = 1; // ...and each says more follow, with no pieces in any
    for (int i = 0; i < 2000; ++i)
        endlessMap += extension;
    endlessMap += std::string(512, '\0'); // the last says no more: the map read as whole, and empty
    // Data far into the file, whose padded end passes 2^64; stored zeros, which a reader that lost its place
    // takes for the archive's end.
    const Pieces farPieces = {{0x18fffff000, 4096}, {0x1900000000, 0}};
    const std::string far(4096, '\0');
    const std::pair<const char*, std::string> rows[] = {
        {"old GNU length of 2^64 - 1", GnuSparse("huge.bin", ~std::uint64_t{0}, farPieces, far)},
        {"pax length of 2^64 - 1", PaxSparse("huge.bin", "18446744073709551615", farPieces, far)},
        {"old GNU map records past the map's end", endlessMap},
    };
    for (const auto& [what, members] : rows) {
        SCOPED_TRACE(what);
        vdtest::TempDir dir;
        dir.write("a.tar", Ended(members + Plain("after.txt", "after")));
        const stArchiveListing listing = List(dir / "a.tar");
        EXPECT_FALSE(listing.sError.empty());
        wxString all;
        vdxTarUntar tar(1, false);
        EXPECT_EQ(tar.UnPackTo((dir / "a.tar").string(), all, wxString((dir / "out").string()).wc_str(), 0, ""), 0);
        EXPECT_FALSE(tar.LastError().empty());
    }
}

// A map ahead of the data is read in one pass: one of 200,000 pieces (1.8 MB) once took tens of seconds.
TEST(HostileSparseTar, ALongMapInTheDataIsReadInOnePass)
{
    constexpr std::size_t kPieces = 200000;
    Pieces pieces;
    for (std::size_t i = 0; i < kPieces; ++i)
        pieces.emplace_back(2 * i, 1);
    vdtest::TempDir dir;
    dir.write("a.tar", Ended(PaxSparse("many.bin", std::to_string(2 * kPieces), pieces, std::string(kPieces, 'x'))));
    const auto start = std::chrono::steady_clock::now();
    wxString all;
    vdxTarUntar tar(1, false);
    ASSERT_EQ(tar.UnPackTo((dir / "a.tar").string(), all, wxString((dir / "out").string()).wc_str(), 0, ""), 1)
        << tar.LastError();
    std::string expected;
    for (std::size_t i = 0; i < kPieces; ++i)
        expected += std::string("x\0", 2);
    EXPECT_TRUE(vdtest::readBytes(dir / "out/many.bin") == expected);
    EXPECT_LT(SecondsSince(start), 10.0);
}

// A hard link kept while its sparse target is deleted takes the target's sparse form: a 64 GiB file stays a
// few records, and the real tar extracts the length the target had. Where the form cannot be kept (an old GNU
// map cannot go in a POSIX header) the whole bytes are held to the limits, with a message saying so.
TEST(HostileSparseTar, AKeptLinkToADeletedSparseTargetStaysSparse)
{
    constexpr std::uint64_t kSize = std::uint64_t{64} << 30;
    // Pieces but the last fill whole records, as the real tar writes and reads them.
    const Pieces pieces = {{0, 512}, {kSize - 3, 3}};
    const std::string stored = std::string("start").append(507, 'x') + "end";
    const std::string link = Sealed(Header("link.bin", 0, '1').replace(157, 8, "huge.bin"));
    const std::string posixLink = Sealed(Header("link.bin", 0, '1', true).replace(157, 8, "huge.bin"));
    struct Row {
        const char* form;
        std::string members;
        bool kept;
    } rows[] = {
        {"old GNU form", GnuSparse("huge.bin", kSize, pieces, stored), true},
        {"pax form", PaxSparse("huge.bin", std::to_string(kSize), pieces, stored), true},
    };
    rows[0].members += link;
    rows[1].members += posixLink;
    Row mixed{"old GNU map, POSIX link", GnuSparse("huge.bin", kSize, pieces, stored) + posixLink, false};
    for (const Row* row : {&rows[0], &rows[1], &mixed}) {
        SCOPED_TRACE(row->form);
        vdtest::TempDir dir;
        dir.write("a.tar", Ended(row->members + Plain("after.txt", "after")));
        const fs::path archive = dir / "a.tar";
        std::vector<stMergeOperations> ops(1);
        ops[0].sPathFrom = archive.string();
        ops[0].sFileName = "huge.bin";
        ops[0].btMode = kMergeOpDelete;
        vdxTarUntar tar(1, false);
        const auto start = std::chrono::steady_clock::now();
        const int result = tar.UpdateTarArchive("", archive.string(), ops);
        EXPECT_LT(SecondsSince(start), 20.0);
        if (!row->kept) {
            EXPECT_EQ(result, 0);
            EXPECT_TRUE(tar.LastError().Contains("limits")) << tar.LastError();
            continue;
        }
        ASSERT_EQ(result, 1) << tar.LastError();
        EXPECT_LT(fs::file_size(archive), 64u * 1024);
        const stArchiveListing listing = List(archive);
        ASSERT_EQ(listing.members.size(), 2u) << listing.sError;
        EXPECT_EQ(listing.members[0].sPath, "link.bin");
        EXPECT_EQ(listing.members[0].nSize, kSize);
        // The real tar reads the link as the sparse file: its length, its first and last bytes.
        const std::string quoted = "'" + archive.string() + "'";
        EXPECT_NE(vdtest::CommandOutput("LC_ALL=C tar -tvf " + quoted).find(" " + std::to_string(kSize) + " "),
                  std::string::npos);
        ASSERT_EQ(std::system(("mkdir -p '" + (dir / "x").string() + "' && tar -xf " + quoted + " -C '" +
                               (dir / "x").string() + "'").c_str()),
                  0);
        EXPECT_EQ(fs::file_size(dir / "x/link.bin"), kSize);
        EXPECT_EQ(vdtest::CommandOutput("head -c 5 '" + (dir / "x/link.bin").string() + "'"), "start");
        EXPECT_EQ(vdtest::CommandOutput("tail -c 3 '" + (dir / "x/link.bin").string() + "'"), "end");
    }
}

} // namespace
