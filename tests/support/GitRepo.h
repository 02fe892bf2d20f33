// Real git repositories for tests: git run from an argument vector with the tests' identity and settings, so
// names with blanks, quotes, newlines and non-ASCII characters reach it whole, and a file that a real merge
// leaves with conflict markers, with the sides git gives for it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace vdtest {

// git's exit status in the folder; its output in `out` when given.
inline int Git(const std::filesystem::path& folder, const std::vector<std::string>& args, std::string* out = nullptr)
{
    std::vector<std::string> argv{"git", "-c", "user.name=Tess Ter", "-c", "user.email=t@example.org",
                                  "-c",  "init.defaultBranch=main", "-c", "core.autocrlf=false",
                                  "-c",  "merge.conflictstyle=merge", "-c", "protocol.file.allow=always"};
    argv.insert(argv.end(), args.begin(), args.end());
    ProgramRun run = RunProgram(folder, argv);
    if (out)
        *out = std::move(run.out);
    return run.exitCode;
}

inline int Git(const TempDir& dir, const std::vector<std::string>& args, std::string* out = nullptr)
{
    return Git(dir.path(), args, out);
}

// Writes the files (name, bytes) into the repository at `dir` and commits everything there.
inline void CommitFiles(const std::filesystem::path& dir, const std::vector<std::pair<std::string, std::string>>& files,
                        const std::string& message)
{
    for (const auto& [name, bytes] : files) {
        std::filesystem::create_directories((dir / name).parent_path());
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }
    ASSERT_EQ(Git(dir, {"add", "-A"}), 0);
    ASSERT_EQ(Git(dir, {"commit", "-qm", message}), 0);
}

inline void CommitFiles(const TempDir& dir, const std::vector<std::pair<std::string, std::string>>& files,
                        const std::string& message)
{
    CommitFiles(dir.path(), files, message);
}

// A conflicted file after a merge, the base, and the sides git gives for it.
struct GitConflict {
    std::string file, base, ours, theirs;
};

// In the repository at `dir`: base, theirs (on its own branch) and ours each commit the file, and the merge
// of theirs leaves it conflicted in the work tree, as git left it, its conflicts in the style named
// ("merge", "diff3" or "zdiff3").
inline GitConflict MakeConflictIn(const TempDir& dir, const std::string& name, const std::string& base,
                                  const std::string& ours, const std::string& theirs,
                                  const std::string& style = "merge")
{
    const auto commit = [&](const std::string& message) {
        EXPECT_EQ(Git(dir, {"add", "-A"}), 0);
        EXPECT_EQ(Git(dir, {"commit", "-qm", message}), 0);
    };
    dir.write(name, base);
    commit("base");
    EXPECT_EQ(Git(dir, {"checkout", "-qb", "theirs"}), 0);
    dir.write(name, theirs);
    commit("theirs");
    EXPECT_EQ(Git(dir, {"checkout", "-q", "main"}), 0);
    dir.write(name, ours);
    commit("ours");
    EXPECT_NE(Git(dir, {"-c", "merge.conflictStyle=" + style, "merge", "-q", "theirs"}), 0); // the conflict
    GitConflict c{readBytes(dir / name), base, {}, {}};
    EXPECT_EQ(Git(dir, {"show", ":2:" + name}, &c.ours), 0);
    EXPECT_EQ(Git(dir, {"show", ":3:" + name}, &c.theirs), 0);
    return c;
}

// A new repository at `dir` whose "f.txt" a merge leaves conflicted.
inline GitConflict MakeGitConflict(const TempDir& dir, const std::string& base, const std::string& ours,
                                   const std::string& theirs, const std::string& style = "merge")
{
    EXPECT_EQ(Git(dir, {"init", "-q"}), 0);
    return MakeConflictIn(dir, "f.txt", base, ours, theirs, style);
}

// git merge-file run on three texts (written into dir as m.local, m.base and m.remote), its options before
// the files ("--ours", "--diff3", ...): the merged text and the exit status, the number of conflicts left.
inline ProgramRun GitMergeFileRun(const TempDir& dir, const std::string& local, const std::string& base,
                                  const std::string& remote, const std::vector<std::string>& options)
{
    dir.write("m.local", local);
    dir.write("m.base", base);
    dir.write("m.remote", remote);
    std::vector<std::string> args{"merge-file", "-p"};
    args.insert(args.end(), options.begin(), options.end());
    args.insert(args.end(), {"m.local", "m.base", "m.remote"});
    ProgramRun run;
    run.exitCode = Git(dir, args, &run.out);
    EXPECT_GE(run.exitCode, 0);
    return run;
}

// What git merge-file gives for three texts; side "--ours" or "--theirs" resolves every conflict, "" leaves them.
inline std::string GitMergeFile(const TempDir& dir, const std::string& local, const std::string& base,
                                const std::string& remote, const std::string& side)
{
    return GitMergeFileRun(dir, local, base, remote, side.empty() ? std::vector<std::string>{}
                                                                  : std::vector<std::string>{side})
        .out;
}

} // namespace vdtest
