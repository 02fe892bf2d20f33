// The windowless binary run: the run's questions answered and its window requests dropped, as no window is there.
#include "binary/HeadlessBinaryCompare.h"

#include <memory>

#include <wx/intl.h>

#include "engines/BinaryComparator.h"
#include "engines/BinaryFile.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/services/SessionContext.h"
#include "session/SessionDetails.h"

namespace {

class HeadlessFrame : public vdBinaryRunFrame {
public:
    HeadlessFrame() { m_state.m_iShowBMSConfirm = 0; }
    stBinaryRunState& RunState() override { return m_state; }
    void SendSetGoStateMessage(int) override {}
    // Remote inputs are fetched by sessions with windows only.
    bool FetchRemote(int, const std::wstring&, std::wstring&, std::wstring& error) override
    {
        error = _("Remote files are fetched only by sessions in a window.").ToStdWstring();
        return false;
    }
    void ShowFileName(int, const std::wstring&) override {}
    void AskSmartCompare() override { m_state.m_nBMSDlgReturnValue = 1; }
    void SetPaneFileName(int, const std::wstring&) override {}
    void EnableAddressBars() override {}
    void ResetLoadingSession() override {}

private:
    stBinaryRunState m_state;
};

} // namespace

void BeginBinaryRun(vdSessionDetails& d)
{
    // A Stop of an earlier run is no stop of this one: the mark tells StoreBinaryRun that the user stopped it.
    d.m_bSessionProgressAborted = false;
    // Nor is the earlier verdict this run's: until the run ends the status bar tells no match or difference.
    d.m_bCompareNothing = true;
    d.m_bSame = false;
    d.m_nNumBlocks = 0;
    d.m_i64NumBytes1 = d.m_i64NumBytes2 = d.m_nNumLines1 = d.m_nNumLines2 = 0;
}

void StoreBinaryRun(vdSessionDetails& d, stBinaryRunFiles& files, const stBinaryCompareOutcome& outcome, bool loadOnly,
                    bool aborted)
{
    for (int pane = 1; pane <= 2; ++pane)
        if (files.file[vd::ZeroBasedOf(pane)])
            d.SetBinaryFile(pane, std::move(files.file[vd::ZeroBasedOf(pane)]));
    if (d.GetBinaryFile(1) && d.GetBinaryFile(2))
        d.InitBinaryResultWrapper(loadOnly || outcome.compareNothing);
    d.m_bCompareNothing = loadOnly || outcome.compareNothing || !outcome.compared;
    d.m_bSame = outcome.same;
    // A comparer that gave up without saying why failed on its files, unless the user's Stop ended it: Stop
    // marks the record while the run goes.
    const bool stopped = aborted && d.m_bSessionProgressAborted;
    d.m_bCannotOpen = !outcome.error.empty() || (aborted && !outcome.compared && !stopped);
    d.m_bSessionProgressAborted = aborted;
}

stBinaryCompareOutcome CompareBinaryHere(vd::SessionContext* pSession, vdSessionDetails& d)
{
    BeginBinaryRun(d);
    d.SetBinaryComparator(std::make_unique<CBinaryComparator>(pSession, vd::LineCompareOptionsOf(pSession), false));
    HeadlessFrame frame;
    stBinaryRunFiles files;
    vdBinaryCompareRun run(pSession, &frame, &d, files, d.GetBinaryComparator(), d.GetResult());
    run.Run(false);
    const stBinaryCompareOutcome outcome = run.Outcome();
    StoreBinaryRun(d, files, outcome, false, frame.RunState().m_bBinSessionAborted);
    for (int side = 1; side <= 2; ++side) {
        const vdxBinaryFile* file = d.GetBinaryFile(side);
        (side == 1 ? d.m_i64NumBytes1 : d.m_i64NumBytes2) = file ? static_cast<std::int64_t>(file->OpenSize()) : 0;
    }
    d.m_nNumLines1 = outcome.rows1;
    d.m_nNumLines2 = outcome.rows2;
    return outcome;
}
