// Real git repositories for tests: running git in a folder, and a file that a real merge leaves with
// conflict markers, with the two sides git gives for it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/TempDir.h"

namespace vdtest {

// Runs git with the given arguments in the folder, its output dropped; git's exit status.
inline int Git(const TempDir& dir, const std::string& args)
{
    const std::string cmd = "cd '" + dir.path().string() +
                            "' && git -c user.name=t -c user.email=t@example.org -c merge.conflictstyle=merge "
                            "-c core.autocrlf=false -c init.defaultBranch=main " + args + " >/dev/null 2>&1";
    return std::system(cmd.c_str());
}

// The conflicted file "f.txt" after a merge, the base, and the sides git gives for it.
struct GitConflict {
    std::string file, base, ours, theirs;
};

// A file that base, ours and theirs change; git merge leaves it with conflict markers in dir/f.txt.
inline GitConflict MakeGitConflict(const TempDir& dir, const std::string& base, const std::string& ours,
                                   const std::string& theirs)
{
    EXPECT_EQ(Git(dir, "init -q"), 0);
    dir.write("f.txt", base);
    EXPECT_EQ(Git(dir, "add f.txt && git -c user.name=t -c user.email=t@example.org commit -qm base"), 0);
    EXPECT_EQ(Git(dir, "checkout -qb theirs"), 0);
    dir.write("f.txt", theirs);
    EXPECT_EQ(Git(dir, "commit -qam theirs"), 0);
    EXPECT_EQ(Git(dir, "checkout -q main"), 0);
    dir.write("f.txt", ours);
    EXPECT_EQ(Git(dir, "commit -qam ours"), 0);
    EXPECT_NE(Git(dir, "merge -q theirs"), 0); // the conflict
    GitConflict c{readBytes(dir / "f.txt"), base, {}, {}};
    EXPECT_EQ(Git(dir, "checkout --ours f.txt"), 0);
    c.ours = readBytes(dir / "f.txt");
    EXPECT_EQ(Git(dir, "checkout --theirs f.txt"), 0);
    c.theirs = readBytes(dir / "f.txt");
    // The conflicted file stays in place, as git left it.
    dir.write("f.txt", c.file);
    return c;
}

// What git merge-file gives for three texts; side "--ours" or "--theirs" resolves every conflict, "" leaves them.
inline std::string GitMergeFile(const TempDir& dir, const std::string& local, const std::string& base,
                                const std::string& remote, const std::string& side)
{
    dir.write("m.local", local);
    dir.write("m.base", base);
    dir.write("m.remote", remote);
    const std::string cmd = "cd '" + dir.path().string() + "' && git merge-file -p " + side +
                            " m.local m.base m.remote > m.out 2>/dev/null";
    EXPECT_NE(std::system(cmd.c_str()), -1);
    return readBytes(dir / "m.out");
}

} // namespace vdtest
