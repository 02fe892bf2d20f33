// The merged file of a Git session: runs of unchanged lines between the blocks, and in the base form
// the lines of the side each block was resolved to.
#include "engines/GitResultFile.h"

#include <algorithm>
#include <vector>

#include <wx/intl.h>

#include "engines/DiffProgress.h"
#include "engines/GitWorkingFiles.h"
#include "foundation/services/SessionContext.h"
#include "model/Result.h"
#include "model/Text3ModeResultWrapper.h"

namespace {

bool Has(const stChangeInfoTemp& b, unsigned int flag)
{
    return (b.gitChange.uiFlags_ & flag) != 0;
}

// The merged text, built in memory so that nothing is written unless all of it was made.
class MergedText {
public:
    MergedText(CTextResultWrapper& w, DiffProgress& progress) : m_w(w), m_progress(progress) {}

    // Copies lines from..to of a table (a missing line is skipped), then reports the run's next line.
    void Copy(unsigned char table, wxInt64 from, wxInt64 to)
    {
        if (m_stopped)
            return;
        for (wxInt64 i = std::max<wxInt64>(from, 1); i <= to; ++i) {
            unsigned int n = 0;
            if (const char* t = m_w.GetLine(table, static_cast<int>(i), 1, n))
                m_text.append(t, n);
        }
        m_progress.Step(static_cast<std::uint64_t>(std::max<wxInt64>(to + 1, 0)));
        m_stopped = !m_progress.TestAborted();
    }
    bool Stopped() const { return m_stopped; }
    const std::string& Text() const { return m_text; }

private:
    CTextResultWrapper& m_w;
    DiffProgress& m_progress;
    std::string m_text;
    bool m_stopped = false;
};

std::vector<stChangeInfoTemp> Blocks(CResult& r)
{
    std::vector<stChangeInfoTemp> blocks;
    stChangeInfoTemp b;
    r.Reset();
    while (r.GetNextResult(b, nullptr))
        blocks.push_back(b);
    r.Reset();
    return blocks;
}

void WriteTwoWay(MergedText& out, const std::vector<stChangeInfoTemp>& blocks, wxInt64 total)
{
    const stChangeInfoTemp* prev = nullptr;
    for (const stChangeInfoTemp& n : blocks) {
        if (n.chr == 'a')
            out.Copy(1, prev ? prev->To1 + 1 : 1, n.From1 - 1);
        else
            out.Copy(0, prev ? prev->To0 + 1 : 1, n.From0 - 1);
        prev = &n;
    }
    out.Copy(0, prev ? prev->To0 + 1 : 1, total - 1);
}

void WriteWithBase(MergedText& out, const std::vector<stChangeInfoTemp>& blocks, wxInt64 total)
{
    const stChangeInfoTemp* prev = nullptr;
    bool prevUnresolved = false;
    bool ranFurther = false; // the run before prev was of table 0 and took one line more
    // The first line of table 0 after a block.
    auto after = [&](const stChangeInfoTemp& b) {
        const bool movedDown = b.chr == 'a' && b.From0 == b.To0 && b.From1 == b.To1 && b.gitChange.bInited_ &&
                               Has(b, VD_GIT_MOVED_DOWN);
        return (movedDown ? b.To0 : b.To0 + 1) + (ranFurther ? 1 : 0);
    };
    for (const stChangeInfoTemp& n : blocks) {
        const bool oneLine0 = n.From0 == n.To0, oneLine1 = n.From1 == n.To1;
        const bool extend0 = n.chr == 'd' && oneLine0 && Has(n, VD_GIT_AFTER_CONFLICT);
        const bool extend1 = n.chr == 'a' && oneLine1 && Has(n, VD_GIT_AFTER_CONFLICT);
        if (!prev) {
            if (n.chr == 'a')
                out.Copy(1, 1, n.From1 - 1 + (extend1 ? 1 : 0));
            else
                out.Copy(0, 1, n.From0 - 1 + (extend0 ? 1 : 0));
        } else if (n.chr == 'a' && prevUnresolved) {
            out.Copy(1, prev->To1 + 1, n.From1 - 1 + (extend1 ? 1 : 0));
        } else {
            wxInt64 to = n.From0 - 1;
            if (n.chr == 'a')
                to = n.To0 < n.From0 ? n.From0 - 1 : n.To0 == n.From0 ? n.From0 : n.From0 + 1;
            else if (extend0)
                to = n.From0;
            out.Copy(0, after(*prev), to);
        }
        ranFurther = n.chr == 'd' && extend0;
        // A side without lines in the block (an 'a' block's side A, a 'd' block's side B) names only the
        // line it stands after: taking it adds nothing.
        if (Has(n, VD_GIT_TAKEN_B)) {
            if (n.chr != 'd')
                out.Copy(1, n.From1, n.To1);
        } else if (Has(n, VD_GIT_TAKEN_A)) {
            if (n.chr != 'a')
                out.Copy(0, n.From0, n.To0);
        }
        prevUnresolved = !Has(n, VD_GIT_TAKEN_B) && !Has(n, VD_GIT_TAKEN_A);
        prev = &n;
    }
    out.Copy(0, prev ? after(*prev) : 1, total);
}

int WriteResult(vd::SessionContext* session, const vd::stTextCompareRequest& request, CResult* pResultGit,
                const std::string& outputPath, bool withBase)
{
    auto* w = dynamic_cast<CText3ModeResultWrapper*>(request.pLines);
    if (!w || !pResultGit || outputPath.empty())
        return -1;
    const wxInt64 total = std::max(w->GetRealCount(0), w->GetRealCount(1));
    DiffProgress progress(session, vd::EngineProgressShown(session), wxTRANSLATE("Compare Git files"),
                          static_cast<std::uint64_t>(total));
    MergedText out(*w, progress);
    const std::vector<stChangeInfoTemp> blocks = Blocks(*pResultGit);
    if (withBase)
        WriteWithBase(out, blocks, total);
    else
        WriteTwoWay(out, blocks, total);
    // A stopped walk writes nothing: half a merged file must not replace the user's.
    if (out.Stopped()) {
        progress.SetAborted();
        return -1;
    }
    progress.SetComplete();
    // The merged text stands on the local file's lines and keeps its byte-order mark; against a base (which
    // table 3 holds until the merged text takes it) the mark merges as a line would: the local one where
    // local changed it, else the remote one.
    const bool localMark = w->HasUtf8Mark(0);
    const bool mark = withBase && localMark == w->HasUtf8Mark(3) ? w->HasUtf8Mark(1) : localMark;
    if (!vd::git_files::WriteWhole(outputPath, out.Text()) || vd::git_files::ReloadTable(*w, 3, out.Text()) != 0)
        return -1;
    w->SetUtf8Mark(3, mark);
    return 0;
}

} // namespace

int CreateGitResultFile(vd::SessionContext* session, const vd::stTextCompareRequest& request, CResult* pResultGit,
                        const std::string& outputPath)
{
    return WriteResult(session, request, pResultGit, outputPath, false);
}

int CreateGitBaseResultFile(vd::SessionContext* session, const vd::stTextCompareRequest& request, CResult* pResultGit,
                            const std::string& outputPath)
{
    return WriteResult(session, request, pResultGit, outputPath, true);
}
