// Folder compares of small trees: the result rows of each case equal the expected rows.
#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "FolderTrees.h"
#include "folders/DirModes.h"
#include "folders/FileHash.h"
#include "folders/FilePairText.h"
#include "folders/FolderRowOpen.h"
#include "folders/FolderRowSides.h"
#include "support/GoldenFile.h"

namespace {

using vdtest::TreeEntry;

struct TreeCase {
    const char* name;
    int method;
    std::vector<TreeEntry> side1, side2, side3; // side3 empty: a two-way compare
    bool threeWay;
    std::vector<std::string> expected;
};

TEST(FolderCompareTrees, RowsOfEachTreeAreTheExpectedOnes)
{
    const std::vector<TreeCase> cases = {
        {"both sides, one file changed", kFMSFull,
         {{"same.txt", "abc"}, {"changed.txt", "abc"}},
         {{"same.txt", "abc"}, {"changed.txt", "abd"}}, {}, false,
         {"!\tchanged.txt", "=\tsame.txt"}},
        {"one side only, each way", kFMSFull,
         {{"left.txt", "1"}}, {{"right.txt", "2"}}, {}, false,
         {"<\tleft.txt", ">\tright.txt"}},
        {"nested folders on one side", kFMSFull,
         {{"d/e/f.txt", "x"}, {"d/g.txt", "y"}, {"empty/", ""}}, {}, {}, false,
         {"<\td/e/f.txt", "<\td/g.txt"}},
        {"equal content, other dates, by content", kFMSFull,
         {{"a.txt", "same", 0}}, {{"a.txt", "same", 3600}}, {}, false,
         {"=\ta.txt"}},
        {"equal content, other dates, by size and date", kFMSBasic,
         {{"a.txt", "same", 0}}, {{"a.txt", "same", 3600}}, {}, false,
         {"!\ta.txt"}},
        {"times before 1970 that differ, by size and date", kFMSBasic,
         {{"old.txt", "same", -1700000000 - 100}, {"eve.txt", "same", -1700000000 - 1}},
         {{"old.txt", "same", -1700000000 - 200}, {"eve.txt", "same", -1700000000}}, {}, false,
         {"!\teve.txt", "!\told.txt"}},
        {"equal size and date, other content, by size and date", kFMSBasic,
         {{"a.txt", "abc", 5}}, {{"a.txt", "xyz", 5}}, {}, false,
         {"=\ta.txt"}},
        {"a file against a folder of the same name", kFMSFull,
         {{"x", "file"}}, {{"x/inner.txt", "in"}}, {}, false,
         {"<\tx", ">\tx/inner.txt"}},
        {"names that differ only in case", kFMSFull,
         {{"Readme", "r"}}, {{"README", "r"}}, {}, false,
         {"<\tReadme", ">\tREADME"}},
        {"wildcard characters in names are plain characters", kFMSFull,
         {{"st*r?.txt", "1"}, {"sub[1]/a?b.txt", "2"}, {"star.txt", "3"}},
         {{"st*r?.txt", "1"}, {"sub[1]/a?b.txt", "x"}, {"star.txt", "3"}}, {}, false,
         {"=\tst*r?.txt", "!\tsub[1]/a?b.txt", "=\tstar.txt"}},
        {"empty files", kFMSFull,
         {{"e", ""}}, {{"e", ""}}, {}, false,
         {"=\te"}},
        {"three-way", kFMSFull,
         {{"all.txt", "1"}, {"mid.txt", "1"}, {"first.txt", "1"}, {"sub/s.txt", "1"}},
         {{"all.txt", "1"}, {"mid.txt", "1"}, {"sub/s.txt", "2"}},
         {{"all.txt", "1"}, {"mid.txt", "2"}, {"third.txt", "3"}, {"sub/s.txt", "2"}}, true,
         {"->\tthird.txt", "<-\tfirst.txt", "==\tall.txt", "=!\tmid.txt", "!=\tsub/s.txt"}},
    };
    for (const TreeCase& c : cases) {
        vdtest::TempDir dir;
        vdtest::WriteTree(dir / "1", c.side1);
        vdtest::WriteTree(dir / "2", c.side2);
        std::vector<std::filesystem::path> sides = {dir / "1", dir / "2"};
        if (c.threeWay) {
            vdtest::WriteTree(dir / "3", c.side3);
            sides.push_back(dir / "3");
        }
        const vdtest::CompareRun run = vdtest::RunFolderCompare(sides, c.method);
        std::vector<std::string> expected = c.expected;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(run.result, 1) << c.name;
        EXPECT_EQ(run.lines, expected) << c.name;
    }
}

// The compare by size and date takes the times of files on the disk to the millisecond.
TEST(FolderCompareTrees, SizeAndDateComparesTimesToTheMillisecond)
{
    struct Case {
        const char* name;
        long nanos1, nanos2; // past the same second on each side
        int secondApart;     // side 2's second after side 1's
        const char* state;
    } cases[] = {
        {"within one millisecond", 100000, 900000, 0, "="},
        {"one millisecond apart", 1000000, 2000000, 0, "!"},
        {"half a second apart", 100000000, 600000000, 0, "!"},
        {"across a second", 999000000, 1000000, 1, "!"},
        // A copy that kept whole seconds (unpacked, or on a disk without parts of a second) is the same moment.
        {"a whole second against a later part of it", 0, 500000000, 0, "="},
        {"a part of a second against its whole second", 987654321, 0, 0, "="},
        {"a whole second against the next second's part", 0, 500000000, 1, "!"},
        {"hundredths against the part they were cut from", 123456789, 120000000, 0, "="},
        {"hundredths ten milliseconds apart", 120000000, 130000000, 0, "!"},
        {"hundredths against an earlier part", 123000000, 130000000, 0, "!"},
    };
    vdtest::TempDir dir;
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        vdtest::WriteTree(dir / "1", {{c.name, "same"}});
        vdtest::WriteTree(dir / "2", {{c.name, "same"}});
        const timespec t1[2] = {{vdtest::kTreeTimeBase, c.nanos1}, {vdtest::kTreeTimeBase, c.nanos1}};
        const timespec t2[2] = {{vdtest::kTreeTimeBase + c.secondApart, c.nanos2},
                                {vdtest::kTreeTimeBase + c.secondApart, c.nanos2}};
        ASSERT_EQ(::utimensat(AT_FDCWD, (dir / "1" / c.name).c_str(), t1, 0), 0);
        ASSERT_EQ(::utimensat(AT_FDCWD, (dir / "2" / c.name).c_str(), t2, 0), 0);
        expected.push_back(std::string(c.state) + "\t" + c.name);
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(vdtest::RunFolderCompare({dir / "1", dir / "2"}, kFMSBasic).lines, expected);
    // Each side against itself is the same, whatever its times.
    EXPECT_EQ(vdtest::RunFolderCompare({dir / "2", dir / "2"}, kFMSBasic).counts.different, 0u);
    // A tree unpacked from an archive of itself, which kept whole seconds, is the same tree.
    const std::string unpack = "tar --format=gnu -C '" + (dir / "2").string() + "' -cf '" + (dir / "t.tar").string() +
                               "' . && mkdir '" + (dir / "unpacked").string() + "' && tar -C '" +
                               (dir / "unpacked").string() + "' -xf '" + (dir / "t.tar").string() + "'";
    ASSERT_EQ(std::system(unpack.c_str()), 0);
    EXPECT_EQ(vdtest::RunFolderCompare({dir / "2", dir / "unpacked"}, kFMSBasic).counts.different, 0u);
}

// A server keeps whole seconds at best: a side downloaded from one pairs with local files by their second.
TEST(FolderCompareTrees, ADownloadedRemoteSideIsComparedToTheSecond)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "a", {{"f", "same"}, {"g", "same", 1}});
    vdtest::WriteTree(dir / "download", {{"f", "same"}, {"g", "same"}});
    const timespec partOfASecond[2] = {{0, UTIME_OMIT}, {vdtest::kTreeTimeBase, 700000000}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (dir / "a/f").c_str(), partOfASecond, 0), 0);
    CDirModes modes{nullptr, 0, 0};
    modes.Session().View().SetRecursy(1);
    modes.Session().View().SetFMSCompareMode(kFMSBasic);
    modes.m_remoteSideFetch = [&dir](int, vdRemoteSideFetch& fetch) {
        fetch.request.localFolder = wxString::FromUTF8((dir / "download").string() + "/");
        return true;
    };
    ASSERT_EQ(modes.LoadFileDir(wxString::FromUTF8((dir / "a").string()), 1, false, true, false), 1);
    ASSERT_EQ(modes.LoadFileDir("ftp://srv/b/", 2, false, true, false), 1);
    ASSERT_TRUE(modes.Compare(0, 0, false));
    ASSERT_EQ(modes.WaitForCompare(), 1);
    EXPECT_EQ(vdtest::StateLines(modes.GetDirResult()->GetRootItem()), (std::vector<std::string>{"!\tg", "=\tf"}));
}

