// Converting one compare input into its UTF-8 working copy: the body of worker type 5, of which the compare
// job runs one per input, side by side, and waits for them all.
#pragma once

#include <atomic>
#include <exception>

class CTextFile;
class vdCompareSession;

// The block the compare job fills for one input; the body frees it on every path it runs.
struct stConvertParams {
    unsigned char btFileNum = 0;         // the input, 1 to 3, or 255 for the Git base
    // The wrapper tables the input fills, in turn (input 2 of a three-way compare fills two).
    unsigned char btTables[2] = {0, 0};
    int nTables = 0;
    // Owned by the compare job, which reads them while the worker writes them.
    std::atomic<int>* pnThreadsCounter = nullptr; // 0 at start, the error code of a failed conversion
    std::atomic<int>* pnThreadStatus = nullptr;   // 100 when the body ends
    // What the read threw, kept for the job to end its compare with once every input is done; the conversion
    // itself then ends as failed.
    std::exception_ptr* pFailure = nullptr;
    vdCompareSession* pSession = nullptr;
    CTextFile* pTextFile = nullptr;
    bool bOutputMode_ = false;
    bool bRemoveFormFeeds_ = false;
    bool bFMSCompare = false;
    // The file is a Git merge's base, which fills the base table (always in memory, always read anew).
    bool bGitBaseConversion_ = false;
};

// Conversion statuses: started and not yet ended, ended, nothing to do.
inline constexpr int kConvertRunning = 50;
inline constexpr int kConvertDone = 100;
inline constexpr int kConvertNothing = 0;
// The error code of a conversion that ran out of memory (its session is stopped).
inline constexpr int kConvertOutOfMemory = -88;

// Runs one block: 0, or the error code of a failed conversion (also left in *pnThreadsCounter). A session
// whose close has begun is not touched; its status is only marked done.
int ConvertThread(void* pThreadParams);
// Makes worker type 5 run ConvertThread (once per process).
void RegisterConvertJob();
