// The test process's own temporary folder inside the run's.
#include "support/ProcessTmpFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace vdtest {

namespace {

// Set to the folder by the process that made it, for the test processes it starts.
constexpr const char* kOwnerVariable = "VD_TEST_PROCESS_TMP";
// The run's clean-up may remove the run's folder, emptied, just as another run's process makes its own there.
constexpr int kMakeAttempts = 3;

} // namespace

std::string ProcessTmpPrefix() { return kProcessTmpPrefix + std::to_string(::getpid()) + "-"; }

ProcessTmpFolder::ProcessTmpFolder()
{
    if (std::getenv(kOwnerVariable))
        return;
    const std::string prefix = ProcessTmpPrefix();
    for (int attempt = 1; !folder_; ++attempt) {
        try {
            std::error_code ec;
            if (const char* run = std::getenv("TMPDIR"); run && *run)
                std::filesystem::create_directories(run, ec);
            folder_.emplace(prefix);
        } catch (const std::exception&) {
            if (attempt == kMakeAttempts)
                throw;
        }
    }
    // Open to all as the run's folder is: tests hand their folders to children run as another user.
    std::filesystem::permissions(folder_->path(),
                                 std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                     std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                                     std::filesystem::perms::others_exec);
    tmpEnv_.emplace("TMPDIR", folder_->path().string());
    ownerEnv_.emplace(kOwnerVariable, folder_->path().string());
}

ProcessTmpFolder::~ProcessTmpFolder() = default;

} // namespace vdtest