// The filters: an include filter keeps only matching file names but still walks folders; an exclude filter with
// a path character is tested against full paths.
TEST(FolderCompareTrees, FiltersLeaveNamesOutOfTheRows)
{
    vdtest::TempDir dir;
    const std::vector<TreeEntry> tree = {{"a.txt", "1"}, {"b.doc", "1"}, {"src/c.txt", "1"}, {"skip/d.txt", "1"}};
    vdtest::WriteTree(dir / "1", tree);
    vdtest::WriteTree(dir / "2", tree);
    const auto onlyText = vdtest::RunFolderCompare({dir / "1", dir / "2"}, kFMSFull, [](vdFolderSession& s) {
        s.View().SetDirCompMatchFilter("*.txt");
    });
    EXPECT_EQ(onlyText.lines, (std::vector<std::string>{"=\ta.txt", "=\tskip/d.txt", "=\tsrc/c.txt"}));
    const auto noDocs = vdtest::RunFolderCompare({dir / "1", dir / "2"}, kFMSFull, [](vdFolderSession& s) {
        s.View().SetDirCompIgnoreFilter("*.doc,skip");
    });
    EXPECT_EQ(noDocs.lines, (std::vector<std::string>{"=\ta.txt", "=\tsrc/c.txt"}));
    // Wildcard characters in a name are plain characters to every filter.
    vdtest::WriteTree(dir / "1", {{"st*r?.txt", "1"}, {"sk[ip].doc", "1"}});
    vdtest::WriteTree(dir / "2", {{"st*r?.txt", "1"}, {"sk[ip].doc", "1"}});
    const auto starred = vdtest::RunFolderCompare({dir / "1", dir / "2"}, kFMSFull, [](vdFolderSession& s) {
        s.View().SetDirCompMatchFilter("*.txt");
        s.View().SetDirCompIgnoreFilter("*.svn,skip");
    });
    EXPECT_EQ(starred.lines, (std::vector<std::string>{"=\ta.txt", "=\tsrc/c.txt", "=\tst*r?.txt"}));
    const auto ignoreDoc = vdtest::RunFolderCompare({dir / "1", dir / "2"}, kFMSFull, [](vdFolderSession& s) {
        s.View().SetDirCompIgnoreFilter("*.doc");
    });
    EXPECT_EQ(ignoreDoc.lines, (std::vector<std::string>{"=\ta.txt", "=\tskip/d.txt", "=\tsrc/c.txt",
                                                          "=\tst*r?.txt"}));
}

