// An environment variable set (or unset) for the life of an object, the old value put back after.
#pragma once

#include <optional>
#include <string>

namespace vdtest {

class ScopedEnv {
public:
    // A missing value unsets the variable. The time-zone data is re-read after each change.
    ScopedEnv(const char* name, const std::optional<std::string>& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

} // namespace vdtest
