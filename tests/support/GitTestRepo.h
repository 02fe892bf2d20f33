// A real git repository for the Git tests, made by the real git in a private home: git run from an
// argument vector, so names with blanks, quotes, newlines and non-ASCII characters reach it whole.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "git/GitProcess.h"
#include "git/GitText.h"
#include "git/GitWrapper.h"
#include "support/TempDir.h"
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
        wrapper.m_bGit = true;
    }

    // git's exit status; its output in `out` when given.
    int Git(const std::vector<std::string>& args, std::string* out = nullptr) const
    {
        std::vector<std::string> argv{"git",       "-c", "user.name=Tess Ter", "-c", "user.email=t@example.org",
                                      "-c",        "init.defaultBranch=main", "-c", "core.autocrlf=false",
                                      "-c",        "merge.conflictstyle=merge", "-c", "protocol.file.allow=always"};
        argv.insert(argv.end(), args.begin(), args.end());
        const vdgit::ProcessResult run = vdgit::RunProcess(argv, dir.path().string(), {});
        if (out)
            *out = run.out;
        return run.exitCode;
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
    void MakeConflict(const std::string& name) const
    {
        Write(name, "base\n");
        Commit("base");
        EXPECT_EQ(Git({"checkout", "-qb", "theirs"}), 0);
        Write(name, "theirs\n");
        Commit("theirs");
        EXPECT_EQ(Git({"checkout", "-q", "main"}), 0);
        Write(name, "ours\n");
        Commit("ours");
        EXPECT_NE(Git({"merge", "-q", "theirs"}), 0);
    }

    // The repository root as the wrapper names it.
    std::wstring Root() const { return CGitWrapper::gitpath(Wide(dir.path().string())); }
    std::wstring Path(const std::string& name) const { return Wide((dir.path() / name).string()); }

    static std::wstring Wide(const std::string& bytes) { return vdgit::FromBytes(bytes); }

    TempHome home; // git's global configuration stays inside the test
    TempDir dir;
    CGitWrapper wrapper;
};

} // namespace vdtest
