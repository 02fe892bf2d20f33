// Quick comparison of two files: verdicts, and trouble told apart from a difference.
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/ConfigHome.h"
#include "support/TempDir.h"
#include "app/CommandLineRun.h"
#include "app/QuickCompare.h"

namespace {

using vdtest::TempDir;

// Larger than two read blocks, so that a difference in the last byte is found in the last block.
const std::string kBig = std::string(2 * 1024 * 1024 + 17, 'a');

wxString W(const std::filesystem::path& p) { return wxString::FromUTF8(p.string()); }

// A path this process cannot read: a file without permissions, or for root (who reads anything) a folder.
std::filesystem::path Unreadable(const TempDir& dir)
{
    if (::geteuid() == 0) {
        std::filesystem::create_directory(dir / "unreadable");
        return dir / "unreadable";
    }
    const auto p = dir.write("unreadable", "secret");
    ::chmod(p.c_str(), 0);
    return p;
}

TEST(QuickCompare, Verdicts)
{
    TempDir dir;
    std::string lastDiffers = kBig;
    lastDiffers.back() = 'b';
    struct Row {
        const char* name;
        std::string a, b;
        QuickCheckVerdict verdict;
    };
    const Row rows[] = {
        {"equal", kBig, kBig, QuickCheckVerdict::Same},
        {"last byte differs", kBig, lastDiffers, QuickCheckVerdict::Different},
        {"different sizes", kBig, kBig + "a", QuickCheckVerdict::Different},
        {"two empty files", "", "", QuickCheckVerdict::Same},
        {"zero bytes count", std::string("a\0b", 3), std::string("a\0c", 3), QuickCheckVerdict::Different},
    };
    for (const Row& row : rows) {
        const auto a = dir.write("a", row.a);
        const auto b = dir.write("b", row.b);
        const QuickCheckOutcome out = QuickCompareFiles(W(a), W(b));
        EXPECT_EQ(out.verdict, row.verdict) << row.name;
        EXPECT_EQ(QuickCompare(W(a).wc_str(), W(b).wc_str()), row.verdict == QuickCheckVerdict::Same) << row.name;
    }
}

TEST(QuickCompare, TroubleIsNeverDifferent)
{
    TempDir dir;
    const auto ok = dir.write("ok", "x");
    const auto other = dir.write("other", "a much longer text");
    // A pipe or a device has no size to compare by: /dev/zero against itself would be read for ever.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
    const std::filesystem::path bad[] = {dir / "missing", Unreadable(dir), dir.path(), dir / "pipe", "/dev/zero"};
    for (const auto& p : bad) {
        for (const auto& [first, second] : {std::pair{p, ok}, std::pair{other, p}}) {
            const QuickCheckOutcome out = QuickCompareFiles(W(first), W(second));
            EXPECT_EQ(out.verdict, QuickCheckVerdict::Trouble) << p;
            EXPECT_TRUE(out.sProblem.Contains(W(p))) << out.sProblem;
        }
    }
}

TEST(QuickCompare, CommandLineOutputAndStatus)
{
    TempDir dir;
    const auto a = dir.write("ä one.txt", "same\n");
    const auto b = dir.write("b.txt", "same\n");
    const auto c = dir.write("c.txt", "else\n");
    struct Row {
        const char* name;
        std::vector<wxString> paths;
        int status;
        std::string out;
        std::string errPart;
    };
    const Row rows[] = {
        {"same", {W(a), W(b)}, kQuickCheckSame, "Same\n", ""},
        {"different", {W(a), W(c)}, kQuickCheckDifferent, "Different\n", ""},
        {"missing, named in UTF-8", {W(a), W(dir / "nö.txt")}, kQuickCheckTrouble, "", (dir / "nö.txt").string()},
        // A name that would set the terminal's title and colour is told of, escaped.
        {"missing, named with terminal escapes", {W(a), W(dir / "x\x1B]0;t\x07\x1B[31m")}, kQuickCheckTrouble, "",
         "x\\x1B]0;t\\x07\\x1B[31m"},
    };
    for (const Row& row : rows) {
        std::ostringstream out, err;
        EXPECT_EQ(RunQuickCheck(row.paths, out, err), row.status) << row.name;
        EXPECT_EQ(out.str(), row.out) << row.name;
        if (row.errPart.empty())
            EXPECT_EQ(err.str(), "") << row.name;
        else
            EXPECT_NE(err.str().find(row.errPart), std::string::npos) << err.str();
        EXPECT_EQ(err.str().find_first_of("\x1B\x07"), std::string::npos) << row.name;
    }
}

TEST(QuickCompare, ContentOfOpenFiles)
{
    TempDir dir;
    std::string other = kBig;
    other[kBig.size() / 2] = 'z';
    const auto a = dir.write("a", kBig);
    const auto b = dir.write("b", kBig);
    const auto c = dir.write("c", other);
    const auto e = dir.write("e", "");
    struct Row {
        std::filesystem::path x, y;
        std::uint64_t sx, sy;
        bool same;
    };
    const Row rows[] = {{a, b, kBig.size(), kBig.size(), true},
                        {a, c, kBig.size(), kBig.size(), false},
                        {a, b, kBig.size(), kBig.size() - 1, false},
                        {e, e, 0, 0, true}};
    for (const Row& row : rows) {
        wxFile fx(W(row.x)), fy(W(row.y));
        EXPECT_EQ(IsFilesContentIdentical(fx, fy, row.sx, row.sy), row.same) << row.x << " " << row.y;
    }
    wxFile closed, open(W(a));
    EXPECT_FALSE(IsFilesContentIdentical(closed, open, 0, 0));
}

// The output-file rows read the settings: from a private home.
using CommandLineRun = vdtest::ConfigHome;

TEST_F(CommandLineRun, VersionHelpAndErrorsNeedNoWindow)
{
    struct Row {
        std::vector<wxString> args;
        std::optional<int> status;
        std::string outPart, errPart;
    };
    const Row rows[] = {
        {{"vdx", "-v"}, 0, "Veldane Version 21.00.0.18", ""},
        {{"vdx", "--version"}, 0, "Veldane Version 21.00.0.18", ""},
        {{"vdx", "-h"}, 0, "-qc", ""},
        {{"vdx", "-nosuch"}, 2, "", "nosuch"},
        {{"vdx", "-qc", "only-one"}, std::nullopt, "", ""},
        {{"vdx", "a.txt", "b.txt"}, std::nullopt, "", ""},
        // Output files are written without a window: inputs that are not there are errors before any compare.
        {{"vdx", "-o", "out.txt", "a.txt", "b.txt"}, 2, "", "Cannot open file for comparison: "},
        {{"vdx", "-p", "a.bin", "b.bin", "-o", "out.txt"}, 2, "", "Cannot open file for comparison: "},
        {{"vdx", "--append-output=out.txt", "-d", "x", "y"}, 2, "", "Nothing to compare"},
    };
    for (const Row& row : rows) {
        std::ostringstream out, err;
        EXPECT_EQ(RunWithoutWindows(row.args, out, err), row.status) << row.args[1];
        EXPECT_NE(out.str().find(row.outPart), std::string::npos) << out.str();
        EXPECT_NE(err.str().find(row.errPart), std::string::npos) << err.str();
    }
}

} // namespace
