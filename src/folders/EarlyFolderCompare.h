// A folder compare started before its session exists: the program lists and compares the folders a command line
// names while its windows are built, and the session's first compare takes the result when it asks for exactly
// what this one compared. It has a session of its own (settings, side flags, stop flag) until the result is
// handed over; it is taken, or stopped and joined, once.
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include <wx/string.h>

#include "folders/FolderSession.h"

class CDirResultNew;

namespace vd {

// The name the worker runs under, as the system lists the process's threads.
inline constexpr const char* kEarlyFolderThreadName = "early-folder";

// What a session's first folder compare reads besides the folders themselves: equal inputs give equal rows.
struct FolderCompareInputs {
    int mode = VD_MODE_FOLDER;
    std::array<wxString, 3> paths; // as the session's sides hold them: a folder ends with "/"; empty for none
    // The folder options the scans, the compare and the rows' visibility read, as ComparedFolderSettings leaves them.
    stFolderSettings settings;
    // The text compare of a compare by content, when the session has it.
    std::optional<stTMSIgnoreOptions> textOptions;
    bool noCompareOnLoad = false;
    unsigned char auxFlags = 0;

    bool operator==(const FolderCompareInputs& other) const;
};

// What a folder compare of `mode` reads of the options, as its start reads them; every other field as a fresh value
// has it.
stFolderSettings ComparedFolderSettings(const stFolderSettings& s, int mode);

// The inputs as a session with these settings and mode compares its sides; the paths are the caller's.
FolderCompareInputs FolderCompareInputsOf(const vdFolderSession& session);

class EarlyFolderCompare {
public:
    // Starts listing and comparing on a worker of its own; when no worker can be had, nothing is compared.
    explicit EarlyFolderCompare(FolderCompareInputs inputs);
    // Stops the worker if it still runs and waits for it.
    ~EarlyFolderCompare();
    EarlyFolderCompare(const EarlyFolderCompare&) = delete;
    EarlyFolderCompare& operator=(const EarlyFolderCompare&) = delete;

    const FolderCompareInputs& Inputs() const { return m_inputs; }
    void Stop() { m_session.RequestStop(); }
    // Whether the worker has ended (compared, failed or stopped).
    bool Finished();
    // Waits for the worker, stopping it when `stop` is set meanwhile; true when it compared to the end.
    bool Wait(const std::atomic<bool>& stop);
    // After a Wait that said true: the built result, now answering to `session`. Null otherwise.
    std::unique_ptr<CDirResultNew> TakeResult(vdFolderSession& session);

private:
    void Run();

    FolderCompareInputs m_inputs;
    vdFolderSession m_session; // before the result: the result reads it until it is handed over
    std::unique_ptr<CDirResultNew> m_result;
    std::mutex m_lock;
    std::condition_variable m_doneChanged;
    bool m_done = false;
    bool m_compared = false;
    std::thread m_thread;
};

// The early compare of the program's start, offered to the first folder compare that asks. Offering replaces
// (stops and joins) one still offered.
void OfferEarlyFolderCompare(std::unique_ptr<EarlyFolderCompare> early);
// Takes the offered compare when its inputs are `inputs`; an offered one of other inputs, or any offered one
// when `inputs` is empty, is stopped and dropped. Null when none is taken.
std::unique_ptr<EarlyFolderCompare> TakeEarlyFolderCompare(const std::optional<FolderCompareInputs>& inputs);
// Stops and joins whatever is still offered (the program's end, or no folder session to take it).
void DiscardEarlyFolderCompare();
bool IsEarlyFolderCompareOffered();
// How many early compares sessions took over in this process.
int EarlyFolderComparesHandedOver();

} // namespace vd
