// The generic worker thread: one of 32 numbered types, each running its body from one table.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include <wx/string.h>
#include <wx/thread.h>

namespace vd {
class SessionContext;

// The body a thread type runs, with the thread's parameter block; its result is the compare result
// for types 1 and 3 and unused otherwise.
using ThreadBody = int (*)(void* params);
// The session a block names, for the types that run only for sessions in a text, table or Git mode.
using ThreadBlockSession = SessionContext* (*)(void* params);
// Frees a block its body would have freed, when the body does not run for it (its session left the modes the
// type runs for before the worker got to it).
using ThreadBlockDiscard = void (*)(void* params);

// Fills the row of a thread type (1 to 31) with its body; the subsystem that owns the body calls
// this at start-up. A null body empties the row; an empty row runs nothing. `discard` is for a body that owns
// its block; without one a block the body does not run for stays the starter's.
void SetThreadBody(int type, ThreadBody body, ThreadBlockSession sessionOf = nullptr,
                   ThreadBlockDiscard discard = nullptr);
// Whether a body fills the row of a thread type: a worker of an empty row runs nothing and frees nothing.
bool HasThreadBody(int type);

// The end of a thread's body, shared by the thread and the starter that waits for it, so that it
// outlives whichever ends first. A wait that starts after the signal returns at once.
class CompletionSignal {
public:
    void Signal();
    void Wait();

private:
    std::mutex lock_;
    std::condition_variable done_;
    bool signalled_ = false;
};

} // namespace vd

class vdxThread : public wxThread {
public:
    // A detached thread of the given type and block; the block is not owned.
    vdxThread(void* params, int nThread_Type);
    vdxThread(wxThreadKind kind, void* params, int nThread_Type);
    ~vdxThread() override;

    // The session the thread reports its end to (types 1 and 3); set before Run.
    void SetMDIChildIndex(vd::SessionContext* child) { m_pChild = child; }
    // "THREAD_ID:   " and the name of this thread's type (iThreadId is not used).
    wxString GetThreadName(int iThreadId) const;
    // Signalled after the body of types 4, 6 and 8. A starter that waits takes it before Run.
    std::shared_ptr<vd::CompletionSignal> GetCompletionSignal() const { return m_completion; }
    // Unique in the process (from 1), unlike the thread's id or address, which a later thread may reuse; a
    // compare's completion event carries it, so its handler can tell whose end it reports.
    int GetSerial() const { return m_serial; }

protected:
    ExitCode Entry() override;
    void OnExit() override {}

private:
    void ReportCompare(int result);
    void ReportBinaryCompare();
    // The end of a compare whose body ran: the session is told why when it threw (`why` not empty), then gets
    // the completion `report` makes; a report that cannot be made (memory ran out for its record) ends the
    // compare as failed instead (naming the body's failure first, when it had one) with a completion that
    // carries no record, or the session would wait for it for good.
    template <class Report>
    void EndCompare(const std::string& why, Report report);
    // A compare's body threw: its session ends the compare as failed, naming why.
    void TellCompareFailed(const std::string& why);

    std::shared_ptr<vd::CompletionSignal> m_completion;
    void* m_pParams;
    vd::SessionContext* m_pChild = nullptr;
    int m_nThreadType;
    int m_serial;
};
