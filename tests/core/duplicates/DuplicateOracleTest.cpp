// Whole searches on random trees against a plain regrouping of the same files and against fdupes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "duplicates/DuplicateCriteria.h"
#include "duplicates/DuplicateScan.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

using OracleGroups = std::set<std::set<std::string>>;

// A tree of files where many share a size but not their bytes, some differ only in the last byte or only past
// the first 64 KiB, and some are true copies, under folders several levels deep.
void MakeRandomTree(const vdtest::TempDir& dir, unsigned seed, int files)
{
    std::mt19937 rng(seed);
    std::vector<std::string> pool;
    for (int i = 0; i < files / 4; ++i) {
        const size_t size = std::uniform_int_distribution<size_t>(0, 3)(rng) == 0 ? 70000 + rng() % 8 : rng() % 64;
        std::string bytes(size, '\0');
        for (char& c : bytes)
            c = static_cast<char>('a' + rng() % 3);
        pool.push_back(bytes);
        if (size > 0 && rng() % 2) {
            std::string twin = bytes;
            twin[size - 1] ^= 1;
            pool.push_back(twin);
        }
    }
    static const char* const kNames[] = {"a.txt", "A.TXT", "b.bin", "notes", "c.txt"};
    for (int i = 0; i < files; ++i) {
        // Names recur across folders; a file written twice in one place keeps its last bytes.
        const std::string folder = "d" + std::to_string(rng() % 20) + "/e" + std::to_string(rng() % 8);
        dir.write(folder + "/" + kNames[rng() % 5], pool[rng() % pool.size()]);
    }
}

OracleGroups Ours(const vdxDuplicateCriteria& criteria, const fs::path& root)
{
    DuplicateScanControl control;
    DuplicateScan scan(criteria, control);
    EXPECT_TRUE(scan.Run());
    OracleGroups out;
    for (const auto& [key, files] : scan.Matcher().Groups()) {
        std::set<std::string> g;
        for (const stDupFileData& f : files)
            g.insert(fs::relative(f.sFilePath.ToStdString(), root).string());
        out.insert(g);
    }
    return out;
}

// Files grouped by a key of their own; groups of one are no groups.
template <typename KeyOf>
OracleGroups Regroup(const fs::path& root, KeyOf keyOf)
{
    std::map<std::string, std::set<std::string>> byKey;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file())
            byKey[keyOf(e.path())].insert(fs::relative(e.path(), root).string());
    OracleGroups out;
    for (auto& [key, g] : byKey)
        if (g.size() > 1)
            out.insert(g);
    return out;
}

OracleGroups Fdupes(const fs::path& root)
{
    OracleGroups out;
    const std::string command = "fdupes -r -q '" + root.string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return out;
    std::set<std::string> group;
    char line[4096];
    while (fgets(line, sizeof line, pipe)) {
        std::string path(line);
        if (!path.empty() && path.back() == '\n')
            path.pop_back();
        if (path.empty()) {
            if (!group.empty())
                out.insert(group);
            group.clear();
            continue;
        }
        group.insert(fs::relative(path, root).string());
    }
    if (!group.empty())
        out.insert(group);
    pclose(pipe);
    return out;
}

TEST(DuplicateOracle, ContentGroupsEqualPlainRegroupingAndFdupesOnRandomTrees)
{
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        vdtest::TempDir dir;
        MakeRandomTree(dir, seed, 400);
        vdxDuplicateCriteria criteria;
        criteria.m_bFileContent = 1;
        criteria.m_sSearchFolderPaths.Add(dir.path().string());
        const OracleGroups ours = Ours(criteria, dir.path());
        EXPECT_EQ(ours, Regroup(dir.path(), [](const fs::path& p) { return vdtest::readBytes(p); }));
        EXPECT_EQ(ours, Fdupes(dir.path()));
        EXPECT_GT(ours.size(), 10u);
    }
}

TEST(DuplicateOracle, NameAndSizeGroupsEqualPlainRegroupingOnRandomTrees)
{
    // The size as the groups show it: hundredths of kilobytes up to 1024 KB, of megabytes above.
    const auto shownSize = [](std::uintmax_t bytes) {
        const float k = static_cast<float>(static_cast<double>(bytes) / 1024.0);
        const bool mb = k > 1024.0f;
        const double c = mb ? static_cast<double>(k) / 1024.0 * 100.0 : static_cast<double>(k) * 100.0;
        return std::to_string(mb) + ":" + std::to_string(static_cast<long long>(std::trunc(c)));
    };
    for (unsigned seed : {4u, 5u}) {
        SCOPED_TRACE(seed);
        vdtest::TempDir dir;
        MakeRandomTree(dir, seed, 300);
        vdxDuplicateCriteria criteria;
        criteria.m_bFileName = 1;
        criteria.m_bIgnoreCase = 1;
        criteria.m_bFileSize = 1;
        criteria.m_sSearchFolderPaths.Add(dir.path().string());
        const OracleGroups ours = Ours(criteria, dir.path());
        EXPECT_EQ(ours, Regroup(dir.path(), [&](const fs::path& p) {
                      std::string name = p.filename().string();
                      std::transform(name.begin(), name.end(), name.begin(), ::tolower);
                      return name + "|" + shownSize(fs::file_size(p));
                  }));
    }
}

} // namespace
