// Runs a program for a test fixture from an argument vector (no shell), its input empty, its standard output
// kept and its errors dropped.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vdtest {

struct ProgramRun {
    int exitCode = -1; // -1 when the program could not be started or did not exit by itself
    std::string out;
};

// Looked up on the path unless named with its folder; run in `folder` when one is given.
ProgramRun RunProgram(const std::filesystem::path& folder, const std::vector<std::string>& words);

} // namespace vdtest
