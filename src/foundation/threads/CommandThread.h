// A registered thread that executes queued commands one after the other through a command target.
#pragma once

#include <atomic>
#include <deque>

#include <wx/clntdata.h>
#include <wx/string.h>
#include <wx/thread.h>

#include "foundation/threads/RegisteredThread.h"

namespace korta {

using RegistrantUID = wxString;
using OperationUID = wxString;

// A command kind; each takes the next id of one process-wide counter. Exit (0) and idle (1) exist
// from start-up.
class ThreadCommand {
public:
    ThreadCommand() : id_(counter_++) {}
    int Id() const { return id_; }
    operator int() const { return id_; }
    bool operator==(const ThreadCommand& other) const { return id_ == other.id_; }

private:
    friend struct ThreadCommandBuiltIns;
    explicit ThreadCommand(int id) : id_(id) {}
    // Starts after the two built-in ids, whatever the order in which units create their commands.
    static std::atomic<int> counter_;
    int id_;
};

extern const ThreadCommand ThreadExitCmd; // ends the thread
extern const ThreadCommand ThreadIdleCmd; // no work

// Untyped input and output of a command; whoever made the data frees it.
struct ThreadCommandInput {
    virtual ~ThreadCommandInput() = default;
    void* data = nullptr;
};
struct ThreadCommandOutput {
    virtual ~ThreadCommandOutput() = default;
    void* data = nullptr;
};

class ThreadCommandParams {
public:
    ThreadCommandParams() = default;
    explicit ThreadCommandParams(const ThreadCommand* command) : command_(command) {}
    ThreadCommandParams(const ThreadCommandParams& other) = default;
    ThreadCommandParams& operator=(const ThreadCommandParams& other)
    {
        ThreadCommandParams copy(other);
        Swap(copy);
        return *this;
    }
    virtual ~ThreadCommandParams() = default;
    void Swap(ThreadCommandParams& other);

    RegistrantUID registrantId_;
    ThreadUID threadId_;
    OperationUID operationId_;
    const ThreadCommand* command_ = nullptr;
    ThreadCommandInput input_;
    ThreadCommandOutput output_;
    bool success_ = false;
};

// The client object of the start, end and abort notices: a copy of the command's params.
class ThreadCommandEventData : public wxClientData {
public:
    explicit ThreadCommandEventData(const ThreadCommandParams& params) : params_(params) {}
    ThreadCommandParams GetThreadCommandParams() const { return params_; }
    void SetThreadCommandParams(const ThreadCommandParams& params) { params_ = params; }

private:
    ThreadCommandParams params_;
};

// Does the work of the commands; set by the subclass, not owned by the thread.
class ThreadCommandTarget {
public:
    virtual void Abort() = 0;
    virtual ~ThreadCommandTarget() = default;
    virtual bool ExecuteCommand(ThreadCommandParams* params) = 0;
    virtual bool IsValidCommand(ThreadCommandParams* params) = 0;
};

using ThreadCommandQueue = std::deque<ThreadCommandParams*>;

class kortaCommandThread : public kortaRegisteredThread {
public:
    // Creates the thread (Create() is called here); the owner only calls Run().
    kortaCommandThread(wxEvtHandler* handler, int id, wxThreadKind kind);
    ~kortaCommandThread() override;

    // Cancels everything queued and ends the thread after the running command.
    virtual void Stop();
    // Stops the running command of that operation, or else drops its first queued command.
    virtual void Abort(const OperationUID& operationId);
    // Drops every queued command and stops the running one.
    virtual void AbortAll();

    bool IsBusy() const;
    bool IsExecutingLongCommand() const;
    bool IsOperationRunning(const OperationUID& operationId) const;
    size_t GetCommandQueueLength() const;
    const ThreadCommand& GetCurrentCommand() const;
    OperationUID GetCurrentOperationId() const;
    ThreadCommandParams GetCurrentCommandParams() const;
    // The queued command at index (0 the oldest); null, empty or default beyond the queue.
    const ThreadCommand* GetCommandAtIndex(size_t index) const;
    OperationUID GetOperationAtIndex(size_t index) const;
    ThreadCommandParams GetCommandParamsAtIndex(size_t index) const;

    // For the subclass's own waits; the base never uses them.
    wxMutex* GetMutex() const { return mutex_; }
    wxCondition* GetCondition() const { return condition_; }

protected:
    ExitCode Entry() override;
    virtual void ExecuteCommand(ThreadCommandParams* params);

    // Takes ownership and wakes a paused thread.
    void PushCommand(ThreadCommandParams* params);
    // The oldest queued command, now the caller's; null when the queue is empty.
    ThreadCommandParams* PopCommand();
    void ForceResume();
    bool GetAbort() const;
    void SetLongCommand(bool isLong);
    void SetCommandTarget(ThreadCommandTarget* target);
    ThreadCommandTarget* GetCommandTarget() const;
    wxCriticalSection* GetCriticalSection() const { return criticalSection_; }

private:
    void PostCommandNotice(int eventId, const ThreadCommandParams& params);

    wxMutex* mutex_;
    wxCondition* condition_;
    wxCriticalSection* criticalSection_;
    ThreadCommandParams* currentCommandParams_ = nullptr;
    ThreadCommandQueue commandQueue_;
    ThreadCommandTarget* commandTarget_ = nullptr;
    bool abort_ = false;
    bool busy_ = false;
    bool longCommand_ = false;
};

} // namespace korta
