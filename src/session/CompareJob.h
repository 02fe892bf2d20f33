// The compare job: the body of worker type 1, which compares a session's inputs away from the window thread.
#pragma once

#include "foundation/threads/CompareParams.h"

// Result codes of the job.
enum CompareJobResult : int {
    VD_COMPARE_DONE = 0,
    VD_COMPARE_NOT_IN_PROGRESS = 1,
    VD_COMPARE_FAILED = 2,
    VD_COMPARE_OUT_OF_MEMORY = 88,
};

// Run flags of the parameter block (iFlags): no window takes part; output mode is not passed on to the
// conversions; the compare is driven by a folder compare.
inline constexpr int kNoUserInterface = 2;
inline constexpr int kOutputModeKept = 4;
inline constexpr int kFolderDriven = 8;

// Runs the job; with bDeleteParams the block is freed on every way out, a throw included.
int compare(void* pParams, bool bDeleteParams);
// Makes worker type 1 run the job (once per process).
void RegisterCompareJob();
