// The steps the compare job's paths share: ending a run, reading the inputs on their workers, running an
// engine and saying why a compare could not be made.
#pragma once

#include <string>
#include <vector>

#include <wx/intl.h>

#include "session/CompareJob.h"
#include "session/CompareSession.h"

class CMainTextWrapper;
class CResult;
class CTextFile;

namespace job_steps {

// The engine's code for running out of memory.
inline constexpr int kEngineOutOfMemory = 88;

// One run of the job: the block and the session it works for. The block stays valid for the whole run; whoever
// owns it frees it when the job returns or throws, never a step on the way.
struct JobRun {
    const stCompareParams* params;
    vdCompareSession& session;
    bool interactive;
    // The session's busy count this run started under (vdCompareSession::BusyStarts).
    unsigned busyStart = 0;
    // A failure has ended the run and told the session: the common end must not follow.
    bool ended = false;

    // Ends a run before the compare proper began.
    int FailAtStart()
    {
        session.CompleteFailedComparison(interactive, false, nullptr, 0, 1, 0, 0);
        ended = true;
        return VD_COMPARE_DONE;
    }
    // Ends a run that failed or was stopped after it began.
    int EndFailed(int result = VD_COMPARE_FAILED)
    {
        const bool stopped = session.IsStopRequested();
        if (stopped && session.m_sCompareError.empty())
            session.m_sCompareError = _("Comparison interrupted").ToStdWstring();
        session.CompleteFailedComparison(interactive, false, nullptr, 0, 1, 1, stopped ? 1 : 0);
        ended = true;
        return result;
    }
};

// The compare could not load its inputs: the notice, and the inputs known to have failed (bits 1, 2 and 4).
void SetCannotLoad(vdCompareSession& s, unsigned char inputs = 0);
// Whether a large-file table lost a transfer to or from its temporary files.
bool TablesFailedOnDisk(CMainTextWrapper& mtw);
// A compare that ends early keeps no temporary files.
void DropTables(vdCompareSession& s, CMainTextWrapper& mtw);
void SetDiskFailure(vdCompareSession& s);
// The notice of a compare given up for want of memory.
std::wstring OutOfMemoryError();
int CountBlocks(const CResult* result);
// Swaps a list's sides (and the kinds that name a side), so that its other input reads on the left.
void MirrorResult(CResult& result);
// Reads input n (1..3) into each of tablesOf[n-1], and gitBase, when given, into the Git base table, each on
// a worker of its own; every worker that started is joined before this returns. 0 when every input loaded,
// 1 when a worker could not start, -1 when an input failed to load.
int ConvertInputs(vdCompareSession& s, const std::vector<std::vector<unsigned char>>& tablesOf, bool bOutputMode,
                  bool bFolder, CTextFile* gitBase = nullptr);
// Office and PDF inputs 1..inputs become their text files; false, with the notice, when one cannot.
bool OpenDocuments(vdCompareSession& s, vdSessionDetails& d, int inputs);

// Runs one engine compare. A failure without an error code means neither side has a line: two empty inputs,
// which do not differ. Any engine error ends the run with its message.
enum class EngineOutcome { Compared, NoDifferences, Ended };
EngineOutcome RunEngine(vdCompareSession& s, unsigned char left, unsigned char right, CResult& result, int& error,
                        int noMemoryForLarge, bool bAddDefaultGitData = false, int iGitBaseCompare = -1);

// The Git path for Git sessions; VD_COMPARE_DONE lets the common end follow.
int GitPath(JobRun& run, bool bOutputMode);
// The table path for table sessions, the same way.
int TablePath(JobRun& run, bool bOutputMode);

} // namespace job_steps
