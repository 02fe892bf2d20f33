// What a thread that ended by an exception says about it, so that its log names the cause.
#pragma once

#include <string>

namespace vd {

// The exception being handled: its type, and for a standard exception its message ("std::bad_alloc: ..."). Call
// only inside a catch block.
std::string DescribeCurrentException();

// Writes to the error stream that the named thread ended by the exception being handled, and returns the
// description. Call only inside a catch block.
std::string ReportThreadFailure(const std::string& threadName);

} // namespace vd