// Checksums and the text compare judge by content: equal bytes with other dates are the same; the text compare
// also takes what its ignore options ignore as the same.
TEST(FolderCompareTrees, ChecksumAndTextMethodsJudgeByContent)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "1", {{"same.txt", "line\n", 0}, {"other.txt", "abcd\n", 0}, {"spaces.txt", "a b\n", 0}});
    vdtest::WriteTree(dir / "2", {{"same.txt", "line\n", 60}, {"other.txt", "abce\n", 0}, {"spaces.txt", "a  b\n", 0}});
    const std::vector<std::filesystem::path> sides = {dir / "1", dir / "2"};
    const auto byChecksum = vdtest::RunFolderCompare(sides, kFMSFull, {}, 1, kHashCRC32);
    EXPECT_EQ(byChecksum.lines, (std::vector<std::string>{"!\tother.txt", "!\tspaces.txt", "=\tsame.txt"}));
    const auto asText = vdtest::RunFolderCompare(sides, kFMSSmart, [](vdFolderSession& s) {
        stTMSIgnoreOptions options;
        options.m_bIgnoreWSpace = 1;
        vd::UsePlainTextCompare(s, options);
    });
    EXPECT_EQ(asText.lines, (std::vector<std::string>{"!\tother.txt", "=\tsame.txt", "=\tspaces.txt"}));
    const auto asStrictText = vdtest::RunFolderCompare(sides, kFMSSmart, [](vdFolderSession& s) {
        vd::UsePlainTextCompare(s);
    });
    EXPECT_EQ(asStrictText.lines, (std::vector<std::string>{"!\tother.txt", "!\tspaces.txt", "=\tsame.txt"}));
}

