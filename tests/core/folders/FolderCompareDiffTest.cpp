// The folder compare by content against diff -rq on random trees with random edits: the same files differ and
// the same files exist on one side only.
#include <cstdio>
#include <random>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "FolderTrees.h"
#include "support/TestDirs.h"

namespace {

namespace fsys = std::filesystem;

// Runs the bench-folder program and diff -rq over the same seeded pairs of trees and expects both
// outputs to reduce to equal sets of paths. MakeRandomPair writes the two sides, then FromBench
// and FromDiff each start their tool through Run and parse its text. Paths are kept relative to
// the root of their own side, since otherwise the sets could not match. A second test pins the
// exit codes 0 for equal trees and 2 for a missing side.
struct Verdicts {
    std::set<std::string> differ, onlyFirst, onlySecond;
    bool operator==(const Verdicts&) const = default;
};

// Every file below a folder, relative to base.
void FilesBelow(const fsys::path& folder, const fsys::path& base, std::set<std::string>& out)
{
    // A one-sided entry that is not a folder stands for itself.
    if (!fsys::is_directory(folder)) {
        out.insert(fsys::relative(folder, base).string());
        return;
    }
    // An empty folder adds nothing, so the emptyfolder/ that MakeRandomPair writes leaves no path
    // in the set.
    for (const auto& e : fsys::recursive_directory_iterator(folder))
        if (e.is_regular_file())
            out.insert(fsys::relative(e.path(), base).string());
}

// Returns standard output alone. The exit status from pclose is dropped, and a failed popen gives
// an empty string.
std::string Run(const std::string& command)
{
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0)
            out.append(buffer, n);
        ::pclose(p);
    }
    return out;
}

// diff -rq names a one-sided folder once; its files are what the folder compare lists.
Verdicts FromDiff(const fsys::path& a, const fsys::path& b)
{
    Verdicts v;
    // LC_ALL=C keeps diff's messages in the untranslated wording matched below.
    const std::string text = Run("LC_ALL=C diff -rq '" + a.string() + "' '" + b.string() + "'");
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        // On a last line without a newline end is npos, and substr cuts the oversized count to the
        // rest of the text.
        const std::string line = text.substr(start, end - start);
        start = end == std::string::npos ? text.size() : end + 1;
        const std::string onlyA = "Only in " + a.string(), onlyB = "Only in " + b.string();
        if (line.rfind("Files ", 0) == 0 && line.size() > 7 && line.substr(line.size() - 7) == " differ") {
            // The first path runs from after "Files " to the first " and ", so no tested path may
            // contain that word between spaces.
            const std::string first = line.substr(6, line.find(" and ") - 6);
            v.differ.insert(fsys::relative(first, a).string());
        } else if (line.rfind(onlyA, 0) == 0 || line.rfind(onlyB, 0) == 0) {
            const bool inA = line.rfind(onlyA, 0) == 0;
            const std::size_t colon = line.find(": ");
            // "Only in /t/a/d1: f3" gives /t/a/d1 from offset 8 and f3 after the colon and space,
            // joined to /t/a/d1/f3.
            const fsys::path where = fsys::path(line.substr(8, colon - 8)) / line.substr(colon + 2);
            FilesBelow(where, inA ? a : b, inA ? v.onlyFirst : v.onlySecond);
        } else if (!line.empty()) {
            ADD_FAILURE() << "unexpected diff line: " << line;
        }
    }
    return v;
}

// exitCode is written only when an exit line is read, so the caller's starting value shows through
// otherwise.
Verdicts FromBench(const fsys::path& a, const fsys::path& b, int& exitCode)
{
    Verdicts v;
    const std::string tool = vdtest::BinaryDir() + "/bench/bench-folder";
    // Since Run drops the status, the shell echoes it as a final line of the text.
    const std::string text = Run("'" + tool + "' '" + a.string() + "' '" + b.string() +
                                 "' --method content 2>/dev/null; echo \"exit $?\"");
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end - start);
        start = end == std::string::npos ? text.size() : end + 1;
        if (line.rfind("exit ", 0) == 0) {
            exitCode = std::stoi(line.substr(5));
            continue;
        }
        if (line.size() < 2 || line[1] != '\t')
            continue; // the summary line
        // A row is a state character, a tab and the path, as in "!", tab, "d1/f4.txt". Rows with
        // '=' are accepted but not stored, because diff -rq does not name equal files.
        const std::string path = line.substr(2);
        if (line[0] == '!')
            v.differ.insert(path);
        else if (line[0] == '<')
            v.onlyFirst.insert(path);
        else if (line[0] == '>')
            v.onlySecond.insert(path);
        else if (line[0] != '=')
            ADD_FAILURE() << "unexpected row: " << line;
    }
    return v;
}

