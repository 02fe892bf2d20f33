// Searches of a tree full of the files that trip a search up (empty files, links, hard links, unreadable files,
// names that are not UTF-8) against groups built from sha256sum's output and from the plain rules of the
// size-only and name-only modes.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "duplicates/DuplicateCriteria.h"
#include "duplicates/DuplicateScan.h"
#include "support/ChildWork.h"
#include "support/RandomBytes.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace edge_tree {

using FileId = std::pair<std::uint64_t, std::uint64_t>; // device and inode: hard links are one file
using FileGroups = std::set<std::set<FileId>>;

FileId FileIdOf(const std::string& path)
{
    struct stat st {};
    if (stat(path.c_str(), &st) != 0)
        return {0, 0};
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

// The same seed gives the same bytes: files drawn alike are duplicates.
std::string SeededBytes(unsigned seed, std::size_t size)
{
    std::mt19937 random(seed);
    return vdtest::RandomBytes(random, size);
}

void WriteFile(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// The tree; every name given as bytes, some of them not UTF-8. Sizes that differ differ in the hundredths of a
// kilobyte that size groups go by.
void MakeEdgeTree(const fs::path& root)
{
    const std::string a = SeededBytes(1, 5000), b = SeededBytes(2, 5000);
    std::string bChanged = b;
    bChanged[2500] ^= 1; // same size, other bytes
    WriteFile(root / "a.txt", a);
    WriteFile(root / "sub/copy of a", a);
    WriteFile(root / "sub/deeper/a.txt", a);
    WriteFile(root / "b1", b);
    WriteFile(root / "b2", bChanged);
    WriteFile(root / "b3", b);
    WriteFile(root / "empty1", "");
    WriteFile(root / "sub/empty2", "");
    WriteFile(root / "sub/deeper/empty3", "");
    WriteFile(root / "caf\xE9.txt", SeededBytes(3, 700));       // Latin-1 names
    WriteFile(root / "sub/caf\xE9.txt", SeededBytes(3, 700));
    WriteFile(root / "sub/caf\xE8.txt", SeededBytes(4, 700));   // another name, same size
    WriteFile(root / "\xFF\xFE odd/x\x80y", b);
    WriteFile(root / "sub/new\nline \\ back", b);
    WriteFile(root / "sub/deeper/CAF\xE9.TXT", SeededBytes(6, 100));
    WriteFile(root / "sub/deeper/B1", SeededBytes(7, 200));
    WriteFile(root / "locked", a);                          // unreadable to anyone but root
    chmod((root / "locked").c_str(), 0);
    WriteFile(root / "single", SeededBytes(5, 123));
    // A hard link goes by the name of whichever path the walk meets first; this one keeps the name, so that
    // the name groups do not hang on the order of the folder listing.
    fs::create_directories(root / "sub/other");
    fs::create_hard_link(root / "a.txt", root / "sub/other/a.txt");
    fs::create_hard_link(root / "single", root / "sub/single again");
    fs::create_symlink("a.txt", root / "link to a");
    fs::create_symlink("sub/caf\xE9.txt", root / "link to caf\xE9");
    fs::create_symlink("nowhere", root / "dangling");
    fs::create_symlink("sub", root / "link to sub");
    WriteFile(root / "closed/copy of a", a); // in a folder only root can list
    fs::permissions(root, fs::perms::all);
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_directory() && !e.is_symlink())
            fs::permissions(e.path(), fs::perms::all);
    fs::permissions(root / "closed", fs::perms::none);
}

// Files that share a key, as groups of distinct files; a group of one is no group.
FileGroups FileGroupsOf(const std::multimap<std::string, FileId>& byKey)
{
    std::map<std::string, std::set<FileId>> groups;
    for (const auto& [key, id] : byKey)
        groups[key].insert(id);
    FileGroups out;
    for (auto& [key, g] : groups)
        if (g.size() > 1)
            out.insert(g);
    return out;
}

// Every regular file under the root (no link followed) by sha256sum's digest; files it cannot read are left
// out, as the reading user cannot compare them.
FileGroups Sha256FileGroups(const fs::path& root, bool withEmpty)
{
    const std::string command = "cd '" + root.string() + "' && find . -type f " + (withEmpty ? "" : "-size +0 ") +
                                "-print0 2>/dev/null | xargs -0 sha256sum -z 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::multimap<std::string, FileId> byDigest;
    if (!pipe)
        return {};
    std::string record;
    for (int c; (c = fgetc(pipe)) != EOF;) {
        if (c != '\0') {
            record += static_cast<char>(c);
            continue;
        }
        // "<64 hex digits>  <path>"
        if (record.size() > 66)
            byDigest.emplace(record.substr(0, 64), FileIdOf((root / record.substr(66)).string()));
        record.clear();
    }
    pclose(pipe);
    return FileGroupsOf(byDigest);
}

template <typename KeyOf>
FileGroups RuleFileGroups(const fs::path& root, KeyOf keyOf)
{
    std::multimap<std::string, FileId> byKey;
    for (const auto& e : fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied))
        if (e.is_regular_file() && !e.is_symlink())
            byKey.emplace(keyOf(e.path()), FileIdOf(e.path().string()));
    return FileGroupsOf(byKey);
}