// The smart method asks the program's own file-type detection when the program gave one: a file it calls text is
// compared as text even with a NUL in its head, one it calls binary byte by byte though it reads as text.
TEST(FolderCompareTrees, TheSmartMethodTakesTheProgramsFileTypes)
{
    vdtest::TempDir dir;
    const std::string nul("a\0b \n", 5);
    vdtest::WriteTree(dir / "1", {{"nul.txt", nul, 0}, {"plain.dat", "a b\n", 0}});
    vdtest::WriteTree(dir / "2", {{"nul.txt", std::string("a\0b  \n", 6), 0}, {"plain.dat", "a  b\n", 0}});
    const std::vector<std::filesystem::path> sides = {dir / "1", dir / "2"};
    auto run = [&] {
        return vdtest::RunFolderCompare(sides, kFMSSmart, [](vdFolderSession& s) {
            stTMSIgnoreOptions options;
            options.m_bIgnoreWSpace = 1;
            vd::UsePlainTextCompare(s, options);
        });
    };
    // By the head of the file alone: the NUL makes one binary, the other reads as text.
    EXPECT_EQ(run().lines, (std::vector<std::string>{"!\tnul.txt", "=\tplain.dat"}));
    vd::stRowOpenServices services;
    services.detectType = [](const wxString& path) { return path.EndsWith(".txt") ? 1 : 2; };
    vd::SetRowOpenTypeServices(services);
    struct Reset {
        ~Reset() { vd::SetRowOpenTypeServices({}); }
    } reset;
    EXPECT_EQ(run().lines, (std::vector<std::string>{"!\tplain.dat", "=\tnul.txt"}));
}

