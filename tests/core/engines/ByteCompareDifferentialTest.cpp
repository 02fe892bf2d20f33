// The binary compare and its hex rows against cmp and xxd on generated pairs (seeded): the fast compare's
// differing bytes are cmp -l's, both modes find what cmp finds first and say same when cmp does, the summary's
// counts follow, and the rows of either file read as xxd prints them, in whole and in windowed reading.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <wx/string.h>

#include "engines/BinaryComparator.h"
#include "engines/BinaryFile.h"
#include "engines/BinaryResultWrapper.h"
#include "foundation/compare/CompareMode.h"
#include "model/Result.h"
#include "support/ByteBlocks.h"
#include "support/RandomBytes.h"
#include "support/RunProgram.h"
#include "support/StubSession.h"
#include "support/TempDir.h"

// Named, since the test files of an area are built together and their helpers would meet.
namespace vs_cmp {

struct Pair {
    std::string what, a, b;
    bool windowed = false; // the files are read in windows, as a session reads large ones
    bool smart = true;     // small enough for the smart compare to run in the test's time
};

// Runs of one byte value, each some kilobytes long: the fast compare passes over equal blocks whole.
std::string Runs(std::mt19937& rng, std::size_t size)
{
    std::string s;
    while (s.size() < size)
        s.append(std::min<std::size_t>(size - s.size(), 1024 + rng() % 8192), static_cast<char>(rng()));
    return s;
}

std::string Flipped(std::string s, std::initializer_list<std::size_t> at)
{
    for (const std::size_t k : at)
        s[k] = static_cast<char>(~s[k]);
    return s;
}

std::string Scattered(std::mt19937& rng, std::string s, std::size_t count)
{
    for (std::size_t k = 0; k < count; ++k) {
        char& c = s[rng() % s.size()];
        c = static_cast<char>(c + 1 + rng() % 255);
    }
    return s;
}

std::vector<Pair> Pairs()
{
    std::mt19937 rng(20270104);
    constexpr std::size_t kBlock = 1 << 16; // the fast compare's read block
    const std::string small = vdtest::RandomBytes(rng, 1000), twoBlocks = vdtest::RandomBytes(rng, 2 * kBlock + 1);
    const std::string zeros(3 * kBlock, '\0'), runs = Runs(rng, 3 << 20), large = vdtest::RandomBytes(rng, 3 << 20);
    std::string inserted = small, deleted = twoBlocks;
    inserted.insert(400, vdtest::RandomBytes(rng, 37));
    deleted.erase(kBlock - 10, 300);
    std::vector<Pair> pairs = {
        {"both empty", "", ""},
        {"first empty", "", "x"},
        {"second empty", small, ""},
        {"one byte equal", "x", "x"},
        {"one byte differs", "x", "y"},
        {"equal over two blocks", twoBlocks, twoBlocks},
        {"first byte differs", small, Flipped(small, {0})},
        {"last byte differs", twoBlocks, Flipped(twoBlocks, {2 * kBlock})},
        // A run across the edge of two read blocks, and single bytes at either side of another edge.
        {"runs at block edges", zeros,
         Flipped(zeros, {kBlock - 2, kBlock - 1, kBlock, kBlock + 1, 2 * kBlock - 1, 2 * kBlock})},
        {"second longer", small, small + "tail"},
        {"first longer", twoBlocks + "tail", twoBlocks},
        {"longer and last common byte differs", small, Flipped(small, {999}) + "tail"},
        {"run inserted", small, inserted},
        {"run deleted", twoBlocks, deleted},
        {"long equal runs", runs, Scattered(rng, runs, 40), true, false},
        {"large scattered", large, Scattered(rng, large, 300) + "x", true, false},
    };
    return pairs;
}

struct Cmp {
    int exit = -1;
    std::int64_t first = 0;            // 1-based offset of the first difference, 0 when none
    std::set<std::int64_t> differing;  // cmp -l: offsets within the shorter file
};

Cmp RunCmp(const std::filesystem::path& a, const std::filesystem::path& b, std::int64_t common)
{
    Cmp c;
    // cmp's words are read, so they are asked for untranslated.
    const vdtest::ProgramRun plain = vdtest::RunProgram({}, {"env", "LC_ALL=C", "cmp", a.string(), b.string()});
    c.exit = plain.exitCode;
    // "a b differ: char N, line L" (the C locale's word); without a differing byte cmp says only, on its
    // errors, where the shorter file ends.
    const std::size_t at = plain.out.find("differ: char ");
    EXPECT_EQ(at == std::string::npos, plain.out.empty()) << plain.out;
    c.first = at != std::string::npos ? std::stoll(plain.out.substr(at + 13)) : (c.exit == 1 ? common + 1 : 0);
    const vdtest::ProgramRun all = vdtest::RunProgram({}, {"cmp", "-l", a.string(), b.string()});
    EXPECT_EQ(all.exitCode, c.exit);
    std::istringstream lines(all.out);
    for (std::string line; std::getline(lines, line);)
        c.differing.insert(std::stoll(line));
    return c;
}

// The files of one pair opened as a session opens them, and the rows over a compare of them.
struct Session {
    Session(int mode, const std::filesystem::path& one, const std::filesystem::path& two, bool windowed)
        : session(mode), result(&session), rows(mode, false),
          comparer(&session, vd::LineCompareOptionsOf(&session), false)
    {
        file[0] = std::make_unique<vdxBinaryFile>(&session, 1, one.wstring().c_str(), 1);
        file[1] = std::make_unique<vdxBinaryFile>(&session, 2, two.wstring().c_str(), 1);
        // The sides as a session's run takes them: a file read in windows lends no buffer.
        for (int s = 0; s < 2; ++s) {
            int large = windowed ? 1 : 0;
            file[s]->Open(&large);
            std::uint64_t n = 0;
            const unsigned char* bytes = file[s]->GetBuffer(&n, nullptr, nullptr, 0, 0);
            side[s].name = file[s]->GetFilePath();
            side[s].buffer = file[s]->IsEntirelyMapped() ? bytes : nullptr;
            side[s].size = file[s]->IsEntirelyMapped() ? static_cast<std::int64_t>(n)
                                                       : static_cast<std::int64_t>(file[s]->Size());
            side[s].mapped = side[s].named = true;
        }
        EXPECT_EQ(file[0]->IsEntirelyMapped() == 0, windowed);
    }
    stBinaryCompareOutcome Compare()
    {
        const stBinaryCompareOutcome o = comparer.CompareBin(side[0], side[1], &result, false);
        rows.Init(&result, file[0].get(), file[1].get(), false);
        return o;
    }

