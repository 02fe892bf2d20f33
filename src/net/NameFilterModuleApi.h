// The entry points of the name filter module, shared by the module and the program that loads it.
#pragma once

#include <string>

namespace vd {

// An expression compiled by the module; only the module looks inside.
struct CompiledNameFilter;

// Expressions are Perl-syntax regular expressions over UTF-8 bytes.
struct NameFilterModuleApi {
    int version;
    // Null when the expression does not compile.
    CompiledNameFilter* (*compile)(const std::string& expression);
    void (*release)(CompiledNameFilter* filter);
    // 1 when the whole name matches, 0 when not, -1 when the match is too costly to finish for this name.
    int (*matches)(const CompiledNameFilter* filter, const std::string& name);
};

// Raised whenever the table above changes, so a stale module left in a build is refused, not called.
inline constexpr int kNameFilterModuleVersion = 1;

inline constexpr const char* kNameFilterModuleEntry = "vd_name_filter_module";

} // namespace vd
