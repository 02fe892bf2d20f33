// Whether a folder is one git works in, read from its ".git" as git reads it.
#pragma once

#include <filesystem>

namespace vdgit {

// Whether git takes the folder for a repository's data (see the source for what it reads).
bool HoldsRepositoryData(const std::filesystem::path& data);

// Whether git takes the folder for a work tree's top by its ".git": a folder of repository data, or a ".git" file
// naming the data of a repository git works in. An empty or stale ".git" is passed over, as git passes over it.
bool IsFolderGitWorksIn(const std::filesystem::path& folder);

} // namespace vdgit
