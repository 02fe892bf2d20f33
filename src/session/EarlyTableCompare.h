// A table compare started before its session exists: the program starts loading and comparing the two files a
// command line names while its windows are built, and the session's own compare takes the result when it asks
// for exactly what this one compared. It owns nothing of any window; it is taken, or stopped and joined, once.
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <wx/string.h>

#include "table/TableIgnoreOptions.h"

class CResult;
class CTableWrapper;
class vdCompareSession;

namespace vd {

// The name the worker runs under, as the system lists the process's threads (the threads it starts take it too).
inline constexpr const char* kEarlyTableThreadName = "early-table";

// Everything a table compare reads besides the files' bytes: a compare of equal inputs gives equal tables and
// lists.
struct TableCompareInputs {
    std::array<std::wstring, 2> paths;
    std::array<wchar_t, 2> delimiters{};  // 0: found from the text
    std::array<int, 2> firstRowModes{};   // 1: the first row is the header
    stTableIgnoreOptions ignore;          // the rules alone: the column names are the loaded tables'
    // What the engine reads of its session.
    bool lite = false;
    bool textOptions = true;              // the session has text ignore options (it then takes its block size)
    int blockSizeInFile = -1;
    std::optional<int> blockSizeInLine;

    bool operator==(const TableCompareInputs& other) const;
};

// The inputs of the compare the session's job is about to make, once its sides' files are set; none where it
// could not be taken from an early one (a document side, rows aligned by hand).
std::optional<TableCompareInputs> TableCompareInputsOf(vdCompareSession& s);

class EarlyTableCompare {
public:
    // Starts loading and comparing on a worker of its own.
    explicit EarlyTableCompare(TableCompareInputs inputs);
    // Stops the worker if it still runs and waits for it.
    ~EarlyTableCompare();
    EarlyTableCompare(const EarlyTableCompare&) = delete;
    EarlyTableCompare& operator=(const EarlyTableCompare&) = delete;

    const TableCompareInputs& Inputs() const { return m_inputs; }
    // Asks the worker to stop at its next stop test.
    void Stop();
    // Whether the worker has ended (compared, failed or stopped).
    bool Finished();
    // Waits for the worker (asking `stopped` meanwhile: a true answer stops it) and, when it compared both files
    // and they are unchanged since it read them, moves its tables, with the aligned rows and columns and the
    // changed cells built from them, into `wrapper`, which takes `options` (equal to the inputs' ones), and its
    // row and column lists into the two pointers; the delimiters the loads
    // settled on go to `delimiters`. False when it failed, was stopped or a file changed: the caller then
    // compares as it would have.
    bool HandOver(CTableWrapper& wrapper, stTableIgnoreOptions* options, std::unique_ptr<CResult>& rows,
                  std::unique_ptr<CResult>& columns, std::array<wchar_t, 2>& delimiters,
                  const std::function<bool()>& stopped);

private:
    struct Work;
    void Run();

    TableCompareInputs m_inputs;
    std::unique_ptr<Work> m_work;
    std::mutex m_lock;
    std::condition_variable m_doneChanged;
    bool m_done = false;
    bool m_compared = false;
    std::thread m_thread;
};

// The early compare of the program's start, offered to the first table compare that asks. Offering replaces
// (stops and joins) one still offered.
void OfferEarlyTableCompare(std::unique_ptr<EarlyTableCompare> early);
// Takes the offered compare when its inputs are `inputs`; an offered one of other inputs, or any offered one
// when `inputs` is empty, is stopped and dropped. Null when none is taken.
std::unique_ptr<EarlyTableCompare> TakeEarlyTableCompare(const std::optional<TableCompareInputs>& inputs);
// Stops and joins whatever is still offered (the program's end).
void DiscardEarlyTableCompare();
// Whether a compare is offered now.
bool IsEarlyTableCompareOffered();
// Whether a compare is offered and its worker has ended (compared, failed or stopped).
bool HasOfferedEarlyTableCompareEnded();
// How many early compares sessions took over in this process.
int EarlyTableComparesHandedOver();

} // namespace vd
