// Every git a test process starts, its own fixtures' and the program's alike, packs no objects on its own.
#pragma once

#include <cstdlib>

namespace vdtest {

// After a commit of many files git packs them in a process that outlives the command and writes on into the
// folder the test is removing. Set in the environment, before any thread starts, so a repository a fixture
// makes with `git init` itself is covered as well as the program's runs in it.
inline void KeepGitFromPackingOnItsOwn()
{
    ::setenv("GIT_CONFIG_COUNT", "1", 1);
    ::setenv("GIT_CONFIG_KEY_0", "gc.auto", 1);
    ::setenv("GIT_CONFIG_VALUE_0", "0", 1);
}

} // namespace vdtest