std::string RandomBytes(std::mt19937& rng, std::size_t maxSize)
{
    std::uniform_int_distribution<std::size_t> size(0, maxSize);
    // Drawn as int because the standard distribution does not support char types.
    std::uniform_int_distribution<int> byte(0, 255);
    std::string s(size(rng), '\0');
    for (char& c : s)
        c = static_cast<char>(byte(rng));
    return s;
}

// A tree of a few nested folders, and its copy with files changed (often keeping their size), removed, added,
// and folders present on one side only.
void MakeRandomPair(std::mt19937& rng, const fsys::path& a, const fsys::path& b)
{
    std::vector<vdtest::TreeEntry> first, second;
    const char* folders[] = {"", "d1/", "d1/d2/", "d3/", "d3/d4/d5/", "Upper/"};
    std::uniform_int_distribution<int> pick(0, 5), edit(0, 9), count(15, 40);
    const int files = count(rng);
    for (int i = 0; i < files; ++i) {
        // The index keeps paths unique within a side: 3 gives f3 and 4 gives f4.txt.
        const std::string path = std::string(folders[pick(rng)]) + "f" + std::to_string(i) + (i % 3 ? ".txt" : "");
        std::string bytes = RandomBytes(rng, i % 7 == 0 ? 70000 : 300);
        first.push_back({path, bytes, 0});
        // Values 5 to 9 reach the default, so about half the files keep their bytes, and those
        // with an odd index get another date that a content compare must ignore.
        switch (edit(rng)) {
        case 0: break; // only in the first
        case 1: second.push_back({path, RandomBytes(rng, 300), 0}); break;
        case 2:
            // A file of 5 bytes changes at index 2; an empty one stays equal.
            if (!bytes.empty())
                bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 1); // same size, one byte
            second.push_back({path, bytes, 5});
            break;
        case 3: second.push_back({path + ".new", bytes, 0}); break;
        default: second.push_back({path, bytes, i % 2 ? 100 : 0}); break;
        }
    }
    // diff names only onlyhere, so this entry exercises the walk in FilesBelow.
    second.push_back({"onlyhere/x/y.bin", RandomBytes(rng, 100), 0});
    first.push_back({"emptyfolder/", ""});
    vdtest::WriteTree(a, first);
    vdtest::WriteTree(b, second);
}

TEST(FolderCompareDiff, AgreesWithDiffOnRandomTrees)
{
    std::size_t differ = 0, oneSided = 0;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        std::mt19937 rng(seed);
        vdtest::TempDir dir;
        MakeRandomPair(rng, dir / "a", dir / "b");
        // No exit line would leave -1, which matches neither expected code.
        int exitCode = -1;
        const Verdicts bench = FromBench(dir / "a", dir / "b", exitCode);
        const Verdicts diff = FromDiff(dir / "a", dir / "b");
        EXPECT_EQ(bench.differ, diff.differ) << "seed " << seed;
        EXPECT_EQ(bench.onlyFirst, diff.onlyFirst) << "seed " << seed;
        EXPECT_EQ(bench.onlySecond, diff.onlySecond) << "seed " << seed;
        EXPECT_EQ(exitCode, bench == Verdicts{} ? 0 : 1) << "seed " << seed;
        differ += diff.differ.size();
        oneSided += diff.onlyFirst.size() + diff.onlySecond.size();
    }
    // The edits must have made both kinds of verdict for the agreement to say anything.
    EXPECT_GT(differ, 12u);
    // The onlyhere file alone adds 12 over the twelve seeds, so passing needs at least one random
    // one-sided edit too.
    EXPECT_GT(oneSided, 12u);
}

TEST(FolderCompareDiff, ExitCodeTellsSameDifferentAndError)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "a", {{"f", "1"}, {"g/h", "2"}});
    vdtest::WriteTree(dir / "b", {{"f", "1"}, {"g/h", "2"}});
    int exitCode = -1;
    EXPECT_EQ(FromBench(dir / "a", dir / "b", exitCode), Verdicts{});
    EXPECT_EQ(exitCode, 0);
    FromBench(dir / "a", dir / "missing", exitCode);
    EXPECT_EQ(exitCode, 2);
}

} // namespace