// The search's groups; every path it reports must name a file of the tree, and no file may be in two places.
std::string SearchFileGroups(vdxDuplicateCriteria& criteria, const fs::path& root, FileGroups& out,
                             DuplicateScanStats& stats)
{
    criteria.m_sSearchFolderPaths.Add(wxString(root.c_str(), *wxConvFileName));
    DuplicateScanControl control;
    DuplicateScan scan(criteria, control);
    if (!scan.Run())
        return "the search did not finish";
    stats = scan.Stats();
    std::set<FileId> seen;
    std::ostringstream faults;
    for (const auto& [key, files] : scan.Matcher().Groups()) {
        std::set<FileId> g;
        for (const stDupFileData& f : files) {
            const std::string path(f.sFilePath.fn_str());
            const FileId id = FileIdOf(path);
            if (id == FileId{0, 0})
                faults << "no such file: " << path << "\n";
            if (!seen.insert(id).second)
                faults << "in two places: " << path << "\n";
            g.insert(id);
        }
        out.insert(g);
    }
    return faults.str();
}

std::string DescribeFileGroups(const FileGroups& groups)
{
    std::ostringstream s;
    for (const auto& g : groups) {
        s << "{";
        for (const FileId& id : g)
            s << " " << id.second;
        s << " } ";
    }
    return s.str();
}

// One way of searching and the plain rule its groups must equal.
struct Mode {
    const char* name;
    void (*set)(vdxDuplicateCriteria&);
    FileGroups (*oracle)(const fs::path&);
    std::uint64_t unreadable; // files met that could not be read: only a content search reads
};

const Mode kModes[] = {
    {"content", [](vdxDuplicateCriteria& c) { c.m_bFileContent = 1; },
     [](const fs::path& root) { return Sha256FileGroups(root, true); }, 1},
    {"content, empty files left out",
     [](vdxDuplicateCriteria& c) {
         c.m_bFileContent = 1;
         c.m_bIgnoreZeroByte = 1;
     },
     [](const fs::path& root) { return Sha256FileGroups(root, false); }, 1},
    {"size only", [](vdxDuplicateCriteria& c) { c.m_bFileSize = 1; },
     [](const fs::path& root) {
         return RuleFileGroups(root, [](const fs::path& p) { return std::to_string(fs::file_size(p)); });
     },
     0},
    {"name only", [](vdxDuplicateCriteria& c) { c.m_bFileName = 1; },
     [](const fs::path& root) {
         return RuleFileGroups(root, [](const fs::path& p) { return p.filename().string(); });
     },
     0},
    {"name only, ignoring case",
     [](vdxDuplicateCriteria& c) {
         c.m_bFileName = 1;
         c.m_bIgnoreCase = 1;
     },
     [](const fs::path& root) {
         return RuleFileGroups(root, [](const fs::path& p) {
             std::string name = p.filename().string();
             for (char& c : name)
                 c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
             return name;
         });
     },
     0},
};

// The search of one mode (args: its index, the tree) against its rule; what differs is written out.
VD_CHILD_WORK(SearchEdgeTreeInMode)
{
    const Mode& mode = kModes[std::stoul(args.at(0))];
    const fs::path root = args.at(1);
    vdxDuplicateCriteria criteria;
    mode.set(criteria);
    FileGroups ours;
    DuplicateScanStats stats;
    std::string faults = SearchFileGroups(criteria, root, ours, stats);
    if (stats.unreadableFiles != mode.unreadable)
        faults += "unreadable files told: " + std::to_string(stats.unreadableFiles) + "\n";
    if (stats.unreadableFolders != 1)
        faults += "unreadable folders told: " + std::to_string(stats.unreadableFolders) + "\n";
    if (stats.notRegularFiles != 1)
        faults += "the dangling link is not told apart: " + std::to_string(stats.notRegularFiles) + "\n";
    const FileGroups expected = mode.oracle(root);
    if (ours != expected)
        faults += "found " + DescribeFileGroups(ours) + "\nexpected " + DescribeFileGroups(expected) + "\n";
    if (expected.size() < 2)
        faults += "the oracle found too little: " + DescribeFileGroups(expected) + "\n";
    std::fputs(faults.c_str(), stdout);
    return faults.empty() ? 0 : 1;
}

} // namespace edge_tree

using namespace edge_tree;

TEST(DuplicateEdgeTree, GroupsEqualThoseOfSha256sumAndThePlainRules)
{
    vdtest::TempDir dir;
    const fs::path root = dir.path() / "tree \xE9";
    MakeEdgeTree(root);
    fs::permissions(dir.path(), fs::perms::all);
    for (std::size_t i = 0; i < std::size(kModes); ++i) {
        SCOPED_TRACE(kModes[i].name);
        // Run as nobody, so that the locked file cannot be read.
        std::string said;
        const int code = vdtest::ExitCodeAsNobody(SearchEdgeTreeInMode, {std::to_string(i), root.string()}, &said);
        ASSERT_NE(code, vdtest::kNotNobody);
        EXPECT_EQ(code, 0) << said;
    }
}
