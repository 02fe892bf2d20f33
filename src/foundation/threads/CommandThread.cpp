// The command-queue thread: its loop, queue, aborts and notices.
#include "foundation/threads/CommandThread.h"
#include "foundation/threads/ThreadFailure.h"

#include <utility>

namespace korta {

// Exit and idle keep ids 0 and 1; every other command takes the next id from 2 on.
struct ThreadCommandBuiltIns {
    static ThreadCommand Make(int id) { return ThreadCommand(id); }
};
std::atomic<int> ThreadCommand::counter_{2};
const ThreadCommand ThreadExitCmd = ThreadCommandBuiltIns::Make(0);
const ThreadCommand ThreadIdleCmd = ThreadCommandBuiltIns::Make(1);

void ThreadCommandParams::Swap(ThreadCommandParams& other)
{
    registrantId_.swap(other.registrantId_);
    threadId_.swap(other.threadId_);
    operationId_.swap(other.operationId_);
    std::swap(command_, other.command_);
    std::swap(input_.data, other.input_.data);
    std::swap(output_.data, other.output_.data);
    std::swap(success_, other.success_);
}

namespace {
// How long an idle thread sleeps before it looks at its queue again.
constexpr unsigned long kIdleSleepMs = 10;

bool IsIdle(const ThreadCommandParams* params)
{
    return !params || !params->command_ || *params->command_ == ThreadIdleCmd;
}
} // namespace

kortaCommandThread::kortaCommandThread(wxEvtHandler* handler, int id, wxThreadKind kind)
    : kortaRegisteredThread(handler, id, kind),
      mutex_(new wxMutex(wxMUTEX_DEFAULT)),
      condition_(new wxCondition(*mutex_)),
      criticalSection_(new wxCriticalSection(wxCRITSEC_DEFAULT))
{
    Create();
}

kortaCommandThread::~kortaCommandThread()
{
    // Commands still queued when the thread goes were never run; the thread owns them.
    for (ThreadCommandParams* params : commandQueue_)
        delete params;
    delete condition_;
    delete mutex_;
    delete criticalSection_;
}

void kortaCommandThread::PostCommandNotice(int eventId, const ThreadCommandParams& params)
{
    if (GetEventHandler())
        PostToOwner(eventId, new ThreadCommandEventData(params));
}

wxThread::ExitCode kortaCommandThread::Entry()
{
    kortaRegisteredThread::Entry();
    for (;;) {
        if (TestDestroy())
            return nullptr;
        ThreadCommandParams* params = PopCommand();
        if (IsIdle(params)) {
            delete params;
            Sleep(kIdleSleepMs);
            Yield();
            continue;
        }
        if (*params->command_ == ThreadExitCmd) {
            delete params;
            return nullptr;
        }
        {
            wxCriticalSectionLocker lock(*criticalSection_);
            currentCommandParams_ = params;
            busy_ = true;
            abort_ = false;
            PostCommandNotice(kortaID_THREAD_COMMAND_START_EVENT, *params);
        }
        // A command that throws ends as failed: its owner still hears its end, and the commands after it run.
        if (vd::FailureOf("command thread", [&] { ExecuteCommand(params); }))
            params->success_ = false;
        {
            wxCriticalSectionLocker lock(*criticalSection_);
            busy_ = false;
            longCommand_ = false;
            PostCommandNotice(kortaID_THREAD_COMMAND_END_EVENT, *params);
            currentCommandParams_ = nullptr;
        }
        delete params;
    }
}

void kortaCommandThread::ExecuteCommand(ThreadCommandParams* params)
{
    ThreadCommandTarget* target = GetCommandTarget();
    if (params && target)
        target->ExecuteCommand(params);
}

void kortaCommandThread::Stop()
{
    ForceResume();
    AbortAll();
    PushCommand(new ThreadCommandParams(&ThreadExitCmd));
}

void kortaCommandThread::Abort(const OperationUID& operationId)
{
    wxCriticalSectionLocker lock(*criticalSection_);
    abort_ = true;
    if (commandTarget_ && currentCommandParams_ && currentCommandParams_->operationId_ == operationId) {
        commandTarget_->Abort();
        return;
    }
    for (auto it = commandQueue_.begin(); it != commandQueue_.end(); ++it) {
        if ((*it)->operationId_ != operationId)
            continue;
        PostCommandNotice(kortaID_THREAD_COMMAND_ABORT_EVENT, **it);
        delete *it;
        commandQueue_.erase(it);
        return;
    }
}

void kortaCommandThread::AbortAll()
{
    wxCriticalSectionLocker lock(*criticalSection_);
    for (ThreadCommandParams* params : commandQueue_) {
        PostCommandNotice(kortaID_THREAD_COMMAND_ABORT_EVENT, *params);
        delete params;
    }
    commandQueue_.clear();
    abort_ = true;
    if (busy_ && currentCommandParams_)
        Abort(currentCommandParams_->operationId_);
}

bool kortaCommandThread::IsBusy() const
{
    wxCriticalSectionLocker lock(*criticalSection_);
    return busy_;
}

bool kortaCommandThread::IsExecutingLongCommand() const
{
    wxCriticalSectionLocker lock(*criticalSection_);
    return longCommand_;
}

bool kortaCommandThread::IsOperationRunning(const OperationUID& operationId) const
{
    wxCriticalSectionLocker lock(*criticalSection_);
    if (commandTarget_ && currentCommandParams_ && currentCommandParams_->operationId_ == operationId)
        return true;
    for (const ThreadCommandParams* params : commandQueue_)
        if (params->operationId_ == operationId)
            return true;
    return false;
}

size_t kortaCommandThread::GetCommandQueueLength() const
{
    wxCriticalSectionLocker lock(*criticalSection_);
    return commandQueue_.size();
}

const ThreadCommand& kortaCommandThread::GetCurrentCommand() const
{
    wxCriticalSectionLocker lock(*criticalSection_);
    if (!currentCommandParams_ || !currentCommandParams_->command_)
        return ThreadIdleCmd;
    return *currentCommandParams_->command_;
}

OperationUID kortaCommandThread::GetCurrentOperationId() const
{
    wxCriticalSectionLocker lock(*criticalSection_);
    if (IsIdle(currentCommandParams_) || *currentCommandParams_->command_ == ThreadExitCmd)
        return OperationUID();
    return currentCommandParams_->operationId_;
}

ThreadCommandParams kortaCommandThread::GetCurrentCommandParams() const
{
    wxCriticalSectionLocker lock(*criticalSection_);
    return currentCommandParams_ ? *currentCommandParams_ : ThreadCommandParams();
}

const ThreadCommand* kortaCommandThread::GetCommandAtIndex(size_t index) const
{
    wxCriticalSectionLocker lock(*criticalSection_);
    return index < commandQueue_.size() ? commandQueue_[index]->command_ : nullptr;
}

OperationUID kortaCommandThread::GetOperationAtIndex(size_t index) const
{
    wxCriticalSectionLocker lock(*criticalSection_);
    return index < commandQueue_.size() ? commandQueue_[index]->operationId_ : OperationUID();
}

ThreadCommandParams kortaCommandThread::GetCommandParamsAtIndex(size_t index) const
{
    wxCriticalSectionLocker lock(*criticalSection_);
    return index < commandQueue_.size() ? *commandQueue_[index] : ThreadCommandParams();
}

void kortaCommandThread::PushCommand(ThreadCommandParams* params)
{
    {
        wxCriticalSectionLocker lock(*criticalSection_);
        commandQueue_.push_back(params);
    }
    ForceResume();
}

ThreadCommandParams* kortaCommandThread::PopCommand()
{
    wxCriticalSectionLocker lock(*criticalSection_);
    if (commandQueue_.empty())
        return nullptr;
    ThreadCommandParams* params = commandQueue_.front();
    commandQueue_.pop_front();
    return params;
}

void kortaCommandThread::ForceResume()
{
    if (IsPaused())
        Resume();
}

bool kortaCommandThread::GetAbort() const
{
    wxCriticalSectionLocker lock(*criticalSection_);
    return abort_;
}

void kortaCommandThread::SetLongCommand(bool isLong)
{
    wxCriticalSectionLocker lock(*criticalSection_);
    longCommand_ = isLong;
}

void kortaCommandThread::SetCommandTarget(ThreadCommandTarget* target)
{
    wxCriticalSectionLocker lock(*criticalSection_);
    commandTarget_ = target;
}

ThreadCommandTarget* kortaCommandThread::GetCommandTarget() const
{
    wxCriticalSectionLocker lock(*criticalSection_);
    return commandTarget_;
}

} // namespace korta
