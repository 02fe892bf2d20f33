// The compare job: the body of worker type 1, which compares a text session's inputs away from the window thread.
#pragma once

class vdCompareSession;

// The parameter block of one compare job.
struct stCompareParams {
    vdCompareSession* pSession = nullptr;
    // Run flags: 2 no user interface, 4 output mode, 8 folder-driven text compare.
    int iFlags = 0;
    // Update bits; 0x10 a partial update of a text range.
    int iCompareMode = 0;
    // Load the inputs and set up the views without running the engines.
    int bNoCompareOnLoad = 0;
    long lFrom = -1;
    long lTo = -1;
    unsigned char ucFileToUpdate = 255;
};

// Result codes of the job.
enum CompareJobResult : int {
    VD_COMPARE_DONE = 0,
    VD_COMPARE_NOT_IN_PROGRESS = 1,
    VD_COMPARE_FAILED = 2,
    VD_COMPARE_OUT_OF_MEMORY = 88,
};

// Runs the job; with bDeleteParams every path frees the block.
int compare(void* pParams, bool bDeleteParams);
// Makes worker type 1 run the job (once per process).
void RegisterCompareJob();