// Links out of the trees are compared by their target texts under the smart method too: the text compare never
// opens what they point at, so two links to texts it would call the same still differ, in two and three sides.
TEST(FolderCompareTrees, TheSmartMethodComparesLinksOutOfTheTreesByTheirTargets)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "out", {{"x1.txt", "a b\n", 0}, {"x2.txt", "a  b\n", 0}});
    const struct {
        const char* side;
        const char* name;
        const char* target;
    } links[] = {{"1", "differ", "x1.txt"}, {"2", "differ", "x2.txt"}, {"3", "differ", "x1.txt"},
                 {"1", "same", "x2.txt"},   {"2", "same", "x2.txt"},   {"3", "same", "x2.txt"}};
    for (const auto& l : links) {
        std::filesystem::create_directories(dir / l.side);
        const std::filesystem::path at = dir / l.side / l.name;
        std::filesystem::create_symlink(dir / "out" / l.target, at);
        const timespec times[2] = {{vdtest::kTreeTimeBase, 0}, {vdtest::kTreeTimeBase, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, at.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
    }
    const auto setup = [](vdFolderSession& s) {
        stTMSIgnoreOptions options;
        options.m_bIgnoreWSpace = 1;
        vd::UsePlainTextCompare(s, options);
    };
    const auto two = vdtest::RunFolderCompare({dir / "1", dir / "2"}, kFMSSmart, setup);
    EXPECT_EQ(two.lines, (std::vector<std::string>{"!\tdiffer", "=\tsame"}));
    const auto three = vdtest::RunFolderCompare({dir / "1", dir / "2", dir / "3"}, kFMSSmart, setup);
    ASSERT_EQ(three.lines.size(), 2u);
    EXPECT_NE(three.lines[0].substr(0, 1), "=") << three.lines[0];
    EXPECT_EQ(three.lines[1].substr(0, 1), "=") << three.lines[1];
}

// A named pipe has no content to compare: a compare that opened one would wait for a writer for good, past any
// stop. It is listed with its trouble in every method, never judged: two pipes, or a pipe and an empty file, had
// been "identical" by their sizes.
TEST(FolderCompareTrees, NamedPipesAreListedButNeverOpened)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "1", {{"f.txt", "same\n", 0}, {"sub/x", "1", 0}});
    vdtest::WriteTree(dir / "2", {{"f.txt", "same\n", 0}, {"sub/x", "1", 0}, {"sub/only", "content", 0}, {"empty", "", 0}});
    const std::vector<std::filesystem::path> pipes = {dir / "1/pipe", dir / "2/pipe", dir / "1/sub/only", dir / "1/empty"};
    for (const auto& p : pipes)
        ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0) << p;
    const struct {
        const char* name;
        int method;
        int integrity;
        bool text;
    } methods[] = {{"by size and date", kFMSBasic, 0, false},
                   {"by content", kFMSFull, 0, false},
                   {"by checksums", kFMSFull, kHashCRC32, false},
                   {"as text", kFMSSmart, 0, true}};
    for (const auto& m : methods) {
        SCOPED_TRACE(m.name);
        vdtest::CompareRun run;
        const bool hung = vdtest::WaitedOnPipes(
            [&] {
                run = vdtest::RunFolderCompare({dir / "1", dir / "2"}, m.method, [&](vdFolderSession& s) {
                    if (m.text)
                        vd::UsePlainTextCompare(s);
                }, m.integrity ? 1 : 0, m.integrity);
            },
            pipes);
        EXPECT_FALSE(hung) << "the compare waited on a pipe";
        EXPECT_EQ(run.result, 1);
        EXPECT_EQ(run.lines, (std::vector<std::string>{"=\tf.txt", "=\tsub/x", "?\tempty", "?\tpipe", "?\tsub/only"}));
    }
}

