// An environment variable set (or unset) for the life of an object, the old value put back after.
#include "support/ScopedEnv.h"

#include <cstdlib>
#include <ctime>

namespace vdtest {

ScopedEnv::ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name)
{
    if (const char* old = std::getenv(name))
        old_ = old;
    if (value)
        ::setenv(name, value->c_str(), 1);
    else
        ::unsetenv(name);
    ::tzset();
}

ScopedEnv::~ScopedEnv()
{
    if (old_)
        ::setenv(name_.c_str(), old_->c_str(), 1);
    else
        ::unsetenv(name_.c_str());
    ::tzset();
}

} // namespace vdtest
