// Git sessions whose compare job runs on this thread: a conflicted file, or a merge of local and remote
// against their base, with readers of the tables and the list the job leaves.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/compare/CompareMode.h"
#include "model/MainTextWrapper.h"
#include "model/Result.h"
#include "model/Text3ModeResultWrapper.h"
#include "session/GitPathKind.h"
#include "support/GitRepo.h"
#include "text/TextModes.h"
#include "HeadlessCompareSession.h"

namespace vdtest {

// The text of a table of the session's in-memory wrapper.
inline std::string TableText(HeadlessSession& s, unsigned char table)
{
    unsigned char t = table;
    auto* w = dynamic_cast<CText3ModeResultWrapper*>(s.GetTextModes()->GetMTW()->GetTextData(t, false, false));
    std::string text;
    for (unsigned i = 1; w && i <= w->GetRealCount(table); ++i) {
        unsigned int n = 0;
        if (const char* line = w->GetLine(table, static_cast<int>(i), 1, n))
            text.append(line, n);
    }
    return text;
}

inline std::vector<stChangeInfoTemp> Blocks(CResult* r)
{
    std::vector<stChangeInfoTemp> blocks;
    stChangeInfoTemp b;
    if (!r)
        return blocks;
    r->Reset();
    while (r->GetNextResult(b, nullptr))
        blocks.push_back(b);
    r->Reset();
    return blocks;
}

} // namespace vdtest

class GitCompareJob : public CompareJob {
protected:
    // A conflict git leaves after merging: three changes far enough apart to stay three conflicts.
    vdtest::GitConflict Conflict()
    {
        return vdtest::MakeGitConflict(repo_, "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n",
                                       "a1\n2\n3\n4\n5\n6\na7\n8\n9\n10\n11\n12\na13\n",
                                       "b1\n2\n3\n4\n5\n6\nb7\nb7'\n8\n9\n10\n11\n12\nb13\n");
    }
    HeadlessSession& SingleFileSession(const std::wstring& conflicted)
    {
        HeadlessSession& s = Session(VD_MODE_GIT);
        s.GetSessionDetails()->Git().SetGitSingleFileMode(true);
        s.GetSessionDetails()->SetFileName(3, conflicted);
        return s;
    }
    // A merge session: local, remote and the result file as inputs 1 to 3, the base as the Git base path.
    HeadlessSession& MergeSession(const std::string& local, const std::string& base, const std::string& remote)
    {
        HeadlessSession& s = Session(VD_MODE_GIT);
        vdSessionDetails& d = *s.GetSessionDetails();
        d.SetFileName(1, File("local.txt", local));
        d.SetFileName(2, File("remote.txt", remote));
        d.SetFileName(3, File("merged.txt", local));
        d.Git().SetGitFilePath(vd::GitPathKind::Base, File("base.txt", base));
        d.Git().SetGitFilePath(vd::GitPathKind::Result, d.GetFileName(3));
        return s;
    }

    vdtest::TempDir repo_;
};