    StubSession session;
    CResult result;
    vdxBinaryResultWrapper rows;
    CBinaryComparator comparer;
    std::unique_ptr<vdxBinaryFile> file[2];
    stBinaryCompareSide side[2];
};

// The rows checked of a file of `count` rows: all of a small one; of a large one those at the edges of 64 KiB
// (where windowed reading moves its window), the last ones and every 97th.
bool Checked(std::int64_t row, std::int64_t count)
{
    constexpr std::int64_t kRowsPerWindow = 4096;
    const std::int64_t inWindow = row % kRowsPerWindow;
    return count <= kRowsPerWindow || inWindow < 2 || inWindow >= kRowsPerWindow - 2 || row >= count - 2 ||
           row % 97 == 0;
}

// The rows of one side against xxd's lines of the file: the address in either base, the hexadecimal text and
// the character text (xxd prints a dot for what is not printable ASCII; the view shows the byte itself, 0 as a
// space). The first row past the end is refused.
void ExpectRowsAsXxd(vdxBinaryResultWrapper& rows, unsigned char side, const std::filesystem::path& file)
{
    const vdtest::ProgramRun hex = vdtest::RunProgram({}, {"xxd", "-u", "-g1", "-c16", file.string()});
    const vdtest::ProgramRun dec = vdtest::RunProgram({}, {"xxd", "-d", "-g1", "-c16", file.string()});
    ASSERT_EQ(hex.exitCode, 0);
    ASSERT_EQ(dec.exitCode, 0);
    std::istringstream hexLines(hex.out), decLines(dec.out);
    const auto count = static_cast<std::int64_t>((std::filesystem::file_size(file) + 15) / 16);
    std::int64_t row = 0;
    int faults = 0;
    for (std::string line, decLine; std::getline(hexLines, line) && std::getline(decLines, decLine); ++row) {
        if (!Checked(row, count))
            continue;
        const std::size_t colon = line.find(':');
        std::string address = line.substr(0, colon), bytes = line.substr(colon + 2, 48);
        std::transform(address.begin(), address.end(), address.begin(), [](char c) { return std::tolower(c); });
        bytes.erase(bytes.find_last_not_of(' ') + 1);
        const std::string chars = line.substr(colon + 2 + 48 + 1);
        std::wstring expectHex = std::wstring(bytes.begin(), bytes.end()) + L" ", expectChars;
        for (std::size_t k = 0; k < chars.size(); ++k) {
            const auto v = static_cast<unsigned char>(std::stoul(bytes.substr(3 * k, 2), nullptr, 16));
            const bool printable = v >= 0x20 && v < 0x7F;
            expectChars += v == 0 ? L' ' : static_cast<wchar_t>(printable ? static_cast<unsigned char>(chars[k]) : v);
        }
        // Each text is copied at once: the next call of its kind overwrites it.
        const auto text = [](const wchar_t* t) { return std::wstring(t ? t : L"<null>"); };
        const std::wstring got16 = text(rows.GetAddr(row, side, 16)), got10 = text(rows.GetAddr(row, side, 10));
        const std::wstring gotHex = text(rows.GetHexString(row, side)), gotChars = text(rows.GetAsciiString(row, side));
        const std::string decAddress = decLine.substr(0, decLine.find(':'));
        const bool same = got16 == std::wstring(address.begin(), address.end()) &&
                          got10 == std::wstring(decAddress.begin(), decAddress.end()) && gotHex == expectHex &&
                          gotChars == expectChars;
        // One report names the first few rows that differ, not thousands.
        if (!same && ++faults <= 3)
            ADD_FAILURE() << file.filename() << " row " << row << ": xxd " << line << "\n view " << wxString(got16)
                          << " " << wxString(got10) << " " << wxString(gotHex) << " "
                          << wxString(gotChars).utf8_string();
    }
    EXPECT_EQ(faults, 0) << file.filename();
    EXPECT_EQ(row, count) << "xxd printed " << row << " rows of " << file.filename();
    EXPECT_EQ(rows.GetHexString(row, side), nullptr) << "row " << row << " lies past the end of " << file.filename();
}

} // namespace vs_cmp

