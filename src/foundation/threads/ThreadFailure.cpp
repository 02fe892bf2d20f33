// The description of an exception that ended a thread.
#include "foundation/threads/ThreadFailure.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

#include <wx/thread.h>

namespace {

// Turns the exception being handled into its readable type name and message, and writes that to
// the error stream with a thread's name. Both report functions go through
// DescribeCurrentException, so they too need an exception in flight.
std::string Demangled(const char* name)
{
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. On failure
    // the mangled name is returned as it is.
    std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                      &std::free);
    return status == 0 && plain ? std::string(plain.get()) : std::string(name);
}

} // namespace

namespace vd {

std::string DescribeCurrentException()
{
    // The runtime knows the type of any exception, a standard one or not.
    const std::type_info* type = abi::__cxa_current_exception_type();
    const std::string typeName = type ? Demangled(type->name()) : std::string("an unknown exception");
    try {
        // Thrown again only to reach what(): a std::runtime_error holding "disk full" gives
        // "std::runtime_error: disk full". The handlers below catch it at once; with no exception
        // being handled, this throw would end the process.
        throw;
    } catch (const std::exception& e) {
        return typeName + ": " + e.what();
    } catch (...) {
        return typeName;
    }
}

std::string ReportThreadFailure(const std::string& threadName)
{
    const std::string what = DescribeCurrentException();
    std::fprintf(stderr, "Thread %s ended by an exception: %s\n", threadName.c_str(), what.c_str());
    std::fflush(stderr);
    return what;
}

void ReportUnhandledException()
{
    ReportThreadFailure(wxIsMainThread()
                            ? std::string("main")
                            : "id " + std::to_string(static_cast<unsigned long long>(wxThread::GetCurrentId())));
}

} // namespace vd
