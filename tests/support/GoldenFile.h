// Reviewed expected outputs kept beside the tests (tests/golden/<area>/...): a result is checked line by line
// against its file, so a failure names the lines; VD_WRITE_GOLDEN=1 writes the result instead, for review.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestDirs.h"

namespace vdtest {

inline std::filesystem::path GoldenRoot() { return std::filesystem::path(SourceDir()) / "tests" / "golden"; }

// The case folders of one area, in name order: each holds a case's inputs and its expected outputs.
inline std::vector<std::filesystem::path> GoldenCases(const std::string& area)
{
    std::vector<std::filesystem::path> cases;
    for (const auto& entry : std::filesystem::directory_iterator(GoldenRoot() / area))
        if (entry.is_directory())
            cases.push_back(entry.path());
    std::sort(cases.begin(), cases.end());
    return cases;
}

inline std::string ReadGoldenBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The text with every occurrence of a run's own folder read as "@FOLDER@", so that it compares with a reviewed file.
inline std::string WithFolderMarked(std::string text, const std::string& folder)
{
    for (std::size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at))
        text.replace(at, folder.size(), "@FOLDER@");
    return text;
}

// The text without the blanks that end its lines: reports pad some lines to a width that the run's folder changes.
inline std::string WithoutTrailingBlanks(const std::string& text)
{
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end;
        const std::size_t last = end == start ? std::string::npos : text.find_last_not_of(' ', end - 1);
        out += text.substr(start, last == std::string::npos || last < start ? 0 : last - start + 1);
        if (end < text.size())
            out += '\n';
        start = end + 1;
    }
    return out;
}

inline void ExpectGolden(const std::filesystem::path& path, const std::string& actual)
{
    if (const char* write = std::getenv("VD_WRITE_GOLDEN"); write && std::string(write) == "1") {
        std::ofstream(path, std::ios::binary) << actual;
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    std::istringstream want(ReadGoldenBytes(path)), got(actual);
    const std::string name = path.parent_path().filename().string() + "/" + path.filename().string();
    std::string w, g;
    int line = 0;
    while (std::getline(want, w)) {
        ++line;
        ASSERT_TRUE(std::getline(got, g)) << name << ": the result ended at line " << line;
        EXPECT_EQ(g, w) << name << " line " << line;
    }
    EXPECT_FALSE(std::getline(got, g)) << name << ": more lines than expected, from " << g;
}

} // namespace vdtest