TEST(ByteCompareDifferential, FastCompareFindsTheBytesCmpFinds)
{
    vdtest::TempDir dir;
    for (const vs_cmp::Pair& p : vs_cmp::Pairs()) {
        SCOPED_TRACE(p.what);
        const auto one = dir.write("one.bin", p.a), two = dir.write("two.bin", p.b);
        const auto m = static_cast<std::int64_t>(p.a.size()), n = static_cast<std::int64_t>(p.b.size());
        const std::int64_t common = std::min(m, n);
        const vs_cmp::Cmp cmp = vs_cmp::RunCmp(one, two, common);
        EXPECT_TRUE(cmp.exit == 0 || cmp.exit == 1) << cmp.exit;

        vs_cmp::Session s(VD_MODE_BINARY_FAST, one, two, p.windowed);
        const stBinaryCompareOutcome o = s.Compare();
        EXPECT_TRUE(o.compared);
        EXPECT_FALSE(o.aborted);
        if (!o.compared)
            continue;
        if (m > 0 && n > 0) {
            EXPECT_EQ(o.same, cmp.exit == 0);
        } else {
            EXPECT_TRUE(o.compareNothing);
        }

        // Each block is a maximal run of differing positions, the same on both sides; the longer file's extra
        // bytes close the last one, or make one of their own.
        const std::vector<stChangeInfoTemp> blocks = vdtest::ByteBlocks(s.result);
        std::set<std::int64_t> differing;
        std::int64_t previousEnd = -1, tailFrom = 0, tailTo = 0;
        for (const stChangeInfoTemp& b : blocks) {
            const std::int64_t from = b.From0 ? b.From0 : b.From1;
            EXPECT_TRUE(b.chr != 'c' || b.From0 == b.From1) << b.From0 << " / " << b.From1;
            EXPECT_GT(from, previousEnd + 1) << "blocks " << previousEnd << " and " << from << " touch";
            const std::int64_t to = std::max(b.To0, b.To1);
            for (std::int64_t k = from; k <= std::min(to, common); ++k)
                differing.insert(k);
            if (to > common) {
                tailFrom = std::max(from, common + 1);
                tailTo = to;
            }
            previousEnd = to;
        }
        EXPECT_EQ(differing, cmp.differing) << differing.size() << " bytes differ here, cmp -l lists "
                                            << cmp.differing.size();
        EXPECT_EQ(tailFrom, m == n ? 0 : common + 1);
        EXPECT_EQ(tailTo, m == n ? 0 : std::max(m, n));
        EXPECT_EQ(blocks.empty(), cmp.first == 0);
        if (cmp.first && !blocks.empty()) {
            EXPECT_EQ(blocks.front().From0 ? blocks.front().From0 : blocks.front().From1, cmp.first);
        }

        // The summary counts what cmp counts.
        const auto d = static_cast<std::int64_t>(cmp.differing.size());
        EXPECT_EQ(s.comparer.GetEqualBytesCount(), common - d);
        std::wstring text, statistics;
        EXPECT_TRUE(
            s.comparer.WriteOutputString(&s.result, false, false, false, s.side[0], s.side[1], text, statistics));
        if (cmp.exit == 0) {
            EXPECT_NE(text.find(L"The files are identical"), std::wstring::npos);
        } else {
            const std::wstring diff = std::to_wstring(d + m - common) + L" : " + std::to_wstring(d + n - common) +
                                      L" Byte(s) diff";
            EXPECT_NE(statistics.find(diff), std::wstring::npos)
                << "not " << wxString(diff) << " in " << wxString(statistics);
        }

        vs_cmp::ExpectRowsAsXxd(s.rows, 0, one);
        vs_cmp::ExpectRowsAsXxd(s.rows, 1, two);
    }
}

