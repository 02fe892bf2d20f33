// The test process's own temporary folder inside the run's (TMPDIR): runs side by side on one build tree share the
// run's folder, so each process keeps its files in one of its own, named after its id.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace vdtest {

// What names a test process's own folder: this prefix, the process's id and a dash. The run's set-up and clean-up
// (cmake/TestTmpFolder.cmake) remove such a folder only once its process has gone, and anything else at once.
// Short, for the sockets tests make a few folders below it must fit a socket address.
inline constexpr const char* kProcessTmpPrefix = "vdp-";
// The prefix of this process's own folders.
std::string ProcessTmpPrefix();

// The process's own folder, which outlives each test's (a test's private home sets TMPDIR to a folder that goes
// with it); empty until a ProcessTmpFolder named one.
std::filesystem::path ProcessTmpPath();

// The core test programs' folder; the window test programs' is their private home's (TempHome made with the
// prefix above).
class ProcessTmpFolder {
public:
    // Makes the folder and points TMPDIR at it, unless an ancestor test process made one already (a test's child
    // program shares its parent's, where the parent may have put its files).
    ProcessTmpFolder();
    // Names a folder made otherwise (the window test programs' private home's) as the process's.
    explicit ProcessTmpFolder(const std::filesystem::path& made);
    // TMPDIR is put back and the folder removed with all in it.
    ~ProcessTmpFolder();
    ProcessTmpFolder(const ProcessTmpFolder&) = delete;
    ProcessTmpFolder& operator=(const ProcessTmpFolder&) = delete;

private:
    std::optional<TempDir> folder_;
    std::optional<ScopedEnv> tmpEnv_;
    std::optional<ScopedEnv> ownerEnv_;
};

} // namespace vdtest
