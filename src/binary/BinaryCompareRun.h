// One run of a binary session on its worker: the panes' files opened (windowed together once one must be),
// their names handed to the panes, the question before a long smart compare, and the compare itself; with
// the refresh's checks of the names that decide what a run loads.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engines/BinaryComparator.h"

namespace vd {
class SessionContext;
}
class CResult;
class vdSessionDetails;
class vdxBinaryFile;

// The session frame's flags a run reads and writes; the frame owns them.
struct stBinaryRunState {
    int m_nFrameToLoad = -1;       // -1 both panes, 1 or 2 that pane alone
    int m_bBMFLargeFile = 0;       // the files are read in windows; kept between fast runs
    int m_iShowBMSConfirm = 1;     // bit 1: ask before a long smart compare; bit 2: the last answer was No
    int m_nBMSDlgReturnValue = 0;  // 0 none yet, 1 Yes, 2 No
    bool m_bComparisonCompleted = false;
    int m_bSessionAbortState = 1;
    bool m_bFirstCompareDone = false;
    bool m_bBinSessionAborted = false;
};

// Stores the answer to the smart-compare question: 1 Yes or 2 No into m_nBMSDlgReturnValue, written last (the
// worker waits on it), after m_iShowBMSConfirm (2 for No, 0 for Yes, plus 1 to ask again unless ticked).
void StoreSmartCompareAnswer(stBinaryRunState& state, bool bYes, bool bDoNotShowAgain);

// What the worker asks of the frame. Every call is made on the worker; the frame hands window work to the
// main thread (posting, and where said, waiting for it).
class vdBinaryRunFrame {
public:
    virtual ~vdBinaryRunFrame() = default;
    virtual stBinaryRunState& RunState() = 0;
    // Queued go-button state: 2 not compared, 4 finished, 8 running.
    virtual void SendSetGoStateMessage(int iState) = 0;
    // Fetches a pane's remote file into a new local copy; true with the copy's path, else false with the reason.
    virtual bool FetchRemote(int pane, const std::wstring& remote, std::wstring& local, std::wstring& error) = 0;
    // Shows the path in the pane and returns once the main thread has done so (at once without the pane).
    virtual void ShowFileName(int pane, const std::wstring& path) = 0;
    // Asks whether a long smart compare should run, waiting for the answer: the frame stores it (1 Yes, 2 No)
    // and the ask-again bits in RunState.
    virtual void AskSmartCompare() = 0;
    // Hands the pane its shown name, posting only.
    virtual void SetPaneFileName(int pane, const std::wstring& name) = 0;
    virtual void EnableAddressBars() = 0;
    virtual void ResetLoadingSession() = 0;
};

// The two files of a session, pane 1 and pane 2 (the session record will hold them).
struct stBinaryRunFiles {
    std::unique_ptr<vdxBinaryFile> file[2];
};

// Bytes above which a run is of the large class, and above which it is medium.
inline constexpr std::int64_t kBinaryLargeRunBytes = 87040;
inline constexpr std::int64_t kBinaryMediumRunBytes = 76800;

enum class BinaryRunClass { Small, Medium, Large };
BinaryRunClass BinaryRunSizeClass(std::int64_t size1, std::int64_t size2);

// The panes a refresh loads for these names: -1 both named, 1 only the first, else 2.
int BinaryPanesToLoad(const std::wstring& name1, const std::wstring& name2);
// The names that are neither existing files nor remote, in pane order; empty when none.
std::vector<std::wstring> BinaryMissingNames(const std::wstring& name1, const std::wstring& name2);

class vdBinaryCompareRun {
public:
    vdBinaryCompareRun(vd::SessionContext* pSession, vdBinaryRunFrame* pFrame, vdSessionDetails* pRecord,
                       stBinaryRunFiles& files, CBinaryComparator* pComparator, CResult* pResult);

    // The worker's body: 1 when the comparator ran (or loaded without comparing), 0 otherwise.
    int Run(bool bNoCompareOnLoad);
    const stBinaryCompareOutcome& Outcome() const { return m_outcome; }

private:
    // Opens the pane's file when its name exists; false only when it exists and cannot be opened.
    bool OpenPane(int pane, bool& opened);
    stBinaryCompareSide Side(int pane) const;
    int Cancelled();
    int Failed();

    vd::SessionContext* m_pSession;
    vdBinaryRunFrame* m_pFrame;
    vdSessionDetails* m_pRecord;
    stBinaryRunFiles& m_files;
    CBinaryComparator* m_pComparator;
    CResult* m_pResult;
    stBinaryCompareOutcome m_outcome;
};
