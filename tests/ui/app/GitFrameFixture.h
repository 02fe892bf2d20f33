// A real main frame with Git on, for the tests of the Git panes and workers: the integration's switch in the
// settings and in the program's Git core, put back afterwards.
#pragma once

#include "SessionPageFixture.h"

#include "app/ui/ProgramGit.h"
#include "git/GitWrapper.h"

namespace vdtest {

class GitFrameTest : public SessionPageTest {
protected:
    void SetUp() override
    {
        SessionPageTest::SetUp();
        services_.m_bHasMainWindow = true;
        vdConfig::Instance()->SetGit(true);
        StartFrame();
        ProgramGit().m_bGit = true;
    }
    void TearDown() override
    {
        ProgramGit().m_bGit = false;
        vdConfig::Instance()->SetGit(false);
        SessionPageTest::TearDown();
    }
};

} // namespace vdtest
