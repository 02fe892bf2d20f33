// A binary session's run on its caller's thread without windows (a command line's output file), and what every
// run clears and leaves in the session record.
#pragma once

#include "binary/BinaryCompareRun.h"

namespace vd {
class SessionContext;
}
class vdSessionDetails;

// What every run clears in the record before it starts: the Stop mark, the verdict and the counts of the run
// before.
void BeginBinaryRun(vdSessionDetails& d);

// What a finished run leaves in the record: its files, the rows' wrapper, and the verdict and counts the summary
// and the status bar read. `aborted` is a run that was stopped or failed; the record's progress-aborted mark, set
// by the user's Stop while the run went, tells the two apart.
void StoreBinaryRun(vdSessionDetails& d, stBinaryRunFiles& files, const stBinaryCompareOutcome& outcome, bool loadOnly,
                    bool aborted);

// Opens and compares the record's two files in its compare mode and stores the run. Nobody is asked before a
// long smart compare: the command line asked for it. The run's outcome.
stBinaryCompareOutcome CompareBinaryHere(vd::SessionContext* pSession, vdSessionDetails& d);
