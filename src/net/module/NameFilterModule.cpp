// The name filter module: the only code that links Boost's regular expressions (see net/RemoteNameFilter.h).
#include <stdexcept>

#include <boost/regex.hpp>

#include "net/NameFilterModuleApi.h"

namespace vd {

struct CompiledNameFilter {
    boost::regex regex;
};

} // namespace vd

namespace {

vd::CompiledNameFilter* Compile(const std::string& expression)
{
    auto* filter = new vd::CompiledNameFilter;
    try {
        filter->regex.assign(expression, boost::regex::perl);
        return filter;
    } catch (const boost::regex_error&) {
        delete filter;
        return nullptr;
    }
}

void Release(vd::CompiledNameFilter* filter) { delete filter; }

int Matches(const vd::CompiledNameFilter* filter, const std::string& name)
{
    try {
        return boost::regex_match(name, filter->regex) ? 1 : 0;
    } catch (const std::runtime_error&) {
        return -1;
    }
}

const vd::NameFilterModuleApi kApi{vd::kNameFilterModuleVersion, &Compile, &Release, &Matches};

} // namespace

extern "C" __attribute__((visibility("default"))) const vd::NameFilterModuleApi* vd_name_filter_module()
{
    return &kApi;
}
