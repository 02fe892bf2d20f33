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

ProcessTmpFolder::ProcessTmpFolder()
{
    if (std::getenv(kOwnerVariable))
        return;
    const std::string prefix = kProcessTmpPrefix + std::to_string(::getpid()) + "-";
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
    tmpEnv_.emplace("TMPDIR", folder_->path().string());
    ownerEnv_.emplace(kOwnerVariable, folder_->path().string());
}

ProcessTmpFolder::~ProcessTmpFolder() = default;

} // namespace vdtest