// In three sides a pipe on one side leaves unjudged the pairs it is in, and only those: the pairs are (1, 2) and
// (2, 3), so two equal files beside it are still found equal, and a pipe in the middle leaves both unjudged.
TEST(FolderCompareTrees, APipeOnOneOfThreeSidesLeavesOnlyItsPairsUnjudged)
{
    const struct {
        int pipeSide;
        const char* state;
    } cases[] = {{1, "?="}, {2, "??"}, {3, "=?"}};
    for (const auto& c : cases)
        for (const int method : {kFMSBasic, kFMSFull, kFMSSmart}) {
            SCOPED_TRACE("pipe on side " + std::to_string(c.pipeSide) + ", method " + std::to_string(method));
            vdtest::TempDir dir;
            for (const char* side : {"1", "2", "3"})
                vdtest::WriteTree(dir / side, {{"f.txt", "same\n", 0}});
            std::vector<std::filesystem::path> pipes;
            for (int side = 1; side <= 3; ++side) {
                const std::filesystem::path t = dir / std::to_string(side) / "t";
                if (side == c.pipeSide)
                    pipes.push_back(t);
                else
                    vdtest::WriteTree(dir / std::to_string(side), {{"t", "same\n", 0}});
            }
            ASSERT_EQ(::mkfifo(pipes[0].c_str(), 0644), 0);
            vdtest::CompareRun run;
            EXPECT_FALSE(vdtest::WaitedOnPipes(
                [&] {
                    run = vdtest::RunFolderCompare({dir / "1", dir / "2", dir / "3"}, method,
                                                   [&](vdFolderSession& s) {
                                                       if (method == kFMSSmart)
                                                           vd::UsePlainTextCompare(s);
                                                   });
                },
                pipes));
            EXPECT_EQ(run.lines, (std::vector<std::string>{"==\tf.txt", std::string(c.state) + "\tt"}));
        }
}

} // namespace

namespace {

// With "Display root directories" on, the folders leading to the compared ones get rows of their own, one per
// depth; the compared folders share the compare's root row under the deepest of them.
TEST(FolderCompareTrees, RootDirectoriesGetRowsOfTheirOwn)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "x/a", {{"f", "1"}});
    vdtest::WriteTree(dir / "x/b", {{"f", "1"}});
    vdFolderSession session;
    session.SetFileNameSet(1, true);
    session.SetFileNameSet(2, true);
    session.Settings().m_bFMS_DisplayRootDir = true;
    CDirResultNew builder(&session);
    const wxString a((dir / "x/a").string() + "/"), b((dir / "x/b").string() + "/");
    bool started = false;
    builder.GetDirResult({.paths = {a, b}}, started);
    ASSERT_TRUE(started);
    EXPECT_EQ(builder.WaitForCompare(), 1);
    const directory_result_file_data* row = builder.GetRootItem();
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->ptsFileName1, L"/");
    EXPECT_STREQ(row->ptsFileName2, L"/");
    // Down the chain of single folder rows to the compared one.
    std::vector<std::wstring> chain;
    while (row->pFirstFolder && !row->pFirstFile) {
        row = row->pFirstFolder;
        chain.push_back(row->ptsFileName1 ? row->ptsFileName1 : L"");
        EXPECT_EQ(row->pNextItem, nullptr);
    }
    ASSERT_FALSE(chain.empty());
    EXPECT_EQ(chain.back(), L"a");
    EXPECT_STREQ(row->ptsFileName2, L"b");
    EXPECT_EQ(chain[chain.size() - 2], L"x");
    ASSERT_NE(row->pParent, nullptr);
    EXPECT_TRUE(row->pParent->btAuxFlags & 0x10) << "the folders above are root-path rows";
    ASSERT_NE(row->pFirstFile, nullptr);
    EXPECT_TRUE(row->pFirstFile->dwStatus & (std::uint64_t(1) << 9));
    const std::wstring rel = vd::folderrow::RelPath(row);
    EXPECT_EQ(rel.substr(rel.size() - 4), L"x/b/") << "the highest side with a name gives the path";
}

} // namespace

