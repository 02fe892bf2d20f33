// One category of the C library's locale set for a scope, and put back however the scope ends: a failed
// ASSERT returns early, and the tests after it must not run in the locale it left.
#pragma once

#include <clocale>
#include <string>

namespace vdtest {

// A null name leaves the locale as it is, for a test that tries several itself.
class ScopedLocale {
public:
    ScopedLocale(int category, const char* name) : category_(category), before_(std::setlocale(category, nullptr))
    {
        set_ = std::setlocale(category, name) != nullptr;
    }
    ~ScopedLocale() { std::setlocale(category_, before_.c_str()); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

    // False when the locale is not installed; the category is then as it was.
    explicit operator bool() const { return set_; }

private:
    int category_;
    std::string before_;
    bool set_ = false;
};

} // namespace vdtest
