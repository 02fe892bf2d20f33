// The test process's own temporary folder inside the run's.
#include "support/ProcessTmpFolder.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace vdtest {

namespace {

// Set to the folder by the process that made it, for the test processes it starts.
constexpr const char* kOwnerVariable = "VD_TEST_PROCESS_TMP";

} // namespace

std::string ProcessTmpPrefix() { return kProcessTmpPrefix + std::to_string(::getpid()) + "-"; }

ProcessTmpFolder::ProcessTmpFolder()
{
    if (std::getenv(kOwnerVariable))
        return;
    // The run's folder is the run's set-up's to make, only as this user's and closed to others' writes.
    folder_.emplace(ProcessTmpPrefix());
    // Open to all as the run's folder is: tests hand their folders to children run as another user.
    std::filesystem::permissions(folder_->path(),
                                 std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                     std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                                     std::filesystem::perms::others_exec);
    tmpEnv_.emplace("TMPDIR", folder_->path().string());
    ownerEnv_.emplace(kOwnerVariable, folder_->path().string());
}

ProcessTmpFolder::ProcessTmpFolder(const std::filesystem::path& made)
{
    if (!std::getenv(kOwnerVariable))
        ownerEnv_.emplace(kOwnerVariable, made.string());
}

ProcessTmpFolder::~ProcessTmpFolder() = default;

std::filesystem::path ProcessTmpPath()
{
    const char* folder = std::getenv(kOwnerVariable);
    return folder ? std::filesystem::path(folder) : std::filesystem::path();
}

} // namespace vdtest
