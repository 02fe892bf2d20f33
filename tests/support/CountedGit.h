// git, counting its runs, in place of a wrapper's git: the runs a piece of work costs, all of them or those of
// one command.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "git/GitWrapper.h"
#include "support/GitTestRepo.h"
#include "support/TempDir.h"

namespace vdtest {

class CountedGit {
public:
    explicit CountedGit(CGitWrapper& wrapper)
    {
        // One line per run: its arguments, each followed by a blank.
        bin_.write("git", "#!/bin/sh\nfor a in \"$@\"; do printf '%s ' \"$a\"; done >> \"" + Log() +
                              "\"\necho >> \"" + Log() + "\"\nexec /usr/bin/git \"$@\"\n");
        std::filesystem::permissions(bin_ / "git", std::filesystem::perms::owner_all);
        wrapper.SetGitFolder(TestRepo::Wide(bin_.path().string()) + L"/", nullptr);
    }
    explicit CountedGit(TestRepo& r) : CountedGit(r.wrapper) {}

    long operator()() const { return Count([](const std::string&) { return true; }); }
    // The runs with `command` among their arguments.
    long Of(const std::string& command) const
    {
        const std::string word = " " + command + " ";
        return Count([&](const std::string& line) { return (" " + line).find(word) != std::string::npos; });
    }

private:
    std::string Log() const { return (bin_ / "runs").string(); }
    template <class Pick>
    long Count(Pick pick) const
    {
        std::ifstream in(bin_ / "runs");
        long n = 0;
        for (std::string line; std::getline(in, line);)
            n += pick(line) ? 1 : 0;
        return n;
    }

    TempDir bin_;
};

} // namespace vdtest