TEST(ByteCompareDifferential, SmartCompareSaysSameWhenCmpDoesAndRebuildsTheSecondFile)
{
    vdtest::TempDir dir;
    for (const vs_cmp::Pair& p : vs_cmp::Pairs()) {
        if (!p.smart)
            continue;
        SCOPED_TRACE(p.what);
        const auto one = dir.write("one.bin", p.a), two = dir.write("two.bin", p.b);
        const std::int64_t common = static_cast<std::int64_t>(std::min(p.a.size(), p.b.size()));
        const vs_cmp::Cmp cmp = vs_cmp::RunCmp(one, two, common);

        vs_cmp::Session s(VD_MODE_BINARY_SMART, one, two, false);
        const stBinaryCompareOutcome o = s.Compare();
        EXPECT_TRUE(o.compared);
        EXPECT_FALSE(o.aborted);
        if (!o.compared)
            continue;
        if (!p.a.empty() && !p.b.empty()) {
            EXPECT_EQ(o.same, cmp.exit == 0);
        }
        const std::vector<stChangeInfoTemp> blocks = vdtest::ByteBlocks(s.result);
        EXPECT_EQ(blocks.empty(), cmp.exit == 0);
        EXPECT_EQ(vdtest::ApplyByteBlocks(p.a, p.b, blocks), p.b);
        // Bytes before cmp's first difference are common to both files; no alignment needs to mark them.
        if (!blocks.empty()) {
            const stChangeInfoTemp& b = blocks.front();
            EXPECT_GE(std::min(b.From0 ? b.From0 : INT64_MAX, b.From1 ? b.From1 : INT64_MAX), cmp.first)
                << b.chr << " " << b.From0 << "-" << b.To0 << " / " << b.From1 << "-" << b.To1;
        }
        vs_cmp::ExpectRowsAsXxd(s.rows, 0, one);
        vs_cmp::ExpectRowsAsXxd(s.rows, 1, two);
    }
}
