// What a thread that ended by an exception says about it, so that its log names the cause.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace vd {

// The exception being handled: its type, and for a standard exception its message ("std::bad_alloc: ..."). Call
// only inside a catch block.
std::string DescribeCurrentException();

// Writes to the error stream that the named thread ended by the exception being handled, and returns the
// description. Call only inside a catch block.
std::string ReportThreadFailure(const std::string& threadName);

// The toolkit's unhandled-exception hook of an application: reports the exception being handled as ending the
// calling thread, named "main" or by its id. The toolkit's own notice names neither type nor thread.
void ReportUnhandledException();

// Runs the body of a thread of ours. When it throws, the failure is told to the error stream and its description
// returned; the thread then goes on to end its work as failed, giving its starter or session the end it waits for,
// which the exception would have skipped (or, on a plain thread, ended the process).
template <class Body>
std::optional<std::string> FailureOf(const std::string& threadName, Body&& body)
{
    try {
        std::forward<Body>(body)();
        return std::nullopt;
    } catch (...) {
        return ReportThreadFailure(threadName);
    }
}

} // namespace vd
