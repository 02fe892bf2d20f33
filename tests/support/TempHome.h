// A private home for one test: HOME and TMPDIR point into fresh folders and VDXROOT is unset, all put back
// when the test ends, so nothing a test writes reaches the real home or another test.
#pragma once

#include <string>

#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace vdtest {

class TempHome {
public:
    TempHome();
    // Its folders named with prefix (see TempDir).
    explicit TempHome(const std::string& prefix);

    const TempDir& home() const { return home_; }
    const TempDir& tmp() const { return tmp_; }

private:
    // The folders outlive the variables that name them.
    TempDir home_;
    TempDir tmp_;
    ScopedEnv homeEnv_;
    ScopedEnv tmpEnv_;
    ScopedEnv rootEnv_;
};

} // namespace vdtest
