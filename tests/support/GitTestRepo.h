// A real git repository in a private home for the Git core's tests: the repository fixture of GitRepo.h
// together with the Git core that reads it.
#pragma once

#include <string>
#include <vector>

#include "git/GitProcess.h"
#include "git/GitText.h"
#include "git/GitWrapper.h"
#include "support/GitRepo.h"
#include "support/TempHome.h"

namespace vdtest {

class TestRepo {
public:
    // `bare`: a repository without a work tree.
    explicit TestRepo(bool bare = false)
    {
        std::vector<std::string> init{"init", "-q"};
        if (bare)
            init.push_back("--bare");
        EXPECT_EQ(Git(init), 0);
        // After a commit of many files git packs them on its own, in a process that outlives the command and
        // writes on into the folder the test is removing.
        EXPECT_EQ(Git({"config", "gc.auto", "0"}), 0);
        wrapper.m_bGit = true;
    }

    // git's exit status; its output in `out` when given.
    int Git(const std::vector<std::string>& args, std::string* out = nullptr) const
    {
        return vdtest::Git(dir, args, out);
    }

    std::string Output(const std::vector<std::string>& args) const
    {
        std::string out;
        EXPECT_EQ(Git(args, &out), 0);
        return out;
    }

    void Write(const std::string& name, const std::string& bytes) const { dir.write(name, bytes); }

    void Commit(const std::string& message) const
    {
        EXPECT_EQ(Git({"add", "-A"}), 0);
        EXPECT_EQ(Git({"commit", "-qm", message}), 0);
    }

    // Base, theirs and ours each change the file; the merge of theirs is left with the file conflicted.
    void MakeConflict(const std::string& name) const { MakeConflictIn(dir, name, "base\n", "ours\n", "theirs\n"); }

    // The repository root as the wrapper names it.
    std::wstring Root() const { return CGitWrapper::gitpath(Wide(dir.path().string())); }
    std::wstring Path(const std::string& name) const { return Wide((dir.path() / name).string()); }

    static std::wstring Wide(const std::string& bytes) { return vdgit::FromBytes(bytes); }

    TempHome home; // git's global configuration stays inside the test
    TempDir dir;
    CGitWrapper wrapper;
};

} // namespace vdtest