namespace {

// Each case in tests/golden/folders/<case>/ holds the trees first/, second/ and, for three-way, third/; their
// rows compared by content, and compared as text ignoring white space, case and line-ending kinds, equal the
// reviewed rows.txt and rows-as-text.txt beside them.
TEST(FolderCompareTrees, EachGoldenCasesRowsEqualItsReviewedRows)
{
    const std::vector<std::filesystem::path> cases = vdtest::GoldenCases("folders");
    ASSERT_FALSE(cases.empty());
    for (const std::filesystem::path& dir : cases) {
        SCOPED_TRACE(dir.filename().string());
        std::vector<std::filesystem::path> sides = {dir / "first", dir / "second"};
        if (std::filesystem::exists(dir / "third"))
            sides.push_back(dir / "third");
        const auto rowsText = [](const vdtest::CompareRun& run) {
            std::string text;
            for (const std::string& line : run.lines)
                text += line + "\n";
            return text;
        };
        const vdtest::CompareRun byContent = vdtest::RunFolderCompare(sides, kFMSFull);
        EXPECT_EQ(byContent.result, 1);
        vdtest::ExpectGolden(dir / "rows.txt", rowsText(byContent));
        const vdtest::CompareRun asText = vdtest::RunFolderCompare(sides, kFMSSmart, [](vdFolderSession& s) {
            stTMSIgnoreOptions options;
            options.m_bIgnoreWSpace = 1;
            options.m_bIgnoreCase = 1;
            options.m_bIgnoreLineTermDiffs = 1;
            vd::UsePlainTextCompare(s, options);
        });
        EXPECT_EQ(asText.result, 1);
        vdtest::ExpectGolden(dir / "rows-as-text.txt", rowsText(asText));
    }
}

} // namespace

namespace {

std::vector<std::string> SortedLines(const CDirResultNew& builder)
{
    vd::stRowCounts counts;
    std::vector<std::string> lines;
    for (const vd::stFileRowLine& line : vd::ListFileRows(builder.GetRootItem(), false, counts))
        lines.push_back(line.sState + "\t" + line.sPath);
    std::sort(lines.begin(), lines.end());
    return lines;
}

// A result compared again by the same builder goes over the rows it keeps: what the new listings refilled is
// taken as listed, the rest is looked for on disk. A first build leaves no such marks behind; the second must
// still mark what it refills, or a name the disk look cannot find again (bytes that are not UTF-8) is dropped.
TEST(FolderCompareTrees, AResultComparedAgainShowsTheTreesAsTheyAreNow)
{
    vdtest::TempDir dir;
    const std::string badName = std::string("bad") + char(0xE9) + ".txt";
    const std::vector<TreeEntry> before = {
        {"same.txt", "s", 1}, {"gone.txt", "g", 1}, {"changed.txt", "c", 1}, {"sub/kept.txt", "k", 1},
        {badName, "b", 1}, {"sub/" + badName, "b", 1},
    };
    vdtest::WriteTree(dir / "a", before);
    vdtest::WriteTree(dir / "b", before);
    vdFolderSession session;
    vdtest::NameBothSidesForARecursiveFullCompare(session);
    CDirResultNew builder(&session);
    const wxString a((dir / "a").string() + "/"), b((dir / "b").string() + "/");
    bool started = false;
    builder.GetDirResult({.paths = {a, b}}, started);
    ASSERT_TRUE(started);
    ASSERT_EQ(builder.WaitForCompare(), 1);
    EXPECT_EQ(SortedLines(builder), vdtest::RunFolderCompare({dir / "a", dir / "b"}, kFMSFull).lines);

    std::filesystem::remove(dir / "a" / "gone.txt");
    vdtest::WriteTree(dir / "b", {{"changed.txt", "cc", 2}, {"sub/new.txt", "n", 1}});
    const vdtest::CompareRun now = vdtest::RunFolderCompare({dir / "a", dir / "b"}, kFMSFull);
    ASSERT_EQ(now.result, 1);
    ASSERT_EQ(now.lines.size(), 7u);
    for (int round = 0; round < 2; ++round) {
        started = false;
        builder.GetDirResult({.paths = {a, b}}, started);
        ASSERT_TRUE(started);
        ASSERT_EQ(builder.WaitForCompare(), 1);
        EXPECT_EQ(SortedLines(builder), now.lines) << "round " << round;
    }
}

} // namespace
