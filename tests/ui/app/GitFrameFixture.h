// A real main frame with Git on, for the tests of the Git panes and workers: the integration's switch in the
// settings and in the program's Git core, put back afterwards.
#pragma once

#include "SessionPageFixture.h"

#include "app/ui/MainFrameGitPanes.h"
#include "app/ui/ProgramGit.h"
#include "commands/CommandIds.h"
#include "git/GitWrapper.h"
#include "git/ui/GitPanes.h"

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
    // The Repositories pane shown, once its first search has ended; null when the frame made none.
    CVD_WS_GitRepositoriesPane* ShownRepositoriesPane()
    {
        Command(ID_GIT_SHOW_REPOS);
        auto* pane = dynamic_cast<CVD_WS_GitRepositoriesPane*>(frame_->GitPanes().GetGitRepositoriesPane());
        if (pane)
            PumpUntil([&] { return !pane->IsScanningRunning(); });
        return pane;
    }
};

} // namespace vdtest
